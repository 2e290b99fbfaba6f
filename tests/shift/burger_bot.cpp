// The burger restaurant's level bot. It keeps its own clock (script time since the scene was shown)
// and a model of the kitchen that never depends on what a customer did: every dish it offers is
// either taken or thrown away before it moves on, so the plates, taps and fries are where the model
// has them whatever was accepted. Dishes are made in the order the customers order them, each kind
// as far ahead as its plates, grill slots, taps or fryer allow; a row is offered once its dishes are
// ready and its customer can have reached the counter.
#include "burger_bot.h"

#include <algorithm>
#include <set>
#include <vector>

#include "burger_places.h"
#include "restaurants/burger/burger_data.h"

namespace shifttest::burger {

namespace {

constexpr long kStartDelayMs = 4000;
// The longest walk in (568 px, from the far edge to the far position) at 0.25 px per ms.
constexpr long kLongestWalkMs = 2272;
// One frame at 30 fps, rounded up: timers and transitions end on frame boundaries.
constexpr long kFrameMs = 34;
constexpr long kMarginMs = 300;
constexpr long kDragMs = 100;
// A completed order shows its payment 1000 ms later; a collection frees the position once the goals
// bar has filled (50 ms).
constexpr long kReactMs = 1000;
constexpr long kCollectMs = 50;
// Slack on each free time the counter model reads.
constexpr long kSlackMs = 200;
// Placements later than this are not looked for: the shift has ended by then.
constexpr long kGiveUpMs = 300000;

constexpr int kCola = 9, kFries = 10;

// Where the bot presses and lets go, in content units (see burger_places.h for the devices). The
// front and back plate of a pair overlap: each dish image is pressed where the other one is not,
// and an ingredient is let go where only its own plate's bun lies (the front plate is tried first).
constexpr Point kBurgerPress[2] = {{212, 215}, {216, 172}};
constexpr Point kBurgerDrop[2] = {{212, 215}, {216, 175}};
constexpr Point kHotdogPress[2] = {{293, 214}, {290, 182}};
constexpr Point kHotdogDrop[2] = {{293, 212}, {290, 186}};
constexpr Point kGrill[2] = {kGrill1, kGrill2};
// The sausage slots lie turned by 20 degrees and their bounds overlap: each is pressed 9 px from its
// centre, clear of the other, and let go that far from the plate point so that its centre lands there.
constexpr Point kSausageCentre[2] = {kSausage1, kSausage2};
constexpr Point kSausagePress[2] = {{436, 238}, {418, 207}};
// Fries portions 1 and 2 overlap likewise.
constexpr Point kFriesPress[2] = {{165, 180}, {145, 218}};

enum class Kind { Burger, Hotdog, Cola, Fries };

Kind kindOf(int dish) {
  if (dish <= 5) return Kind::Burger;
  if (dish <= 8) return Kind::Hotdog;
  return dish == kCola ? Kind::Cola : Kind::Fries;
}

bool needsPatty(int dish) { return dish >= 1 && dish <= 4; }
bool needsLettuce(int dish) { return dish == 2 || dish == 3 || dish == 5; }
bool needsTomato(int dish) { return dish >= 3 && dish <= 5; }
bool needsSausage(int dish) { return dish == 6 || dish == 8; }
bool needsKetchup(int dish) { return dish == 7 || dish == 8; }

Point plus(Point p, Point a, Point b) { return {p.x + a.x - b.x, p.y + a.y - b.y}; }

// One dish of an order row, from the moment the bot starts it until it is offered.
struct Dish {
  int row = 0;
  int number = 0;
  Kind kind = Kind::Burger;
  bool started = false;
  bool offered = false;
  // Plate, tap or fries portion it stands on.
  int where = -1;
  // When it is done: plates once their meat is on, cups and portions when they come out.
  long readyAt = 0;
  bool waitsForMeat = false;
};

// A grill or sausage slot.
struct MeatSlot {
  int dish = -1;  // the dish whose plate the cooked piece goes on; -1: free
  long cookedAt = 0;
};

// A cola tap: busy from the press that starts its fill until its cup is offered.
struct Tap {
  bool works = false;
  bool busy = false;
  long readyAt = 0;
  int dish = -1;  // the dish the cup is for; -1: not given yet
};

// A fries portion: present from the fryer run that makes it until it is offered.
struct Portion {
  bool present = false;
  long readyAt = 0;
  int dish = -1;
};

class Bot {
 public:
  Bot(int level, const std::map<std::string, int>& upgrades)
      : table_(game::burgerData().level(level)), upgrades_(upgrades) {
    const int fryer = item("fryer");
    pattyMs_ = 5000 -
               (item("patties") == 2   ? 500
                : item("patties") == 3 ? 1000
                                       : 0) -
               (fryer == 2   ? 500
                : fryer == 3 ? 1000
                             : 0);
    const int sausages = item("sausages");
    sausageMs_ = 5500 - (sausages >= 1 && sausages <= 3 ? 500 * sausages : 0) -
                 (fryer == 2   ? 500
                  : fryer == 3 ? 1000
                               : 0);
    const int deepfryer = item("deepfryer");
    friesMs_ = deepfryer == 1 ? 4500 : deepfryer == 2 ? 3900 : deepfryer == 3 ? 3200 : 5000;
    const int cdispenser = item("cdispenser");
    fillMs_ = cdispenser == 2 ? 4500 : cdispenser == 3 ? 4000 : 5000;
    // One tap (the middle one) at the first level, the left one added at the second, all three
    // otherwise.
    for (int t = 0; t < 3; ++t)
      taps_[t].works = !(cdispenser == 1 || cdispenser == 2) || t == 1 || (cdispenser == 2 && t == 0);
    for (size_t r = 0; r < table_.orders.size(); ++r)
      for (int d : table_.orders[r]) {
        Dish dish;
        dish.row = static_cast<int>(r);
        dish.number = d;
        dish.kind = kindOf(d);
        dishes_.push_back(dish);
      }
  }

