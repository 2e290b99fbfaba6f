#pragma once
// The sports bar kitchen's places with the sizes of its generated art, in content units, on a screen
// whose visible bottom edge is the content's (B = 320): where a finger presses to reach each device
// and where an item is let go to land on each target.

#include "shift_runner.h"

namespace shifttest::sports {

// Tray stack (centre x 340, bottom 10 below the screen): a tap puts a tray on the first free slot.
constexpr Point kTrayStack{340, 300};
// The corndog bin's top band (y 260 to 292): its left 60 % gives a corndog, its right 40 % (once
// the brocolli is open) a brocolli floret.
constexpr Point kCorndogBand{205, 280}, kBrocolliBand{288, 283};
// Where the resting corndog and brocolli cursors lie over the bin.
constexpr Point kCorndogCursor{236, 260}, kBrocolliCursor{266, 260};
// Mustard bottle, batter bowl, glaze pot and sprinkles pot (their cursors rest on them).
constexpr Point kMustard{50, 170}, kBatter{420, 210}, kGlaze{360, 190}, kSprinkles{340, 162};
// The donut fryer's centre (a batter drop there starts a batch) and the four fried donuts in it.
constexpr Point kDonutFryer{436, 170};
constexpr Point kFriedDonut[4] = {{420, 184}, {452, 186}, {424, 173}, {456, 175}};
// Chips fryer and its two portions (portion 2 pressed below cash payment 1 and right of portion 1);
// the water bucket.
constexpr Point kChipsFryer{108, 285}, kFries[2] = {{107, 190}, {125, 175}};
constexpr Point kWater{420, 300};
// Plate slots 1-4: where a tray's picture is pressed (clear of the other row and of the cash
// payments) and dropped on, and the same for a donut on its serviette. A fried donut released at
// kDonutDrop lands on that slot (only x counts) when it is free; the back slots' ranges overlap
// the front ones', so it lands on slot 3 or 4 only while slot 1 or 2 is taken.
constexpr Point kTray[4] = {{186, 195}, {272, 195}, {188, 160}, {285, 166}};
constexpr Point kDonut[4] = {{191, 195}, {277, 195}, {198, 160}, {285, 166}};
constexpr Point kDonutDrop[4] = {{196, 190}, {282, 190}, {200, 168}, {274, 168}};
constexpr Point kTrash{40, 290};
// Serving zones of positions 1-3 (centred at y B - 230) and their cash payments (y B - 170).
constexpr Point kZone[3] = {{75, 90}, {240, 90}, {410, 90}};
constexpr Point kCash[3] = {{120, 142}, {245, 142}, {400, 142}};

}  // namespace shifttest::sports
