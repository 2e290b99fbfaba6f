#pragma once
// Reading numbers out of loaded JSON values without trusting them.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

// A finite number, or a text that holds one (leading/trailing blanks allowed, decimal or 0x hex,
// like a script's tonumber); nullopt for anything else.
std::optional<double> numberOf(const nlohmann::json& value);
// Same for a text.
std::optional<double> numberOfText(const std::string& text);
// v cut to a whole number and clamped to lo..hi.
std::int64_t wholeClamped(double v, std::int64_t lo, std::int64_t hi);

}  // namespace game
