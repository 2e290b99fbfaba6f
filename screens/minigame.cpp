// The spin wheel "minigame": a physics wheel that gives one of eight prizes. Built once per run.

#include "screens/minigame.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/lib_emitter.h"
#include "core/settings.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/runtime.h"
#include "platform/transition.h"
#include "screens/screens.h"
#include "screens/ui.h"

namespace game {

namespace {

// Runs a prize wheel whose result is the angle at which a physics body comes to rest. A press
// takes the free spin or the coins and gives the body a random impulse; a check on every frame
// then waits for the wheel to slow down, turns its angle into a segment and hands out that prize.
// Totals are added and saved at the stop, while the counters catch up as the reward icons land on
// them. The spinning_ flag ties this together: it blocks the buttons during a spin and keeps the
// frame check idle otherwise.
constexpr long long kSpinCost = 500;
// Below this spin (degrees per second) the wheel counts as stopped, so a spin never waits on the last creep.
constexpr float kStopThreshold = 0.05f;
// A spin ends at the latest this long after it started, whatever the wheel does.
constexpr std::int64_t kMaxSpinMs = 30000;

enum class IconKind { Coin, Gem, Mixed };

struct Prize {
  bool cheer;
  long long coins, gems;
  int icons;
  IconKind kind;
};

// By segment 1..8; no icons means "try again".
const Prize kPrizes[8] = {
    {true, 2500, 3, 30, IconKind::Mixed}, {false, 250, 0, 5, IconKind::Coin},   {false, 0, 1, 2, IconKind::Gem},
    {false, 500, 0, 10, IconKind::Coin},  {false, 0, 0, 0, IconKind::Coin},     {false, 750, 0, 15, IconKind::Coin},
    {false, 0, 0, 0, IconKind::Coin},     {false, 1500, 0, 20, IconKind::Coin},
};

// Both totals are written inside one save group, so coins and gems of a prize are stored together.
void saveTotals() {
  SaveGroup prize;
  settings().set("player.totalcash", player.totalcash);
  settings().set("player.totalgems", player.totalgems);
}

}  // namespace

// Turns an angle in degrees into a segment of 45 degrees each, shifted so that segment 1 covers
// -45 up to 0. Rotation 0 gives 45 / 45 + 1 = 2, and 100 gives floor(145 / 45) + 1 = 4. fmod keeps
// the sign, so -100 becomes -55, then 305, which is segment 7.
int wheelSegment(double rotation) {
  double r = std::fmod(rotation + 45.0, 360.0);
  if (r < 0) r += 360.0;
  int s = static_cast<int>(std::floor(r / 45.0)) + 1;
  // A tiny negative remainder plus 360 can round to exactly 360, which would yield 9.
  return s > 8 ? 8 : s;
}

void MinigameScene::create(const pv::Params&) {
  using namespace ui;
  burst_ = emitterLib().createEmitter(100, 4, 800, 1, 0);
  world_ = pv::newPhysicsWorld();
  world_->setGravity(0, 0);
  // Held still while the scene is built; the last line of create starts it.
  world_->pause();

  pv::Group& g = view();
  addImage(g, "art/mg_bg.png", kCx, kCy);
  wheel_ = addImage(g, "art/mg_wheel.png", kCx, kCy - 140);
  wheel_->name = "wheel";
  pv::CircleBodyDef def;
  def.density = 0.5f;
  def.friction = 0.8f;
  def.bounce = 0;
  def.radius = 125;
  // With gravity at zero, this damping is what slows the wheel. The speed fades gradually, which
  // is why the stop test uses a threshold and not zero.
  def.angularDamping = 0.7f;
  body_ = world_->addCircleBody(wheel_, def);
  addImage(g, "art/mg_wheelctr.png", kCx, kCy - 140);
  auto base = addImage(g, "art/mg_arrowbase.png", kCx, kH + 20);
  pointer_ = addImage(g, "art/mg_arrow.png", kCx, base->y - 64);
  auto character = addImage(g, "art/mg_character.png", 0, 0);
  character->anchorY = 1;
  character->y = kH + 100;

  // Shared by the back button and both spin buttons, so none of them acts during a spin.
  auto enabled = [this] { return !spinning_; };
  // The screen edges the layout below is based on; relayout measures its shifts against them.
  edges_ = {screenLeft(), screenTop(), screenRight(), screenBottom()};
  auto back = addImage(g, "art/button_back.png", 0, 0);
  back->x = screenLeft() + 5 + back->width / 2;
  back->y = screenTop() + 5 + back->height / 2;
  ButtonOptions bo;
  bo.enabled = enabled;
  makeButton(
      back, [] { pv::rt().scenes.gotoScene("game"); }, bo);

  spin_ = addImage(g, "art/mg_btn_spin.png", 0, 0);
  spin_->name = "spin";
  spin_->x = screenRight() - 5 - spin_->width / 2;
  spin_->y = screenBottom() - 5 - spin_->height / 2;
  // Lies exactly over the paid button and is added after it, so while visible it covers it.
  freeSpin_ = addImage(g, "art/mg_btn_freespin.png", spin_->x, spin_->y);
  freeSpin_->name = "freespin";
  freeSpin_->isVisible = player.freespin == 1;
  ButtonOptions so;
  so.grow = 1.05f;
  so.enabled = enabled;
  makeButton(
      spin_, [this] { spinWheel(spin_); }, so);
  makeButton(
      freeSpin_, [this] { spinWheel(freeSpin_); }, so);

  auto panel = addImage(g, "art/dialog_coingempanelbg.png", 0, 0);
  panel->xScale = -1;
  panel->x = screenRight() - panel->width / 2;
  // Wholly on screen, 2 px below its top edge as the map's header.
  panel->y = screenTop() + 2 + panel->height / 2;
  balance_ = addBalanceCounters(g, panel->x - 60, panel->y, panel->y);
  // Corner pieces follow their corner when the screen changes shape.
  corners_ = {{back, false, false},
              {spin_, true, true},
              {freeSpin_, true, true},
              {panel, true, false},
              {balance_.coinIcon, true, false},
              {balance_.gemIcon, true, false},
              {balance_.coins, true, false},
              {balance_.gems, true, false}};

  pv::rt().addEnterFrame([this](std::int64_t nowMs) { checkWheelStop(nowMs); }, owner());
  world_->start();
}

void MinigameScene::refreshCounters() { balance_.refresh(); }

bool MinigameScene::relayout() {
  using namespace ui;
  const pv::Bounds now{screenLeft(), screenTop(), screenRight(), screenBottom()};
  for (const auto& c : corners_) {
    // Pieces move by as much as their edge moved, which preserves their distance to it: a right
    // edge going from 480 to 500 shifts the right-hand pieces by 20.
    c.obj->x += c.right ? now.xMax - edges_.xMax : now.xMin - edges_.xMin;
    c.obj->y += c.bottom ? now.yMax - edges_.yMax : now.yMin - edges_.yMin;
  }
  // Must follow the loop; otherwise the next change of shape would apply this shift a second time.
  edges_ = now;
  return true;
}

// Starts a spin if none is running and the player has a free spin or at least 500 coins; with 499
// coins and no free spin nothing happens.
void MinigameScene::spinWheel(const pv::Ref<pv::Image>& pressed) {
  if (spinning_) return;
  if (player.totalcash < kSpinCost && player.freespin != 1) return;
  if (player.freespin == 1) freeSpin_->isVisible = false;
  pressed->alpha = 0.5f;
  ui::sfxPlay("sfx_coins");
  // Coins are taken only when no free spin is used, so this test has to come before the flag is
  // cleared below.
  if (player.freespin == 0) {
    player.totalcash -= kSpinCost;
    settings().set("player.totalcash", player.totalcash);
    balance_.coins->setText(counterText(player.totalcash, balance_.mostCoins));
    auto minus =
        pv::newText("-" + ui::num(kSpinCost), balance_.coins->x + 20, balance_.coins->y, fontname, 18, &view());
    minus->setFillColor(1, 1, 1);
    pv::Tween tw;
    tw.y = minus->y + 50;
    tw.alpha = 0;
    tw.time = 1000;
    // The callback holds the floating text weakly, so it neither keeps it alive nor touches it
    // once it is gone.
    std::weak_ptr<pv::DisplayObject> weak = minus;
    tw.onComplete = [weak] {
      if (auto m = weak.lock()) m->removeSelf();
    };
    pv::rt().transitions.to(minus, tw);
  }
  player.freespin = 0;
  spinning_ = true;
  spinStartMs_ = pv::rt().clock.nowMs();
  // Thirty ticks of 100 ms animate the pointer for 3 seconds at most; a wheel that stops sooner
  // cancels the rest.
  ticker_ = pv::rt().timers.performWithDelay(
      100, [this] { tickPointer(); }, 30, owner());
  pv::rt().random.seed(static_cast<std::uint64_t>(pv::rt().clock.epochSeconds()));
  const int k = pv::rt().random.upTo(100);
  // The strength grows by 1000 for each step of k: a k of 37 gives 137000.
  body_->applyAngularImpulse(static_cast<float>(100000 + 1000 * k));
  pv::print("Wheel spin impulse " + std::to_string(100000 + 1000 * k));
}

// Each tick picks one of two effects at random: a click with the pointer knocked to 5 degrees and
// eased back, or a burst of particles with the pointer upright.
void MinigameScene::tickPointer() {
  if (pv::rt().random.upTo(2) == 1) {
    ui::sfxPlay("sfx_wheelspin");
    pointer_->rotation = 5;
    pv::Tween tw;
    tw.rotation = 0;
    tw.time = 100;
    pv::rt().transitions.to(pointer_, tw);
  } else {
    burst_->burst(view(), pointer_->x, pointer_->y - 30, 255);
    pointer_->rotation = 0;
  }
}

void MinigameScene::checkWheelStop(std::int64_t nowMs) {
  if (!spinning_ || !body_) return;
  const float w = body_->angularVelocity();
  const bool slow = std::fabs(w) < kStopThreshold;
  const bool tooLong = nowMs - spinStartMs_ >= kMaxSpinMs;
  // The impulse is applied at the press; the first frames may still read the old velocity.
  if (nowMs - spinStartMs_ < 200 && !tooLong) return;
  if (!slow && !tooLong) return;
  // A spin ended by the time limit is still moving, and without this the wheel would turn on past
  // the angle its prize is taken from.
  if (w != 0) body_->setAngularVelocity(0);
  const double rotation = wheel_->rotation;
  const int segment = wheelSegment(rotation);
  if (ticker_) pv::rt().timers.cancel(ticker_);
  // Zero marks that no pointer timer is running, so it is not cancelled twice.
  ticker_ = 0;
  startingAngle_ = rotation;
  // Cleared before the prize is given, so the buttons work again while the icons are still flying.
  spinning_ = false;
  spin_->alpha = 1;
  pv::print("Wheel stopped at segment " + std::to_string(segment));
  givePrize(segment);
}

void MinigameScene::givePrize(int segment) {
  // Expects a segment from 1 to 8, as wheelSegment returns. Segment 1 reads the first entry: 2500
  // coins, 3 gems and 30 icons.
  const Prize& p = kPrizes[segment - 1];
  if (p.icons == 0) {
    ui::sfxPlay("sfx_tryagain");
    return;
  }
  ui::sfxPlay("sfx_yay");
  if (p.cheer) ui::sfxPlay("sfx_cheer");
  player.totalcash += p.coins;
  player.totalgems += p.gems;
  // Saved at the stop too, so leaving the game while the icons fly loses nothing.
  saveTotals();
  spawnRewardIcons(p.icons, static_cast<int>(p.kind));
  if (segment == 1) ui::addConfetti(view());
}

// Purely visual: the number of icons is unrelated to the amount won, which has been added already.
// Each icon grows for 200 to 500 ms, shrinks for 100 and flies for 300 to 700, and each stage is
// started by the end of the one before.
void MinigameScene::spawnRewardIcons(int count, int kindValue) {
  const auto kind = static_cast<IconKind>(kindValue);
  const pv::Bounds pb = pointer_->contentBounds();
  // The icons hang on the stage root and not on this scene's view, so they are drawn independently
  // of the scene.
  pv::Group& top = pv::rt().stage.root();
  for (int i = 0; i < count; ++i) {
    // A mixed prize draws coin or gem afresh for each icon, so the shares vary from spin to spin.
    bool gem = kind == IconKind::Gem || (kind == IconKind::Mixed && pv::rt().random.upTo(2) == 2);
    auto icon = pv::newImageNatural(gem ? "art/icon_gem.png" : "art/icon_coin.png", &top);
    icon->x = static_cast<float>(pv::rt().random.range(static_cast<int>(pb.xMin), static_cast<int>(pb.xMax)));
    icon->y = static_cast<float>(pv::rt().random.range(static_cast<int>(pb.yMin), static_cast<int>(pb.yMax)));
    icon->xScale = icon->yScale = 0.1f;
    // Only a gem prize flies to the gem counter; mixed icons all go to the coins.
    pv::Ref<pv::Text> target = kind == IconKind::Gem ? balance_.gems : balance_.coins;
    std::weak_ptr<pv::Image> weak = icon;
    // A shared copy keeps the emitter alive for callbacks that may run after the scene has gone.
    std::shared_ptr<Emitter> burst = burst_;
    pv::Tween grow;
    grow.xScale = grow.yScale = 1;
    grow.time = pv::rt().random.range(200, 500);
    grow.onComplete = [weak, target, burst] {
      auto ic = weak.lock();
      if (!ic || ic->removed()) return;
      pv::Tween shrink;
      shrink.xScale = shrink.yScale = 0.5f;
      shrink.time = 100;
      burst->burst(pv::rt().stage.root(), ic->x, ic->y, 255);
      shrink.onComplete = [weak, target, burst] {
        auto ic2 = weak.lock();
        if (!ic2 || ic2->removed()) return;
        pv::Tween fly;
        // The counter's bounds are read when the flight begins and again at landing, since the
        // counter can move or change its text in between.
        const pv::Bounds tb = target->contentBounds();
        fly.x = tb.xMin;
        fly.y = (tb.yMin + tb.yMax) / 2;
        fly.xScale = fly.yScale = 0.3f;
        fly.time = pv::rt().random.range(300, 700);
        fly.onComplete = [weak, target, burst] {
          auto ic3 = weak.lock();
          if (!ic3) return;
          ui::sfxPlay("sfx_tap");
          const pv::Bounds tb2 = target->contentBounds();
          burst->burst(pv::rt().stage.root(), tb2.xMin, (tb2.yMin + tb2.yMax) / 2, 255);
          // Writes the totals as they stand at this moment and adds nothing, so repeating it for
          // every icon does not pay twice.
          saveTotals();
          // The scene is looked up by name and not captured, because it may have been removed
          // during the flight; the cast then gives null and the refresh is skipped.
          if (auto* wheel = dynamic_cast<MinigameScene*>(pv::rt().scenes.getScene("minigame")))
            wheel->refreshCounters();
          ic3->removeSelf();
        };
        pv::rt().transitions.to(ic2, fly);
      };
      pv::rt().transitions.to(ic, shrink);
    };
    pv::rt().transitions.to(icon, grow);
  }
}

}  // namespace game
