// Random play: shifts of random levels with random upgrades and progress, random taps, drags and
// presses at random times, in the burger restaurant, the italian restaurant, the sports bar, the
// bakery and the two seafood restaurants. The program must finish every shift cleanly and its books
// must agree.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bakery_places.h"
#include "burger_places.h"
#include "core/globals.h"
#include "italian_places.h"
#include "restaurants/bakery/bakery_data.h"
#include "restaurants/italian/italian_data.h"
#include "restaurants/seafood/seafood_data.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "restaurants/sports/sports_data.h"
#include "seafood2_places.h"
#include "seafood_places.h"
#include "shift_runner.h"
#include "sports_places.h"

namespace shifttest {
namespace {

using nlohmann::json;

int customersOfLevel(int level) { return level == 1 ? 5 : level == 2 ? 7 : level == 3 ? 9 : 10; }

// The dice of one random play: a seeded generator and the picks made with it.
struct Dice {
  explicit Dice(unsigned seed) : rng(seed) {}
  int upTo(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  template <class List>
  Point pick(const List& list) {
    return list[static_cast<size_t>(upTo(0, static_cast<int>(std::size(list)) - 1))];
  }
  Point pick(const std::vector<Point>& list) { return pick<std::vector<Point>>(list); }
  // Anywhere below the HUD row: the back button and the end overlay's close button would lead off
  // to the map and its shops, whose spending is no part of a shift.
  Point belowHud() { return {static_cast<float>(upTo(0, 480)), static_cast<float>(upTo(50, 320))}; }
  std::mt19937 rng;
};

// A profile at `restaurant` with every one of `items` at a random upgrade, random progress and a
// random player level and experience.
template <size_t N>
Profile randomProfile(Dice& dice, int restaurant, const char* const (&items)[N]) {
  Profile p;
  p.restaurant = restaurant;
  for (const char* item : items) p.upgrades[item] = dice.upTo(0, 3);
  p.maxLevelReached = dice.upTo(0, 30);
  p.playerLevel = dice.upTo(1, 12);
  p.xp = dice.upTo(0, game::expNeededForLevel(p.playerLevel) - 1);
  return p;
}

// A touch line of the runner ("press", "move", "release", "cancel") at `p`.
std::string touch(const std::string& phase, Point p) {
  return phase + " " + std::to_string(p.x) + " " + std::to_string(p.y);
}

// Rolls 0 to 3 of every random play, the careless part: a wait, a tap and a drag of any length
// between places given by `place`. False for any other roll, which the restaurant's own cook plays.
template <class Place>
bool carelessTouch(int roll, Dice& dice, Script& s, long& t, Place&& place) {
  switch (roll) {
    case 0:
    case 1: {
      const long w = dice.upTo(20, 2500);
      s.wait(w);
      t += w;
      return true;
    }
    case 2:
      s.tap(place());
      return true;
    case 3: {
      const long ms = dice.upTo(0, 400);
      s.drag(place(), place(), ms);
      t += ms;
      return true;
    }
    default:
      return false;
  }
}

// Plays `script` at `level` of the profile's restaurant and checks that the shift finished cleanly
// and that its books agree: the wallet got the record's earnings and tips, stars, customers, player
// level and progress stay in their ranges. `run`, when given, receives the run for further checks.
void playAndCheckBooks(const std::string& dir, const Script& script, const Profile& p, int level, unsigned seed,
                       int customers, RunResult* run = nullptr) {
  RunResult r = play(dir, script, level, seed, p.restaurant);
  ASSERT_EQ(r.status, 0);
  for (const auto& l : r.lines) {
    ASSERT_EQ(l.find("runtime error"), std::string::npos) << l;
    ASSERT_EQ(l.find("Sanitizer"), std::string::npos) << l;
  }
  const json save = dumpSave(dir);
  const json rec = restaurantRecord(save, p.restaurant);
  EXPECT_GE(num(save, "player.totalcash"), 500);
  EXPECT_LE(num(rec, "totalHappyCust") + num(rec, "totalLostCust"), customers);
  EXPECT_GE(num(rec, "totalStars"), 0);
  EXPECT_LE(num(rec, "totalStars"), 3);
  const std::string key = std::to_string(level);
  if (rec.contains("level") && rec["level"].contains(key)) {
    const int stars = rec["level"][key].value("starsEarned", -1);
    EXPECT_GE(stars, 0);
    EXPECT_LE(stars, 3);
  }
  // The earnings booked in the record are what the wallet got, less the tips.
  EXPECT_EQ(num(save, "player.totalcash") - 500, num(rec, "totalCash") + num(rec, "totalTips"));
  const long playerLevel = num(save, "player.level");
  EXPECT_GE(playerLevel, p.playerLevel);
  EXPECT_LT(num(save, "player.xp"), game::expNeededForLevel(static_cast<int>(playerLevel)));
  EXPECT_GE(num(rec, "maxLevelReached"), p.maxLevelReached);
  EXPECT_LE(num(rec, "maxLevelReached"), std::max(p.maxLevelReached, level));
  // Nothing of the shift lands in another restaurant's record.
  if (p.restaurant != 1) {
    EXPECT_EQ(num(restaurantRecord(save, 1), "totalCash"), 0);
  }
  if (run != nullptr) *run = std::move(r);
}

// One restaurant's random shifts: each at a random level and profile, its script `scriptMs` long
// of rolls 0 to `lastRoll`, those carelessTouch leaves played by `cook`, and its books checked.
struct RandomShifts {
  int restaurant;
  int shifts;
  std::string dirName;  // the save folders, numbered by shift
  std::string trace;    // names a shift in the failure messages
  Script blank;         // an empty script with the restaurant's serving zones
  long scriptMs;
  int lastRoll;
};
template <size_t N, class Place, class Cook, class Customers, class AlsoCheck>
void playRandomShifts(Dice& dice, const RandomShifts& r, const char* const (&items)[N], Place&& place, Cook&& cook,
                      Customers&& customers, AlsoCheck&& alsoCheck) {
  for (int shift = 0; shift < r.shifts; ++shift) {
    const int level = dice.upTo(1, 30);
    const Profile p = randomProfile(dice, r.restaurant, items);
    const std::string dir = freshDir(r.dirName + std::to_string(shift));
    seedProfile(dir, p);

    Script s = r.blank;
    long t = 0;
    while (t < r.scriptMs) {
      const int roll = dice.upTo(0, r.lastRoll);
      if (!carelessTouch(roll, dice, s, t, place)) cook(roll, s, t);
    }
    SCOPED_TRACE(r.trace + " " + std::to_string(shift) + " level " + std::to_string(level));
    RunResult run;
    playAndCheckBooks(dir, s, p, level, static_cast<unsigned>(shift + 1), customers(level), &run);
    alsoCheck(run);
  }
}
template <size_t N, class Place, class Cook, class Customers>
void playRandomShifts(Dice& dice, const RandomShifts& r, const char* const (&items)[N], Place&& place, Cook&& cook,
                      Customers&& customers) {
  playRandomShifts(dice, r, items, place, cook, customers, [](const RunResult&) {});
}

TEST(ShiftRandom, RandomPlayKeepsTheBooksStraight) {
  const char* const kItems[] = {"bbuns", "patties", "lettuce", "tomatoes",  "sbuns",      "sausages", "ketchup",
                                "cola",  "fries",   "fryer",   "deepfryer", "cdispenser", "tables"};
  const std::vector<Point> kPlaces = {
      kBreadLeft, kBreadRight,   kMeatLeft,     kMeatRight,    kGrill1,       kGrill2, kSausage1,
      kSausage2,  kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2, kTap[0], kTap[1],
      kTap[2],    kCup[0],       kCup[1],       kCup[2],       kFryer,        kFries1, kFries2,
      kKetchup,   kLettuce,      kTomato,       kGarnishLeft,  kGarnishRight, kTrash,  kZone[0],
      kZone[1],   kZone[2],      kCash[0],      kCash[1],      kCash[2]};
  const Point kSources[] = {kGrill1, kGrill2, kSausage1, kSausage2, kLettuce, kTomato, kKetchup};
  const Point kPlates[] = {kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2};
  const Point kServed[] = {kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2, kCup[0],
                           kCup[1],       kCup[2],       kFries1,       kFries2};
  Dice dice(20270103);
  auto place = [&]() -> Point {
    if (dice.upTo(0, 3) == 0) return dice.belowHud();
    return dice.pick(kPlaces);
  };

  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A press held across time.
        const Point a = place(), b = place();
        const long w = dice.upTo(0, 3000);
        s.line(touch("press", a)).wait(w);
        s.line(touch("release", b));
        t += w;
        break;
      }
      // The rest play like a hurried cook: start devices, build dishes, serve, collect.
      case 5:
        s.tap(dice.pick({kBreadLeft, kBreadRight, kMeatLeft, kMeatRight, kFryer, kTap[0], kTap[1], kTap[2],
                         kGarnishLeft, kGarnishRight}));
        break;
      case 6:
      case 7:
        s.drag(dice.pick(kSources), dice.pick(kPlates), 60);
        t += 60;
        break;
      case 8:
      case 9:
        s.drag(dice.pick(kServed), dice.upTo(0, 5) == 0 ? kTrash : dice.pick(kZone), 60);
        t += 60;
        break;
      case 10:
        s.tap(dice.pick(kCash));
        break;
      default:
        s.drag(dice.pick(kSources), kTrash, 60);
        t += 60;
    }
  };
  playRandomShifts(dice,
                   {.restaurant = 1,
                    .shifts = 14,
                    .dirName = "shift",
                    .trace = "shift",
                    .blank = Script(),
                    .scriptMs = 150000,
                    .lastRoll = 11},
                   kItems, place, cook, [](int level) { return customersOfLevel(level); });
}

