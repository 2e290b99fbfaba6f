#pragma once
// The italian kitchen's places for the shift tests, in content units: where each device is touched
// and where each drop lands, with the sizes of the generated art.

#include "shift_runner.h"

namespace shifttest::italian {

// Base bin (centre x 236, 150 wide, bottom 20 below the screen): left half pasta, right half dough.
constexpr Point kPasta{200, 300}, kDough{272, 300};
// Pizza plates: press points that hit only that plate's pictures, and the parking drop of each
// (the centre of its 70 x 20 slot rect). A topping dropped on kPizza1 lands on plate 1's dough.
constexpr Point kPizza1{258, 222}, kPizza2{254, 184};
constexpr Point kPark1{258, 214}, kPark2{254, 192};
// Spaghetti plates: press points of each plate only.
constexpr Point kSpaghetti1{168, 222}, kSpaghetti2{174, 182};
// Topping cursors on their pictures (sauce and veggies where they do not overlap).
constexpr Point kSauce{340, 215}, kVeggies{336, 175}, kHam{421, 260}, kCheese{341, 255};
// The spaghetti sauce cursor on its pot; dragged to kSauceAnyPlate its pouring corner (20 right, 20
// down) lands where both plates' widened windows overlap: the front plate's plain pasta first.
constexpr Point kSpaghettiSauce{110, 278}, kSauceAnyPlate{150, 180};
// The oven: a raw pizza dropped inside it; the baked pizza waiting in it.
constexpr Point kOven{436, 190}, kOvenPizza{429, 200};
// Coffee dispensers by the number shown (coffeedispenser level 1, 2, 3); their y.
constexpr float kDispenserY = 178;
constexpr float kDispensers1[1] = {59};
constexpr float kDispensers2[2] = {38, 80};
constexpr float kDispensers3[3] = {17, 59, 101};
constexpr Point kTrash{40, 290};
constexpr Point kCash[3] = {{150, 152}, {265, 152}, {440, 152}};
// The HUD's back button (0.8-scaled HUD layer, moved 45 right).
constexpr Point kBack{65, 18};

}  // namespace shifttest::italian
