#pragma once
// What the level bots of every restaurant know alike: how long a customer can take to reach the
// counter and to pay, and the upgrade levels they read from a bot's upgrades.

#include <map>
#include <string>

namespace shifttest::bot {

// The longest walk in: from the left edge (-128) to position 3 (440) at 0.25 px per ms.
constexpr long kLongestWalkMs = 2272;
// A completed order shows its payment this long after it was served.
constexpr long kReactMs = 1000;

// The level of `item` in `upgrades`, `fallback` when it has none.
inline int upgradeLevel(const std::map<std::string, int>& upgrades, const std::string& item, int fallback) {
  auto it = upgrades.find(item);
  return it == upgrades.end() ? fallback : it->second;
}

}  // namespace shifttest::bot
