// libFuzzer target: a save file's content goes through unscramble, decode and loadData; the profile
// that comes out must hold its ranges, and the store must save and decode back to itself.
//
// The first byte chooses the form of the rest: even, it is JSON text that is scrambled first (so the
// fuzzer works on the decoder directly); odd, it is the raw file content.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scramble.h"
#include "core/settings.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace {

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

void checkProfile() {
  using game::player;
  require(player.level >= 1, "level >= 1");
  require(player.xp >= 0 && player.totalcash >= 0 && player.totalgems >= 0, "totals >= 0");
  require(player.lastrewarddate.has_value(), "lastrewarddate set");
  require(player.upgrades && player.upgrades->is_object(), "upgrades table");
  for (const auto& [key, items] : game::defaultUpgrades().items()) {
    const auto& mine = player.upgrades->at(key);
    require(mine.is_object(), "upgrade key is a table");
    for (const auto& [item, level] : items.items()) {
      (void)level;
      int l = game::upgradeLevel(key, item);
      require(mine.contains(item) && l >= 0 && l <= 3, "upgrade level 0..3");
    }
  }
  require(player.achievements && player.achievements->size() >= 14, "achievements");
  for (const auto& key : game::achievementKeys) require(player.achievements->at(key).is_object(), "achievement record");
  require(player.resto && player.resto->is_array() && player.resto->size() >= 7, "seven records");
  for (int i = 1; i <= game::kNumRestos; ++i) {
    const auto& rec = (*player.resto)[static_cast<std::size_t>(i - 1)];
    require(rec.is_object(), "record is a table");
    if (rec.contains("maxLevelReached")) {
      const auto& m = rec["maxLevelReached"];
      require(m.is_number_integer() && m.get<std::int64_t>() >= 0 && m.get<std::int64_t>() <= 30, "maxLevelReached 0..30");
    }
    for (int l = 1; l <= game::kNumLevels; ++l) {
      int s = game::starsEarned(i, l);
      require(s >= 0 && s <= 3, "stars 0..3");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The store prints a line per key; the fuzzer's own output goes to stderr.
  if (!std::freopen("/dev/null", "w", stdout)) return 0;
  setenv("TZ", "UTC", 1);
  tzset();
  pv::rt().clock.setEpochStartMs(1798970400000);  // 2027-01-03
  game::settings().setWritesEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  pv::Random rng;
  std::string content = (data[0] & 1) ? rest : game::scrambleText(rest, game::scrambleKey, rng);

  game::Settings& store = game::settings();
  store.reset();
  store.setWritesEnabled(false);
  game::resetPlayer();
  store.loadFromContent(content);
  game::loadData();
  checkProfile();

  // What the game would write now decodes back to the same store.
  nlohmann::json now = store.snapshot();
  std::string text = now.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  for (char c : text) require(c >= 32 && c <= 126, "printable save text");
  std::string file = game::scrambleText(text, game::scrambleKey, rng);
  game::Settings again;
  again.setWritesEnabled(false);
  require(again.loadFromContent(file), "own save decodes");
  require(again.snapshot() == nlohmann::json::parse(text), "own save round trip");
  return 0;
}
