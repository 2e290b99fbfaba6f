#pragma once
// The bakery kitchen's places, in content units with the sizes of its art: where a finger presses
// each device and item, and where the cake line's slots take a cake from the oven.

#include "shift_runner.h"

namespace shifttest::bakery {

// Cake pile (centre x 202, 84 x 46, bottom 27 above the content bottom).
constexpr Point kCakePile{202, 272};
// Where a slot's cake is pressed: the front row on its cake, the back row above the front row's
// cakes (the back row is drawn behind them).
constexpr Point kSlot[4] = {{206, 214}, {282, 214}, {208, 178}, {278, 178}};
// Slot centres, where an icing drop lands on that slot alone.
constexpr Point kSlotCentre[4] = {{206, 210}, {282, 210}, {208, 188}, {278, 188}};
// x of a drop from the oven that only one slot's drop rect holds (slot 1 172-240, slot 2 248-316,
// slot 3 174-242, slot 4 244-312), at a height clear of the zones and the bin.
constexpr float kOnlySlotX[4] = {173, 314, 241, 246};
constexpr float kSlotDropY = 250;
// The oven's cake (group at 436, 185; the cake at -7, 15 in it).
constexpr Point kOven{429, 200};
// Icing cursors over their pots.
constexpr Point kVanilla{355, 215}, kCherry{350, 190};
// Trash bin (bottom centre 410, 320).
constexpr Point kTrash{410, 290};
// Cupcake pile (centre x 298, bottom 33 above the content bottom).
constexpr Point kCupcakePile{298, 266};
// Iced-drink dispenser (bottom centre 84, 314) and its two cups.
constexpr Point kIcedDispenser{84, 270};
constexpr Point kIcedCup[2] = {{158, 184}, {150, 204}};
// Coffee dispensers at y 170 by the `coffeedispenser` level: one at the middle place, two 42
// apart around it, or all three.
constexpr float kCoffeeY = 170;
constexpr float kCoffeeX1[1] = {64};
constexpr float kCoffeeX2[2] = {43, 85};
constexpr float kCoffeeX3[3] = {22, 64, 106};
// Serving zones; zone 2 at an x no slot's drop range holds, for cakes straight from the oven.
constexpr Point kZone[3] = {{75, 80}, {240, 80}, {410, 80}};
constexpr Point kOvenZone[3] = {{75, 80}, {243, 80}, {410, 80}};
constexpr Point kCash[3] = {{150, 152}, {265, 152}, {440, 152}};
// The HUD's back button.
constexpr Point kBack{65, 18};

}  // namespace shifttest::bakery
