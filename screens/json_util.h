#pragma once
// Tolerant reads of the profile's plain tables: a missing or mistyped field reads as its fallback.

#include <nlohmann/json.hpp>
#include <string>

namespace game::ui {

inline long long jnum(const nlohmann::json& obj, const std::string& key, long long fallback = 0) {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return fallback;
  return it->is_number_float() ? static_cast<long long>(it->get<double>()) : it->get<long long>();
}

inline std::string jstr(const nlohmann::json& obj, const std::string& key, const std::string& fallback = "") {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

}  // namespace game::ui

#include "core/globals.h"

namespace game::ui {

// The restaurant record of index i, or an empty object when the profile has none there.
inline nlohmann::json& restoOrEmpty(int i) {
  static nlohmann::json empty = nlohmann::json::object();
  if (!player.resto || !player.resto->is_array() || i < 1 || static_cast<size_t>(i) > player.resto->size()) {
    empty = nlohmann::json::object();
    return empty;
  }
  return (*player.resto)[static_cast<size_t>(i - 1)];
}

inline bool restoExists(int i) {
  return player.resto && player.resto->is_array() && i >= 1 && static_cast<size_t>(i) <= player.resto->size();
}

}  // namespace game::ui
