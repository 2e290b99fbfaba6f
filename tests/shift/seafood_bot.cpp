// The seafood level bot. Each plate slot makes one dish for the whole level: the dishes the level
// orders get a slot each, the most ordered more. Every cycle, a cook time long, it:
//   collects the cash, offers every slot, cup and bowl to the three customers in turn;
//   puts a plate on every free slot (the plate stack fills the first free one);
//   carries pan n's salmon onto slot n (a fresh plate takes it; a finished dish uses it up
//   unchanged) and then whatever is left in the pan, a burnt salmon, into the trash;
//   adds rice and salad where the slot's dish needs them (a dish that has them is not changed);
//   starts a salmon in every free pan, pours both cups and starts the soup pot;
// so nothing it does depends on what the customers took.
#include "seafood_bot.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "restaurants/seafood/seafood_data.h"
#include "seafood_places.h"

namespace shifttest::seafood {

namespace {

constexpr long kDragMs = 40;

int level(const nlohmann::json& upgrades, const char* item, int fallback) {
  return upgrades.contains(item) && upgrades[item].is_number_integer() ? upgrades[item].get<int>() : fallback;
}

// Which dish each of the four slots makes: every salmon dish the level orders once, then the
// remaining slots to the dishes ordered most per slot.
std::array<int, 4> slotDishes(const game::LevelTable& table) {
  std::array<int, 5> ordered{};
  for (const auto& row : table.orders)
    for (int dish : row)
      if (dish >= 1 && dish <= 4) ++ordered[static_cast<size_t>(dish)];
  std::vector<int> dishes;
  for (int d = 1; d <= 4; ++d)
    if (ordered[static_cast<size_t>(d)] > 0) dishes.push_back(d);
  if (dishes.empty()) dishes.push_back(1);
  std::array<int, 5> slotsOf{};
  std::array<int, 4> out{};
  for (size_t k = 0; k < 4; ++k) {
    int best = dishes.front();
    if (k < dishes.size()) {
      best = dishes[k];
    } else {
      for (int d : dishes)
        if (ordered[static_cast<size_t>(d)] * (slotsOf[static_cast<size_t>(best)] + 1) >
            ordered[static_cast<size_t>(best)] * (slotsOf[static_cast<size_t>(d)] + 1))
          best = d;
    }
    ++slotsOf[static_cast<size_t>(best)];
    out[k] = best;
  }
  // Keep the dish numbers in slot order so slot 1 makes the plainest dish.
  std::sort(out.begin(), out.end());
  return out;
}

bool needsRice(int dish) { return dish == game::seafood::kSalmonRice || dish == game::seafood::kSalmonEverything; }
bool needsSalad(int dish) { return dish == game::seafood::kSalmonSalad || dish == game::seafood::kSalmonEverything; }

}  // namespace

Script levelBot(int levelNumber, const nlohmann::json& upgrades) {
  const game::LevelTable& table = game::seafoodData().level(levelNumber);
  const std::array<int, 4> dishes = slotDishes(table);
  bool tea = false, soup = false;
  for (const auto& row : table.orders)
    for (int dish : row) {
      tea = tea || dish == game::seafood::kTea;
      soup = soup || dish == game::seafood::kSoup;
    }
  const long cookMs = game::seafood::salmonCookMs(level(upgrades, "salmon", 1), level(upgrades, "fryer", 1));
  const long endMs = static_cast<long>(table.rows()) * 12000 + 3000 + 1000;

  Script s(kZone);
  long t = 0;
  auto drag = [&](Point from, Point to) {
    s.drag(from, to, kDragMs);
    t += kDragMs;
  };
  auto offer = [&](Point item) {
    for (const Point& z : kZone) drag(item, z);
  };
  auto startDevices = [&] {
    for (int i = 0; i < 4; ++i) s.tap(kSalmonBin);
    if (tea)
      for (const Point& p : kPour) drag(kTeapot, p);
    if (soup) s.tap(kSoupPot);
  };

  for (int i = 0; i < 4; ++i) s.tap(kPlateStack);
  startDevices();
  long cycleStart = 0;
  while (t < endMs) {
    // The salmon started at the end of the last cycle is cooked one cook time later.
    const long ready = cycleStart + cookMs + 200;
    if (t < ready) {
      s.wait(ready - t);
      t = ready;
    }
    for (int k = 0; k < 4; ++k) {
      drag(kPan[k], kSlot[k]);
      drag(kPan[k], kTrash);
    }
    for (int k = 0; k < 4; ++k) {
      if (needsRice(dishes[static_cast<size_t>(k)])) drag(kRice, kRiceAim[k]);
      if (needsSalad(dishes[static_cast<size_t>(k)])) drag(kSalad, kSlot[k]);
    }
    cycleStart = t;
    startDevices();
    for (const Point& c : kCash) s.tap(c);
    for (const Point& slot : kSlot) offer(slot);
    if (tea)
      for (const Point& c : kCup) offer(c);
    if (soup) {
      offer(kBowl1);
      offer(kBowl2);
    }
    for (int i = 0; i < 4; ++i) s.tap(kPlateStack);
  }
  s.wait(2000);
  return s;
}

}  // namespace shifttest::seafood
