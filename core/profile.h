#pragma once
// The player profile: loading it from the save store (defaults, checks, migration of older saves)
// and safe access to its records. player itself lives in core/globals.h.
//
// A restaurant record (element index-1 of player.resto) holds "name", the totals ("totalCash",
// "totalTips", "totalMissedTips", "totalStars", "totalBurgersSold", "totalHotdogsSold",
// "totalFemaleCust", "totalMaleCust", "totalHappyCust", "totalLostCust"), "maxLevelReached" (0..30),
// "lastRewardClaimed" ("%Y-%m-%d", UTC) and "level": an object keyed by level number as text
// ("1", "2", ...), each entry {"starsEarned": 0..3}. Use the helpers below rather than indexing:
// they never throw on a damaged or partial record.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// Restaurants by index 1..7 (3 is the spin wheel's slot).
constexpr int kNumRestos = 7;
// Levels of one restaurant; maxLevelReached 30 means finished.
constexpr int kNumLevels = 30;

// Restaurant keys by index ("burger", "italian", "minigame", "bakery", "seafood", "sports",
// "seafood2"); restoNames[i - 1] is index i.
extern const std::vector<std::string> restoNames;
// The thirteen fields of a restaurant record other than "level", in record order.
extern const std::vector<std::string> restoFields;
// Names of the achievements, in overlay order.
extern const std::vector<std::string> achievementKeys;

// The default upgrade table: {"resto1": {"patties": 1, ...}, ...}.
const nlohmann::json& defaultUpgrades();
// The fourteen default achievement records {"progress": 0, "claimed": false}.
const nlohmann::json& defaultAchievements();
// A template restaurant record for index 1..7 with lastRewardClaimed = utcDate and its own empty
// level table.
nlohmann::json restoTemplate(int index, const std::string& utcDate);

// Upgrade key of a restaurant index: 1 -> "resto1", 2 -> "resto2", 4 -> "resto3", 5 -> "resto4",
// 6 -> "resto5", 7 -> "resto6"; "" for 3 or out of range.
std::string upgradeKeyForResto(int index);

// Start record of start-up: level 1, xp 0, coins 0, gems 0, empty resto, no tables.
void resetPlayer();

// Fills player from the save store (settings().load() must have run): defaults for a new profile,
// missing upgrades and achievements added, wrong or out-of-range values repaired, restaurant records
// from "resto" or migrated from the older per-field keys. Saves "player.lastrewarddate" when absent
// and "resto" after a migration.
void loadData();

// --- Safe access to restaurant records (index 1..7; out of range reads 0 / writes nothing) ---

// A number field of a record (0 when missing or not a number).
std::int64_t restoNumber(int index, const std::string& field);
// Sets / adds to a number field of a record.
void setRestoNumber(int index, const std::string& field, std::int64_t value);
void addRestoNumber(int index, const std::string& field, std::int64_t delta);
// maxLevelReached, clamped to 0..30.
int maxLevelReached(int index);
// A text field ("" when missing).
std::string restoText(int index, const std::string& field);
void setRestoText(int index, const std::string& field, const std::string& value);
// Best stars of a level (0 when the level has no entry).
int starsEarned(int index, int level);
// Whether the level has an entry.
bool hasLevelEntry(int index, int level);
// Writes the level's entry {"starsEarned": stars} (stars clamped to 0..3).
void setStarsEarned(int index, int level, int stars);
// Raises maxLevelReached to level (1..30; never lowers it) and gives every level below it that has
// no entry one with 0 stars, so every level up to maxLevelReached has an entry even when levels were
// skipped (a direct start of a later level).
void raiseMaxLevelReached(int index, int level);

// Saves player.resto under "resto".
void saveResto();

// --- Achievements ---
// Progress of an achievement (0 when missing).
std::int64_t achievementProgress(const std::string& key);
bool achievementClaimed(const std::string& key);
// Raises progress by 1 up to target and saves "player.achievements" when it changed.
bool advanceAchievement(const std::string& key, std::int64_t target);

}  // namespace game
