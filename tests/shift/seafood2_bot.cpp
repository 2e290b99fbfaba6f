#include "seafood2_bot.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "bot_support.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "seafood2_places.h"

namespace shifttest::seafood2 {

namespace {

// The engine's timing, as the shift runs it.
constexpr long kStartDelayMs = 3000;
constexpr long kRowMs = 12000;
using bot::kReactMs;
constexpr long kAutoCashMs = 5000;
constexpr long kPatienceMs = 20000;
using bot::kLongestWalkMs;
// Timers and walks end on frame boundaries, and the script may start a frame before the shift.
constexpr long kSlackMs = 150;
// The bot's own rhythm: a pause between two rounds of offers, and the longest time it lets pass
// between two taps on the cash payments.
constexpr long kRoundGapMs = 300;
constexpr long kCashTapGapMs = 1000;
constexpr long kNever = std::numeric_limits<long>::max() / 4;

constexpr int kLastPlateDish = 7, kWaterDish = 9;

// Plans the script on a model of the shift: customers placed on the level's arrival delays whenever
// a position is free, each walking in for as long as a walk can take, each position free again once
// the bot has served its order and collected its cash. The model only ever errs late, so a customer
// is at the counter by the time the bot counts on it.
class Planner {
 public:
  Planner(const game::LevelTable& level, long cookMs) : level_(level), cookMs_(cookMs), script_(kZone) {}

  Script run() {
    // Let the kitchen be built, then start the first batch of rice during the start delay.
    wait(200);
    tap(kCooker);
    riceReadyAt_ = now() + cookMs_ + kSlackMs;
    servings_ = 3;

    const long deadline = static_cast<long>(level_.rows()) * kRowMs + kStartDelayMs;
    for (int k = 1; k <= level_.customers(); ++k) {
      const long arrival = place(k) + kLongestWalkMs + kSlackMs;
      if (arrival >= deadline) break;
      serveRow(level_.orders[static_cast<size_t>(k - 1)], arrival);
    }
    // Nothing more to do: stand back until the shift is surely over.
    const long end = deadline + 600;
    if (now() < end) wait(((end - now()) / 100 + 1) * 100);
    return script_;
  }

 private:
  // ---- the bot's clock: frames of 100/3 ms, so waits of whole hundreds stay exact
  long now() const { return frames_ * 100 / 3; }
  void wait(long ms) {
    script_.wait(ms);
    frames_ += ms * 3 / 100;
  }
  void drag(Point from, Point to) {
    script_.drag(from, to, 33);
    frames_ += 1;
  }
  void tap(Point p) { script_.tap(p); }

  // ---- the shift's model
  // When customer k (in arrival order) is placed; customers before k must have their frees set.
  long place(int k) {
    const std::vector<int>& spawn = level_.spawnTime;
    if (k == 1) {
      spawnIndex_ = 2;
      nextAttempt_ = spawnIndex_ <= static_cast<int>(spawn.size())
                         ? kStartDelayMs + spawn[static_cast<size_t>(spawnIndex_ - 1)] * 1000L
                         : kNever;
      placed_.push_back(kStartDelayMs);
      return kStartDelayMs;
    }
    while (nextAttempt_ < kNever) {
      const long t = nextAttempt_;
      int busy = 0;
      for (size_t j = 0; j < placed_.size(); ++j)
        if (placed_[j] <= t && t < freed_[j] + kSlackMs) ++busy;
      if (busy < 3) ++spawnIndex_;
      nextAttempt_ = spawnIndex_ <= static_cast<int>(spawn.size())
                         ? t + spawn[static_cast<size_t>(spawnIndex_ - 1)] * 1000L
                         : kNever;
      if (busy < 3) {
        placed_.push_back(t);
        return t;
      }
    }
    placed_.push_back(kNever);
    return kNever;
  }

