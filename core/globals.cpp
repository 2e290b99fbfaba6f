/*
 * Holds the single copy of the game's shared state with its starting values, plus small readers
 * over it. The player's tables start out null, so restoRecord() can be called only once they are
 * filled, while upgradeLevel() answers 0 without them.
 */
#include "core/globals.h"

#include <nlohmann/json.hpp>

#include "core/json_values.h"

namespace game {

Player player;
std::optional<int> sfx = 1;
std::optional<int> music = 1;
int availableChannel = 0;
bool musicPaused = false;
int cur_level = 1;
std::string cur_resto = "burger";
int which_resto = 0;
std::string whichPlatform;
bool isOnline = false;
const std::string gametitle = "Pantovia";
const std::string fontname = "Ackbar";
const std::string vernum = "1.0.5";
int whichIAP = 0;

const std::vector<int> expToLevel = {100, 115, 130, 155, 200, 250, 300, 360, 450, 550, 680};

std::string counterText(long long v, long long most) {
  return v > most ? std::to_string(most) + "+" : std::to_string(v);
}

// Level 1 and anything below it need 100; level 11 takes the last entry, 680, and so does any
// level above it.
int expNeededForLevel(int level) {
  if (level < 1) level = 1;
  if (static_cast<size_t>(level) > expToLevel.size()) return expToLevel.back();
  return expToLevel[static_cast<size_t>(level - 1)];
}

std::vector<std::string> appleProductList1, googleProductList1;
std::vector<std::string> appleProductList2, googleProductList2;
std::map<int, pv::StoreProduct> validProducts;

nlohmann::json& restoRecord(int index) { return player.resto->at(static_cast<size_t>(index - 1)); }

int upgradeLevel(const std::string& upgradeKey, const std::string& item) {
  if (!player.upgrades || !player.upgrades->is_object()) return 0;
  auto k = player.upgrades->find(upgradeKey);
  if (k == player.upgrades->end() || !k->is_object()) return 0;
  auto i = k->find(item);
  if (i == k->end() || !i->is_number()) return 0;
  // A fraction is cut and the result kept within 0..3: 2.9 counts as 2, and 7 as 3.
  return static_cast<int>(wholeClamped(i->get<double>(), 0, 3));
}

bool sfxOn() { return sfx && *sfx == 1; }
bool musicOn() { return music && *music == 1; }

}  // namespace game