  Script play() {
    wait(100);
    const int rows = table_.customers();
    placements_.push_back({kStartDelayMs + kFrameMs});
    while (nextRow_ < rows) {
      if (step()) continue;
      const long next = nextEvent();
      if (next <= now_) break;  // nothing left that the bot waits for
      waitUntil(next);
    }
    // The last payments, the last walk out and the end-of-shift overlay, which opens at the deadline
    // at the latest.
    const long deadline = kStartDelayMs + 12000L * table_.rows();
    waitUntil(std::max(now_ + 4000, deadline + 800));
    return script_;
  }

 private:
  int item(const char* key) const {
    auto it = upgrades_.find(key);
    if (it != upgrades_.end()) return it->second;
    for (const char* basic : {"patties", "bbuns", "fryer", "cdispenser", "cola", "tables"})
      if (std::string(key) == basic) return 1;
    return 0;
  }

  // One thing the finger can do now; false when it must wait.
  bool step() {
    collectDue();
    if (dropCookedMeat()) return true;
    if (offerNextRow()) return true;
    bool started = false;
    for (Kind k : {Kind::Burger, Kind::Hotdog, Kind::Cola, Kind::Fries}) started = startNext(k) || started;
    return started;
  }

  // ---------------------------------------------------------------- making dishes

  bool startNext(Kind kind) {
    for (size_t i = 0; i < dishes_.size(); ++i) {
      Dish& d = dishes_[i];
      if (d.kind != kind || d.started) continue;
      switch (kind) {
        case Kind::Burger:
          return startPlate(static_cast<int>(i), burgerPlates_, grill_, needsPatty(d.number));
        case Kind::Hotdog:
          return startPlate(static_cast<int>(i), hotdogPlates_, sausages_, needsSausage(d.number));
        case Kind::Cola:
          return startCola(static_cast<int>(i));
        case Kind::Fries:
          return startFries(static_cast<int>(i));
      }
    }
    return false;
  }

  // A bun on the first free plate of the pair, its garnish or ketchup, and its patty or sausage on
  // the first free slot, to be laid on when cooked.
  bool startPlate(int index, int (&plates)[2], MeatSlot (&slots)[2], bool meat) {
    Dish& d = dishes_[static_cast<size_t>(index)];
    const int plate = plates[0] < 0 ? 0 : plates[1] < 0 ? 1 : -1;
    const int slot = !meat ? -1 : slots[0].dish < 0 ? 0 : slots[1].dish < 0 ? 1 : -1;
    if (plate < 0 || (meat && slot < 0)) return false;
    d.started = true;
    d.where = plate;
    plates[plate] = index;
    const bool burger = d.kind == Kind::Burger;
    tap(burger ? kBreadLeft : kBreadRight);
    if (meat) {
      tap(burger ? kMeatLeft : kMeatRight);
      slots[slot].dish = index;
      slots[slot].cookedAt = now_ + (burger ? pattyMs_ : sausageMs_) + kFrameMs;
      d.waitsForMeat = true;
    }
    const Point drop = burger ? kBurgerDrop[plate] : kHotdogDrop[plate];
    if (burger && needsLettuce(d.number)) drag(kLettuce, drop);
    if (burger && needsTomato(d.number)) drag(kTomato, drop);
    if (!burger && needsKetchup(d.number)) drag(kKetchup, drop);
    d.readyAt = now_;
    return true;
  }

