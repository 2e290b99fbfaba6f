// The sports bar's level bot. It keeps its own clock (script time since the scene was shown) and a
// model of the counter that never depends on what a customer did: after each customer's dishes are
// offered, whatever is left on the slots is thrown away, so the slots are free again whatever was
// accepted.
#include "sports_bot.h"

#include <algorithm>
#include <vector>

#include "bot_support.h"
#include "restaurants/sports/sports_data.h"
#include "sports_places.h"

namespace shifttest::sports {

namespace {

constexpr long kStartDelayMs = 3000;
using bot::kLongestWalkMs;
// A margin for the frames between the bot's clock and the game's.
constexpr long kMarginMs = 300;
constexpr long kDragMs = 100;
// The bot collects a payment once it shows, and the position is free once the goals bar has filled.
using bot::kReactMs;
constexpr long kFreeAfterCollectMs = 300;

constexpr int kDishChips = 12, kDishWater = 13;

int level0(const std::map<std::string, int>& up, const char* key) { return bot::upgradeLevel(up, key, 0); }

long donutFryMs(const std::map<std::string, int>& up) {
  long ms = 6000;
  const int batter = level0(up, "donutbatter"), fryer = level0(up, "donutfryer");
  if (batter >= 1 && batter <= 3) ms -= 500;
  if (fryer >= 1 && fryer <= 3) ms -= 500;
  return ms;
}

long friesMs(const std::map<std::string, int>& up) {
  switch (level0(up, "chipsfryer")) {
    case 1:
      return 4500;
    case 2:
      return 3900;
    case 3:
      return 3200;
    default:
      return 5000;
  }
}

bool isTray(int dish) { return dish >= 1 && dish <= 8; }
bool isDonut(int dish) { return dish >= 9 && dish <= 11; }

Point offset(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// Slot centres (the tray's and the donut's), for the cursor drops.
constexpr Point kTrayCentre[2] = {{186, 190}, {272, 190}};
constexpr Point kDonutCentre[2] = {{191, 190}, {277, 190}};

class Bot {
 public:
  Bot(int level, const std::map<std::string, int>& upgrades)
      : table_(game::sportsData().level(level)), fryMs_(donutFryMs(upgrades)), friesMs_(friesMs(upgrades)) {}

  Script play() {
    wait(200);
    startFryersAhead();
    const int n = table_.customers();
    placed_.assign(static_cast<size_t>(n), 0);
    freeAt_.assign(static_cast<size_t>(n), 0);
    for (int k = 0; k < n; ++k) serveRow(k);
    // The last payments, the last walk out and the end-of-shift overlay.
    waitUntil(now_ + kReactMs + 200);
    collect();
    wait(6000);
    return script_;
  }

 private:
  // When customer k (0-based) is placed at the latest: the spawn loop tries every spawnTime entry
  // after the previous placement until a position is free.
  long placement(int k) {
    if (k == 0) return kStartDelayMs;
    const auto& spawn = table_.spawnTime;
    const long step = 1000L * spawn[static_cast<size_t>(std::min<size_t>(k + 1, spawn.size()) - 1)];
    long a = placed_[static_cast<size_t>(k - 1)] + step;
    for (;;) {
      int busy = 0;
      for (int j = 0; j < k; ++j)
        if (placed_[static_cast<size_t>(j)] <= a && freeAt_[static_cast<size_t>(j)] > a) ++busy;
      if (busy < 3) return a;
      a += step;
    }
  }

  void serveRow(int k) {
    row_ = k;
    const std::vector<int>& row = table_.orders[static_cast<size_t>(k)];
    placed_[static_cast<size_t>(k)] = placement(k);
    // By then every customer placed so far has reached the counter, so this row has been handed
    // out.
    const long ready = placed_[static_cast<size_t>(k)] + kLongestWalkMs + kMarginMs;

    // Dishes on the front slots: trays first (the stack fills slot 1, then 2), then donuts.
    std::vector<std::pair<int, int>> onSlots;  // dish, slot index
    int slot = 0;
    for (int dish : row)
      if (isTray(dish)) {
        makeTray(dish, slot);
        onSlots.push_back({dish, slot++});
      }
    for (int dish : row)
      if (isDonut(dish)) {
        makeDonut(dish, slot);
        onSlots.push_back({dish, slot++});
      }
    waitUntil(ready);
    for (const auto& [dish, s] : onSlots) offerAndTrash(isTray(dish) ? kTray[s] : kDonut[s]);
    for (int dish : row) {
      if (dish == kDishChips) serveChips();
      if (dish == kDishWater)
        for (const Point& z : kZone) drag(kWater, z);
    }
    dueCollections_.push_back(now_ + kReactMs + 50);
    freeAt_[static_cast<size_t>(k)] = now_ + kReactMs + 100 + kFreeAfterCollectMs;
  }

  void makeTray(int dish, int slot) {
    const int corndogs = dish <= 4 ? 1 : 2;
    const int rest = (dish - 1) % 4;  // 0 plain, 1 brocolli, 2 mustard, 3 both
    tap(kTrayStack);
    for (int i = 0; i < corndogs; ++i) drag(kCorndogBand, kTrayCentre[slot]);
    if (rest == 1 || rest == 3) drag(kBrocolliBand, kTrayCentre[slot]);
    // The mustard's nozzle lies 20 px right of and below the finger.
    if (rest == 2 || rest == 3) drag(kMustard, offset(kTrayCentre[slot], -20, -20));
  }

  void makeDonut(int dish, int slot) {
    if (donutsLeft_ == 0) startDonuts();
    waitUntil(donutsReady_);
    drag(kFriedDonut[4 - donutsLeft_], kDonutDrop[slot]);
    if (--donutsLeft_ == 0 && laterOrders(9, 11, row_ + 1)) startDonuts();
    // The glaze drips 20 px left of and 10 px below the finger.
    if (dish >= 10) drag(kGlaze, offset(kDonutCentre[slot], 20, -10));
    if (dish == 11) drag(kSprinkles, kDonutCentre[slot]);
  }

  void serveChips() {
    if (portionsLeft_ == 0) startChips();
    waitUntil(chipsReady_);
    const Point p = kFries[2 - portionsLeft_];
    offerAndTrash(p);
    if (--portionsLeft_ == 0 && laterOrders(kDishChips, kDishChips, row_ + 1)) startChips();
  }

  void startFryersAhead() {
    if (laterOrders(9, 11, 0)) startDonuts();
    if (laterOrders(kDishChips, kDishChips, 0)) startChips();
  }

  void startDonuts() {
    drag(kBatter, kDonutFryer);
    donutsLeft_ = 4;
    donutsReady_ = now_ + fryMs_ + kMarginMs;
  }

  void startChips() {
    // A run can only start once the one before has ended.
    waitUntil(chipsReady_);
    tap(kChipsFryer);
    portionsLeft_ = 2;
    chipsReady_ = now_ + friesMs_ + kMarginMs;
  }

  // Whether a row from `from` on orders a dish numbered lo..hi.
  bool laterOrders(int lo, int hi, int from) const {
    for (size_t k = static_cast<size_t>(from); k < table_.orders.size(); ++k)
      for (int d : table_.orders[k])
        if (d >= lo && d <= hi) return true;
    return false;
  }

  // To each customer in turn (a refused dish comes back), then whatever is left into the trash.
  void offerAndTrash(Point item) {
    for (const Point& z : kZone) drag(item, z);
    drag(item, kTrash);
  }

  void tap(Point p) {
    collectDue();
    script_.tap(p);
  }
  void drag(Point a, Point b) {
    collectDue();
    script_.drag(a, b, kDragMs);
    now_ += kDragMs;
  }
  void wait(long ms) {
    script_.wait(ms);
    now_ += ms;
  }
  // Waits until t, collecting the payments that fall due on the way.
  void waitUntil(long t) {
    for (;;) {
      collectDue();
      long next = t;
      for (long d : dueCollections_) next = std::min(next, d);
      if (next <= now_) {
        if (t <= now_) return;
        continue;
      }
      wait(next - now_);
    }
  }
  void collectDue() {
    bool due = false;
    for (long d : dueCollections_) due = due || d <= now_;
    if (!due) return;
    collect();
    dueCollections_.erase(
        std::remove_if(dueCollections_.begin(), dueCollections_.end(), [this](long d) { return d <= now_; }),
        dueCollections_.end());
  }
  void collect() {
    for (const Point& c : kCash) script_.tap(c);
  }

  const game::LevelTable& table_;
  const long fryMs_, friesMs_;
  Script script_;
  long now_ = 0;
  std::vector<long> placed_, freeAt_, dueCollections_;
  int row_ = 0;
  int donutsLeft_ = 0, portionsLeft_ = 0;
  long donutsReady_ = 0, chipsReady_ = 0;
};

}  // namespace

Script levelBot(int level, const std::map<std::string, int>& upgrades) { return Bot(level, upgrades).play(); }

}  // namespace shifttest::sports
