// Icons of the upgrade items of the restaurants that have no icons of their own, and the packs of
// the coin and gem shops. The second seafood restaurant draws its icons with its kitchen art.

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recipe.h"
#include "recipes_screens_common.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;
using namespace screens;

using Icon = std::function<void(cairo_t*, double cx, double cy)>;

// The radii are half sizes, whereas rect() below takes full width and height: blob(20, 9) covers
// 40 by 18.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c) {
  ellipsePath(cr, cx, cy, rx, ry);
  fillShape(cr, c, 1.5);
}
// Icons place their parts by centre, so the corner that roundedRectPath wants is worked out here.
// A width of 40 at cx reaches from cx - 20 to cx + 20.
void rect(cairo_t* cr, double cx, double cy, double w, double h, double r, const Rgb& c) {
  roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, r);
  fillShape(cr, c, 1.5);
}
// The cup reaches from cy - 12 to cy + 14, so it hangs slightly below the given centre. The drink
// is a band painted over the finished cup near its top edge.
void cup(cairo_t* cr, double cx, double cy, const Rgb& c, const Rgb& drink) {
  taperedPath(cr, cx, cy - 12, cy + 14, 20, 14);
  fillShape(cr, c, 1.5);
  rect(cr, cx, cy - 10, 18, 5, 2, drink);
}
// The cup comes last because it stands in front: centred at cy + 6, it covers cy - 6 to cy + 20
// and so overlaps both the light blue window and the base. Only the body and the drink take the
// caller's colours.
void machine(cairo_t* cr, double cx, double cy, const Rgb& c, const Rgb& drink) {
  rect(cr, cx, cy - 2, 30, 34, 5, c);
  rect(cr, cx, cy - 10, 20, 10, 3, lightBlue);
  rect(cr, cx, cy + 16, 34, 6, 2, darkGrey);
  cup(cr, cx, cy + 6, white, drink);
}
void pan(cairo_t* cr, double cx, double cy, const Rgb& food) {
  // The handle starts at cx + 12, just inside the pan's right edge at cx + 13, so the pan has to
  // be painted after it to hide the joint.
  strokeLine(cr, cx + 12, cy, cx + 26, cy - 4, 5, darkBrown);
  blob(cr, cx - 4, cy, 17, 11, darkGrey);
  blob(cr, cx - 4, cy - 1, 11, 6, food);
}
void oven(cairo_t* cr, double cx, double cy, const Rgb& glow) {
  rect(cr, cx, cy, 40, 34, 5, darkGrey);
  rect(cr, cx, cy + 2, 28, 18, 3, glow);
  // The knobs end at cy - 9.5 and the glowing door starts at cy - 7, which keeps them on the dark
  // strip above it.
  for (int i = -1; i <= 1; ++i) blob(cr, cx + i * 9, cy - 12, 2.5, 2.5, red);
}
void tables(cairo_t* cr, double cx, double cy) {
  blob(cr, cx, cy - 4, 22, 8, brown);
  rect(cr, cx, cy + 8, 5, 18, 1, darkBrown);
  rect(cr, cx - 18, cy + 4, 6, 20, 2, red);
  rect(cr, cx + 18, cy + 4, 6, 20, 2, red);
  // Painted last so that the coin lies on the table top, which spans cy - 12 to cy + 4.
  coin(cr, cx, cy - 8, 5);
}
// Here cy is the flat bottom edge, not the middle. With w = 42 the dome rises 21 above it, which
// is why the caller passes y + 6 to bring the bun nearer the tile's centre.
void bun(cairo_t* cr, double cx, double cy, double w, const Rgb& c) {
  cairo_new_path(cr);
  // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle; closing
  // the path then adds the flat base.
  cairo_arc(cr, cx, cy, w / 2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillShape(cr, c, 1.5);
}

// The map is built on the first call and shared from then on. Its keys are the names used in
// kItems, and one entry may serve several restaurants: "tables" is in all five lists, "coffee" in
// two, so a change here shows in each of them. Offsets count from the centre of a 63 by 45 tile
// whose frame is inset by 2, leaving about 29 to each side and 20 up and down.
const std::map<std::string, Icon>& icons() {
  static const std::map<std::string, Icon> k{
      {"patties", [](cairo_t* cr, double x, double y) { blob(cr, x, y, 20, 9, darkBrown); }},
      {"bbuns", [](cairo_t* cr, double x, double y) { bun(cr, x, y + 6, 42, tan); }},
      {"fryer", [](cairo_t* cr, double x, double y) { pan(cr, x, y, darkBrown); }},
      {"cdispenser", [](cairo_t* cr, double x, double y) { machine(cr, x, y, red, darkBrown); }},
      {"cola", [](cairo_t* cr, double x, double y) { cup(cr, x, y, red, darkBrown); }},
      {"tables", [](cairo_t* cr, double x, double y) { tables(cr, x, y); }},
      {"sausages",
       [](cairo_t* cr, double x, double y) {
         // A corner radius of 5.5 is half the height of 11, which makes the ends fully round.
         rect(cr, x, y, 40, 11, 5.5, {0.78, 0.32, 0.22});
       }},
      {"sbuns", [](cairo_t* cr, double x, double y) { rect(cr, x, y, 44, 15, 7, tan); }},
      {"lettuce",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y, 18, 12, green);
         blob(cr, x + 6, y - 2, 10, 7, lighter(green, 0.3));
       }},
      {"tomatoes",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y, 15, 14, red);
         blob(cr, x, y, 7, 6, lighter(red, 0.3));
       }},
      {"ketchup",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 3, 18, 28, 6, red);
         rect(cr, x, y - 14, 8, 8, 2, white);
       }},
      {"deepfryer",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 4, 40, 24, 4, grey);
         rect(cr, x, y - 6, 34, 8, 2, gold);
       }},
      {"fries",
       [](cairo_t* cr, double x, double y) {
         // Five sticks 4 wide at a step of 5 leave gaps of 1. They reach down to y + 1, and the
         // carton, whose top is at y - 3, must follow to cover their lower ends.
         for (int i = -2; i <= 2; ++i) rect(cr, x + i * 5, y - 8, 4, 18, 1, yellow);
         rect(cr, x, y + 6, 26, 18, 3, red);
       }},
      {"dough", [](cairo_t* cr, double x, double y) { blob(cr, x, y, 20, 14, cream); }},
      {"meatsauce",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y + 4, 20, 10, white);
         blob(cr, x, y, 13, 7, {0.7, 0.2, 0.12});
       }},
      {"coffee", [](cairo_t* cr, double x, double y) { cup(cr, x, y, white, darkBrown); }},
      {"coffeedispenser", [](cairo_t* cr, double x, double y) { machine(cr, x, y, darkGrey, darkBrown); }},
      {"cheese",
       [](cairo_t* cr, double x, double y) {
         cairo_new_path(cr);
         // The corners make a wedge, 14 high on the right and 8 on the left.
         cairo_move_to(cr, x - 20, y + 10);
         cairo_line_to(cr, x + 20, y + 10);
         cairo_line_to(cr, x + 20, y - 4);
         cairo_line_to(cr, x - 20, y + 2);
         cairo_close_path(cr);
         fillShape(cr, yellow, 1.5);
       }},
      {"oven", [](cairo_t* cr, double x, double y) { oven(cr, x, y, orange); }},
      {"ham",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y, 18, 13, pink);
         blob(cr, x, y, 6, 5, white);
       }},
      {"veggies",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x - 8, y, 10, 8, green);
         blob(cr, x + 8, y, 9, 9, red);
       }},
      {"cakebatter",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y + 6, 20, 9, white);
         blob(cr, x, y, 14, 8, yellow);
       }},
      {"icingvanilla", [](cairo_t* cr, double x, double y) { rect(cr, x, y, 24, 26, 5, cream); }},
      {"icingcherry",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y, 24, 26, 5, pink);
         blob(cr, x, y - 14, 5, 5, red);
       }},
      {"icedlatte", [](cairo_t* cr, double x, double y) { cup(cr, x, y, lightBlue, tan); }},
      {"lattedispenser", [](cairo_t* cr, double x, double y) { machine(cr, x, y, lightBlue, tan); }},
      {"salmon",
       [](cairo_t* cr, double x, double y) {
         // A fillet with its white fat lines.
         blob(cr, x, y, 21, 11, {0.98, 0.55, 0.42});
         // The outermost line ends lie 16 from the centre, where the fillet is still about 7.1
         // high each way, so ends at 7 just fit. Longer or wider spaced lines would stick out.
         for (int i = -2; i <= 2; ++i) strokeLine(cr, x + i * 7 - 2, y - 7, x + i * 7 + 2, y + 7, 1.6, white);
       }},
      {"rice",
       [](cairo_t* cr, double x, double y) {
         // A bowl heaped with rice.
         blob(cr, x, y - 3, 15, 9, white);
         // In C++ the remainder of -1 by 2 is -1, so the grains don't alternate but step down from
         // left to right, at y - 9, y - 7 and y - 5.
         for (int i = -1; i <= 1; ++i) blob(cr, x + i * 6, y - 7 + (i % 2) * 2, 1.6, 1, grey);
         // The bowl follows the rice so that its front hides the lower part of the heap. The curve
         // only gets three quarters of the way to its control points, so the bottom is near y +
         // 12, not y + 16.
         cairo_new_path(cr);
         cairo_move_to(cr, x - 19, y - 1);
         cairo_curve_to(cr, x - 17, y + 16, x + 17, y + 16, x + 19, y - 1);
         cairo_close_path(cr);
         fillShape(cr, blue, 1.5);
       }},
      {"salad",
       [](cairo_t* cr, double x, double y) {
         // The bowl goes first here, since the leaves and the tomato are meant to lie over it.
         blob(cr, x, y + 5, 21, 8, white);
         blob(cr, x - 8, y, 9, 7, green);
         blob(cr, x + 7, y - 1, 9, 7, lighter(green, 0.25));
         blob(cr, x, y - 4, 8, 6, darkGreen);
         blob(cr, x + 2, y + 1, 4, 3.5, red);
       }},
      {"soup",
       [](cairo_t* cr, double x, double y) {
         // A red bowl of miso soup with tofu.
         cairo_new_path(cr);
         cairo_move_to(cr, x - 19, y - 4);
         cairo_curve_to(cr, x - 18, y + 15, x + 18, y + 15, x + 19, y - 4);
         cairo_close_path(cr);
         fillShape(cr, {0.70, 0.14, 0.14}, 1.5);
         // The soup is centred on the bowl's flat top edge and is 18 wide each way against the
         // bowl's 19, which leaves a thin red rim showing.
         blob(cr, x, y - 4, 18, 5, {0.86, 0.58, 0.26});
         rect(cr, x - 6, y - 5, 4, 3, 0.8, cream);
         rect(cr, x + 4, y - 4, 4, 3, 0.8, cream);
       }},
      {"soupppot",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 2, 36, 24, 8, {0.55, 0.35, 0.28});
         // The lid's centre is the pot's top edge, y + 2 - 12 = y - 10, so it hides the straight
         // edge and the knob can sit on its upper rim.
         blob(cr, x, y - 10, 18, 5, {0.66, 0.44, 0.34});
         rect(cr, x, y - 15, 8, 5, 2, darkBrown);
       }},
      {"tea",
       [](cairo_t* cr, double x, double y) {
         // A handleless teacup of green tea, steaming.
         cairo_new_path(cr);
         cairo_move_to(cr, x - 13, y - 8);
         cairo_line_to(cr, x + 13, y - 8);
         // This curve and the next mirror each other about x and meet at the foot, (x, y + 14).
         // Change both together or the cup becomes lopsided.
         cairo_curve_to(cr, x + 13, y + 12, x + 8, y + 14, x, y + 14);
         cairo_curve_to(cr, x - 8, y + 14, x - 13, y + 12, x - 13, y - 8);
         cairo_close_path(cr);
         fillShape(cr, cream, 1.5);
         // The band stops 2 short of the rim's half width because the cup is already narrowing at
         // this height.
         strokeLine(cr, x - 11, y + 4, x + 11, y + 4, 3, blue);
         blob(cr, x, y - 8, 13, 3.5, {0.55, 0.70, 0.22});
         // Stepping by 2 skips 0, giving two wisps, at x - 5 and x + 5. Their tops at y - 19 are
         // close to the tile's upper edge.
         for (int i = -1; i <= 1; i += 2) strokeLine(cr, x + i * 5, y - 14, x + i * 5 + 2, y - 19, 1.5, white);
       }},
      {"corndog",
       [](cairo_t* cr, double x, double y) {
         // The stick begins under the batter, which reaches to x + 13, so it has to be painted
         // first.
         strokeLine(cr, x + 10, y, x + 26, y, 3, tan);
         rect(cr, x - 4, y, 34, 13, 6.5, orange);
       }},
      {"water",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 2, 16, 30, 5, lightBlue);
         rect(cr, x, y - 15, 8, 5, 2, blue);
       }},
      {"brocolli",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 8, 8, 14, 2, lighter(green, 0.3));
         blob(cr, x, y - 4, 16, 11, darkGreen);
       }},
      {"donutbatter",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y + 4, 20, 10, white);
         blob(cr, x, y, 14, 7, cream);
       }},
      {"donutfryer",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 4, 40, 22, 4, grey);
         blob(cr, x, y - 6, 10, 5, tan);
       }},
      {"donutglaze",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y, 18, 14, pink);
         blob(cr, x, y, 6, 5, cream);
       }},
      {"chipsfryer",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 4, 40, 22, 4, darkGrey);
         rect(cr, x, y - 8, 30, 6, 2, yellow);
       }},
      {"mustard",
       [](cairo_t* cr, double x, double y) {
         rect(cr, x, y + 3, 18, 28, 6, yellow);
         rect(cr, x, y - 14, 8, 8, 2, red);
       }},
      {"donutsprinkles",
       [](cairo_t* cr, double x, double y) {
         blob(cr, x, y, 18, 14, brown);
         // Even sprinkles are pink at y - 6 and odd ones yellow at y + 2, making a zigzag from x -
         // 12 to x + 13.
         for (int i = 0; i < 6; ++i) rect(cr, x - 12 + i * 5, y - 6 + (i % 2) * 8, 3, 2, 1, i % 2 ? yellow : pink);
       }},
  };
  return k;
}

