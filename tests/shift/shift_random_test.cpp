// Random play: shifts of random levels with random upgrades and progress, random taps, drags and
// presses at random times. The program must finish every shift cleanly and its books must agree.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "burger_places.h"
#include "core/globals.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "seafood2_places.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;

long num(const json& j, const std::string& key) {
  return j.contains(key) && j[key].is_number() ? j[key].get<long>() : 0;
}

int customersOfLevel(int level) { return level == 1 ? 5 : level == 2 ? 7 : level == 3 ? 9 : 10; }

// Plays `script` at `level` of the profile's restaurant and checks that the shift finished cleanly
// and that its books agree: the wallet got the record's earnings and tips, stars, customers, player
// level and progress stay in their ranges.
void playAndCheckBooks(const std::string& dir, const Script& script, const Profile& p, int level, unsigned seed,
                       int customers) {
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
}

TEST(ShiftRandom, RandomPlayKeepsTheBooksStraight) {
  const char* kItems[] = {"bbuns", "patties", "lettuce", "tomatoes",  "sbuns",      "sausages", "ketchup",
                          "cola",  "fries",   "fryer",   "deepfryer", "cdispenser", "tables"};
  const std::vector<Point> kPlaces = {
      kBreadLeft, kBreadRight,   kMeatLeft,     kMeatRight,    kGrill1,       kGrill2, kSausage1,
      kSausage2,  kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2, kTap[0], kTap[1],
      kTap[2],    kCup[0],       kCup[1],       kCup[2],       kFryer,        kFries1, kFries2,
      kKetchup,   kLettuce,      kTomato,       kGarnishLeft,  kGarnishRight, kTrash,  kZone[0],
      kZone[1],   kZone[2],      kCash[0],      kCash[1],      kCash[2]};
  std::mt19937 rng(20270103);
  auto upTo = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto place = [&]() -> Point {
    // Below the HUD row: the back button and the end overlay's close button would lead off to the
    // map and its shops, whose spending is no part of a shift.
    if (upTo(0, 3) == 0) return {static_cast<float>(upTo(0, 480)), static_cast<float>(upTo(50, 320))};
    return kPlaces[static_cast<size_t>(upTo(0, static_cast<int>(kPlaces.size()) - 1))];
  };

  const int kShifts = 14;
  for (int shift = 0; shift < kShifts; ++shift) {
    const int level = upTo(1, 30);
    Profile p;
    for (const char* item : kItems) p.upgrades[item] = upTo(0, 3);
    p.maxLevelReached = upTo(0, 30);
    p.playerLevel = upTo(1, 12);
    p.xp = upTo(0, game::expNeededForLevel(p.playerLevel) - 1);
    const std::string dir = freshDir("shift" + std::to_string(shift));
    seedProfile(dir, p);

    Script s;
    long t = 0;
    const Point kSources[] = {kGrill1, kGrill2, kSausage1, kSausage2, kLettuce, kTomato, kKetchup};
    const Point kPlates[] = {kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2};
    const Point kServed[] = {kBurgerPlate1, kBurgerPlate2, kHotdogPlate1, kHotdogPlate2, kCup[0],
                             kCup[1],       kCup[2],       kFries1,       kFries2};
    auto pick = [&](const auto& list) {
      return list[static_cast<size_t>(upTo(0, static_cast<int>(std::size(list)) - 1))];
    };
    while (t < 150000) {
      switch (upTo(0, 11)) {
        case 0:
        case 1: {
          const long w = upTo(20, 2500);
          s.wait(w);
          t += w;
          break;
        }
        case 2:
          s.tap(place());
          break;
        case 3: {
          const long ms = upTo(0, 400);
          s.drag(place(), place(), ms);
          t += ms;
          break;
        }
        case 4:
          // A press held across time.
          {
            const Point a = place(), b = place();
            const long w = upTo(0, 3000);
            s.line("press " + std::to_string(a.x) + " " + std::to_string(a.y)).wait(w);
            s.line("release " + std::to_string(b.x) + " " + std::to_string(b.y));
            t += w;
          }
          break;
        // The rest play like a hurried cook: start devices, build dishes, serve, collect.
        case 5:
          s.tap(pick(std::vector<Point>{kBreadLeft, kBreadRight, kMeatLeft, kMeatRight, kFryer, kTap[0], kTap[1],
                                        kTap[2], kGarnishLeft, kGarnishRight}));
          break;
        case 6:
        case 7:
          s.drag(pick(kSources), pick(kPlates), 60);
          t += 60;
          break;
        case 8:
        case 9:
          s.drag(pick(kServed), upTo(0, 5) == 0 ? kTrash : pick(kZone), 60);
          t += 60;
          break;
        case 10:
          s.tap(pick(kCash));
          break;
        default:
          s.drag(pick(kSources), kTrash, 60);
          t += 60;
      }
    }
    SCOPED_TRACE("shift " + std::to_string(shift) + " level " + std::to_string(level));
    playAndCheckBooks(dir, s, p, level, static_cast<unsigned>(shift + 1), customersOfLevel(level));
  }
}

