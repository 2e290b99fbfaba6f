/*
 * Builds the pieces the screens share: touch buttons, dialog frames, balance counters and list
 * rows. Buttons can share a Latch, a flag that makes them ignore input once set, so a dialog that
 * is leaving cannot act twice. The dialog frame comes first, since the close image and the balance
 * header take their positions from the Frame it returns. Counters copy the global player totals
 * into text when built, so a later change shows only after a refresh.
 */
#include "screens/ui.h"

#include "core/globals.h"
#include "core/particle_designer.h"
#include "core/scene_interface.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "platform/touch.h"

namespace game::ui {

float screenLeft() { return pv::rt().stage.metrics.screenOriginX; }
float screenTop() { return pv::rt().stage.metrics.screenOriginY; }
// The visible area need not start at 0: an origin of -40 and a width of 560 put the right edge at
// 520.
float screenRight() {
  const auto& m = pv::rt().stage.metrics;
  return m.screenOriginX + m.visibleWidth;
}
float screenBottom() {
  const auto& m = pv::rt().stage.metrics;
  return m.screenOriginY + m.visibleHeight;
}

namespace {
struct PressState {
  bool pressed = false;
  int touchId = -1;
};
}  // namespace

void makeButton(const pv::Ref<pv::DisplayObject>& obj, std::function<void()> onRelease, const ButtonOptions& opts) {
  // Held by shared_ptr so that copies of the handler work on one press.
  auto state = std::make_shared<PressState>();
  // The handler reaches its object through the event, never through a captured reference, so the
  // object and its handler form no cycle.
  obj->addTouchListener([state, onRelease = std::move(onRelease), opts](pv::TouchEvent& e) {
    pv::DisplayObject* self = e.target;
    if (!self || self->removed()) return false;
    auto restore = [&] {
      self->xScale = opts.baseX;
      self->yScale = opts.baseY;
      if (opts.onPressChange) opts.onPressChange(false);
    };
    switch (e.phase) {
      case pv::TouchPhase::Began: {
        // An inert or disabled button still reports the touch as handled but starts no press, so
        // the phases that follow do nothing.
        if (opts.inert && *opts.inert) return true;
        if (opts.enabled && !opts.enabled()) return true;
        state->pressed = true;
        state->touchId = e.id;
        // Ended and Cancelled both give the focus back; otherwise the touch would stay bound to
        // this object.
        pv::rt().stage.setFocus(self, e.id);
        if (opts.tap == Tap::OnPress) sfxPlay("sfx_tap");
        self->xScale = opts.baseX * opts.grow;
        self->yScale = opts.baseY * opts.grow;
        if (opts.onPressChange) opts.onPressChange(true);
        return true;
      }
      // Movement only drops the pressed look. The press stands, so lifting the finger still runs
      // the action.
      case pv::TouchPhase::Moved:
        if (!state->pressed) return false;
        restore();
        return true;
      case pv::TouchPhase::Ended: {
        if (!state->pressed || state->touchId != e.id) return false;
        // Press, focus and look are settled before onRelease, which may remove the object or
        // change the scene. The latch is read again because another button may have set it since
        // the touch began.
        state->pressed = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        restore();
        if (opts.inert && *opts.inert) return true;
        if (opts.tap == Tap::OnRelease) sfxPlay("sfx_tap");
        if (onRelease) onRelease();
        return true;
      }
      case pv::TouchPhase::Cancelled:
        if (!state->pressed) return false;
        state->pressed = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        restore();
        return true;
    }
    return false;
  });
}

void makeExitButton(const pv::Ref<pv::DisplayObject>& obj, const Latch& latch, std::function<void()> action, Tap tap) {
  ButtonOptions o;
  o.inert = latch;
  o.tap = tap;
  // makeButton skips a release once the latch is set, and the latch is set before the action, so
  // of the exits sharing it only one runs, once. The latch must not be null.
  makeButton(
      obj,
      [latch, action = std::move(action)] {
        *latch = true;
        action();
      },
      o);
}

// The scales are absolute, so this fits buttons that rest at scale 1. Any event but a live Began
// returns to it.
std::function<void(pv::ButtonEvent&)> pressLooks(const Latch& latch, float grow, bool tap) {
  return [latch, grow, tap](pv::ButtonEvent& e) {
    if (!e.target) return;
    if (e.phase == pv::TouchPhase::Began && !*latch) {
      if (tap) sfxPlay("sfx_tap");
      e.target->xScale = e.target->yScale = grow;
    } else {
      e.target->xScale = e.target->yScale = 1.f;
    }
  };
}

// Reads the latch without setting it, so unlike an exit button it can act repeatedly.
std::function<void(pv::ButtonEvent&)> liveRelease(const Latch& latch, std::function<void()> action) {
  return [latch, action = std::move(action)](pv::ButtonEvent&) {
    if (*latch) return;
    action();
  };
}

pv::SceneOptions slideOptions(pv::Effect effect, int ms, pv::Params params) {
  pv::SceneOptions o;
  o.effect = effect;
  o.time = ms;
  o.isModal = true;
  o.params = std::move(params);
  return o;
}

void sfxPlay(const std::string& key) { playSfx(key); }

Frame addDialogFrame(pv::Group& parent, const std::string& file) {
  Frame f;
  f.bg = addImage(parent, file, kCx, kCy);
  // The edges rely on the picture being centred on kCx, kCy: one 400 wide has its left edge at kCx
  // - 200.
  f.left = kCx - f.bg->width / 2;
  f.right = kCx + f.bg->width / 2;
  f.top = kCy - f.bg->height / 2;
  f.bottom = kCy + f.bg->height / 2;
  return f;
}

pv::Ref<pv::Image> addCloseImage(pv::Group& parent, const Frame& frame) {
  return addImage(parent, "art/dialog_btnx.png", frame.right - 10, frame.top + 14);
}

void Balance::refresh() const {
  // Texts not built yet are skipped.
  if (coins) coins->setText(counterText(player.totalcash, mostCoins));
  if (gems) gems->setText(counterText(player.totalgems, mostGems));
}

Balance addBalanceCounters(pv::Group& parent, float coinX, float y, float textY) {
  auto coinIcon = addImage(parent, "art/icon_coin.png", coinX, y);
  coinIcon->xScale = coinIcon->yScale = 0.7f;
  auto gemIcon = addImage(parent, "art/icon_gem.png", coinIcon->x + 80, y);
  gemIcon->xScale = gemIcon->yScale = 0.6f;
  // The text starts 10 right of the icon's centre and grows rightwards, so a longer number does
  // not run back over the icon.
  auto counter = [&](long long v, long long most, float x) {
    auto t = pv::newText(counterText(v, most), x + 10, textY, fontname, 12, &parent);
    t->anchorX = 0;
    t->setFillColor(1, 1, 1);
    return t;
  };
  Balance b;
  // The gem count ends the panel: it has the less room.
  b.mostGems = kMostPanelGems;
  b.coins = counter(player.totalcash, b.mostCoins, coinIcon->x);
  b.gems = counter(player.totalgems, b.mostGems, gemIcon->x);
  b.coinIcon = coinIcon;
  b.gemIcon = gemIcon;
  return b;
}

Balance addBalanceHeader(pv::Group& parent, const Frame& frame) {
  auto header = addImage(parent, "art/dialog_coingempanelbg.png", frame.left, frame.top + 25);
  header->anchorX = 0;
  return addBalanceCounters(parent, frame.left + 14, frame.top + 25, frame.top + 26);
}

void refreshMapCounters() {
  if (GameScene* map = findScene("game"); map && map->hasUpdateText()) map->updateText();
}

void addConfetti(pv::Group& parent) {
  auto confetti = particleDesigner::emitterFromFile("confetti.json");
  confetti->x = kCx;
  confetti->y = 0;
  parent.insert(confetti);
}

pv::TableViewDef panelListDef() {
  pv::TableViewDef def;
  def.left = kCx - 190;
  def.top = kCy - 103;
  def.width = 380;
  def.height = 230;
  def.hideBackground = true;
  def.noLines = true;
  def.rowTouchDelay = 10;
  return def;
}

void addPanelRows(pv::TableView& table, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    pv::RowDef rd;
    rd.height = kRowH;
    // Alpha 0 keeps the row itself clear and leaves its look to addRowBackground.
    rd.rowColor = {1, 1, 1, 0};
    table.insertRow(rd);
  }
}

