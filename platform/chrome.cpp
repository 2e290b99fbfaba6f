/*
 * Keeps the alert queue, the activity indicator and the recorded status bar, badge and font in one
 * process-wide state, and draws alerts and indicator into the stage's chrome layer. showAlert
 * queues an alert and openNext shows the front one; press, reached from a button tap or from
 * answerAlert, takes it off, runs its callback and opens the next. Headless, no views are built,
 * so the flags and not the views say what is showing. When an alert or the indicator opens or
 * closes, the state is changed first and detail::refreshChromeTouches is called after it.
 */
#include "platform/chrome.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

struct PendingAlert {
  AlertInfo info;
  std::function<void(int)> onComplete;
};

// While showing is set the queue is not empty, since the open alert stays at its front until it is
// answered or cancelled. Code that removes the front must clear showing and close the view with
// it.
struct NativeState {
  // Counts from 1, so the id 0 of an empty AlertInfo names no alert.
  AlertId next = 1;
  // Front is the showing alert once `showing` is set.
  std::deque<PendingAlert> queue;
  bool showing = false;
  Ref<Group> alertView;
  bool indicator = false;
  Ref<Group> indicatorView;
  int indicatorSpin = 0;
  bool statusBarHidden = false;
  int badge = 0;
  std::string font = "Ackbar";
};

NativeState& st() {
  static NativeState s;
  return s;
}

// The chrome layer holds a reference too, so dropping ours alone would leave the alert on screen.
// Headless there is no view and nothing happens.
void closeView() {
  if (st().alertView) {
    st().alertView->removeSelf();
    st().alertView.reset();
  }
}

void press(int button);

void buildView(const AlertInfo& a) {
  const ScreenMetrics& m = rt().stage.metrics;
  // The veil swallows every touch that misses a button.
  auto g = newChromeLayerGroup("alert", {0, 0, 0, 0.4f}, true);
  const float w = 300, h = 150;
  const float cx = m.contentWidth / 2, cy = m.contentHeight / 2;
  auto panel = newRoundedRect(cx, cy, w, h, 10, g.get());
  // Opaque: the screen behind is dimmed by the veil, never read through the sheet.
  panel->setFillColor(0.96f, 0.96f, 0.96f, 1);
  auto title = newText(a.title, cx, cy - h / 2 + 20, st().font, 16, g.get());
  title->setFillColor(0, 0, 0);
  auto msg = newText(a.message, cx, cy - 8, st().font, 12, g.get());
  msg->wrapWidth = w - 30;
  msg->setFontSize(12);  // measures again with the wrap width
  msg->setFillColor(0.1f, 0.1f, 0.1f);
  const int n = static_cast<int>(a.buttons.size());
  // Leaves 10 units at both sides and between neighbours: two buttons get (300 - 20 - 10) / 2 =
  // 135 units each, one gets 280. showAlert sees to it that there are one to three.
  const float bw = (w - 20 - 10 * (n - 1)) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    // Centre of button i. With two buttons the centres lie 72.5 units left and right of cx.
    float bx = cx - w / 2 + 10 + bw / 2 + static_cast<float>(i) * (bw + 10);
    float by = cy + h / 2 - 24;
    auto b = newRoundedRect(bx, by, bw, 30, 6, g.get());
    b->setFillColor(0.2f, 0.45f, 0.9f);
    b->name = "alert_button_" + std::to_string(i + 1);
    auto label = newText(a.buttons[static_cast<size_t>(i)], bx, by, st().font, 13, g.get());
    label->setFillColor(1, 1, 1);
    // Captures only the number, not the alert, because press removes this very button while the
    // tap is being handled.
    b->addTapListener([i](TouchEvent&) {
      press(i + 1);
      return true;
    });
  }
  st().alertView = g;
}

// Does nothing while an alert is open, so it may be called after any change to the queue. The
// alert shown is left in the queue, where currentAlert and answerAlert read it.
void openNext() {
  NativeState& s = st();
  if (s.showing || s.queue.empty()) return;
  s.showing = true;
  const AlertInfo& a = s.queue.front().info;
  if (rt().headless) {
    std::string line = "ALERT " + a.title + " | " + a.message;
    for (const auto& b : a.buttons) line += " | " + b;
    print(line);
  } else {
    buildView(a);
  }
  detail::refreshChromeTouches();
}

void press(int button) {
  NativeState& s = st();
  if (!s.showing || s.queue.empty()) return;
  // Moved out first, as pop_front destroys the entry that holds it. The state is then fully closed
  // before the callback runs, so the callback finds no alert showing.
  auto cb = std::move(s.queue.front().onComplete);
  s.queue.pop_front();
  s.showing = false;
  closeView();
  detail::refreshChromeTouches();
  // The callback may open another alert; the waiting ones open after it.
  if (cb) cb(button);
  // Returns at once if the callback has already opened an alert.
  openNext();
}

