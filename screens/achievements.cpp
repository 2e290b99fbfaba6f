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

// Shows a fixed table of achievements against the player's saved progress and pays out their
// rewards. Opening the overlay lays out the frame and builds a list whose rows work out their
// state from the saved claimed flag and progress as they are rendered. Releasing a claim button
// posts the payment, which checks the state again, marks the entry, adds the reward, saves, and
// builds the list anew. One latch is shared by the close button and the rows, and once it is set a
// claim still on its way is dropped.
struct Achievement {
  int id;
  const char* name;
  const char* title;
  int rewardcoins, rewardgems, endprogress;
};

// The ids must run from 1 without gaps in table order, because a claim looks its entry up as id -
// 1: id 5 reads element 4, "firstUp", which pays 30 coins and 1 gem. The name is also the key
// under which progress and the claimed flag are saved, so renaming one detaches it from saved
// profiles.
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
// Must match the length of the table: it sets the number of rows and bounds both lookups, so a
// larger value would read past the end and a smaller one would hide the last entries.
constexpr int kCount = 14;

enum class RowState { Claimed, InProgress, Claimable };

// The claimed flag is tested first, because a claimed achievement still has its full progress and
// would otherwise look claimable again. For "burgers_5", progress 4 is in progress and 5 is
// claimable.
RowState stateOf(const Achievement& a) {
  if (achievementClaimed(a.name)) return RowState::Claimed;
  return achievementProgress(a.name) < a.endprogress ? RowState::InProgress : RowState::Claimable;
}

}  // namespace

void AchievementsOverlay::create(const pv::Params&) {
  using namespace ui;
  latch_ = newLatch();
  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  auto close = addCloseImage(g, frame);
  addImage(g, "art/dialog_achievements.png", kCx, frame.top + 25);
  addImage(g, "art/dialog_shoppanel.png", kCx, kCy + 12);
  buildList(true);
  makeExitButton(close, latch_, [] { pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 200); });
}

void AchievementsOverlay::buildList(bool animate) {
  using namespace ui;
  // On a rebuild the old table is still in the view, so it has to go before its replacement is
  // added.
  if (list_) list_->removeSelf();
  Latch latch = latch_;
  pv::TableViewDef def = panelListDef();
  def.onRowRender = [this, latch, animate](pv::RowRenderEvent& e) {
    // Row indexes start at 1, hence the - 1 in the lookup below.
    if (e.index < 1 || e.index > kCount) return;
    const Achievement& a = kAchievements[e.index - 1];
    const RowState state = stateOf(a);
    pv::Group* row = e.row;
    addRowBackground(row);
    addRowIcon(row, state == RowState::Claimed ? "art/dialog_pizza.png" : "art/dialog_pizzabw.png");

    pv::ImageButtonDef b;
    b.defaultFile = "art/dialog_btnclaim.png";
    // The label stays empty, but every text of a screen is made in the game's font.
    b.font = fontname;
    b.width = 84;
    b.height = 44;
    b.id = a.id;
    b.onEvent = pressLooks(latch, 1.1f, true);
    const int id = a.id;
    // The claim is posted, not run here, because it rebuilds the list and so removes the table
    // that holds the button whose release is being handled.
    b.onRelease = liveRelease(latch, [this, id] { pv::rt().post([this, id] { claimReward(id); }, owner()); });
    auto claim = pv::newImageButton(b, row);
    claim->name = std::string("claim_") + a.name;
    claim->x = kRowW - 5 - 42;
    claim->y = kRowH / 2;
    if (state != RowState::Claimable) claim->setEnabled(false);
    if (state == RowState::Claimed) claim->alpha = 0.5f;

    addRowText(row, a.title, kRowH / 2 - 10, 14);
    addCoinGemLine(row, "Reward: " + num(a.rewardcoins), a.rewardgems > 0 ? " +" + num(a.rewardgems) : "",
                   kRowH / 2 + 5);
    auto bar = pv::newRect(kRowW / 2 - 118 + 90, kRowH / 2 + 13 + 5, 184, 8, row);
    bar->setFillColor(0, 0, 0);
    auto progress = pv::newProgressView(180, 10, animate, row);
    progress->x = kRowW / 2 - 118;
    progress->y = kRowH / 2 + 13;
    // Both sides are cast so that the division keeps its fraction: 3 of 5 gives 0.6, where
    // integers would give 0.
    progress->setProgress(static_cast<float>(achievementProgress(a.name)) / static_cast<float>(a.endprogress));

    addRowVeil(row, state == RowState::InProgress ? 0.6f : 0.f);
  };
  auto table = pv::newTableView(def, &view());
  addPanelRows(*table, kCount);
  list_ = table;
}

void AchievementsOverlay::claimReward(int id) {
  if (*latch_ || id < 1 || id > kCount) return;
  const Achievement& a = kAchievements[id - 1];
  // A claim pays once, whatever reaches this twice.
  if (stateOf(a) != RowState::Claimable || !player.achievements) return;
  // The claim and its reward reach the file together.
  SaveGroup claim;
  (*player.achievements)[a.name]["claimed"] = true;
  player.totalcash += a.rewardcoins;
  settings().set("player.totalcash", player.totalcash);
  player.totalgems += a.rewardgems;
  settings().set("player.totalgems", player.totalgems);
  settings().set("player.achievements", player.achievements);
  ui::refreshMapCounters();
  ui::sfxPlay("sfx_coins");
  // The new rows read the flag just set, so the paid one comes back dimmed and disabled; passing
  // false builds the bars without animation this time.
  buildList(false);
}

}  // namespace game