// Item keys of every upgrade table, by upgrade key number.
const std::vector<std::pair<int, std::vector<std::string>>> kItems{
    {1,
     {"patties", "bbuns", "cdispenser", "cola", "tables", "fryer", "sausages", "sbuns", "ketchup", "lettuce",
      "tomatoes", "deepfryer", "fries"}},
    {2, {"dough", "coffee", "coffeedispenser", "cheese", "tables", "oven", "meatsauce", "ham", "veggies"}},
    {3,
     {"cakebatter", "coffee", "coffeedispenser", "oven", "tables", "icingvanilla", "icingcherry", "icedlatte",
      "lattedispenser"}},
    {4, {"salmon", "fryer", "tables", "rice", "salad", "soup", "soupppot", "tea"}},
    {5,
     {"corndog", "water", "tables", "brocolli", "donutbatter", "donutfryer", "donutglaze", "chipsfryer", "mustard",
      "donutsprinkles"}},
};

// A shop pack: a tile with the amount and a pile of coins or gems; the price label sits below.
void pack(cairo_t* cr, double w, double h, bool gems, const std::string& amount, const std::string& extra, int pile) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 10);
  fillShape(cr, gems ? lighter(purple, 0.55) : lighter(orange, 0.55), 2);
  for (int i = 0; i < pile; ++i) {
    // Items fill rows of three, 12 apart, and every further row moves 3 right and 6 up. In an 83
    // by 94 tile, item 4 is the middle of the second row: x = 41.5 + 0 + 3 = 44.5, y = 42.3 - 6 =
    // 36.3.
    const double x = w / 2 + (i % 3 - 1) * 12 + (i / 3) * 3, y = h * 0.45 - (i / 3) * 6;
    if (gems)
      gem(cr, x, y, 9);
    else
      coin(cr, x, y, 9);
  }
  // The length counts commas too: "35,000" has 6 characters and keeps size 15, while "100,000" has
  // 7 and gets 13.
  drawText(cr, amount, w / 2, 14, amount.size() > 6 ? 13 : 15, white, 2.5);
  // The line is measured at size 11 and scaled by the room it has. In a tile 83 wide that is 71,
  // so a text measuring 100 gets 11 * 71 / 100 = 7.8, while one that fits stays at 11. The lower
  // bound of 1 on the measured width avoids dividing by zero.
  if (!extra.empty()) {
    // A long line (a second currency with its unit) shrinks to stay inside the tile.
    const double size = std::min(11.0, 11.0 * (w - 12) / std::max(1.0, textWidth(cr, extra, 11)));
    // The last argument shrinks in step with the text size, from 2.2 at full size.
    drawText(cr, extra, w / 2, h * 0.62, size, white, 2.2 * size / 11);
  }
  // This strip runs from h - 24 to h - 6 and is left blank here. Callers that want text on it must
  // draw after pack(), centred on h - 15.
  roundedRectPath(cr, 8, h - 24, w - 16, 18, 6);
  fillShape(cr, cream, 1.2, false);
}

