// "ov_upgrades": the upgrade shop of one restaurant. A purchase raises one item by one level, pays,
// saves, and takes effect at the restaurant's next shift.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/globals.h"
#include "core/lib_emitter.h"
#include "core/profile.h"
#include "core/settings.h"
#include "platform/runtime.h"
#include "platform/widgets.h"
#include "screens/overlays.h"
#include "screens/ui.h"
#include "screens/upgrade_lists.h"

namespace game {

namespace {

constexpr float kRowW = 380, kRowH = 50;
const pv::Color kRowText{68 / 255.f, 46 / 255.f, 21 / 255.f, 1};

// A display row of the shop (transferData).
struct DisplayRow {
  int id = 0;
  UpgradeItem item;
  int level = 0;
  std::string desc2, desc3;
  // Set while the restaurant has not reached the item's threshold.
  std::optional<int> locked;
};

std::vector<DisplayRow> transferData(int resto, const std::string& key) {
  std::vector<DisplayRow> rows;
  const int maxLevel = maxLevelReached(resto);
  int id = 0;
  for (const auto& item : upgradeList(resto)) {
    DisplayRow r;
    r.id = ++id;
    r.item = item;
    r.level = upgradeLevel(key, item.codename);
    r.desc2 = "COST: " + ui::num(item.costcoins);
    r.desc3 = item.costgems > 0 ? " + " + ui::num(item.costgems) : "";
    if (maxLevel < item.locked) r.locked = item.locked;
    rows.push_back(std::move(r));
  }
  return rows;
}

pv::Ref<pv::Text> rowText(pv::Group* row, const std::string& s, float y, float size) {
  auto t = pv::newText(s, 70, y, fontname, size, row);
  t->anchorX = 0;
  t->align = pv::TextAlign::Left;
  t->setFillColor(kRowText);
  return t;
}

}  // namespace

void UpgradesOverlay::create(const pv::Params& params) {
  using namespace ui;
  latch_ = newLatch();
  resto_ = params.has("which_resto") ? static_cast<int>(params.get("which_resto")) : 1;
  upgradeKey_ = upgradeKeyForResto(resto_);
  burst_ = emitterLib().createEmitter(100, 4, 800, 1, 0);

  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  auto close = addImage(g, "art/dialog_btnx.png", frame.right - 10, frame.top + 14);
  addImage(g, "art/dialog_chooseupgrades.png", kCx, frame.top + 25);
  auto header = addImage(g, "art/dialog_coingempanelbg.png", frame.left, frame.top + 25);
  header->anchorX = 0;
  auto coinIcon = addImage(g, "art/icon_coin.png", frame.left + 14, frame.top + 25);
  coinIcon->xScale = coinIcon->yScale = 0.7f;
  auto gemIcon = addImage(g, "art/icon_gem.png", coinIcon->x + 80, frame.top + 25);
  gemIcon->xScale = gemIcon->yScale = 0.6f;
  auto counter = [&](long long v, float x) {
    auto t = pv::newText(num(v), x + 10, frame.top + 26, fontname, 12, &g);
    t->anchorX = 0;
    t->setFillColor(1, 1, 1);
    return t;
  };
  coins_ = counter(player.totalcash, coinIcon->x);
  gems_ = counter(player.totalgems, gemIcon->x);
  addImage(g, "art/dialog_shoppanel.png", kCx, kCy + 12);

  buildList(0);

  Latch latch = latch_;
  ButtonOptions o;
  o.inert = latch_;
  makeButton(
      close,
      [latch] {
        *latch = true;
        // The chooser replaces the shop; the timer fires whatever happens meanwhile.
        pv::rt().timers.performWithDelay(
            400,
            [] {
              pv::SceneOptions so;
              so.effect = pv::Effect::SlideRight;
              so.time = 200;
              so.params.num["which_overlay"] = 1;
              pv::rt().scenes.showOverlay("ov_dialog", so);
            },
            1, pv::kProgramOwner);
      },
      o);
}

void UpgradesOverlay::buildList(int scrollToRow) {
  using namespace ui;
  if (list_) list_->removeSelf();
  auto rows = std::make_shared<std::vector<DisplayRow>>(transferData(resto_, upgradeKey_));
  const std::string key = upgradeKey_;
  Latch latch = latch_;

  pv::TableViewDef def;
  def.left = kCx - 190;
  def.top = kCy - 103;
  def.width = 380;
  def.height = 230;
  def.hideBackground = true;
  def.noLines = true;
  def.rowTouchDelay = 10;
  def.onRowTouch = [](pv::RowTouchEvent& e) {
    if (e.phase == pv::TouchPhase::Ended) sfxPlay("sfx_tap");
  };
  def.onRowRender = [this, rows, key, latch](pv::RowRenderEvent& e) {
    if (e.index < 1 || static_cast<size_t>(e.index) > rows->size()) return;
    const DisplayRow& r = (*rows)[static_cast<size_t>(e.index - 1)];
    pv::Group* row = e.row;
    auto bg = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
    bg->x = kRowW / 2;
    bg->y = kRowH / 2;
    auto icon = pv::newImage("art/upgrade" + key.substr(5) + "_" + r.item.codename + ".png", 63, 45, row);
    icon->x = 4 + 31.5f;
    icon->y = kRowH / 2;

    pv::ImageButtonDef b;
    b.defaultFile = "art/dialog_btnbuy.png";
    b.width = b.height = 44;
    b.id = r.id;
    const int rowId = r.id;
    b.onEvent = [latch](pv::ButtonEvent& ev) {
      if (!ev.target) return;
      if (ev.phase == pv::TouchPhase::Began && !*latch) {
        sfxPlay("sfx_tap");
        ev.target->xScale = ev.target->yScale = 1.1f;
      } else {
        ev.target->xScale = ev.target->yScale = 1.f;
      }
    };
    b.onRelease = [this, latch, rowId](pv::ButtonEvent&) {
      if (*latch) return;
      // Runs after the table's touch handling; the table is rebuilt by the purchase.
      pv::rt().post([this, rowId] { buyUpgrade(rowId); }, owner());
    };
    auto buy = pv::newImageButton(b, row);
    buy->x = kRowW - 5 - 22;
    buy->y = kRowH / 2;
    if (r.locked) buy->setEnabled(false);

    rowText(row, r.item.title, kRowH / 2 - 10, 18);
    auto badge = pv::newImage("art/icon_level" + num(std::clamp(r.level, 0, 3)) + ".png", 42, 13, row);
    badge->x = buy->x - 22 - 21 - 2;
    badge->y = kRowH / 2 - 10;
    rowText(row, r.locked ? "Unlocks at location level " + num(*r.locked + 1) + "." : r.item.desc1, kRowH / 2 + 4, 12);
    // Cost line: "COST: n", coin icon, " + m", gem icon.
    float x = 70;
    auto t = rowText(row, r.desc2, kRowH / 2 + 16, 12);
    x += t->width + 1;
    auto coin = pv::newImage("art/icon_coin.png", 21, 18, row);
    coin->xScale = coin->yScale = 0.6f;
    coin->anchorX = 0;
    coin->x = x;
    coin->y = kRowH / 2 + 16;
    x += 21 * 0.6f + 1;
    if (r.item.costgems > 0) {
      auto t3 = rowText(row, r.desc3, kRowH / 2 + 16, 12);
      t3->x = x;
      x += t3->width + 1;
      auto gem = pv::newImage("art/icon_gem.png", 21, 18, row);
      gem->xScale = gem->yScale = 0.6f;
      gem->anchorX = 0;
      gem->x = x;
      gem->y = kRowH / 2 + 16;
    }
    auto veil = pv::newImage("art/dialog_rowbg.png", kRowW, kRowH, row);
    veil->x = kRowW / 2;
    veil->y = kRowH / 2;
    veil->fill = {0, 0, 0, 1};
    veil->alpha = r.locked ? 0.6f : 0.f;
  };
  auto table = pv::newTableView(def, &view());
  for (size_t i = 0; i < rows->size(); ++i) {
    pv::RowDef rd;
    rd.height = kRowH;
    rd.rowColor = {1, 1, 1, 0};
    table->insertRow(rd);
  }
  if (scrollToRow > 0) table->scrollToY(table->rowTop(scrollToRow), 200);
  list_ = table;
}

void UpgradesOverlay::buyUpgrade(int rowId) {
  using namespace ui;
  if (*latch_) return;
  auto rows = transferData(resto_, upgradeKey_);
  if (rowId < 1 || static_cast<size_t>(rowId) > rows.size()) return;
  const DisplayRow& r = rows[static_cast<size_t>(rowId - 1)];
  if (r.locked) return;
  if (player.totalcash < r.item.costcoins || player.totalgems < r.item.costgems) {
    sfxPlay("sfx_error");
    return;
  }
  if (r.level >= 3 || !player.upgrades) return;
  sfxPlay("sfx_coins");
  if (resto_ == 1 && achievementProgress("firstUp") < 1) advanceAchievement("firstUp", 1);
  (*player.upgrades)[upgradeKey_][r.item.codename] = r.level + 1;
  settings().set("player.upgrades", player.upgrades);
  player.totalcash -= r.item.costcoins;
  settings().set("player.totalcash", player.totalcash);
  coins_->setText(num(player.totalcash));
  burst_->burst(view(), coins_->x, coins_->y, 255);
  if (r.item.costgems > 0) {
    player.totalgems -= r.item.costgems;
    settings().set("player.totalgems", player.totalgems);
    gems_->setText(num(player.totalgems));
    burst_->burst(view(), gems_->x, gems_->y, 255);
  }
  if (GameScene* map = findScene("game"); map && map->hasUpdateText()) map->updateText();
  buildList(rowId);
}

void UpgradesOverlay::onHide(pv::Phase phase, pv::Scene*) {
  if (phase == pv::Phase::Will && latch_) *latch_ = true;
}

}  // namespace game
