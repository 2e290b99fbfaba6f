#pragma once
// The second seafood kitchen's places for the shift tests: its layout with the sizes of its generated
// art, in content units, on a screen whose bottom edge is the content area's (B = 320).

#include "shift_runner.h"

namespace shifttest::seafood2 {

// Rice cooker (88 x 96, centre (115, 272)), pressed below the rice scoop that rests over its lid
// (46 x 30 at (120, 214)).
constexpr Point kCooker{115, 285}, kRiceScoop{120, 208};
// Plate stack (66 x 80 standing at x 220).
constexpr Point kPlates{220, 285};
// Plate slots: 1 and 2 in front at y 195, 3 and 4 behind at y 173 (68 x 32 plate pictures at 0.9
// and 0.85). Each point lies in its own slot's plate window only: a press there takes that slot's
// dish, a drop of rice or fish lands there.
constexpr Point kSlot[4] = {{198, 205}, {282, 205}, {200, 163}, {278, 163}};
// Where the sauce bottle is held to pour on each slot: its spout lies 10 left of and 20 below it.
constexpr Point kSauceOn[4] = {{208, 185}, {292, 185}, {210, 150}, {288, 150}};
// Fish on the tray (tuna at (332, 255), salmon at (350, 290)) and the sauce bottle (360, 190).
constexpr Point kTuna{340, 258}, kSalmon{358, 292}, kSauce{360, 190};
// Drinks dispenser (72 x 140 standing at x 440): water above the line 42 above its foot, soda below.
constexpr Point kWater{440, 240}, kSoda{440, 300};
constexpr Point kTrash{40, 290};
// Serving zones of positions 1-3 (centres at y 90) and their cash payments.
constexpr Point kZone[3] = {{75, 90}, {240, 90}, {410, 90}};
constexpr Point kCash[3] = {{110, 150}, {240, 150}, {375, 150}};
// The HUD's back button (0.8-scaled HUD layer, moved 45 right).
constexpr Point kBack{65, 18};

}  // namespace shifttest::seafood2