ARTGEN_RECIPES {
  for (const auto& [u, keys] : kItems) {
    for (const auto& key : keys) {
      // The iterator is used without a check for a miss, so every key listed in kItems must have
      // an entry in icons().
      auto it = icons().find(key);
      Icon draw = it->second;
      // The table number is part of the file name, so a key shared by several restaurants yields
      // one picture for each. The drawing function is captured by value, which frees the callback
      // from the loop's locals.
      addRecipe({"art/upgrade" + std::to_string(u) + "_" + key + ".png", 63, 45, "upgrades",
                 [draw](cairo_t* cr, double w, double h) {
                   roundedRectPath(cr, 2, 2, w - 4, h - 4, 8);
                   fillShape(cr, {0.80, 0.92, 0.98}, 1.4, false);
                   draw(cr, w / 2, h / 2);
                 }});
    }
  }
  const char* coinAmounts[7] = {"2,500", "8,000", "15,000", "35,000", "100,000", "200,000", "1,000,000"};
  const char* gemAmounts[7] = {"10", "35", "60", "125", "300", "750", "5,000"};
  for (int n = 1; n <= 7; ++n) {
    const std::string ca = coinAmounts[n - 1], ga = gemAmounts[n - 1];
    // Packs 1 to 7 show 2 to 8 items. The cap of 9 would hold a longer list to three full rows.
    const int pile = std::min(9, n + 1);
    addRecipe({"art/dialog_btncoiniap" + std::to_string(n) + ".png", 83, 94, "shops",
               [ca, n, pile](cairo_t* cr, double w, double h) {
                 // Pack 6 alone carries a bonus in the other currency; an empty string makes
                 // pack() leave that line out.
                 pack(cr, w, h, false, ca, n == 6 ? "+750 GEMS" : "", pile);
               }});
    addRecipe(
        {"art/dialog_btngemiap" + std::to_string(n) + ".png", 83, 94, "shops",
         [ga, n, pile](cairo_t* cr, double w, double h) { pack(cr, w, h, true, ga, n == 6 ? "+100,000 COINS" : "", pile); }});
  }
  addRecipe({"art/dialog_btncoinfree.png", 83, 94, "shops", [](cairo_t* cr, double w, double h) {
               pack(cr, w, h, false, "FREE", "WATCH AD", 3);
               // h - 15 is the middle of the cream strip, which pack() has just painted; drawn
               // earlier, the text would be covered.
               drawText(cr, "150", w / 2, h - 15, 12, darkBrown);
             }});
  addRecipe({"art/dialog_btngemfree.png", 83, 94, "shops", [](cairo_t* cr, double w, double h) {
               pack(cr, w, h, true, "FREE", "WATCH AD", 1);
               drawText(cr, "1 GEM", w / 2, h - 15, 12, darkBrown);
             }});
}

}  // namespace
}  // namespace artgen
