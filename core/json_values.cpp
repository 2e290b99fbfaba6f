/*
 * Turns loosely typed profile values into finite numbers and whole numbers within a range.
 * numberOf() hands texts to numberOfText(), and callers then pass the result to wholeClamped()
 * where they need an integer.
 */
#include "core/json_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace game {

std::optional<double> numberOfText(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return std::nullopt;
  std::string t = text.substr(b, e - b);
  // strtod would also take "inf", "nan" and hex floats; a profile value is never one of those.
  for (char c : t) {
    if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'x' ||
          c == 'X'))
      return std::nullopt;
  }
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The whole text must be used up: "12abc" stops after 12 and is refused, as is "1e999", which
  // overflows to infinity.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> numberOf(const nlohmann::json& value) {
  if (value.is_number()) {
    double v = value.get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  if (value.is_string()) return numberOfText(value.get<std::string>());
  return std::nullopt;
}

std::int64_t wholeClamped(double v, std::int64_t lo, std::int64_t hi) {
  if (!std::isfinite(v)) return lo;
  double t = std::trunc(v);
  // The limits are compared as doubles before the cast, because casting a value outside the
  // integer's range is undefined. NaN and infinities give lo.
  if (t <= static_cast<double>(lo)) return lo;
  if (t >= static_cast<double>(hi)) return hi;
  return static_cast<std::int64_t>(t);
}

}  // namespace game