// The italian kitchen played at random: bins, cursors, the oven, parking, dispensers, serving and
// trashing at random times, at random levels, upgrades and progress.
TEST(ShiftRandom, RandomItalianPlayKeepsTheBooksStraight) {
  namespace it = italian;
  const char* const kItems[] = {"dough",   "meatsauce", "coffee", "coffeedispenser", "ham", "cheese",
                                "veggies", "tables",    "oven"};
  const Point kCursors[] = {it::kSauce, it::kVeggies, it::kHam, it::kCheese, it::kSpaghettiSauce};
  const Point kPlates[] = {it::kPizza1, it::kPizza2, it::kSauceAnyPlate, it::kSpaghetti1, it::kSpaghetti2};
  const Point kDispensers[] = {{17, it::kDispenserY},
                               {38, it::kDispenserY},
                               {59, it::kDispenserY},
                               {80, it::kDispenserY},
                               {101, it::kDispenserY}};
  const Point kServed[] = {it::kPizza1,     it::kPizza2,    it::kOvenPizza, it::kSpaghetti1,
                           it::kSpaghetti2, kDispensers[0], kDispensers[2], kDispensers[4]};
  const Point kDrops[] = {it::kOven,           it::kPark1,          it::kPark2,         it::kTrash,
                          kMiddleLineZones[0], kMiddleLineZones[1], kMiddleLineZones[2]};
  Dice dice(20270104);
  auto anywhere = [&]() { return dice.belowHud(); };
  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A press held across time, the finger wandering.
        const Point a = dice.upTo(0, 1) ? dice.pick(kServed) : dice.pick(kCursors), b = dice.pick(kDrops);
        const long w = dice.upTo(0, 3000);
        s.line(touch("press", a)).wait(w);
        s.line(touch("move", b));
        s.line(touch(dice.upTo(0, 4) ? "release" : "cancel", b));
        t += w;
        break;
      }
      // The rest play like a hurried cook.
      case 5:
        s.tap(dice.upTo(0, 2) ? (dice.upTo(0, 1) ? it::kDough : it::kPasta) : dice.pick(kDispensers));
        break;
      case 6:
      case 7:
        s.drag(dice.pick(kCursors), dice.pick(kPlates), 60);
        t += 60;
        break;
      case 8:
        s.drag(dice.upTo(0, 1) ? it::kPizza1 : it::kPizza2, it::kOven, 60);
        t += 60;
        break;
      case 9:
        s.drag(dice.pick(kServed), dice.pick(kDrops), 60);
        t += 60;
        break;
      case 10:
        s.tap(dice.pick(it::kCash));
        break;
      default:
        s.drag(dice.pick(kServed), it::kTrash, 60);
        t += 60;
    }
  };
  playRandomShifts(dice,
                   {.restaurant = 2,
                    .shifts = 10,
                    .dirName = "shift",
                    .trace = "shift",
                    .blank = Script(),
                    .scriptMs = 200000,
                    .lastRoll = 11},
                   kItems, anywhere, cook, [](int level) { return game::italianData().level(level).customers(); });
}

