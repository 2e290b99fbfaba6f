/*
 * Loads the player profile from the settings store, repairs what it finds and gives checked access
 * to it. loadData() merges the stored tables with the defaults built here and leaves them in the
 * shared player, which resetPlayer() clears. The restaurant readers and writers reach a record
 * through record(), so a missing table or a bad index reads as zero or empty text and turns a
 * write into nothing. Writers of restaurant data leave storing to saveResto(), while
 * advanceAchievement() stores its table itself.
 */
#include "core/profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/json_values.h"
#include "core/services.h"
#include "core/settings.h"
#include "platform/log.h"

namespace game {

using nlohmann::json;

const std::vector<std::string> restoNames = {"burger", "italian", "minigame", "bakery",
                                             "seafood", "sports", "seafood2"};

// Each entry also completes a key of the older per-field form, such as player.resto[1].totalTips,
// so a renamed entry would no longer find its stored value.
const std::vector<std::string> restoFields = {
    "name",          "totalCash",      "totalTips",     "totalMissedTips", "totalStars",
    "totalBurgersSold", "totalHotdogsSold", "totalFemaleCust", "totalMaleCust", "totalHappyCust",
    "totalLostCust", "maxLevelReached", "lastRewardClaimed"};

const std::vector<std::string> achievementKeys = {
    "firstSale",  "burgers_5",   "hotdogs_5",    "colas_5",     "firstUp",      "orders_50",  "orders_100",
    "orders_1000", "comp_burger", "comp_italian", "comp_bakery", "comp_seafood", "comp_sports", "comp_seafood2"};

namespace {

// Upgrade items of each restaurant, with the level a new profile starts at.
struct UpgradeRow {
  const char* key;
  std::vector<const char*> basic;   // level 1
  std::vector<const char*> extras;  // level 0
};

// The minigame has no row, so "resto3" belongs to restaurant 4; upgradeKeyForResto() holds the
// mapping. An item added to a row reaches existing profiles through the merge in loadData(), at
// the level its list stands for.
const std::vector<UpgradeRow>& upgradeRows() {
  static const std::vector<UpgradeRow> rows = {
      {"resto1", {"patties", "bbuns", "cdispenser", "cola", "tables", "fryer"},
       {"sausages", "sbuns", "ketchup", "lettuce", "tomatoes", "deepfryer", "fries"}},
      {"resto2", {"dough", "coffee", "coffeedispenser", "cheese", "tables", "oven"}, {"meatsauce", "ham", "veggies"}},
      {"resto3", {"cakebatter", "coffee", "coffeedispenser", "oven", "tables"},
       {"icingvanilla", "icingcherry", "icedlatte", "lattedispenser"}},
      {"resto4", {"salmon", "fryer", "tables"}, {"rice", "salad", "soup", "soupppot", "tea"}},
      {"resto5", {"corndog", "water", "tables"},
       {"brocolli", "donutbatter", "donutfryer", "donutglaze", "chipsfryer", "mustard", "donutsprinkles"}},
      {"resto6", {"rice", "tuna", "water", "tables"}, {"salmon", "sauce", "cooker", "soda"}},
  };
  return rows;
}

// Targets of the achievements: progress never passes them.
std::int64_t achievementTarget(const std::string& key) {
  if (key == "burgers_5" || key == "hotdogs_5" || key == "colas_5") return 5;
  if (key == "orders_50") return 50;
  if (key == "orders_100") return 100;
  if (key == "orders_1000") return 1000;
  return 1;
}

constexpr std::int64_t kMaxWhole = std::int64_t{1} << 53;  // exact in a JSON number read as double
// Far above any level a player reaches; keeps level arithmetic clear of overflow.
constexpr std::int64_t kMaxPlayerLevel = 1000000;

const std::vector<std::string> kTotals = {"totalCash",        "totalTips",       "totalMissedTips", "totalStars",
                                          "totalBurgersSold", "totalHotdogsSold", "totalFemaleCust", "totalMaleCust",
                                          "totalHappyCust",   "totalLostCust"};

std::string valueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  // Invalid UTF-8 is replaced because the default handler would throw, and a console line would
  // then stop the load.
  return v.dump(-1, ' ', true, json::error_handler_t::replace);
}

// Stars of a level entry, repaired in place.
void repairLevelEntry(json& entry) {
  if (!entry.is_object()) {
    entry = json{{"starsEarned", 0}};
    return;
  }
  auto it = entry.find("starsEarned");
  if (it == entry.end()) return;
  auto n = numberOf(*it);
  *it = n ? wholeClamped(*n, 0, 3) : 0;
}

// Puts a stored restaurant record in order: wrong types fall back to template values, numbers out of
// range are clamped; missing and unknown fields are left as they are.
void repairRecord(json& rec, int index, const std::string& utcDate) {
  const json tmpl = restoTemplate(index, utcDate);
  if (auto it = rec.find("name"); it != rec.end() && !it->is_string()) *it = tmpl["name"];
  for (const auto& field : kTotals) {
    auto it = rec.find(field);
    if (it == rec.end()) continue;
    // A number stored as text counts, as everywhere in the profile.
    auto n = numberOf(*it);
    // Unreadable or negative totals become 0. The text "250" becomes the number 250, while a value
    // that is already a number stays as it is, even with a fraction.
    if (!n || *n < 0) *it = 0;
    else if (!it->is_number()) *it = wholeClamped(*n, 0, kMaxWhole);
  }
  if (auto it = rec.find("maxLevelReached"); it != rec.end()) {
    auto n = numberOf(*it);
    *it = n ? wholeClamped(*n, 0, kNumLevels) : 0;
  }
  if (auto it = rec.find("lastRewardClaimed"); it != rec.end() && !it->is_string()) *it = utcDate;
  if (auto it = rec.find("level"); it != rec.end()) {
    if (it->is_array()) {
      // A list of entries: entry k is level k.
      json byLevel = json::object();
      // A list [a, null, b] becomes {"1": a, "3": b}. The gap stays a missing level, which
      // hasLevelEntry() tells apart from a level with zero stars.
      for (std::size_t k = 0; k < it->size(); ++k)
        if (!(*it)[k].is_null()) byLevel[std::to_string(k + 1)] = (*it)[k];
      *it = std::move(byLevel);
    } else if (!it->is_object()) {
      *it = json::object();
    }
    for (auto& [lv, entry] : it->items()) {
      (void)lv;
      repairLevelEntry(entry);
    }
  }
}

// Works in two passes: a known row that is not an object is first replaced by its defaults, so the
// second pass can go through its items. An unknown key that is not an object is left alone.
void repairUpgrades(json& upgrades) {
  for (const auto& row : upgradeRows()) {
    auto k = upgrades.find(row.key);
    if (k != upgrades.end() && !k->is_object()) *k = defaultUpgrades()[row.key];
  }
  for (auto& [key, items] : upgrades.items()) {
    if (!items.is_object()) continue;
    const json* defaults = defaultUpgrades().contains(key) ? &defaultUpgrades()[key] : nullptr;
    for (auto& [item, level] : items.items()) {
      bool known = defaults && defaults->contains(item);
      // The text "2" becomes 2, and 9 becomes 3. An unreadable level returns to its default for a
      // known item; for an unknown one it stays, and upgradeLevel() reads it as 0.
      auto n = numberOf(level);
      if (n) level = wholeClamped(*n, 0, 3);
      else if (known) level = (*defaults)[item];
    }
  }
}

void repairAchievements(json& achievements) {
  for (auto& [key, rec] : achievements.items()) {
    bool known = defaultAchievements().contains(key);
    if (!rec.is_object()) {
      if (known) rec = defaultAchievements()[key];
      continue;
    }
    if (auto p = rec.find("progress"); p != rec.end()) {
      auto n = numberOf(*p);
      // A known achievement is capped at its target, so a stored 12 for burgers_5 becomes 5. An
      // unknown one is limited only by what a double holds exactly.
      std::int64_t hi = known ? achievementTarget(key) : kMaxWhole;
      *p = n ? wholeClamped(*n, 0, hi) : 0;
    }
    if (auto c = rec.find("claimed"); c != rec.end() && !c->is_boolean()) *c = false;
  }
}

// A profile number: a stored number (or a text holding one) clamped to lo..hi, else fallback.
std::int64_t storedWhole(const char* key, std::int64_t fallback, std::int64_t lo, std::int64_t hi) {
  const json* v = settings().get(key);
  if (!v) return fallback;
  auto n = numberOf(*v);
  if (!n) return fallback;
  // The fallback serves only absent or unreadable values. One out of range is clamped instead, so
  // a stored player level of -4 loads as 1.
  return wholeClamped(*n, lo, hi);
}

// The free-spin date as stored: a text, or the same digits stored as a whole number (132027).
// Anything else counts as absent.
std::optional<std::string> storedDateKey(const json* v) {
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer() || v->is_number_unsigned()) {
    if (v->is_number_integer() && v->get<std::int64_t>() < 0) return std::nullopt;
    return v->dump();
  }
  if (v->is_number_float()) {
    // Only a whole number that a double holds exactly can be a date. Going through an integer
    // turns 132027.0 into "132027", where dump() would keep the ".0".
    double d = v->get<double>();
    if (!std::isfinite(d) || d < 0 || d != std::trunc(d) || d >= static_cast<double>(kMaxWhole)) return std::nullopt;
    return std::to_string(static_cast<std::int64_t>(d));
  }
  return std::nullopt;
}

