// The demo scene: one of each kind of object, so the window shows at a glance that the layer works.
#include "app/demo.h"

#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/touch.h"
#include "platform/transition.h"

namespace pv::demo {

namespace {

constexpr const char* kFont = "Ackbar";

class DemoScene : public Scene {
 public:
  void create(const Params&) override {
    Group& v = view();
    const ScreenMetrics& m = rt().stage.metrics;
    // The background covers the whole visible screen, bars included.
    auto bg = newRect(240, 160, m.visibleWidth, m.visibleHeight, &v);
    bg->setFillColor(0.98f, 0.86f, 0.55f);
    auto floor = newRect(240, 270, 480, 100, &v);
    floor->setFillColor(0.72f, 0.45f, 0.28f);

    auto title = newEmbossedText("Pantovia", 240, 30, kFont, 32, &v);
    title->setFillColor(0.55f, 0.2f, 0.1f);
    auto hint = newText("Drag the tray, tap the coin", 240, 62, kFont, 14, &v);
    hint->setFillColor(0.3f, 0.2f, 0.1f);

    // Pictures at their natural size (a placeholder shows where the art is not generated yet).
    auto balloon = newImageNatural("art/balloon.png", &v);
    balloon->x = 90;
    balloon->y = 130;
    coin_ = newImageNatural("art/icon_coin.png", &v);
    coin_->x = 400;
    coin_->y = 120;
    auto counter = newText("Coins: 0", 400, 160, kFont, 16, &v);
    counter->setFillColor(0.2f, 0.1f, 0.05f);
    Text* counterPtr = counter.get();
    coin_->addTapListener([this, counterPtr](TouchEvent&) {
      ++coins_;
      counterPtr->setText("Coins: " + std::to_string(coins_));
      // A little hop; cancelled with the scene if it is left midway.
      Tween up;
      up.yScale = 1.3f;
      up.xScale = 1.3f;
      up.time = 120;
      up.easing = Easing::OutQuad;
      std::weak_ptr<DisplayObject> weak = coin_;
      up.onComplete = [weak] {
        if (auto c = weak.lock()) {
          Tween down;
          down.xScale = 1;
          down.yScale = 1;
          down.time = 120;
          rt().transitions.to(c, down);
        }
      };
      rt().transitions.to(coin_, up);
      return true;
    });

    // A walking customer and a patience bar that runs down and starts over.
    auto walkSheet = newImageSheet("art/spr_char1_walkIn.png", 128, 160, 10);
    SequenceData walk;
    walk.name = "walkin";
    walk.count = 10;
    walk.time = 1000;
    auto customer = newSprite(walkSheet, {walk}, &v);
    customer->x = 240;
    customer->y = 160;
    customer->xScale = customer->yScale = 0.8f;
    customer->play();
    auto barSheet = newImageSheet("art/spr_patience_bar.png", 10, 80, 6);
    SequenceData bar;
    bar.name = "animate";
    bar.count = 6;
    bar.time = 6000;
    auto patience = newSprite(barSheet, {bar}, &v);
    patience->x = 300;
    patience->y = 140;
    patience->play();

    // A car going back and forth along the floor: one transition after another.
    mover_ = newRoundedRect(60, 240, 50, 24, 8, &v);
    mover_->setFillColor(0.2f, 0.5f, 0.9f);
    mover_->setStrokeColor(Color{0.1f, 0.2f, 0.4f, 1});
    mover_->strokeWidth = 2;
    moveMover(true);

    // The tray follows the finger, keeping the offset of the press.
    auto tray = newRoundedRect(240, 285, 90, 36, 10, &v);
    tray->setFillColor(0.9f, 0.9f, 0.95f);
    tray->setStrokeColor(Color{0.3f, 0.3f, 0.35f, 1});
    tray->strokeWidth = 2;
    auto trayLabel = newText("Tray", 0, 0, kFont, 14);
    trayLabel->setFillColor(0.2f, 0.2f, 0.3f);
    Text* label = trayLabel.get();
    v.insert(trayLabel);
    label->x = tray->x;
    label->y = tray->y;
    tray->addTouchListener([this, label](TouchEvent& e) {
      DisplayObject* t = e.target;
      switch (e.phase) {
        case TouchPhase::Began:
          rt().stage.setFocus(t, e.id);
          dragDx_ = t->x - e.x;
          dragDy_ = t->y - e.y;
          t->toFront();
          label->toFront();
          return true;
        case TouchPhase::Moved:
          if (rt().stage.focus(e.id) != t) return false;
          t->x = e.x + dragDx_;
          t->y = e.y + dragDy_;
          label->x = t->x;
          label->y = t->y;
          return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
          if (rt().stage.focus(e.id) != t) return false;
          rt().stage.setFocus(nullptr, e.id);
          return true;
      }
      return false;
    });
  }

 private:
  void moveMover(bool right) {
    if (!mover_ || mover_->removed()) return;
    Tween tw;
    tw.x = right ? 420.0f : 60.0f;
    tw.time = 2500;
    tw.easing = Easing::InOutQuad;
    tw.onComplete = [this, right] { moveMover(!right); };
    // Owned by the scene: leaving or removing it cancels the chain, so `this` is never used late.
    rt().transitions.to(mover_, tw, owner());
  }

  Ref<Image> coin_;
  Ref<RectShape> mover_;
  int coins_ = 0;
  float dragDx_ = 0, dragDy_ = 0;
};

}  // namespace

void start() {
  if (!rt().scenes.isRegistered("demo")) {
    rt().scenes.registerScene("demo", [] { return std::make_unique<DemoScene>(); });
  }
  rt().scenes.gotoScene("demo");
}

}  // namespace pv::demo