// The second seafood restaurant played the same way: random touches anywhere below the HUD and a
// hurried cook's moves at its cooker, plate stack, fish tray, sauce, dispenser, plates and cash.
TEST(ShiftRandom, SecondSeafoodRandomPlayKeepsTheBooksStraight) {
  // The second seafood's places, over the burger's of the same names.
  using seafood2::kCash, seafood2::kCooker, seafood2::kPlates, seafood2::kRiceScoop, seafood2::kSalmon,
      seafood2::kSauce, seafood2::kSauceOn, seafood2::kSlot, seafood2::kSoda, seafood2::kTrash, seafood2::kTuna,
      seafood2::kWater, seafood2::kZone;
  const char* kItems[] = {"rice", "tuna", "salmon", "sauce", "cooker", "soda", "water", "tables"};
  const std::vector<Point> kPlaces = {kCooker, kRiceScoop, kPlates,  kSlot[0],    kSlot[1],    kSlot[2], kSlot[3],
                                      kTuna,   kSalmon,    kSauce,   kSauceOn[0], kSauceOn[3], kWater,   kSoda,
                                      kTrash,  kZone[0],   kZone[1], kZone[2],    kCash[0],    kCash[1], kCash[2]};
  const std::vector<Point> kSources = {kCooker, kRiceScoop, kTuna, kSalmon, kSauce};
  const std::vector<Point> kTargets = {kSlot[0],    kSlot[1],    kSlot[2],    kSlot[3],
                                       kSauceOn[0], kSauceOn[1], kSauceOn[2], kSauceOn[3]};
  const std::vector<Point> kServed = {kSlot[0], kSlot[1], kSlot[2], kSlot[3], kWater, kSoda};
  std::mt19937 rng(20270107);
  auto upTo = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto pick = [&](const std::vector<Point>& list) { return list[static_cast<size_t>(upTo(0, int(list.size()) - 1))]; };
  auto place = [&]() -> Point {
    // Below the HUD row, whose back button would lead off to the map.
    if (upTo(0, 3) == 0) return {static_cast<float>(upTo(0, 480)), static_cast<float>(upTo(50, 320))};
    return pick(kPlaces);
  };
  for (int shift = 0; shift < 10; ++shift) {
    const int level = upTo(1, 30);
    Profile p;
    p.restaurant = 7;
    for (const char* item : kItems) p.upgrades[item] = upTo(0, 3);
    p.maxLevelReached = upTo(0, 30);
    p.playerLevel = upTo(1, 12);
    p.xp = upTo(0, game::expNeededForLevel(p.playerLevel) - 1);
    const std::string dir = freshDir("seafood2_shift" + std::to_string(shift));
    seedProfile(dir, p);
    Script s(kZone);
    long t = 0;
    while (t < 200000) {
      switch (upTo(0, 11)) {
        case 0:
        case 1: {
          const long w = upTo(20, 2500);
          s.wait(w);
          t += w;
          break;
        }
        case 2:
          s.tap(place());
          break;
        case 3: {
          const long ms = upTo(0, 400);
          s.drag(place(), place(), ms);
          t += ms;
          break;
        }
        case 4: {
          // A press held across time.
          const Point a = place(), b = place();
          const long w = upTo(0, 3000);
          s.line("press " + std::to_string(a.x) + " " + std::to_string(a.y)).wait(w);
          const std::string end = upTo(0, 3) == 0 ? "cancel " : "release ";
          s.line(end + std::to_string(b.x) + " " + std::to_string(b.y));
          t += w;
          break;
        }
        case 5:
          s.tap(upTo(0, 1) ? kCooker : kPlates);
          break;
        case 6:
        case 7:
          s.drag(pick(kSources), pick(kTargets), 60);
          t += 60;
          break;
        case 8:
        case 9:
          s.drag(pick(kServed), upTo(0, 5) == 0 ? kTrash : pick({kZone[0], kZone[1], kZone[2]}), 60);
          t += 60;
          break;
        case 10:
          s.tap(pick({kCash[0], kCash[1], kCash[2]}));
          break;
        default:
          s.drag(pick(kServed), kTrash, 60);
          t += 60;
      }
    }
    SCOPED_TRACE("seafood2 shift " + std::to_string(shift) + " level " + std::to_string(level));
    playAndCheckBooks(dir, s, p, level, static_cast<unsigned>(shift + 1),
                      game::seafood2Data().level(level).customers());
  }
}

}  // namespace
}  // namespace shifttest
