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

}  // namespace

void UpgradesOverlay::create(const pv::Params& params) {
  using namespace ui;
  latch_ = newLatch();
  resto_ = params.has("which_resto") ? static_cast<int>(params.get("which_resto")) : 1;
  upgradeKey_ = upgradeKeyForResto(resto_);
  burst_ = emitterLib().createEmitter(100, 4, 800, 1, 0);

  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  auto close = addCloseImage(g, frame);
  addImage(g, "art/dialog_chooseupgrades.png", kCx, frame.top + 25);
  balance_ = addBalanceHeader(g, frame);
  addImage(g, "art/dialog_shoppanel.png", kCx, kCy + 12);

  buildList(0);

  makeExitButton(close, latch_, [] {
    // The chooser replaces the shop; the timer fires whatever happens meanwhile.
    pv::rt().timers.performWithDelay(
        400, [] { showLevelChooser(pv::Effect::SlideRight); }, 1, pv::kProgramOwner);
  });
}

void UpgradesOverlay::buildList(int scrollToRow) {
  using namespace ui;
  if (list_) list_->removeSelf();
  auto rows = std::make_shared<std::vector<DisplayRow>>(transferData(resto_, upgradeKey_));
  const std::string key = upgradeKey_;
  Latch latch = latch_;

  pv::TableViewDef def = panelListDef();
  def.onRowTouch = [](pv::RowTouchEvent& e) {
    if (e.phase == pv::TouchPhase::Ended) sfxPlay("sfx_tap");
  };
  def.onRowRender = [this, rows, key, latch](pv::RowRenderEvent& e) {
    if (e.index < 1 || static_cast<size_t>(e.index) > rows->size()) return;
    const DisplayRow& r = (*rows)[static_cast<size_t>(e.index - 1)];
    pv::Group* row = e.row;
    addRowBackground(row);
    addRowIcon(row, "art/upgrade" + key.substr(5) + "_" + r.item.codename + ".png");

    pv::ImageButtonDef b;
    b.defaultFile = "art/dialog_btnbuy.png";
    // The label stays empty, but every text of a screen is made in the game's font.
    b.font = fontname;
    b.width = b.height = 44;
    b.id = r.id;
    const int rowId = r.id;
    b.onEvent = pressLooks(latch, 1.1f, true);
    // Runs after the table's touch handling; the table is rebuilt by the purchase.
    b.onRelease = liveRelease(latch, [this, rowId] { pv::rt().post([this, rowId] { buyUpgrade(rowId); }, owner()); });
    auto buy = pv::newImageButton(b, row);
    buy->x = kRowW - 5 - 22;
    buy->y = kRowH / 2;
    if (r.locked) buy->setEnabled(false);

    addRowText(row, r.item.title, kRowH / 2 - 10, 18);
    auto badge = pv::newImage("art/icon_level" + num(std::clamp(r.level, 0, 3)) + ".png", 42, 13, row);
    badge->x = buy->x - 22 - 21 - 2;
    badge->y = kRowH / 2 - 10;
    addRowText(row, r.locked ? "Unlocks at location level " + num(*r.locked + 1) + "." : r.item.desc1, kRowH / 2 + 4,
               12);
    // Cost line: "COST: n", coin icon, " + m", gem icon (desc3 is empty when no gems are due).
    addCoinGemLine(row, r.desc2, r.desc3, kRowH / 2 + 16);
    addRowVeil(row, r.locked ? 0.6f : 0.f);
  };
  auto table = pv::newTableView(def, &view());
  addPanelRows(*table, rows->size());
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
  // The item, its price and the first-upgrade step reach the file together: a crash never leaves an
  // item paid and not bought, or bought and not paid.
  SaveGroup purchase;
  if (resto_ == 1 && achievementProgress("firstUp") < 1) advanceAchievement("firstUp", 1);
  (*player.upgrades)[upgradeKey_][r.item.codename] = r.level + 1;
  settings().set("player.upgrades", player.upgrades);
  player.totalcash -= r.item.costcoins;
  settings().set("player.totalcash", player.totalcash);
  balance_.coins->setText(counterText(player.totalcash, balance_.mostCoins));
  burst_->burst(view(), balance_.coins->x, balance_.coins->y, 255);
  if (r.item.costgems > 0) {
    player.totalgems -= r.item.costgems;
    settings().set("player.totalgems", player.totalgems);
    balance_.gems->setText(counterText(player.totalgems, balance_.mostGems));
    burst_->burst(view(), balance_.gems->x, balance_.gems->y, 255);
  }
  refreshMapCounters();
  buildList(rowId);
}

}  // namespace game