// The sports bar under the same hurried, careless cook: trays, cursors, fried donuts, fries and
// water dropped anywhere, served anywhere, cancelled touches and presses held across the fryers'
// runs.
TEST(ShiftRandom, SportsBarKeepsTheBooksStraight) {
  namespace sp = sports;
  const char* const kItems[] = {"corndog",    "brocolli", "donutbatter",    "donutfryer", "donutglaze",
                                "chipsfryer", "mustard",  "donutsprinkles", "water",      "tables"};
  const std::vector<Point> kCursors = {sp::kCorndogBand, sp::kBrocolliBand, sp::kCorndogCursor, sp::kBrocolliCursor,
                                       sp::kMustard,     sp::kBatter,       sp::kGlaze,         sp::kSprinkles};
  std::vector<Point> kTargets = {sp::kDonutFryer, sp::kTrash};
  std::vector<Point> kServed = {sp::kFries[0], sp::kFries[1], sp::kWater};
  for (int i = 0; i < 4; ++i) {
    kTargets.push_back(sp::kTray[i]);
    kTargets.push_back(sp::kDonutDrop[i]);
    kServed.push_back(sp::kTray[i]);
    kServed.push_back(sp::kDonut[i]);
  }
  Dice dice(20270614);
  auto anywhere = [&]() { return dice.belowHud(); };
  auto zoneOrTrash = [&]() { return dice.upTo(0, 4) == 0 ? sp::kTrash : sp::kZone[dice.upTo(0, 2)]; };

  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A press held across time, released or cancelled somewhere else.
        const Point a = dice.upTo(0, 1) ? anywhere() : dice.pick(kCursors), b = anywhere();
        const long w = dice.upTo(0, 3000);
        s.line(touch("press", a)).wait(w);
        s.line(touch(dice.upTo(0, 3) == 0 ? "cancel" : "release", b));
        t += w;
        break;
      }
      case 5:
        s.tap(dice.pick({sp::kTrayStack, sp::kChipsFryer, sp::kWater, sp::kCorndogBand, sp::kBrocolliBand}));
        break;
      case 6:
      case 7:
        s.drag(dice.pick(kCursors), dice.pick(kTargets), 60);
        t += 60;
        break;
      case 8:
        s.drag(sp::kFriedDonut[dice.upTo(0, 3)], dice.upTo(0, 2) == 0 ? zoneOrTrash() : dice.pick(kTargets), 60);
        t += 60;
        break;
      case 9:
      case 10:
        s.drag(dice.pick(kServed), zoneOrTrash(), 60);
        t += 60;
        break;
      default:
        s.tap(sp::kCash[dice.upTo(0, 2)]);
    }
  };
  playRandomShifts(dice,
                   {.restaurant = 6,
                    .shifts = 14,
                    .dirName = "sports",
                    .trace = "sports shift",
                    .blank = Script(sp::kZone),
                    .scriptMs = 200000,
                    .lastRoll = 12},
                   kItems, anywhere, cook, [](int level) { return game::sportsData().level(level).customers(); });
}