// The common gate to a restaurant record: null for a missing table, an index outside the array or
// an element that is not an object. The pointer leads into player.resto, so it must not be kept
// across a change of that array.
json* record(int index) {
  if (!player.resto || !player.resto->is_array()) return nullptr;
  if (index < 1 || static_cast<std::size_t>(index) > player.resto->size()) return nullptr;
  json& r = (*player.resto)[static_cast<std::size_t>(index - 1)];
  return r.is_object() ? &r : nullptr;
}

// Readers pass create = false so that looking up a level never adds a table. With create set, a
// missing or wrongly typed "level" is replaced by an empty object.
json* levelTable(int index, bool create) {
  json* rec = record(index);
  if (!rec) return nullptr;
  auto it = rec->find("level");
  if (it == rec->end() || !it->is_object()) {
    if (!create) return nullptr;
    (*rec)["level"] = json::object();
    it = rec->find("level");
  }
  return &*it;
}

}  // namespace

const nlohmann::json& defaultUpgrades() {
  // Built once, on first use, and constant from then on; repairUpgrades() relies on that when it
  // keeps a pointer into the table.
  static const json table = [] {
    json t = json::object();
    for (const auto& row : upgradeRows()) {
      json items = json::object();
      for (const char* item : row.basic) items[item] = 1;
      for (const char* item : row.extras) items[item] = 0;
      t[row.key] = std::move(items);
    }
    return t;
  }();
  return table;
}