  // ---- what the bot does
  // One row: its plate made on slot 1, then rounds of offers until its customer is surely there
  // and served, then slot 1 cleared.
  void serveRow(const std::vector<int>& row, long arrival) {
    int plate = 0;
    std::vector<int> drinks;
    bool sameDrinkTwice = false;
    for (int d : row) {
      if (d <= kLastPlateDish)
        plate = d;
      else if (std::find(drinks.begin(), drinks.end(), d) != drinks.end())
        sameDrinkTwice = true;
      else
        drinks.push_back(d);
    }
    if (plate) makePlate(plate);

    long served = kNever;
    int roundsAfterArrival = 0;
    const int roundsNeeded = sameDrinkTwice ? 2 : 1;
    while (roundsAfterArrival < roundsNeeded) {
      const bool arrived = now() > arrival;
      round(plate != 0, drinks);
      if (arrived) {
        if (served == kNever && roundsAfterArrival + 1 == roundsNeeded) served = now();
        ++roundsAfterArrival;
      }
      wait(kRoundGapMs);
    }
    if (plate) drag(kSlot[0], kTrash);
    // A customer left waiting past its patience walks off instead; either way the position frees.
    if (served > arrival + kPatienceMs)
      freed_.push_back(arrival + kPatienceMs + kLongestWalkMs);
    else
      freed_.push_back(served + kReactMs + std::min(kCashTapGapMs, kAutoCashMs) + 100);
  }

  // A plate with rice and the dish's toppings on slot 1 (free: every row clears it).
  void makePlate(int dish) {
    tap(kPlates);
    while (now() < riceReadyAt_) {
      collectCash();
      wait(100);
    }
    drag(kCooker, kSlot[0]);
    if (--servings_ == 0) {
      // The third serving empties the cooker: the next batch starts at once.
      tap(kCooker);
      riceReadyAt_ = now() + cookMs_ + kSlackMs;
      servings_ = 3;
    }
    // Dishes 1-7: rice with tuna, salmon, sauce, salmon and tuna, salmon and sauce, tuna and sauce,
    // everything.
    const bool tuna = dish == 1 || dish == 4 || dish == 6 || dish == 7;
    const bool salmon = dish == 2 || dish == 4 || dish == 5 || dish == 7;
    const bool sauce = dish == 3 || dish == 5 || dish == 6 || dish == 7;
    if (tuna) drag(kTuna, kSlot[0]);
    if (salmon) drag(kSalmon, kSlot[0]);
    if (sauce) drag(kSauce, kSauceOn[0]);
  }

  // Every item of the row to zones 1, 2 and 3 in turn, then the cash.
  void round(bool plate, const std::vector<int>& drinks) {
    for (const Point& zone : kZone) {
      if (plate) drag(kSlot[0], zone);
      for (int d : drinks) drag(d == kWaterDish ? kWater : kSoda, zone);
    }
    collectCash();
  }

  void collectCash() {
    for (const Point& c : kCash) tap(c);
  }

  const game::LevelTable& level_;
  long cookMs_;
  Script script_;
  long frames_ = 0;
  long riceReadyAt_ = 0;
  int servings_ = 0;
  std::vector<long> placed_, freed_;
  int spawnIndex_ = 1;
  long nextAttempt_ = kNever;
};

}  // namespace

Script levelBot(int level, const Upgrades& upgrades) {
  // The cooker's batch: 5000 ms, 500 less from rice 2, 500 less from any cooker.
  const int rice = bot::upgradeLevel(upgrades, "rice", 1), cooker = bot::upgradeLevel(upgrades, "cooker", 0);
  long cookMs = 5000;
  if (rice >= 2) cookMs -= 500;
  if (cooker >= 1) cookMs -= 500;
  return Planner(game::seafood2Data().level(level), cookMs).run();
}

Upgrades upgradesBoughtBy(int level) {
  // Each item with the maxLevelReached from which the shop sells it.
  const std::pair<const char*, int> kPriceItems[] = {{"rice", 0},   {"tuna", 0},  {"water", 0},
                                                     {"salmon", 3}, {"sauce", 7}, {"soda", 11}};
  Upgrades u{{"rice", 1}, {"tuna", 1}, {"water", 1}, {"salmon", 0}, {"sauce", 0}, {"soda", 0}};
  for (const auto& [item, opensAt] : kPriceItems)
    if (level - 1 >= opensAt) u[item] = 3;
  return u;
}

}  // namespace shifttest::seafood2