// The seafood restaurant played at random the same way: random places and times, and a hurried cook's
// plates, salmon, rice, salad, soup and tea.
TEST(ShiftRandom, SeafoodRestaurantKeepsTheBooksStraight) {
  namespace sf = seafood;
  const char* const kItems[] = {"salmon", "fryer", "rice", "salad", "soup", "soupppot", "tea", "tables"};
  std::vector<Point> places = {sf::kPlateStack, sf::kSalmonBin, sf::kRice,  sf::kSalad,  sf::kSoupPot, sf::kBowl1,
                               sf::kBowl2,      sf::kTeapot,    sf::kTrash, sf::kCup[0], sf::kCup[1]};
  for (const Point* list : {sf::kPan, sf::kSlot}) places.insert(places.end(), list, list + 4);
  for (const Point* list : {sf::kZone, sf::kCash}) places.insert(places.end(), list, list + 3);
  Dice dice(20270105);
  auto place = [&]() -> Point {
    if (dice.upTo(0, 3) == 0) return dice.belowHud();
    return dice.pick(places);
  };
  const std::vector<Point> pans(sf::kPan, sf::kPan + 4), slots(sf::kSlot, sf::kSlot + 4);
  const std::vector<Point> served = {sf::kSlot[0], sf::kSlot[1], sf::kSlot[2], sf::kSlot[3],
                                     sf::kCup[0],  sf::kCup[1],  sf::kBowl1,   sf::kBowl2};
  const std::vector<Point> zones(sf::kZone, sf::kZone + 3), cash(sf::kCash, sf::kCash + 3);

  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A press held across time, a salmon or the teapot maybe.
        const Point a = place(), b = place();
        const long w = dice.upTo(0, 6000);
        s.line(touch("press", a)).wait(w);
        s.line(touch(dice.upTo(0, 4) == 0 ? "cancel" : "release", b));
        t += w;
        break;
      }
      case 5:
        s.tap(dice.pick({sf::kPlateStack, sf::kSalmonBin, sf::kSoupPot}));
        break;
      case 6:
        s.drag(dice.pick(pans), dice.pick(slots), 60);
        t += 60;
        break;
      case 7:
        s.drag(dice.upTo(0, 1) ? sf::kRice : sf::kSalad, dice.pick(slots), 60);
        s.drag(sf::kTeapot, dice.pick({sf::kPour[0], sf::kPour[1]}), 60);
        t += 120;
        break;
      case 8:
      case 9:
        s.drag(dice.pick(served), dice.upTo(0, 5) == 0 ? sf::kTrash : dice.pick(zones), 60);
        t += 60;
        break;
      case 10:
        s.tap(dice.pick(cash));
        break;
      default:
        s.drag(dice.pick(pans), sf::kTrash, 60);
        t += 60;
    }
  };
  playRandomShifts(dice,
                   {.restaurant = 5,
                    .shifts = 10,
                    .dirName = "shift",
                    .trace = "seafood shift",
                    .blank = Script(sf::kZone),
                    .scriptMs = 150000,
                    .lastRoll = 11},
                   kItems, place, cook, [](int level) { return game::seafoodData().level(level).customers(); });
}

