#pragma once
// The seafood kitchen's places with the sizes of its generated art, in content units on a screen
// that shows the content area exactly (its bottom edge B at y 320; C = 240).

#include "shift_runner.h"

namespace shifttest::seafood {

// Plate stack (84 x 52, bottom 10 above B) under the salmon bin (100 x 80, bottom on B): a press in
// the bin's upper 40 % (y 240 to 272) starts a salmon, one below it reaches the plate stack.
constexpr Point kPlateStack{295, 295}, kSalmonBin{295, 255};
// The salmon on pans 1 to 4 (pan place moved by (0, -4), (-20, -4), (0, -4), (-15, -4)).
constexpr Point kPan[4] = {{395, 235}, {465, 235}, {380, 212}, {445, 212}};
// Plate slots 1 to 4 (dishes 54 x 32; 3 and 4 at 0.95).
constexpr Point kSlot[4] = {{181, 220}, {267, 220}, {188, 193}, {263, 193}};
// Where the rice paddle is taken (its middle band, over the rice tub) and the salad (on its tray).
constexpr Point kRice{165, 295}, kSalad{370, 188};
// Where to let the rice paddle go for slot k: its drop point, 20 right of and below the finger,
// then lies in slot k's drop window only (the back slots' windows reach into the front ones').
constexpr Point kRiceAim[4] = {{181, 220}, {267, 220}, {168, 165}, {243, 165}};
// Soup pot, and the two bowls on their tray (bowl 2 where bowl 1 does not cover it).
constexpr Point kSoupPot{90, 280}, kBowl1{107, 210}, kBowl2{118, 183};
// Teapot and the two cups; a teapot released at kPour[c] has its spout over cup c only.
constexpr Point kTeapot{65, 185};
constexpr Point kCup[2] = {{50, 210}, {20, 220}};
constexpr Point kPour[2] = {{80, 197}, {50, 207}};
constexpr Point kTrash{40, 290};
// Serving zones of positions 1-3, on the customer line 230 above B, and the cash payments.
constexpr Point kZone[3] = {{75, 90}, {240, 90}, {410, 90}};
constexpr Point kCash[3] = {{150, 162}, {265, 162}, {440, 162}};
// The HUD's back button.
constexpr Point kBack{65, 18};

}  // namespace shifttest::seafood
