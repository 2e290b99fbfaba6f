// The burger restaurant's level bot over its 30 levels, played through the real program headless;
// the results are read from the saved profile.
#include "burger_bot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;

long num(const json& j, const char* key) { return j.contains(key) && j[key].is_number() ? j[key].get<long>() : 0; }

int starsOf(const json& record, int level) {
  const std::string k = std::to_string(level);
  if (!record.contains("level") || !record["level"].contains(k)) return -1;
  return record["level"][k].value("starsEarned", -1);
}

// Every level from the progress that opens it with a new profile's upgrades (the lowest prices and
// slowest devices, one cola tap), and the levels that first order each kind of dish with every item
// bought to level 3 (all three taps, the fastest grill and fryer); every customer is served.
TEST(BurgerBot, ServesEveryCustomerOfEveryLevel) {
  const std::map<std::string, int> newProfile;
  std::map<std::string, int> maxed;
  for (const char* item : {"patties", "bbuns", "fryer", "cdispenser", "cola", "tables", "sausages", "sbuns", "lettuce",
                           "tomatoes", "ketchup", "deepfryer", "fries"})
    maxed[item] = 3;
  for (const auto& [name, upgrades] : {std::pair{"a new profile", newProfile}, std::pair{"every upgrade", maxed}}) {
    for (int level = 1; level <= 30; ++level) {
      if (name == std::string("every upgrade") && level != 1 && level != 4 && level != 8 && level != 10 && level != 15)
        continue;
      SCOPED_TRACE("level " + std::to_string(level) + " with " + name);
      const std::string dir = freshDir("level" + std::to_string(level));
      Profile p;
      p.maxLevelReached = level - 1;
      p.upgrades = json(upgrades);
      seedProfile(dir, p);
      RunResult r = play(dir, burger::levelBot(level, upgrades), level, static_cast<unsigned>(level));
      ASSERT_EQ(r.status, 0);
      EXPECT_EQ(r.count("checkEndLevel"), 1);
      const json rec = burgerRecord(dumpSave(dir));
      EXPECT_EQ(num(rec, "totalLostCust"), 0);
      EXPECT_GE(starsOf(rec, level), 1);
      EXPECT_EQ(num(rec, "maxLevelReached"), level);
    }
  }
}

}  // namespace
}  // namespace shifttest