// The second seafood restaurant played the same way: random touches anywhere below the HUD and a
// hurried cook's moves at its cooker, plate stack, fish tray, sauce, dispenser, plates and cash.
TEST(ShiftRandom, SecondSeafoodRandomPlayKeepsTheBooksStraight) {
  // The second seafood's places, over the burger's of the same names.
  using seafood2::kCash, seafood2::kCooker, seafood2::kPlates, seafood2::kRiceScoop, seafood2::kSalmon,
      seafood2::kSauce, seafood2::kSauceOn, seafood2::kSlot, seafood2::kSoda, seafood2::kTrash, seafood2::kTuna,
      seafood2::kWater, seafood2::kZone;
  const char* const kItems[] = {"rice", "tuna", "salmon", "sauce", "cooker", "soda", "water", "tables"};
  const std::vector<Point> kPlaces = {kCooker, kRiceScoop, kPlates,  kSlot[0],    kSlot[1],    kSlot[2], kSlot[3],
                                      kTuna,   kSalmon,    kSauce,   kSauceOn[0], kSauceOn[3], kWater,   kSoda,
                                      kTrash,  kZone[0],   kZone[1], kZone[2],    kCash[0],    kCash[1], kCash[2]};
  const std::vector<Point> kSources = {kCooker, kRiceScoop, kTuna, kSalmon, kSauce};
  const std::vector<Point> kTargets = {kSlot[0],    kSlot[1],    kSlot[2],    kSlot[3],
                                       kSauceOn[0], kSauceOn[1], kSauceOn[2], kSauceOn[3]};
  const std::vector<Point> kServed = {kSlot[0], kSlot[1], kSlot[2], kSlot[3], kWater, kSoda};
  Dice dice(20270107);
  auto place = [&]() -> Point {
    if (dice.upTo(0, 3) == 0) return dice.belowHud();
    return dice.pick(kPlaces);
  };
  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A press held across time.
        const Point a = place(), b = place();
        const long w = dice.upTo(0, 3000);
        s.line(touch("press", a)).wait(w);
        s.line(touch(dice.upTo(0, 3) == 0 ? "cancel" : "release", b));
        t += w;
        break;
      }
      case 5:
        s.tap(dice.upTo(0, 1) ? kCooker : kPlates);
        break;
      case 6:
      case 7:
        s.drag(dice.pick(kSources), dice.pick(kTargets), 60);
        t += 60;
        break;
      case 8:
      case 9:
        s.drag(dice.pick(kServed), dice.upTo(0, 5) == 0 ? kTrash : dice.pick({kZone[0], kZone[1], kZone[2]}), 60);
        t += 60;
        break;
      case 10:
        s.tap(dice.pick({kCash[0], kCash[1], kCash[2]}));
        break;
      default:
        s.drag(dice.pick(kServed), kTrash, 60);
        t += 60;
    }
  };
  playRandomShifts(dice,
                   {.restaurant = 7,
                    .shifts = 10,
                    .dirName = "seafood2_shift",
                    .trace = "seafood2 shift",
                    .blank = Script(kZone),
                    .scriptMs = 200000,
                    .lastRoll = 11},
                   kItems, place, cook, [](int level) { return game::seafood2Data().level(level).customers(); });
}

