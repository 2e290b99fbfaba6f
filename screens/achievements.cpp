// "ov_achievements": the fourteen achievements with their rewards; a claim pays once.

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "platform/runtime.h"
#include "platform/widgets.h"
#include "screens/overlays.h"
#include "screens/ui.h"

namespace game {

namespace {

struct Achievement {
  int id;
  const char* name;
  const char* title;
  int rewardcoins, rewardgems, endprogress;
};

const Achievement kAchievements[] = {
    {1, "firstSale", "Make your 1st sale", 20, 0, 1},
    {2, "burgers_5", "Sell 5 burgers", 20, 0, 5},
    {3, "hotdogs_5", "Sell 5 hotdogs", 20, 0, 5},
    {4, "colas_5", "Sell 5 colas", 20, 0, 5},
    {5, "firstUp", "Make your 1st upgrade", 30, 1, 1},
    {6, "orders_50", "Sell 50 orders", 25, 1, 50},
    {7, "orders_100", "Sell 100 orders", 50, 1, 100},
    {8, "orders_1000", "Sell 1000 orders", 500, 1, 1000},
    {9, "comp_burger", "Complete Fast Food Court", 150, 1, 1},
    {10, "comp_italian", "Complete Luigi's Pizzeria", 150, 1, 1},
    {11, "comp_bakery", "Complete Sweet Tooth Cafe", 150, 1, 1},
    {12, "comp_seafood", "Complete Sam's Salmon", 150, 1, 1},
    {13, "comp_sports", "Complete Joe's Sportsbar", 150, 1, 1},
    {14, "comp_seafood2", "Complete Fish & Company", 150, 1, 1},
};
constexpr int kCount = 14;
constexpr float kRowW = 380, kRowH = 50;
const pv::Color kRowText{68 / 255.f, 46 / 255.f, 21 / 255.f, 1};

enum class RowState { Claimed, InProgress, Claimable };

RowState stateOf(const Achievement& a) {
  if (achievementClaimed(a.name)) return RowState::Claimed;
  return achievementProgress(a.name) < a.endprogress ? RowState::InProgress : RowState::Claimable;
}

pv::Ref<pv::Text> rowText(pv::Group* row, const std::string& s, float x, float y, float size) {
  auto t = pv::newText(s, x, y, fontname, size, row);
  t->anchorX = 0;
  t->align = pv::TextAlign::Left;
  t->setFillColor(kRowText);
  return t;
}

}  // namespace

void AchievementsOverlay::create(const pv::Params&) {
  using namespace ui;
  latch_ = newLatch();
  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  auto close = addImage(g, "art/dialog_btnx.png", frame.right - 10, frame.top + 14);
  addImage(g, "art/dialog_achievements.png", kCx, frame.top + 25);
  addImage(g, "art/dialog_shoppanel.png", kCx, kCy + 12);
  buildList(true);

  Latch latch = latch_;
  ButtonOptions o;
  o.inert = latch_;
  makeButton(
      close,
      [latch] {
        *latch = true;
        pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 200);
      },
      o);
}