  bool dropCookedMeat() {
    MeatSlot* first = nullptr;
    bool patty = true;
    int number = 0;
    for (int s = 0; s < 2; ++s) {
      for (MeatSlot* m : {&grill_[s], &sausages_[s]}) {
        if (m->dish < 0 || m->cookedAt > now_) continue;
        if (!first || m->cookedAt < first->cookedAt) {
          first = m;
          patty = m == &grill_[s];
          number = s;
        }
      }
    }
    if (!first) return false;
    Dish& d = dishes_[static_cast<size_t>(first->dish)];
    if (patty) {
      drag(kGrill[number], kBurgerDrop[d.where]);
    } else {
      drag(kSausagePress[number], plus(kHotdogDrop[d.where], kSausagePress[number], kSausageCentre[number]));
    }
    first->dish = -1;
    d.waitsForMeat = false;
    d.readyAt = now_;
    return true;
  }

  bool startCola(int index) {
    Dish& d = dishes_[static_cast<size_t>(index)];
    // A cup already coming that nobody has been given, else an idle tap.
    Tap* best = nullptr;
    for (Tap& t : taps_)
      if (t.works && t.busy && t.dish < 0 && (!best || t.readyAt < best->readyAt)) best = &t;
    if (!best) {
      for (int i = 0; i < 3 && !best; ++i)
        if (taps_[i].works && !taps_[i].busy) {
          tap(kTap[i]);
          taps_[i].busy = true;
          taps_[i].readyAt = now_ + fillMs_ + kMarginMs;
          best = &taps_[i];
        }
    }
    if (!best) return false;
    best->dish = index;
    d.started = true;
    d.where = static_cast<int>(best - taps_);
    d.readyAt = best->readyAt;
    return true;
  }

  bool startFries(int index) {
    Dish& d = dishes_[static_cast<size_t>(index)];
    auto give = [&]() -> bool {
      Portion* best = nullptr;
      for (Portion& p : portions_)
        if (p.present && p.dish < 0 && (!best || p.readyAt < best->readyAt)) best = &p;
      if (!best) return false;
      best->dish = index;
      d.started = true;
      d.where = static_cast<int>(best - portions_);
      d.readyAt = best->readyAt;
      return true;
    };
    if (give()) return true;
    // A run shows both portions at its end, whatever was left: it fills the empty places.
    if (fryerEnd_ > now_ || (portions_[0].present && portions_[1].present)) return false;
    tap(kFryer);
    fryerEnd_ = now_ + friesMs_ + kMarginMs;
    for (Portion& p : portions_)
      if (!p.present) {
        p.present = true;
        p.readyAt = fryerEnd_;
        p.dish = -1;
      }
    return give();
  }

  // ---------------------------------------------------------------- serving

  bool ready(const Dish& d) const { return d.started && !d.waitsForMeat && d.readyAt <= now_; }

  bool offerNextRow() {
    if (now_ < rowReadyAt(nextRow_)) return false;
    for (const Dish& d : dishes_)
      if (d.row == nextRow_ && !ready(d)) return false;
    long lastStart = now_;
    for (size_t i = 0; i < dishes_.size(); ++i) {
      Dish& d = dishes_[i];
      if (d.row != nextRow_) continue;
      lastStart = now_;
      offer(d);
    }
    // The payment shows 1000 ms after the last dish was taken, at the latest in the last zone drag.
    Collection c;
    c.row = nextRow_;
    c.earliest = lastStart + kDragMs + kReactMs;
    c.due = now_ + kReactMs + kDragMs;
    c.done = -1;
    collections_.push_back(c);
    ++nextRow_;
    return true;
  }

  void offer(Dish& d) {
    Point from{};
    switch (d.kind) {
      case Kind::Burger:
        from = kBurgerPress[d.where];
        burgerPlates_[d.where] = -1;
        break;
      case Kind::Hotdog:
        from = kHotdogPress[d.where];
        hotdogPlates_[d.where] = -1;
        break;
      case Kind::Cola:
        from = kCup[d.where];
        break;
      case Kind::Fries:
        from = kFriesPress[d.where];
        portions_[d.where] = Portion{};
        break;
    }
    // To each customer in turn (a refused dish comes back), then whatever is left into the trash.
    for (const Point& z : kZone) drag(from, z);
    drag(from, kTrash);
    d.offered = true;
    if (d.kind == Kind::Cola) {
      // Once the cup is gone a press on its place starts the tap again: whether one of the drags
      // above did that, the tap is filling from here on.
      Tap& t = taps_[d.where];
      tap(kTap[d.where]);
      t.busy = true;
      t.dish = -1;
      t.readyAt = now_ + fillMs_ + kMarginMs;
    }
  }