const nlohmann::json& defaultAchievements() {
  static const json table = [] {
    json t = json::object();
    for (const auto& key : achievementKeys) t[key] = json{{"progress", 0}, {"claimed", false}};
    return t;
  }();
  return table;
}

nlohmann::json restoTemplate(int index, const std::string& utcDate) {
  json rec = json::object();
  // An index past the last restaurant still gives a full record, with an empty name; loadData()
  // needs that for surplus stored entries.
  bool valid = index >= 1 && index <= kNumRestos;
  rec["name"] = valid ? restoNames[static_cast<std::size_t>(index - 1)] : std::string();
  for (const auto& field : kTotals) rec[field] = 0;
  rec["maxLevelReached"] = 0;
  rec["lastRewardClaimed"] = utcDate;
  rec["level"] = json::object();
  return rec;
}

std::string upgradeKeyForResto(int index) {
  switch (index) {
    case 1: return "resto1";
    case 2: return "resto2";
    // Index 3, the minigame, has no upgrades, so from here on the key's number is one less than
    // the index.
    case 4: return "resto3";
    case 5: return "resto4";
    case 6: return "resto5";
    case 7: return "resto6";
    default: return "";
  }
}

void resetPlayer() {
  // Upgrades and achievements become null and the restaurant array empty. Until loadData() runs,
  // the readers here answer 0, false or empty text, the writers do nothing, and restoRecord()
  // throws.
  player = Player{};
  player.level = 1;
  player.xp = 0;
  player.totalcash = 0;
  player.totalgems = 0;
  player.resto = std::make_shared<json>(json::array());
  player.lastrewarddate.reset();
  player.freespin = 0;
}

