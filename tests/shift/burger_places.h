#pragma once
// The burger kitchen's places for the shift tests: its layout with the sizes of its generated art
// (the bins, stove and plates as the restaurant places them), in content units.

#include "shift_runner.h"

namespace shifttest {

// Bread bin (centre x 236, 150 wide, bottom 20 below the screen): left half burger buns, right half
// hotdog buns.
constexpr Point kBreadLeft{200, 300}, kBreadRight{272, 300};
// Meat bin (centre x 386, 100 wide): left half patties, right half sausages.
constexpr Point kMeatLeft{360, 295}, kMeatRight{410, 295};
// Grill slots on the pans (stove at x 401): pan + (15, -10); sausage slots.
constexpr Point kGrill1{356, 230}, kGrill2{351, 205}, kSausage1{432, 230}, kSausage2{422, 215};
constexpr Point kBurgerPlate1{212, 208}, kBurgerPlate2{216, 183};
constexpr Point kHotdogPlate1{293, 210}, kHotdogPlate2{290, 188};
// Drinks machine taps (pressed above their cups) and the cups.
constexpr Point kTap[3] = {{30, 135}, {70, 135}, {110, 135}};
constexpr Point kCup[3] = {{36, 194}, {72, 193}, {111, 193}};
constexpr Point kFryer{110, 290}, kFries1{158, 188}, kFries2{150, 208};
constexpr Point kKetchup{340, 173}, kLettuce{387, 183}, kTomato{430, 183};
// The garnish tray (centre 405, 183; 92 x 24) beside the pieces that lie over it.
constexpr Point kGarnishLeft{365, 183}, kGarnishRight{447, 183};
constexpr Point kTrash{40, 290};
// Serving zones of positions 1-3 and their cash payments.
constexpr Point kZone[3] = {{75, 80}, {240, 80}, {410, 80}};
constexpr Point kCash[3] = {{150, 152}, {265, 152}, {440, 152}};
// The HUD's back button (0.8-scaled HUD layer, moved 45 right).
constexpr Point kBack{65, 18};

}  // namespace shifttest
