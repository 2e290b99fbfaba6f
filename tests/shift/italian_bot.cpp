#include "italian_bot.h"

#include <algorithm>
#include <vector>

#include "bot_support.h"
#include "italian_places.h"
#include "restaurants/italian/italian_data.h"

namespace shifttest::italian {

namespace {

// The bot acts every tick; what it plans falls on ticks.
constexpr long kTick = 250;
// The longest walk to the counter (568 px at 0.25 px per ms), rounded up to the bot's ticks' liking,
// and the reaction before a served customer's cash shows.
constexpr long kWalkMax = 2300;
using bot::kReactMs;
// Offers go on this long after the dish is planned to be taken.
constexpr long kOfferTail = 5000;
// A parked pizza still untaken this long after it was planned to be taken has lost its customer.
constexpr long kStale = 2000;
// A pizza goes into the oven up to this long before its customer is planned to order, so the oven
// never idles while customers wait; and one frame after the bake ends the baked one comes out.
constexpr long kLead = 3000;
constexpr long kSettle = 40;

long upTick(long t) { return (t + kTick - 1) / kTick * kTick; }

int level(const Upgrades& u, const char* item, int newProfile) { return bot::upgradeLevel(u, item, newProfile); }

// The pizza key of a dish number and the toppings it takes after the sauce.
struct PizzaRecipe {
  int dish;
  std::vector<Point> toppings;
};
const PizzaRecipe kPizzas[] = {
    {1, {kCheese}},
    {2, {kHam}},
    {3, {kVeggies}},
    {4, {kHam, kCheese}},
    {5, {kHam, kVeggies}},
    {6, {kVeggies, kCheese}},
    {7, {kHam, kVeggies, kCheese}},
};

const PizzaRecipe& pizzaRecipe(int dish) {
  for (const PizzaRecipe& p : kPizzas)
    if (p.dish == dish) return p;
  return kPizzas[0];
}

struct PizzaJob {
  int dish;
  long start;    // into the oven
  long deliver;  // planned to be taken
};

// When each dish of the level is ready and likely taken, worked out customer by customer.
struct Plan {
  std::vector<PizzaJob> pizzas;
  long coffeeFrom = -1, coffeeTo = -1;
  long spaghettiFrom = -1, spaghettiTo = -1;
  long end = 0;
};

void widen(long& from, long& to, long a, long b) {
  from = from < 0 ? a : std::min(from, a);
  to = std::max(to, b);
}

Plan makePlan(const game::LevelTable& table, long startDelay, long bakeMs, int dispensers, long refillMs) {
  Plan plan;
  const int n = table.customers();
  std::vector<long> placed, freed;
  // Each dispenser brews from the first tick on, again a tick after its cup is taken.
  std::vector<long> coffeeReady(static_cast<size_t>(dispensers), kTick + refillMs);
  // Pasta goes on both plates at the first tick and again a tick after a plate is served.
  std::vector<long> spaghettiReady(2, kTick);
  long ovenFree = kTick;
  for (int k = 0; k < n; ++k) {
    long t = startDelay;
    if (k > 0) {
      if (static_cast<int>(table.spawnTime.size()) <= k) break;
      // Every attempt waits the row's entry again until a position is free.
      const long wait = table.spawnTime[static_cast<size_t>(k)] * 1000L;
      t = placed.back();
      for (;;) {
        t += wait;
        int busy = 0;
        for (size_t j = 0; j < placed.size(); ++j)
          if (placed[j] <= t && t < freed[j]) ++busy;
        if (busy < 3) break;
      }
    }
    const long ordered = t + kWalkMax;
    long done = ordered;
    for (int dish : table.orders[static_cast<size_t>(k)]) {
      long deliver = 0;
      if (dish == 9) {
        auto it = std::min_element(coffeeReady.begin(), coffeeReady.end());
        deliver = upTick(std::max(ordered, *it));
        *it = deliver + kTick + refillMs;
        widen(plan.coffeeFrom, plan.coffeeTo, ordered - kWalkMax, deliver + kOfferTail);
      } else if (dish == 8) {
        auto it = std::min_element(spaghettiReady.begin(), spaghettiReady.end());
        deliver = upTick(std::max(ordered, *it));
        *it = deliver + kTick;
        widen(plan.spaghettiFrom, plan.spaghettiTo, ordered - kWalkMax, deliver + kOfferTail);
      } else {
        // Into the oven a little before the customer orders, but never while the oven still
        // bakes the one before.
        const long start = std::max(ovenFree, ordered - bakeMs - kLead);
        deliver = std::max(start + bakeMs, ordered);
        ovenFree = start + bakeMs + kSettle;
        plan.pizzas.push_back({dish, start, deliver});
      }
      done = std::max(done, deliver);
    }
    placed.push_back(t);
    freed.push_back(done + kReactMs + kTick);
    plan.end = std::max(plan.end, done + kOfferTail);
  }
  return plan;
}

class Player {
 public:
  explicit Player(Script& s) : s_(s) {}
  // A zero-time drag: press, one move, release.
  void carry(Point from, Point to) { s_.drag(from, to, 0); }
  // To the three serving zones in turn; a refused dish comes back to be carried again. Each offer
  // starts one zone further on, so no position always comes last when two customers want the
  // same dish.
  void offer(Point from) {
    for (int i = 0; i < 3; ++i) carry(from, kMiddleLineZones[(first_ + i) % 3]);
    first_ = (first_ + 1) % 3;
  }
  void tap(Point p) { s_.tap(p); }