void loadData() {
  Settings& store = settings();

  pv::print("load data");
  json all = store.snapshot();
  for (const auto& [key, value] : all.items()) pv::print(key + "\t" + valueText(value));
  pv::print("-------");

  // Upgrades: the stored table itself, so what is added here reaches the file with the next save.
  Table upgrades = store.getTable("player.upgrades");
  if (!upgrades || !upgrades->is_object()) {
    pv::print("UPGARDECHECK\tNO UPGRADES");
    upgrades = std::make_shared<json>(defaultUpgrades());
  }
  for (const auto& [key, items] : upgrades->items()) {
    if (!items.is_object()) {
      pv::print(key + "\t" + valueText(items));
      continue;
    }
    for (const auto& [item, level] : items.items()) pv::print(key + "\t" + item + "\t" + valueText(level));
  }
  for (const auto& [key, items] : defaultUpgrades().items()) {
    // operator[] adds a missing key as null, so absent and null rows alike get the full default
    // row. An existing row gains only its missing items and keeps its own levels.
    json& mine = (*upgrades)[key];
    if (mine.is_null()) {
      mine = items;
      continue;
    }
    if (!mine.is_object()) continue;  // repaired below
    for (const auto& [item, level] : items.items())
      if (!mine.contains(item)) mine[item] = level;
  }
  repairUpgrades(*upgrades);
  player.upgrades = upgrades;

  // Achievements.
  Table achievements = store.getTable("player.achievements");
  if (!achievements || !achievements->is_object()) {
    pv::print("ACHIEVEMENTSCHECK\tNO ACHIEVEMENTS");
    achievements = std::make_shared<json>(defaultAchievements());
  }
  // Must run before the missing counters are made: the orders_50 progress copied below is then a
  // number from 0 to 50, even if a text was stored.
  repairAchievements(*achievements);
  // Counters added later start where the 50-order counter stands, so long-time players keep credit.
  json orders50Progress = 0;
  if (auto it = achievements->find("orders_50"); it != achievements->end() && it->is_object())
    orders50Progress = it->value("progress", json(0));
  for (const auto& key : achievementKeys) {
    if (achievements->contains(key)) continue;
    json rec = defaultAchievements()[key];
    if (key == "orders_100" || key == "orders_1000") rec["progress"] = orders50Progress;
    (*achievements)[key] = std::move(rec);
  }
  player.achievements = achievements;

  player.level = static_cast<int>(storedWhole("player.level", 1, 1, kMaxPlayerLevel));
  player.xp = storedWhole("player.xp", 0, 0, kMaxWhole);
  // A profile without readable counts starts with 500 coins and 5 gems; a stored 0 stays 0.
  player.totalcash = storedWhole("player.totalcash", 500, 0, kMaxWhole);
  player.totalgems = storedWhole("player.totalgems", 5, 0, kMaxWhole);

  if (auto stored = storedDateKey(store.get("player.lastrewarddate"))) {
    player.lastrewarddate = *stored;
  } else {
    player.lastrewarddate = dateKey();
    store.set("player.lastrewarddate", json(*player.lastrewarddate));
  }

  // Restaurant records: templates first, then the stored ones or the older per-field form.
  const std::string today = utcDateText();
  auto templates = std::make_shared<json>(json::array());
  for (int i = 1; i <= kNumRestos; ++i) templates->push_back(restoTemplate(i, today));
  player.resto = templates;

  Table stored = store.getTable("resto");
  if (stored && stored->is_array()) {
    pv::print("new variables found");
    for (std::size_t i = 0; i < static_cast<std::size_t>(kNumRestos); ++i) {
      // Usable entries are repaired in place, and the others take the template of their position.
      // A list of three records thus gains restaurants 4 to 7.
      if (i < stored->size() && (*stored)[i].is_object()) {
        repairRecord((*stored)[i], static_cast<int>(i + 1), today);
      } else if (i < stored->size()) {
        (*stored)[i] = (*templates)[i];
      } else {
        stored->push_back((*templates)[i]);
      }
    }
    for (std::size_t i = kNumRestos; i < stored->size(); ++i)
      if ((*stored)[i].is_object()) repairRecord((*stored)[i], static_cast<int>(i + 1), today);
    // The stored list is the profile's own, so later changes reach the file with any save.
    player.resto = stored;
  } else if (store.get("player.resto[1].totalCash")) {
    pv::print("deprecated variables found");
    // Only restaurant 1 is read from the older form; the others keep their templates.
    json rec = json::object();
    const json tmpl = restoTemplate(1, today);
    for (const auto& field : restoFields) {
      const json* v = store.get("player.resto[1]." + field);
      rec[field] = v ? *v : tmpl[field];
    }
    rec["level"] = json::object();
    // Repaired before the level loop, so that maxLevelReached is a whole number within
    // 0..kNumLevels: get() then finds an integer, and the loop has a bound.
    repairRecord(rec, 1, today);
    int maxLevel = static_cast<int>(rec["maxLevelReached"].get<std::int64_t>());
    json& levels = rec["level"];
    for (int n = 1; n <= maxLevel; ++n) {
      const json* v = store.get("player.resto[1].level[" + std::to_string(n) + "].starsEarned");
      auto stars = v ? numberOf(*v) : std::nullopt;
      levels[std::to_string(n)] = json{{"starsEarned", stars ? wholeClamped(*stars, 0, 3) : 0}};
    }
    (*player.resto)[0] = std::move(rec);
    store.set("resto", player.resto);
  }
}