  // ---------------------------------------------------------------- the counter's timing

  struct Collection {
    int row = 0;
    long earliest = 0;  // the payment can have been collected from here on
    long due = 0;       // when the bot taps it
    long done = -1;     // when it tapped
  };

  // When the position of a collection is surely free again, and when it may be.
  long freeLatest(const Collection& c) const {
    return (c.done >= 0 ? c.done : c.due + kDragMs) + kCollectMs + 2 * kFrameMs;
  }
  long freeEarliest(const Collection& c) const { return c.earliest; }

  // The time by which the customer who gets order row `row` has surely reached the counter. The
  // spawn loop tries to place customer k every entry k of the level's spawn row after customer k - 1
  // was placed, and succeeds once a position is free; the bot knows when it collected each payment
  // and so when positions freed, up to a few frames. Every placement the counter allows is
  // followed, and the latest one taken.
  long rowReadyAt(int row) {
    while (static_cast<int>(placements_.size()) <= row) {
      const int k = static_cast<int>(placements_.size());  // customers placed before this one
      const auto& spawn = table_.spawnTime;
      if (k >= static_cast<int>(spawn.size())) return kNever;
      const long step = 1000L * spawn[static_cast<size_t>(k)] + kFrameMs;
      std::set<long> next;
      for (long last : placements_.back()) {
        for (long a = last + step; a < kGiveUpMs; a += step) {
          // Timers end on frames, so each free time is widened a little both ways.
          int surelyFree = 0, maybeFree = 0;
          for (const Collection& c : collections_) {
            if (c.row >= k) continue;
            if (freeLatest(c) + kSlackMs <= a) ++surelyFree;
            if (freeEarliest(c) - kSlackMs <= a) ++maybeFree;
          }
          if (k - maybeFree < 3) next.insert(a);
          if (k - surelyFree < 3) break;
        }
      }
      if (next.empty()) return kNever;
      placements_.push_back(next);
    }
    return *placements_[static_cast<size_t>(row)].rbegin() + kLongestWalkMs + kMarginMs;
  }

  long nextEvent() {
    long next = kNever;
    auto consider = [&](long t) {
      if (t > now_) next = std::min(next, t);
    };
    for (const Collection& c : collections_)
      if (c.done < 0) consider(c.due);
    for (const MeatSlot* m : {&grill_[0], &grill_[1], &sausages_[0], &sausages_[1]})
      if (m->dish >= 0) consider(m->cookedAt);
    for (const Dish& d : dishes_)
      if (d.started && !d.offered) consider(d.readyAt);
    for (const Tap& t : taps_)
      if (t.busy) consider(t.readyAt);
    consider(fryerEnd_);
    if (nextRow_ < table_.customers()) consider(rowReadyAt(nextRow_));
    return next == kNever ? now_ : next;
  }

  // ---------------------------------------------------------------- the finger

  void tap(Point p) { script_.tap(p); }
  void drag(Point a, Point b) {
    collectDue();
    script_.drag(a, b, kDragMs);
    now_ += kDragMs;
  }
  void wait(long ms) {
    script_.wait(ms);
    now_ += ms;
  }
  void waitUntil(long t) {
    while (now_ < t) {
      collectDue();
      long next = t;
      for (const Collection& c : collections_)
        if (c.done < 0 && c.due > now_) next = std::min(next, c.due);
      wait(next - now_);
    }
    collectDue();
  }
  void collectDue() {
    bool due = false;
    for (Collection& c : collections_)
      if (c.done < 0 && c.due <= now_) {
        c.done = now_;
        due = true;
      }
    if (!due) return;
    for (const Point& c : kCash) script_.tap(c);
  }

  static constexpr long kNever = 1L << 40;

  const game::LevelTable& table_;
  const std::map<std::string, int> upgrades_;
  long pattyMs_ = 5000, sausageMs_ = 5500, friesMs_ = 5000, fillMs_ = 5000;
  std::vector<Dish> dishes_;
  int burgerPlates_[2] = {-1, -1}, hotdogPlates_[2] = {-1, -1};
  MeatSlot grill_[2], sausages_[2];
  Tap taps_[3];
  Portion portions_[2];
  long fryerEnd_ = 0;
  std::vector<Collection> collections_;
  // Every time at which each customer, in order of placement, may have been placed.
  std::vector<std::set<long>> placements_;
  int nextRow_ = 0;
  Script script_;
  long now_ = 0;
};

}  // namespace

Script levelBot(int level, const std::map<std::string, int>& upgrades) { return Bot(level, upgrades).play(); }

}  // namespace shifttest::burger