// The bakery's random play: a hurried baker among random touches, cancelled ones included, on
// random levels, progress and upgrades; the shift must end cleanly with its books straight.
TEST(ShiftRandom, RandomBakeryPlayKeepsTheBooksStraight) {
  namespace bk = shifttest::bakery;
  const char* const kItems[] = {"cakebatter",     "coffee",      "coffeedispenser",
                                "icingvanilla",   "icingcherry", "icedlatte",
                                "lattedispenser", "oven",        "tables"};
  const std::vector<Point> kSources = {bk::kSlot[0],
                                       bk::kSlot[1],
                                       bk::kSlot[2],
                                       bk::kSlot[3],
                                       bk::kOven,
                                       bk::kVanilla,
                                       bk::kCherry,
                                       bk::kCupcakePile,
                                       bk::kIcedCup[0],
                                       bk::kIcedCup[1],
                                       {bk::kCoffeeX3[0], bk::kCoffeeY},
                                       {bk::kCoffeeX3[1], bk::kCoffeeY},
                                       {bk::kCoffeeX3[2], bk::kCoffeeY},
                                       {bk::kCoffeeX2[0], bk::kCoffeeY},
                                       {bk::kCoffeeX2[1], bk::kCoffeeY}};
  const std::vector<Point> kTargets = {bk::kSlotCentre[0],
                                       bk::kSlotCentre[1],
                                       bk::kSlotCentre[2],
                                       bk::kSlotCentre[3],
                                       bk::kOven,
                                       bk::kTrash,
                                       {bk::kOnlySlotX[1], bk::kSlotDropY},
                                       {bk::kOnlySlotX[2], bk::kSlotDropY},
                                       bk::kZone[0],
                                       bk::kZone[1],
                                       bk::kZone[2]};
  const std::vector<Point> kTaps = {bk::kCakePile, bk::kIcedDispenser, {bk::kCoffeeX1[0], bk::kCoffeeY},
                                    bk::kCash[0],  bk::kCash[1],       bk::kCash[2]};
  Dice dice(20270104);
  auto place = [&]() -> Point {
    if (dice.upTo(0, 3) == 0) return dice.belowHud();
    return dice.pick(dice.upTo(0, 1) ? kSources : kTargets);
  };

  auto cook = [&](int roll, Script& s, long& t) {
    switch (roll) {
      case 4: {
        // A touch held across time, lifted or taken away by the system.
        const Point a = place(), b = place();
        const long w = dice.upTo(0, 3000);
        s.line(touch("press", a)).wait(w).line(touch(dice.upTo(0, 1) ? "release" : "cancel", b));
        t += w;
        break;
      }
      case 5:
      case 6:
        s.tap(dice.pick(kTaps));
        break;
      case 7:
        // Something offered to every customer in turn.
        s.offer(dice.pick(kSources));
        t += 300;
        break;
      case 8:
        // A cake started: from the pile onto a slot, maybe iced, into the oven.
        s.tap(bk::kCakePile);
        if (dice.upTo(0, 1)) s.drag(dice.upTo(0, 1) ? bk::kVanilla : bk::kCherry, bk::kSlotCentre[dice.upTo(0, 3)], 60);
        s.drag(bk::kSlot[dice.upTo(0, 3)], bk::kOven, 60);
        t += 120;
        break;
      case 9:
        s.drag(dice.pick(kSources), dice.pick(kTargets), 60);
        t += 60;
        break;
      default:
        s.drag(dice.pick(kSources), bk::kTrash, 60);
        t += 60;
    }
  };
  playRandomShifts(
      dice,
      {.restaurant = 4,
       .shifts = 10,
       .dirName = "bakery",
       .trace = "shift",
       .blank = Script(),
       .scriptMs = 200000,
       .lastRoll = 11},
      kItems, place, cook, [](int level) { return game::bakeryData().level(level).customers(); },
      [](const RunResult& r) { EXPECT_EQ(r.count("checkEndLevel"), 1); });
}

}  // namespace
}  // namespace shifttest