 private:
  Script& s_;
  int first_ = 0;
};

}  // namespace

Upgrades botUpgrades(int lvl) {
  Upgrades u;
  if (lvl >= 10) u["oven"] = u["coffeedispenser"] = 3;
  if (lvl >= 15)
    for (const char* item : {"dough", "cheese", "ham", "veggies", "meatsauce", "coffee"}) u[item] = 3;
  return u;
}

Script levelBot(int lvl, const Upgrades& upgrades) {
  const game::RestaurantData& data = game::italianData();
  const game::LevelTable& table = data.level(lvl);
  const long bakeMs = game::italian::bakeTimeMs(level(upgrades, "dough", 1), level(upgrades, "oven", 1));
  const game::italian::CoffeeDispensers disp = game::italian::coffeeDispensers(level(upgrades, "coffeedispenser", 1));
  const Plan plan = makePlan(table, data.startDelayMs, bakeMs, disp.count, disp.refillMs);

  bool hasSpaghetti = false, hasCoffee = false;
  for (const auto& row : table.orders)
    for (int d : row) {
      hasSpaghetti |= d == 8;
      hasCoffee |= d == 9;
    }

  Script s;
  Player p(s);
  const auto& jobs = plan.pizzas;
  size_t next = 0;           // the pizza that goes into the oven next
  bool frontHasRaw = false;  // it lies assembled on the front pizza plate
  long ovenBaked = -1;       // when the pizza in the oven is baked; -1: the oven is empty
  bool backMayHold = false;  // a parked pizza may lie on the back plate
  long backPlanned = 0;      // when that one was planned to be taken

  auto assemble = [&](int dish) {
    p.tap(kDough);
    p.carry(kSauce, kPizza1);
    for (const Point& topping : pizzaRecipe(dish).toppings) p.carry(topping, kPizza1);
    frontHasRaw = true;
  };

  long t = 0;
  long due = jobs.empty() ? -1 : jobs[0].start;  // when the next pizza goes into the oven
  while (t < plan.end) {
    // Every tick, and at the moment the oven is due.
    long step = kTick;
    if (frontHasRaw && due > t && due < t + kTick) step = due - t;
    s.wait(step);
    t += step;
    if (t >= data.startDelayMs)
      for (const Point& c : kCash) p.tap(c);
    if (hasCoffee)
      for (int i = 0; i < disp.count; ++i) {
        const Point d{disp.x[static_cast<size_t>(i)], kDispenserY};
        // An offer's release, like a tap, sets an empty dispenser brewing.
        if (t >= plan.coffeeFrom && t <= plan.coffeeTo)
          p.offer(d);
        else
          p.tap(d);
      }
    if (hasSpaghetti && t <= plan.spaghettiTo) {
      // Pasta on a free plate, and meat sauce on the first plate of plain pasta.
      p.tap(kPasta);
      p.carry(kSpaghettiSauce, kSauceAnyPlate);
      if (t >= plan.spaghettiFrom) {
        p.offer(kSpaghetti1);
        p.offer(kSpaghetti2);
      }
    }
    if (ovenBaked >= 0 && t >= ovenBaked) p.offer(kOvenPizza);
    if (backMayHold) p.offer(kPizza2);
    if (!frontHasRaw && next < jobs.size()) assemble(jobs[next].dish);
    // The oven takes the next pizza once the baked one is out: served, or parked on the back
    // plate. A pizza parked there before waits for its customer a while, then goes to the trash.
    const bool backBusy = ovenBaked >= 0 && backMayHold && t < backPlanned + kStale;
    if (backBusy && frontHasRaw && t >= due) due = t + kTick;
    if (frontHasRaw && t >= due && !backBusy) {
      if (ovenBaked >= 0) {
        if (backMayHold) p.carry(kPizza2, kTrash);
        p.carry(kOvenPizza, kPark2);
        backMayHold = true;
        backPlanned = jobs[next - 1].deliver;
      }
      p.carry(kPizza1, kOven);
      ovenBaked = t + bakeMs;
      frontHasRaw = false;
      ++next;
      if (next < jobs.size()) {
        assemble(jobs[next].dish);
        due = std::max(jobs[next].start, ovenBaked + kSettle);
      }
    }
  }
  // Past the deadline: the end-of-shift overlay shows.
  const long deadline = table.rows() * 12000L + data.startDelayMs;
  if (t < deadline + 1500) s.wait(deadline + 1500 - t);
  return s;
}

}  // namespace shifttest::italian