void addRowBackground(pv::Group* row) {
  auto bg = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
  bg->x = kRowW / 2;
  bg->y = kRowH / 2;
}

pv::Ref<pv::Image> addRowIcon(pv::Group* row, const std::string& file) {
  auto icon = pv::newImage(file, 63, 45, row);
  // A margin of 4 plus half the width of 63.
  icon->x = 4 + 31.5f;
  icon->y = kRowH / 2;
  return icon;
}

pv::Ref<pv::Text> addRowText(pv::Group* row, const std::string& s, float y, float size) {
  static const pv::Color kRowBrown{68 / 255.f, 46 / 255.f, 21 / 255.f, 1};
  auto t = pv::newText(s, kRowTextX, y, fontname, size, row);
  t->anchorX = 0;
  t->align = pv::TextAlign::Left;
  t->setFillColor(kRowBrown);
  return t;
}

void addCoinGemLine(pv::Group* row, const std::string& coinsText, const std::string& gemsText, float y) {
  auto smallIcon = [&](const std::string& file, float x) {
    auto icon = pv::newImage(file, 21, 18, row);
    icon->xScale = icon->yScale = 0.6f;
    icon->anchorX = 0;
    icon->x = x;
    icon->y = y;
  };
  // x is the running left edge. With coin text 40 wide, the coin icon starts at kRowTextX + 41
  // and, scaled to 12.6, puts the gem text at kRowTextX + 54.6.
  float x = kRowTextX;
  auto t = addRowText(row, coinsText, y, 12);
  x += t->width + 1;
  smallIcon("art/icon_coin.png", x);
  x += 21 * 0.6f + 1;
  if (gemsText.empty()) return;
  auto tg = addRowText(row, gemsText, y, 12);
  tg->x = x;
  x += tg->width + 1;
  smallIcon("art/icon_gem.png", x);
}

// Uses the picture, size and centre of the row background, so it covers just the row.
void addRowVeil(pv::Group* row, float alpha) {
  auto veil = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
  veil->x = kRowW / 2;
  veil->y = kRowH / 2;
  veil->fill = {0, 0, 0, 1};
  veil->alpha = alpha;
}

pv::Ref<pv::Image> addImage(pv::Group& parent, const std::string& file, float x, float y) {
  auto img = pv::newImageNatural(file, &parent);
  img->x = x;
  img->y = y;
  return img;
}

std::string num(long long v) { return std::to_string(v); }

}  // namespace game::ui
