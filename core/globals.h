#pragma once
// Program-wide state of the game. Every screen and restaurant reads and writes these by name; they
// live for the whole run and are never reset.
//
// The profile's tables (upgrades, achievements, resto) are plain key-value tables shared with the
// save store: a table stored under a key and changed later in memory is written in its changed state
// by the next save of any key. Numbers and texts reach the file only through settings().set of their
// own key.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/store.h"

namespace game {

using Table = std::shared_ptr<nlohmann::json>;

// The player profile.
struct Player {
  int level = 1;
  std::int64_t xp = 0;
  std::int64_t totalcash = 0;
  std::int64_t totalgems = 0;
  std::optional<std::string> lastrewarddate;
  int freespin = 0;
  // upgrades["resto1"]["patties"] = 0..3
  Table upgrades;
  // achievements["firstSale"] = {"progress": n, "claimed": bool}
  Table achievements;
  // JSON array of the seven restaurant records; element i-1 is restaurant index i.
  Table resto;
};

extern Player player;

// Sound switches: effects / music play only while 1. std::nullopt reads as off (a stored "sfx"
// without a stored "music" leaves music without a value).
extern std::optional<int> sfx;
extern std::optional<int> music;
// The channel of the current music track (0: none).
extern int availableChannel;
extern bool musicPaused;
extern int cur_level;
extern std::string cur_resto;
extern int which_resto;  // 0: none yet
extern std::string whichPlatform;
extern bool isOnline;
extern const std::string gametitle;  // "Pantovia"
extern const std::string fontname;   // "Ackbar"
extern const std::string vernum;     // "1.0.5"
extern int whichIAP;

// Experience needed to leave player level n (1-based); the last value serves above the table.
extern const std::vector<int> expToLevel;
int expNeededForLevel(int level);

// Product identifiers: prefix (a setting) + ".iap1".."iap7" / ".gemiap1".."gemiap7".
extern std::vector<std::string> appleProductList1, googleProductList1;  // coin packs
extern std::vector<std::string> appleProductList2, googleProductList2;  // gem packs
// The app store's products of the shop that loaded products last, by pack number 1..7.
extern std::map<int, pv::StoreProduct> validProducts;

// Restaurant record of index 1..7 (element of player.resto; loadData makes all seven). Throws on
// another index: use the helpers of core/profile.h where an index may be out of range.
nlohmann::json& restoRecord(int index);
// Upgrade level of an item, 0..3 (0 when absent or not a number).
int upgradeLevel(const std::string& upgradeKey, const std::string& item);

// Largest counts the headers have room for: coins (and gems on the map), gems in a dialog's balance
// panel, experience, player level.
constexpr long long kMostCount = 9999999, kMostPanelGems = 999999, kMostXp = 99999, kMostLevel = 999;
// A header counter: the number, or `most` and "+" above it, so it never spills out of its panel (an
// edited save can hold any count). What is stored stays as it is.
std::string counterText(long long v, long long most = kMostCount);

// True while sfx / music is 1.
bool sfxOn();
bool musicOn();

}  // namespace game
