#include "bakery_bot.h"

#include <vector>

#include "bakery_places.h"
#include "bot_support.h"
#include "restaurants/bakery/bakery_data.h"

namespace shifttest::bakery {

namespace {

// One finger stroke: a frame of movement, as quick as the runner allows while still moving.
constexpr long kDragMs = 33;
// Time the bot lets pass between two rounds at the counter.
constexpr long kRoundPauseMs = 250;
// Margin after a bake or a brew should have ended before the bot relies on it.
constexpr long kMarginMs = 150;

// The levels a new profile starts with; an item not given keeps it.
int levelOf(const Upgrades& up, const std::string& item) {
  static const Upgrades kNewProfile = {
      {"cakebatter", 1}, {"coffee", 1}, {"coffeedispenser", 1}, {"oven", 1}, {"tables", 1}};
  return bot::upgradeLevel(up, item, bot::upgradeLevel(kNewProfile, item, 0));
}

// The script under construction with the virtual time it has reached since the scene showed.
class Bot {
 public:
  Bot(int level, const Upgrades& up) {
    using namespace game::bakery;
    const game::LevelTable& table = game::bakeryData().level(level);
    for (const auto& row : table.orders)
      for (int dish : row) {
        if (dish == kCakeReg || dish == kCakeVanilla || dish == kCakeCherry) cakes_.push_back(dish);
        if (dish == kCupcake) cupcakes_ = true;
        if (dish == kIcedDrink) iced_ = true;
        if (dish == kCoffee) coffee_ = true;
      }
    deadline_ = static_cast<long>(table.rows()) * 12000 + 3000;
    bakeMs_ = bakeTimeMs(levelOf(up, "cakebatter"), levelOf(up, "oven"));
    const int dispensers = coffeeDispensersShown(levelOf(up, "coffeedispenser"));
    const float* xs = dispensers == 1 ? kCoffeeX1 : dispensers == 2 ? kCoffeeX2 : kCoffeeX3;
    for (int i = 0; i < dispensers; ++i) coffeeAt_.push_back({xs[i], kCoffeeY});
  }

  Script play() {
    // The oven is the slow device: the first cake goes in before the first customer comes.
    while (t_ < deadline_ + 2000) {
      if (ovenDueAt_ >= 0 && t_ >= ovenDueAt_) handleOvenCake();
      if (nextCake_ < cakes_.size() && (ovenDueAt_ < 0 || ovenFreeAt_ <= t_)) bakeNext();
      round();
      wait(kRoundPauseMs);
    }
    return s_;
  }

 private:
  void wait(long ms) {
    s_.wait(ms);
    t_ += ms;
  }
  void drag(Point from, Point to) {
    s_.drag(from, to, kDragMs);
    t_ += kDragMs;
  }
  void tap(Point p) { s_.tap(p); }
  void offer(Point item) {
    for (const Point& z : kZone) drag(item, z);
  }

  // A baked cake waits in the oven: to a customer who ordered it (zone 2 at an x no slot takes),
  // else onto the first free slot of the back row or slot 2 (never slot 1, where cakes are iced).
  // Until it would burn the bot keeps trying; then it goes to the trash.
  void handleOvenCake() {
    for (const Point& z : kOvenZone) drag(kOven, z);
    for (int slot : {3, 4, 2}) drag(kOven, {kOnlySlotX[slot - 1], kSlotDropY});
    if (t_ >= ovenDueAt_ + game::bakery::kBurnMs - 1000) {
      drag(kOven, kTrash);
      ovenDueAt_ = -1;
    }
  }

  // The next cake of the level: a plain cake on slot 1, iced there as ordered, into the oven.
  void bakeNext() {
    using namespace game::bakery;
    // Whatever the oven still holds (a cake no slot could take, or a ruined one) makes room.
    drag(kOven, kTrash);
    const int dish = cakes_[nextCake_++];
    tap(kCakePile);
    if (dish == kCakeVanilla) drag(kVanilla, kSlotCentre[0]);
    if (dish == kCakeCherry) drag(kCherry, kSlotCentre[0]);
    drag(kSlot[0], kOven);
    ovenDueAt_ = t_ + bakeMs_ + kMarginMs;
    ovenFreeAt_ = ovenDueAt_;
  }

  // One round at the counter: cash in, then every ready item offered to every customer.
  void round() {
    for (const Point& c : kCash) tap(c);
    if (!cakes_.empty())
      for (int slot : {2, 3, 4}) offer(kSlot[slot - 1]);
    // A drag from an empty dispenser starts its brewing at the release; from a ready one it
    // carries the cup, which goes back in when nobody takes it.
    if (coffee_)
      for (const Point& d : coffeeAt_) offer(d);
    if (iced_) {
      tap(kIcedDispenser);
      for (const Point& cup : kIcedCup) offer(cup);
    }
    // Every press on the pile is a fresh cupcake; one nobody ordered just vanishes.
    if (cupcakes_) offer(kCupcakePile);
  }

  Script s_;
  long t_ = 0;
  long deadline_ = 0;
  long bakeMs_ = 5000;
  long ovenDueAt_ = -1, ovenFreeAt_ = 0;
  std::vector<int> cakes_;
  size_t nextCake_ = 0;
  bool cupcakes_ = false, iced_ = false, coffee_ = false;
  std::vector<Point> coffeeAt_;
};

}  // namespace

Script bakeryBot(int level, const Upgrades& upgrades) { return Bot(level, upgrades).play(); }

Upgrades upgradesBoughtBy(int level) {
  Upgrades u = {{"cakebatter", 3}, {"coffee", 3}};
  if (level >= 4) u["icingvanilla"] = 3;
  if (level >= 8) u["icingcherry"] = 3;
  if (level >= 15) u["icedlatte"] = 3;
  return u;
}

}  // namespace shifttest::bakery