void AchievementsOverlay::buildList(bool animate) {
  using namespace ui;
  if (list_) list_->removeSelf();
  Latch latch = latch_;
  pv::TableViewDef def;
  def.left = kCx - 190;
  def.top = kCy - 103;
  def.width = 380;
  def.height = 230;
  def.hideBackground = true;
  def.noLines = true;
  def.rowTouchDelay = 10;
  def.onRowRender = [this, latch, animate](pv::RowRenderEvent& e) {
    if (e.index < 1 || e.index > kCount) return;
    const Achievement& a = kAchievements[e.index - 1];
    const RowState state = stateOf(a);
    pv::Group* row = e.row;
    auto bg = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
    bg->x = kRowW / 2;
    bg->y = kRowH / 2;
    auto icon =
        pv::newImage(state == RowState::Claimed ? "art/dialog_pizza.png" : "art/dialog_pizzabw.png", 63, 45, row);
    icon->x = 4 + 31.5f;
    icon->y = kRowH / 2;

    pv::ImageButtonDef b;
    b.defaultFile = "art/dialog_btnclaim.png";
    b.width = 84;
    b.height = 44;
    b.id = a.id;
    b.onEvent = [latch](pv::ButtonEvent& ev) {
      if (!ev.target) return;
      if (ev.phase == pv::TouchPhase::Began && !*latch) {
        sfxPlay("sfx_tap");
        ev.target->xScale = ev.target->yScale = 1.1f;
      } else {
        ev.target->xScale = ev.target->yScale = 1.f;
      }
    };
    const int id = a.id;
    b.onRelease = [this, latch, id](pv::ButtonEvent&) {
      if (*latch) return;
      pv::rt().post([this, id] { claimReward(id); }, owner());
    };
    auto claim = pv::newImageButton(b, row);
    claim->name = std::string("claim_") + a.name;
    claim->x = kRowW - 5 - 42;
    claim->y = kRowH / 2;
    if (state != RowState::Claimable) claim->setEnabled(false);
    if (state == RowState::Claimed) claim->alpha = 0.5f;

    rowText(row, a.title, 70, kRowH / 2 - 10, 14);
    // Reward line. The icons follow the measured text, so a three-digit reward makes its own room.
    auto t = rowText(row, "Reward: " + num(a.rewardcoins), 70, kRowH / 2 + 5, 12);
    float x = 70 + t->width + 1;
    auto coin = pv::newImage("art/icon_coin.png", 21, 18, row);
    coin->xScale = coin->yScale = 0.6f;
    coin->anchorX = 0;
    coin->x = x;
    coin->y = kRowH / 2 + 5;
    x += 21 * 0.6f + 1;
    if (a.rewardgems > 0) {
      auto tg = rowText(row, " +" + num(a.rewardgems), x, kRowH / 2 + 5, 12);
      auto gem = pv::newImage("art/icon_gem.png", 21, 18, row);
      gem->xScale = gem->yScale = 0.6f;
      gem->anchorX = 0;
      gem->x = tg->x + tg->width + 1;
      gem->y = kRowH / 2 + 5;
    }
    auto bar = pv::newRect(kRowW / 2 - 118 + 90, kRowH / 2 + 13 + 5, 184, 8, row);
    bar->setFillColor(0, 0, 0);
    auto progress = pv::newProgressView(180, 10, animate, row);
    progress->x = kRowW / 2 - 118;
    progress->y = kRowH / 2 + 13;
    progress->setProgress(static_cast<float>(achievementProgress(a.name)) / static_cast<float>(a.endprogress));

    auto veil = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
    veil->x = kRowW / 2;
    veil->y = kRowH / 2;
    veil->fill = {0, 0, 0, 1};
    veil->alpha = state == RowState::InProgress ? 0.6f : 0.f;
  };
  auto table = pv::newTableView(def, &view());
  for (int i = 0; i < kCount; ++i) {
    pv::RowDef rd;
    rd.height = kRowH;
    rd.rowColor = {1, 1, 1, 0};
    table->insertRow(rd);
  }
  list_ = table;
}

void AchievementsOverlay::claimReward(int id) {
  if (*latch_ || id < 1 || id > kCount) return;
  const Achievement& a = kAchievements[id - 1];
  // A claim pays once, whatever reaches this twice.
  if (stateOf(a) != RowState::Claimable || !player.achievements) return;
  (*player.achievements)[a.name]["claimed"] = true;
  player.totalcash += a.rewardcoins;
  settings().set("player.totalcash", player.totalcash);
  player.totalgems += a.rewardgems;
  settings().set("player.totalgems", player.totalgems);
  settings().set("player.achievements", player.achievements);
  if (GameScene* map = findScene("game"); map && map->hasUpdateText()) map->updateText();
  ui::sfxPlay("sfx_coins");
  buildList(false);
}

void AchievementsOverlay::onHide(pv::Phase phase, pv::Scene*) {
  if (phase == pv::Phase::Will && latch_) *latch_ = true;
}

}  // namespace game