std::int64_t restoNumber(int index, const std::string& field) {
  json* rec = record(index);
  if (!rec) return 0;
  auto it = rec->find(field);
  if (it == rec->end() || !it->is_number()) return 0;
  return wholeClamped(it->get<double>(), -kMaxWhole, kMaxWhole);
}

void setRestoNumber(int index, const std::string& field, std::int64_t value) {
  if (json* rec = record(index)) (*rec)[field] = value;
}

void addRestoNumber(int index, const std::string& field, std::int64_t delta) {
  // A missing or non-numeric field counts as 0, so the first add creates it. A fraction is
  // dropped: 2.5 plus 1 gives 3.
  if (json* rec = record(index)) (*rec)[field] = restoNumber(index, field) + delta;
}

int maxLevelReached(int index) { return static_cast<int>(std::clamp<std::int64_t>(restoNumber(index, "maxLevelReached"), 0, kNumLevels)); }

std::string restoText(int index, const std::string& field) {
  json* rec = record(index);
  if (!rec) return "";
  auto it = rec->find(field);
  return it != rec->end() && it->is_string() ? it->get<std::string>() : std::string();
}

void setRestoText(int index, const std::string& field, const std::string& value) {
  if (json* rec = record(index)) (*rec)[field] = value;
}

// A result of 0 means either no entry or an entry without stars; hasLevelEntry() tells whether
// there is one.
int starsEarned(int index, int level) {
  json* levels = levelTable(index, false);
  if (!levels) return 0;
  auto e = levels->find(std::to_string(level));
  if (e == levels->end() || !e->is_object()) return 0;
  auto s = e->find("starsEarned");
  if (s == e->end() || !s->is_number()) return 0;
  return static_cast<int>(wholeClamped(s->get<double>(), 0, 3));
}

bool hasLevelEntry(int index, int level) {
  json* levels = levelTable(index, false);
  return levels && levels->contains(std::to_string(level));
}

// Replaces the whole entry and can lower the stars, so a caller that keeps the best result must
// compare first.
void setStarsEarned(int index, int level, int stars) {
  json* levels = levelTable(index, true);
  if (!levels) return;
  (*levels)[std::to_string(level)] = json{{"starsEarned", std::clamp(stars, 0, 3)}};
}

void raiseMaxLevelReached(int index, int level) {
  if (!record(index)) return;
  level = std::clamp(level, 0, kNumLevels);
  // A level at or below the current maximum changes nothing. Going from 2 to 5 stores 5 and gives
  // levels 1 to 4 an entry with zero stars where they have none; level 5 itself gets no entry
  // here.
  if (level <= maxLevelReached(index)) return;
  setRestoNumber(index, "maxLevelReached", level);
  for (int n = 1; n < level; ++n)
    if (!hasLevelEntry(index, n)) setStarsEarned(index, n, 0);
}

void saveResto() { settings().set("resto", player.resto); }

std::int64_t achievementProgress(const std::string& key) {
  if (!player.achievements || !player.achievements->is_object()) return 0;
  auto it = player.achievements->find(key);
  if (it == player.achievements->end() || !it->is_object()) return 0;
  auto p = it->find("progress");
  if (p == it->end() || !p->is_number()) return 0;
  return wholeClamped(p->get<double>(), 0, kMaxWhole);
}

bool achievementClaimed(const std::string& key) {
  if (!player.achievements || !player.achievements->is_object()) return false;
  auto it = player.achievements->find(key);
  if (it == player.achievements->end() || !it->is_object()) return false;
  auto c = it->find("claimed");
  return c != it->end() && c->is_boolean() && c->get<bool>();
}

// Moves one step per call and stops at the target: with a target of 5, progress 4 becomes 5 and
// the result is true, and the next call returns false without storing anything.
bool advanceAchievement(const std::string& key, std::int64_t target) {
  if (!player.achievements || !player.achievements->is_object()) return false;
  std::int64_t now = achievementProgress(key);
  if (now >= target) return false;
  // An unknown key gets a new record here. In an existing record only progress changes, so the
  // claimed flag is kept.
  json& rec = (*player.achievements)[key];
  if (!rec.is_object()) rec = json{{"progress", 0}, {"claimed", false}};
  rec["progress"] = now + 1;
  settings().set("player.achievements", player.achievements);
  return true;
}

}  // namespace game