void buildIndicator() {
  const ScreenMetrics& m = rt().stage.metrics;
  // The veil only dims here; touches are held back through activityBlocks.
  auto g = newChromeLayerGroup("activity_indicator", {0, 0, 0, 0.25f}, false);
  auto box = newRoundedRect(m.contentWidth / 2, m.contentHeight / 2, 60, 60, 10, g.get());
  box->setFillColor(0, 0, 0, 0.7f);
  // A ring of dots; one brightens in turn so the player sees the game is waiting, not stuck.
  auto ring = newGroup(g.get());
  ring->x = m.contentWidth / 2;
  ring->y = m.contentHeight / 2;
  for (int i = 0; i < 8; ++i) {
    // Dots stand 45 degrees apart on a circle of radius 18; dot 2 is at 90 degrees, straight below
    // the centre.
    float a = static_cast<float>(i) * 3.14159265f / 4;
    auto d = newRect(18 * std::cos(a), 18 * std::sin(a), 5, 5, ring.get());
    d->setFillColor(1, 1, 1, 0.3f);
  }
  // The weak pointer keeps the listener from holding the ring alive, and the ring's owner id ties
  // the listener to the ring's removal.
  rt().addEnterFrame(
      [w = std::weak_ptr<Group>(ring)](std::int64_t) {
        auto r = w.lock();
        if (!r) return;
        // The light moves on every third frame and goes round in 24: frame 7 lights dot 2, frame
        // 24 dot 0 again.
        int lit = static_cast<int>((rt().frameCount() / 3) % 8);
        for (int i = 0; i < r->numChildren(); ++i) r->child(i)->alpha = i == lit ? 1.0f : 0.3f;
      },
      ring->ownerId());
  st().indicatorView = g;
}

}  // namespace

Ref<Group> newChromeLayerGroup(const std::string& name, const Color& veilColor, bool swallowTouches) {
  Stage& stage = rt().stage;
  const ScreenMetrics& m = stage.metrics;
  auto g = newGroup(&stage.chromeLayer());
  g->name = name;
  // Far larger than any screen, so no edge shows through, also after the window changes shape.
  const float side = 4 * std::max({m.visibleWidth, m.visibleHeight, m.contentWidth});
  auto veil = newRect(m.contentWidth / 2, m.contentHeight / 2, side, side, g.get());
  veil->setFillColor(veilColor);
  if (swallowTouches) {
    veil->isHitTestable = true;
    veil->addTouchListener([](TouchEvent&) { return true; });
  }
  return g;
}

AlertId showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onComplete) {
  PendingAlert p;
  p.info.id = st().next++;
  p.info.title = title;
  p.info.message = message;
  p.info.buttons = buttons;
  // Cut before queuing, so the drawn buttons, the printed line and the range check in answerAlert
  // agree.
  if (p.info.buttons.size() > 3) p.info.buttons.resize(3);
  if (p.info.buttons.empty()) p.info.buttons.push_back("OK");
  p.onComplete = std::move(onComplete);
  AlertId id = p.info.id;
  st().queue.push_back(std::move(p));
  openNext();
  return id;
}

void cancelAlert(AlertId id) {
  NativeState& s = st();
  auto it = std::find_if(s.queue.begin(), s.queue.end(), [id](const PendingAlert& p) { return p.info.id == id; });
  if (it == s.queue.end()) return;
  // Worked out before the erase, which invalidates the iterator. Cancelling a waiting alert leaves
  // the open one untouched.
  bool wasShowing = s.showing && it == s.queue.begin();
  s.queue.erase(it);
  if (wasShowing) {
    s.showing = false;
    closeView();
    detail::refreshChromeTouches();
    openNext();
  }
}

bool alertShowing() { return st().showing; }

AlertInfo currentAlert() {
  if (!st().showing) return {};
  return st().queue.front().info;
}

std::string answerAlert(int button) {
  NativeState& s = st();
  if (!s.showing) return "alert: no alert is open";
  int n = static_cast<int>(s.queue.front().info.buttons.size());
  // press does not check the number itself, so it is refused here, before the alert closes.
  if (button < 1 || button > n)
    return "alert: the open alert has " + std::to_string(n) + " button" + (n == 1 ? "" : "s");
  press(button);
  return "";
}

// A flag, not a count: after two calls a single hide takes the indicator away.
void showActivityIndicator() {
  NativeState& s = st();
  if (s.indicator) return;
  s.indicator = true;
  if (!rt().headless) buildIndicator();
  detail::refreshChromeTouches();
}

void hideActivityIndicator() {
  NativeState& s = st();
  if (!s.indicator) return;
  s.indicator = false;
  if (s.indicatorView) {
    s.indicatorView->removeSelf();
    s.indicatorView.reset();
  }
  detail::refreshChromeTouches();
}

bool activityIndicatorShowing() { return st().indicator; }

void hideStatusBar() { st().statusBarHidden = true; }
bool statusBarHidden() { return st().statusBarHidden; }

void setBadge(int n) { st().badge = std::max(0, n); }
int badge() { return st().badge; }

// Texts already built keep their font; the next alert uses the new one.
void setChromeFont(const std::string& font) { st().font = font; }
const std::string& chromeFont() { return st().font; }

namespace detail {

Group* alertGroup() {
  // Headless alerts have no view but still hold the game's touches back.
  if (!st().showing) return nullptr;
  if (st().alertView) return st().alertView.get();
  return &rt().stage.chromeLayer();
}

bool activityBlocks() { return st().indicator; }

// Drops open and waiting alerts without calling their callbacks. The font is carried over, while
// ids start again from 1, so an id from before the reset must not be used after it.
void resetNative() {
  NativeState& s = st();
  std::string font = s.font;
  s.queue.clear();
  s.showing = false;
  s.alertView.reset();
  s.indicatorView.reset();
  s = NativeState{};
  s.font = font;
}

}  // namespace detail

}  // namespace pv
