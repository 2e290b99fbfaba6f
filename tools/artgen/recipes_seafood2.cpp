// The second seafood restaurant's kitchen: background, tables, the counter and the bamboo mats of
// the four plate places, the stack of rice trays, every rice plate (the finished ones are also the
// order icons), the rice cooker in its three states, the fish tray with tuna and salmon, the sauce
// bottle, the drinks dispenser with and without its soda tap, the carried rice, fish, sauce and
// drinks (water and soda are also the order icons), the trash bin and the upgrade icons.
//
// Sizes follow the kitchen's layout (content 480 x 320, every device standing on the bottom edge):
// the cooker keeps left of the front plates, the rice scoop over it only grazes its lid, the sauce
// bottle keeps right of the plates and below the third cash payment, and the dispenser stands clear
// of the fish tray. Toppings keep their own places on a plate (tuna left, salmon right, sauce
// across the top) so all seven plates tell apart at a glance, also at the balloon's size.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kLacquer{0.16, 0.12, 0.12};
const Rgb kLacquerRim{0.72, 0.14, 0.12};
const Rgb kRice{0.99, 0.99, 0.96};
const Rgb kTuna{0.80, 0.13, 0.26};
const Rgb kSalmon{0.99, 0.56, 0.34};
const Rgb kSauce{0.42, 0.20, 0.08};
const Rgb kPine{0.93, 0.78, 0.55};
const Rgb kDarkWood{0.50, 0.30, 0.16};
const Rgb kIndigo{0.16, 0.24, 0.46};
const Rgb kBamboo{0.86, 0.80, 0.52};
const Rgb kBinding{0.28, 0.42, 0.20};
const Rgb kSteel{0.80, 0.82, 0.86};
const Rgb kIce{0.82, 0.93, 0.99};
const Rgb kWater{0.40, 0.72, 0.98};
const Rgb kSoda{0.98, 0.46, 0.12};

// The rice plate picture, and the tray in it (inset from its sides, from kTrayTop down).
constexpr double kDishW = 68, kDishH = 32, kTrayInset = 2, kTrayTop = 14, kTrayH = 17.5;

// ---------------------------------------------------------------- food

// A mound of cooked rice with a few grains drawn on it.
void riceMound(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy + ry * 0.45);
  cairo_curve_to(cr, cx - rx * 1.05, cy - ry * 0.9, cx - rx * 0.35, cy - ry * 1.25, cx, cy - ry * 1.05);
  cairo_curve_to(cr, cx + rx * 0.35, cy - ry * 1.25, cx + rx * 1.05, cy - ry * 0.9, cx + rx, cy + ry * 0.45);
  cairo_curve_to(cr, cx + rx * 0.6, cy + ry * 0.85, cx - rx * 0.6, cy + ry * 0.85, cx - rx, cy + ry * 0.45);
  cairo_close_path(cr);
  fillShape(cr, kRice, 1.5);
  const double grains[][2] = {{-0.55, -0.1}, {-0.2, -0.55}, {0.25, -0.35}, {0.55, 0.05}, {-0.05, 0.15}, {0.1, -0.8}};
  for (const auto& g : grains) {
    ellipsePath(cr, cx + g[0] * rx, cy + g[1] * ry, 1.5, 0.8);
    setColor(cr, {0.82, 0.82, 0.78});
    cairo_fill(cr);
  }
}

// One slice of fish, rotated by `a` about its centre; `stripes` draws the fat lines of salmon.
void fishSlice(cairo_t* cr, double cx, double cy, double w, double h, double a, const Rgb& c, bool stripes) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, a);
  roundedRectPath(cr, -w / 2, -h / 2, w, h, h * 0.45);
  fillShape(cr, c, 1.3);
  if (stripes) {
    for (int i = -1; i <= 1; ++i)
      strokeLine(cr, i * w * 0.25 - 1.5, -h / 2 + 1.5, i * w * 0.25 + 1.5, h / 2 - 1.5, 1.1, lighter(c, 0.7));
  } else {
    strokeLine(cr, -w / 2 + 3, -h * 0.15, w / 2 - 3, -h * 0.15, 1.0, lighter(c, 0.35));
  }
  cairo_restore(cr);
}

void tunaPair(cairo_t* cr, double cx, double cy, double scale = 1) {
  fishSlice(cr, cx - 4 * scale, cy + 1.5 * scale, 14 * scale, 8 * scale, -0.35, kTuna, false);
  fishSlice(cr, cx + 4 * scale, cy - 1.5 * scale, 14 * scale, 8 * scale, -0.35, kTuna, false);
}

void salmonPair(cairo_t* cr, double cx, double cy, double scale = 1) {
  fishSlice(cr, cx - 4 * scale, cy - 1.5 * scale, 14 * scale, 8 * scale, 0.35, kSalmon, true);
  fishSlice(cr, cx + 4 * scale, cy + 1.5 * scale, 14 * scale, 8 * scale, 0.35, kSalmon, true);
}

// A zigzag of glossy sauce from x0 to x1 around y.
void sauceDrizzle(cairo_t* cr, double x0, double x1, double y, double amp) {
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    const int n = 5;
    for (int i = 1; i <= n; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / n, y + ((i % 2) ? -amp : amp));
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  setColor(cr, outline);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke(cr);
  path();
  setColor(cr, kSauce);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  path();
  setColor(cr, lighter(kSauce, 0.45), 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// The serving tray every rice dish sits on, seen from above the front: a red lacquer frame round a
// black floor, its front face a darker band. (x, y, w, h): the tray's outer box.
void riceTray(cairo_t* cr, double x, double y, double w, double h) {
  shadow(cr, x + w / 2, y + h, w * 0.48, 1.8, 0.2);
  roundedRectPath(cr, x, y, w, h, 5);
  fillShape(cr, kLacquerRim, 1.6);
  // The front face.
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, 5);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y + h - 4.5, w, 4.5);
  setColor(cr, darker(kLacquerRim, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRectPath(cr, x, y, w, h, 5);
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  strokeLine(cr, x + 3, y + h - 4.5, x + w - 3, y + h - 4.5, 1.0, outline);
  // The black floor, with a gleam along its back edge.
  roundedRectPath(cr, x + 3.5, y + 2.5, w - 7, h - 9, 3);
  fillShape(cr, kLacquer, 1.0, false);
  strokeLine(cr, x + 7, y + 4.2, x + w * 0.45, y + 4.2, 1.0, {0.42, 0.36, 0.36});
}

// One piece of sushi rice lying on the tray, centred at (cx, cy), with a few grains.
void riceBlock(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, h * 0.45);
  fillShape(cr, kRice, 1.2);
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx - w * 0.25 + i * w * 0.25, cy + (i % 2 ? 1.2 : -0.8), 1.1, 0.6);
    setColor(cr, {0.80, 0.80, 0.76});
    cairo_fill(cr);
  }
}

// A slice of fish draped over a piece of rice: tuna plain and deep red, salmon orange with its white
// fat lines.
void fishTopping(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& c, bool stripes) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h * 0.2);
  cairo_curve_to(cr, cx - w / 2, cy - h * 0.55, cx + w * 0.1, cy - h * 0.6, cx + w / 2, cy - h * 0.35);
  cairo_curve_to(cr, cx + w * 0.55, cy + h * 0.1, cx + w * 0.45, cy + h * 0.5, cx + w * 0.2, cy + h * 0.5);
  cairo_curve_to(cr, cx - w * 0.1, cy + h * 0.5, cx - w / 2, cy + h * 0.55, cx - w / 2, cy + h * 0.2);
  cairo_close_path(cr);
  fillShape(cr, c, 1.2);
  if (stripes) {
    for (int i = -1; i <= 1; ++i)
      strokeLine(cr, cx + i * w * 0.27 - 1.2, cy - h * 0.3, cx + i * w * 0.27 + 1.2, cy + h * 0.3, 0.9,
                 lighter(c, 0.7));
  } else {
    strokeLine(cr, cx - w * 0.3, cy - h * 0.15, cx + w * 0.2, cy - h * 0.25, 0.9, lighter(c, 0.4));
  }
}

// One rice plate at its natural size (kDishW x kDishH). The picture is its plate place's drop window,
// so it is kept low: the windows of a back place and the front place before it then overlap only a
// little. The tray lies from kTrayTop down, so a plate on a back place stays below the cash left on
// the counter and clear of the plate in front of it. The rice is two large pieces; tuna covers the
// left one, salmon the right one, and the sauce runs across both, so the seven plates tell apart at
// a glance, also in a balloon.
void riceDish(cairo_t* cr, double w, double h, bool rice, bool tuna, bool salmon, bool sauce) {
  (void)h;
  riceTray(cr, kTrayInset, kTrayTop, w - 2 * kTrayInset, kTrayH);
  if (!rice) return;
  const double xs[2] = {w / 2 - 14.5, w / 2 + 14.5}, cy = kTrayTop + 8.5;
  for (const double x : xs) riceBlock(cr, x, cy, 26, 11);
  if (tuna) fishTopping(cr, xs[0], cy - 3.4, 27.5, 9, kTuna, false);
  if (salmon) fishTopping(cr, xs[1], cy - 3.4, 27.5, 9, kSalmon, true);
  if (sauce)
    for (const double x : xs) sauceDrizzle(cr, x - 10, x + 10, cy - 3.8, 1.5);
}

// ---------------------------------------------------------------- devices

// The rice cooker: a round white pot with a grey lid and a front panel whose light says its state.
void riceCooker(cairo_t* cr, double w, double h, int state) {
  const double cx = w / 2;
  shadow(cr, cx, h - 3, w * 0.46, 3.5);
  // Body.
  roundedRectPath(cr, 6, 30, w - 12, h - 34, 18);
  fillShape(cr, white, 2.2);
  // Base band and feet.
  roundedRectPath(cr, 8, h - 16, w - 16, 10, 5);
  fillShape(cr, grey, 1.6, false);
  // Front panel.
  roundedRectPath(cr, cx - 20, 52, 40, 24, 5);
  fillShape(cr, darkGrey, 1.6, false);
  const Rgb lamp = state == 0 ? Rgb{0.55, 0.56, 0.58} : state == 1 ? red : green;
  ellipsePath(cr, cx - 11, 64, 4, 4);
  fillShape(cr, lamp, 1.2, false);
  drawText(cr, state == 0 ? "TAP" : state == 1 ? "COOK" : "READY", cx + 6, 64, state == 2 ? 6.5 : 7.5, white);
  if (state == 2) {
    // Lid open behind the pot, the rice showing in the bowl.
    cairo_save(cr);
    cairo_translate(cr, cx + 30, 24);
    cairo_rotate(cr, -1.15);
    roundedRectPath(cr, -30, -7, 60, 12, 6);
    fillShape(cr, grey, 1.8);
    cairo_restore(cr);
    ellipsePath(cr, cx, 32, w / 2 - 10, 9);
    fillShape(cr, darkGrey, 1.8, false);
    riceMound(cr, cx, 33, w / 2 - 16, 8);
  } else {
    // Closed lid with its knob.
    ellipsePath(cr, cx, 31, w / 2 - 8, 10);
    fillShape(cr, grey, 2);
    roundedRectPath(cr, cx - 9, 15, 18, 9, 4);
    fillShape(cr, darkGrey, 1.6);
    if (state == 1) {
      for (int i = 0; i < 3; ++i) {
        const double x = cx - 14 + i * 14;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 16);
        cairo_curve_to(cr, x - 6, 11, x + 6, 6, x, 1);
        setColor(cr, {0.75, 0.78, 0.82}, 0.9);
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
      }
    }
  }
}

// The drinks dispenser: a water cooler; with `soda` its lower part is a soda tap instead of a plain
// cabinet. The lower 30 % of the picture is the soda tap, the rest gives water.
void drinksDispenser(cairo_t* cr, double w, double h, bool soda) {
  const double cx = w / 2, split = h * 0.7;
  shadow(cr, cx, h - 3, w * 0.45, 3);
  // The bottle upside down on top.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 8, 44);
  cairo_line_to(cr, cx - 22, 34);
  cairo_curve_to(cr, cx - 26, 30, cx - 26, 6, cx - 20, 3);
  cairo_line_to(cr, cx + 20, 3);
  cairo_curve_to(cr, cx + 26, 6, cx + 26, 30, cx + 22, 34);
  cairo_line_to(cr, cx + 8, 44);
  cairo_close_path(cr);
  fillShape(cr, lighter(kWater, 0.35), 2);
  strokeLine(cr, cx - 18, 14, cx + 18, 14, 1.4, lighter(kWater, 0.7));
  strokeLine(cr, cx - 18, 24, cx + 18, 24, 1.4, lighter(kWater, 0.7));
  // The cabinet.
  roundedRectPath(cr, 4, 44, w - 8, h - 48, 7);
  fillShape(cr, {0.94, 0.95, 0.97}, 2.2);
  // Water tap and its drip tray.
  roundedRectPath(cr, cx - 15, 52, 30, 14, 4);
  fillShape(cr, kWater, 1.6, false);
  signText(cr, "WATER", cx, 59, 7, 2.0);
  roundedRectPath(cr, cx - 4, 66, 8, 10, 2);
  fillShape(cr, kSteel, 1.4);
  roundedRectPath(cr, cx - 16, split - 14, 32, 6, 2);
  fillShape(cr, kSteel, 1.4);
  if (soda) {
    roundedRectPath(cr, 6, split, w - 12, h - split - 6, 5);
    fillShape(cr, kSoda, 1.8);
    signText(cr, "SODA", cx, split + 11, 9, 2.0);
    for (int i = 0; i < 4; ++i) {
      ellipsePath(cr, 13 + i * 3.5, split + 22 - i * 3, 1.6, 1.6);
      setColor(cr, white, 0.85);
      cairo_fill(cr);
    }
    roundedRectPath(cr, cx + 6, split + 20, 8, 9, 2);
    fillShape(cr, kSteel, 1.3);
  } else {
    strokeLine(cr, 10, split + 2, w - 10, split + 2, 1.6, grey);
    roundedRectPath(cr, cx - 6, split + 14, 12, 4, 2);
    fillShape(cr, grey, 1.2, false);
  }
}

// A cup of water or soda as it is carried (and shown in the balloons).
void drinkCup(cairo_t* cr, double w, double h, bool soda) {
  const double cx = w / 2, top = 10, bottom = h - 2, tw = w - 4, bw = w * 0.66;
  auto cupPath = [&] { taperedPath(cr, cx, top, bottom, tw, bw); };
  if (soda) {
    cupPath();
    fillShape(cr, kSoda, 1.6);
    cairo_save(cr);
    cupPath();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + (bottom - top) * 0.38, w, (bottom - top) * 0.24);
    setColor(cr, white);
    cairo_fill(cr);
    cairo_restore(cr);
    cupPath();
    setColor(cr, outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - tw / 2 - 1.5, top - 4, tw + 3, 5, 2);
    fillShape(cr, lighter(kSoda, 0.3), 1.3);
    straw(cr, cx + 2, top - 3, cx + 6, 1, 1.3, white);
  } else {
    // A clear glass: the water shows through, with a light on its side and a drop above.
    cupPath();
    fillShape(cr, {0.92, 0.97, 1.0}, 1.6, false);
    cairo_save(cr);
    cupPath();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, top + (bottom - top) * 0.2, w, bottom);
    setColor(cr, kWater);
    cairo_fill(cr);
    strokeLine(cr, cx - tw / 2 + 4, top + 6, cx - bw / 2 + 3, bottom - 5, 1.8, lighter(kWater, 0.7));
    cairo_restore(cr);
    cupPath();
    setColor(cr, outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0.5);
    cairo_curve_to(cr, cx + 3, 4, cx + 3.5, 7.5, cx, 7.5);
    cairo_curve_to(cr, cx - 3.5, 7.5, cx - 3, 4, cx, 0.5);
    cairo_close_path(cr);
    fillShape(cr, kWater, 1.0, false);
  }
}

// The sauce bottle, upright; `tilt` turns it about its centre (the carried bottle pours to the
// lower left).
void sauceBottle(cairo_t* cr, double w, double h, double bw, double bh, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -bw / 2, -bh / 2);
  squeezeBottle(cr, bw, bh, {0.5, 7, 1.3, 7, 4, 5, 11, red, kSauce, cream});
  fishSlice(cr, bw / 2, bh * 0.5 + 5.5, 9, 5, 0, kTuna, false);
  cairo_restore(cr);
}

void trashBin(cairo_t* cr, double w, double h, bool open) {
  const Rgb body{0.28, 0.44, 0.62}, lid{0.36, 0.54, 0.74};
  trashBinBody(cr, w, h, body);
  const double bodyTop = h - kBinBodyHeight;
  // A wave painted on the front.
  cairo_new_path(cr);
  cairo_move_to(cr, 12, bodyTop + 30);
  for (int i = 1; i <= 4; ++i) {
    const double x = 12 + (w - 24) * i / 4.0;
    cairo_curve_to(cr, x - (w - 24) / 8.0 - 4, bodyTop + 22, x - (w - 24) / 8.0 + 4, bodyTop + 22, x, bodyTop + 30);
  }
  setColor(cr, white, 0.75);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  trashBinLid(cr, w, bodyTop, lid, open);
  if (!open) trashBinHandle(cr, w, bodyTop, darker(lid, 0.2));
}

// A paper lantern hanging from the top of the wall.
void lantern(cairo_t* cr, double cx, double cy, double rx, double ry) {
  strokeLine(cr, cx, cy - ry - 14, cx, cy - ry, 1.5, outline);
  ellipsePath(cr, cx, cy, rx, ry);
  fillShape(cr, red, 2);
  for (int i = -1; i <= 1; ++i) {
    ellipsePath(cr, cx, cy, rx * (0.3 + 0.35 * (i + 1)), ry);
    setColor(cr, darker(red, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  roundedRectPath(cr, cx - rx * 0.5, cy - ry - 3, rx, 5, 2);
  fillShape(cr, black, 1.2, false);
  roundedRectPath(cr, cx - rx * 0.5, cy + ry - 2, rx, 5, 2);
  fillShape(cr, black, 1.2, false);
}

// One upgrade icon: the light tile of the shop's rows with the item drawn on it.
void upgradeTile(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 8);
  fillShape(cr, {0.80, 0.92, 0.98}, 1.4, false);
}

ARTGEN_RECIPES {
  // Background: a harbour-side sushi bar, a little larger than the content area so screens of other
  // proportions see no edge. Content y is picture y less 30.
  addRecipe({"art/Resto_7_BG.png", 570, 380, "seafood2", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 0, w, h);
               setColor(cr, {0.96, 0.90, 0.78});
               cairo_fill(cr);
               // Wooden posts and a beam.
               for (int i = 0; i < 5; ++i) {
                 cairo_rectangle(cr, 20 + i * 130, 0, 16, h);
                 setColor(cr, kDarkWood);
                 cairo_fill(cr);
               }
               // Windows onto the harbour, with lattice.
               for (int i = 0; i < 4; ++i) {
                 const double x = 46 + i * 130, y = 62, ww = 100, wh = 84;
                 cairo_rectangle(cr, x, y, ww, wh);
                 setColor(cr, {0.62, 0.84, 0.97});
                 cairo_fill(cr);
                 cairo_rectangle(cr, x, y + wh * 0.62, ww, wh * 0.38);
                 setColor(cr, {0.20, 0.48, 0.78});
                 cairo_fill(cr);
                 for (int k = 0; k < 3; ++k) {
                   cairo_new_path(cr);
                   cairo_move_to(cr, x + 8 + k * 32, y + wh * 0.74);
                   cairo_curve_to(cr, x + 14 + k * 32, y + wh * 0.68, x + 20 + k * 32, y + wh * 0.68, x + 26 + k * 32,
                                  y + wh * 0.74);
                   setColor(cr, white, 0.8);
                   cairo_set_line_width(cr, 2);
                   cairo_stroke(cr);
                 }
                 ellipsePath(cr, x + 28, y + 22, 15, 6);
                 setColor(cr, white, 0.9);
                 cairo_fill(cr);
                 cairo_rectangle(cr, x, y, ww, wh);
                 setColor(cr, kDarkWood);
                 cairo_set_line_width(cr, 5);
                 cairo_stroke(cr);
                 strokeLine(cr, x + ww / 2, y, x + ww / 2, y + wh, 3, kDarkWood);
                 strokeLine(cr, x, y + wh / 2, x + ww, y + wh / 2, 3, kDarkWood);
               }
               // Noren curtain along the top, split into flaps.
               for (int i = 0; i * 38 < w; ++i) {
                 roundedRectPath(cr, i * 38 + 1, -6, 36, 48, 4);
                 fillShape(cr, kIndigo, 1.6, false);
                 // A white wave on every other flap.
                 if (i % 2 == 0) {
                   cairo_new_path(cr);
                   cairo_arc(cr, i * 38 + 19, 30, 8, M_PI, 2 * M_PI);
                   setColor(cr, white, 0.85);
                   cairo_set_line_width(cr, 2.4);
                   cairo_stroke(cr);
                 }
               }
               for (int i = 0; i < 4; ++i) lantern(cr, 111 + i * 130, 70, 13, 16);
               // Lower wall panels, hidden mostly by the counter.
               cairo_rectangle(cr, 0, 170, w, h - 170);
               setColor(cr, {0.74, 0.52, 0.32});
               cairo_fill(cr);
               for (int i = 0; i * 24 < w; ++i)
                 strokeLine(cr, i * 24, 172, i * 24, h, 1.5, darker({0.74, 0.52, 0.32}, 0.2));
               cairo_rectangle(cr, 0, 166, w, 8);
               setColor(cr, kDarkWood);
               cairo_fill(cr);
             }});

  // Low dining tables with cushions behind the customers; the second set is the upgraded one, in
  // red lacquer with flowers.
  for (int set = 1; set <= 2; ++set) {
    addRecipe({"art/seafood2_tables" + std::to_string(set) + ".png", 480, 100, "seafood2",
               [set](cairo_t* cr, double w, double h) {
                 (void)h;
                 const Rgb top = set == 1 ? kPine : Rgb{0.72, 0.14, 0.12};
                 const Rgb cushion = set == 1 ? Rgb{0.30, 0.45, 0.70} : Rgb{0.96, 0.76, 0.20};
                 // Everything stands in the picture's top 40, which shows above the counter.
                 for (int i = 0; i < 4; ++i) {
                   const double cx = 60 + i * (w - 120) / 3;
                   roundedRectPath(cr, cx - 52, 22, 24, 15, 5);
                   fillShape(cr, cushion, 1.8);
                   roundedRectPath(cr, cx + 28, 22, 24, 15, 5);
                   fillShape(cr, cushion, 1.8);
                   roundedRectPath(cr, cx - 25, 20, 6, 20, 1);
                   fillShape(cr, darker(top, 0.35), 1.4);
                   roundedRectPath(cr, cx + 19, 20, 6, 20, 1);
                   fillShape(cr, darker(top, 0.35), 1.4);
                   roundedRectPath(cr, cx - 30, 12, 60, 10, 3);
                   fillShape(cr, top, 2);
                   if (set == 2) {
                     strokeLine(cr, cx, 12, cx + 2, 4, 1.6, darkGreen);
                     ellipsePath(cr, cx + 2, 4, 5, 3.5);
                     fillShape(cr, pink, 1.2);
                     ellipsePath(cr, cx + 2, 4, 1.8, 1.4);
                     fillShape(cr, yellow, 0.8, false);
                   } else {
                     roundedRectPath(cr, cx + 6, 5, 8, 7, 2);
                     fillShape(cr, white, 1.2);
                   }
                 }
               }});
  }

  // The counter: a ledge where money is left, the pine worktop the kitchen stands on.
  addRecipe({"art/seafood2_serving_bar.png", 480, 180, "seafood2", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 20, w, h - 20);
               setColor(cr, kPine);
               cairo_fill(cr);
               for (int i = 0; i < 9; ++i) {
                 cairo_new_path(cr);
                 const double y = 40 + i * 16;
                 cairo_move_to(cr, 0, y);
                 cairo_curve_to(cr, w * 0.3, y - 3, w * 0.6, y + 3, w, y);
                 setColor(cr, darker(kPine, 0.08));
                 cairo_set_line_width(cr, 1.2);
                 cairo_stroke(cr);
               }
               roundedRectPath(cr, -4, 0, w + 8, 22, 5);
               fillShape(cr, kDarkWood, 2.2);
               cairo_rectangle(cr, 0, 22, w, 6);
               setColor(cr, darker(kPine, 0.25));
               cairo_fill(cr);
             }});

  // The bamboo mat under the four plate places, cut to fit them, with each place marked by the
  // footprint of its tray, so the counter shows where the trays go before there is one. The picture
  // is centred 126 above the bottom edge while the places lie higher, so the mat fills its upper
  // part; the places lie 42 and 40 left, 42 and 38 right of its middle, 1 below and 21 above its
  // centre, their plates at 0.9 in front and 0.85 behind.
  addRecipe({"art/seafood2_mats.png", 190, 84, "seafood2", [](cairo_t* cr, double w, double h) {
               const double cx = w / 2, cy = h / 2, x0 = 12, y0 = 13, mw = w - 24, mh = 51;
               shadow(cr, cx, y0 + mh, mw * 0.5, 2, 0.18);
               roundedRectPath(cr, x0, y0, mw, mh, 4);
               fillShape(cr, kBamboo, 1.8, false);
               cairo_save(cr);
               roundedRectPath(cr, x0, y0, mw, mh, 4);
               cairo_clip(cr);
               // Slats across, each with a light edge, and the three green bindings.
               for (double y = y0 + 3.5; y < y0 + mh; y += 3.5) {
                 strokeLine(cr, x0, y, x0 + mw, y, 1.0, darker(kBamboo, 0.22));
                 strokeLine(cr, x0, y + 1.1, x0 + mw, y + 1.1, 0.6, lighter(kBamboo, 0.5));
               }
               for (const double bx : {x0 + 6, cx, x0 + mw - 6}) strokeLine(cr, bx, y0, bx, y0 + mh, 2, kBinding);
               // The four places, back pair first: a darker footprint with a dashed edge.
               const struct {
                 double dx, dy, s;
               } kPlaces[] = {{-40, -21, 0.85}, {38, -21, 0.85}, {-42, 1, 0.9}, {42, 1, 0.9}};
               for (const auto& p : kPlaces) {
                 const double trayW = kDishW - 2 * kTrayInset, trayDy = kTrayTop + kTrayH / 2 - kDishH / 2;
                 const double pw = trayW * p.s + 3, ph = kTrayH * p.s + 3;
                 const double px = cx + p.dx - pw / 2, py = cy + p.dy + trayDy * p.s - ph / 2;
                 roundedRectPath(cr, px, py, pw, ph, 4);
                 setColor(cr, darker(kBamboo, 0.3), 0.55);
                 cairo_fill(cr);
                 roundedRectPath(cr, px, py, pw, ph, 4);
                 const double dash[] = {3, 2};
                 cairo_set_dash(cr, dash, 2, 0);
                 setColor(cr, kBinding);
                 cairo_set_line_width(cr, 1.2);
                 cairo_stroke(cr);
                 cairo_set_dash(cr, nullptr, 0, 0);
               }
               cairo_restore(cr);
               roundedRectPath(cr, x0, y0, mw, mh, 4);
               setColor(cr, darker(kBamboo, 0.45));
               cairo_set_line_width(cr, 1.8);
               cairo_stroke(cr);
             }});

  // The stack of trays the plates are taken from: empty trays like those on the mats, the top one
  // seen from above, on a low wooden stand, with the sign above.
  addRecipe({"art/seafood2_ricetrays.png", 66, 80, "seafood2", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.46, 3);
               // The stand.
               roundedRectPath(cr, 5, h - 14, w - 10, 10, 3);
               fillShape(cr, kDarkWood, 1.8);
               for (const double fx : {9.0, w - 15}) {
                 roundedRectPath(cr, fx, h - 6, 6, 4, 1.5);
                 fillShape(cr, darker(kDarkWood, 0.3), 1.2, false);
               }
               // The trays' front faces, bottom up, each a little out of line.
               const double jitter[5] = {0, 1.2, -0.8, 0.6, -0.4};
               for (int i = 0; i < 5; ++i) {
                 const double y = h - 21 - i * 6.5, x = 4 + jitter[i];
                 roundedRectPath(cr, x, y, w - 8, 7, 2.5);
                 fillShape(cr, kLacquerRim, 1.4);
                 strokeLine(cr, x + 4, y + 5, x + w - 12, y + 5, 1.0, darker(kLacquerRim, 0.35));
               }
               // The top tray, seen from above.
               riceTray(cr, 3.5, h - 56, w - 7, 22);
               signText(cr, "PLATES", w / 2, 12, 8, 2.0);
             }});

  // Every plate picture, by key: an empty tray, rice, and rice with its toppings.
  const struct {
    const char* stem;
    bool rice, tuna, salmon, sauce;
  } kDishes[] = {{"plate", false, false, false, false},          {"rice", true, false, false, false},
                 {"rice_tuna", true, true, false, false},        {"rice_salmon", true, false, true, false},
                 {"rice_sauce", true, false, false, true},       {"rice_salmon_tuna", true, true, true, false},
                 {"rice_salmon_sauce", true, false, true, true}, {"rice_tuna_sauce", true, true, false, true},
                 {"everything", true, true, true, true}};
  for (const auto& d : kDishes) {
    const bool r = d.rice, t = d.tuna, s = d.salmon, g = d.sauce;
    addRecipe({std::string("art/seafood2_dish_") + d.stem + ".png", static_cast<int>(kDishW), static_cast<int>(kDishH),
               "seafood2",
               [r, t, s, g](cairo_t* cr, double w, double h) { riceDish(cr, w, h, r, t, s, g); }});
  }

  const char* kCookerStates[] = {"empty", "cooking", "cooked"};
  for (int state = 0; state < 3; ++state)
    addRecipe({std::string("art/seafood2_ricecooker_") + kCookerStates[state] + ".png", 88, 96, "seafood2",
               [state](cairo_t* cr, double w, double h) { riceCooker(cr, w, h, state); }});

  // A scoop of rice on a paddle, the rice at the centre where it is dropped.
  addRecipe({"art/seafood2_cursor_rice.png", 46, 30, "seafood2", [](cairo_t* cr, double w, double h) {
               strokeLine(cr, w / 2 + 8, h / 2 - 2, w - 3, 3, 5, outline);
               strokeLine(cr, w / 2 + 8, h / 2 - 2, w - 3, 3, 3, kPine);
               ellipsePath(cr, w / 2, h / 2 + 3, 17, 9);
               fillShape(cr, kPine, 1.6);
               riceMound(cr, w / 2, h / 2 + 2, 13, 8);
             }});

  // The fish tray: shaved ice in a steel box, tuna at the back, salmon at the front.
  addRecipe({"art/seafood2_ingredienttray.png", 100, 86, "seafood2", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.47, 3);
               roundedRectPath(cr, 2, 2, w - 4, h - 6, 8);
               fillShape(cr, kSteel, 2.2);
               roundedRectPath(cr, 7, 7, w - 14, 32, 5);
               fillShape(cr, kIce, 1.4, false);
               roundedRectPath(cr, 7, 43, w - 14, 32, 5);
               fillShape(cr, kIce, 1.4, false);
               for (int i = 0; i < 8; ++i) {
                 ellipsePath(cr, 12 + i * 11, (i % 2) ? 33 : 69, 2.5, 1.5);
                 setColor(cr, white);
                 cairo_fill(cr);
               }
             }});
  addRecipe({"art/seafood2_ingredient_tuna.png", 50, 30, "seafood2", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h / 2 + 3, w / 2 - 3, h / 2 - 5);
               fillShape(cr, green, 1.4, false);
               for (int i = 0; i < 3; ++i) fishSlice(cr, 13 + i * 12, h / 2, 16, 10, -0.45, kTuna, false);
             }});
  addRecipe({"art/seafood2_ingredient_salmon.png", 50, 30, "seafood2", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h / 2 + 3, w / 2 - 3, h / 2 - 5);
               fillShape(cr, green, 1.4, false);
               for (int i = 0; i < 3; ++i) fishSlice(cr, 13 + i * 12, h / 2, 16, 10, 0.45, kSalmon, true);
             }});
  addRecipe({"art/seafood2_cursor_tuna.png", 44, 28, "seafood2",
             [](cairo_t* cr, double w, double h) { tunaPair(cr, w / 2, h / 2, 1.6); }});
  addRecipe({"art/seafood2_cursor_salmon.png", 44, 28, "seafood2",
             [](cairo_t* cr, double w, double h) { salmonPair(cr, w / 2, h / 2, 1.6); }});

  // The sauce bottle on the counter, and carried: tipped so its nozzle points to the lower left,
  // where the sauce falls (10 left of and 20 below the centre). Both pictures end below the third
  // cash payment, also the carried one, which lies hidden over the bottle and takes the press there.
  addRecipe({"art/seafood2_ingredient_sauce.png", 26, 44, "seafood2",
             [](cairo_t* cr, double w, double h) { sauceBottle(cr, w, h, 22, 36, 0); }});
  addRecipe({"art/seafood2_cursor_sauce.png", 34, 38, "seafood2", [](cairo_t* cr, double w, double h) {
               sauceBottle(cr, w, h, 18, 32, M_PI + 0.5);
               ellipsePath(cr, w / 2 - 10, h / 2 + 16.5, 1.8, 2.2);
               fillShape(cr, kSauce, 1.0, false);
             }});

  addRecipe({"art/seafood2_ingredient_water.png", 72, 140, "seafood2",
             [](cairo_t* cr, double w, double h) { drinksDispenser(cr, w, h, false); }});
  addRecipe({"art/seafood2_ingredient_sodawater.png", 72, 140, "seafood2",
             [](cairo_t* cr, double w, double h) { drinksDispenser(cr, w, h, true); }});
  addRecipe({"art/seafood2_cursor_water.png", 24, 40, "seafood2",
             [](cairo_t* cr, double w, double h) { drinkCup(cr, w, h, false); }});
  addRecipe({"art/seafood2_cursor_soda.png", 26, 40, "seafood2",
             [](cairo_t* cr, double w, double h) { drinkCup(cr, w, h, true); }});

  addRecipe({"art/seafood2_bin_close.png", 56, 66, "seafood2",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe({"art/seafood2_bin_open.png", 56, 74, "seafood2",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, true); }});

  // The upgrade shop's icons (upgrade key resto6), drawn like the kitchen's own pictures.
  using Item = std::function<void(cairo_t*, double cx, double cy)>;
  // Draws `fn` (a picture of natural size pw x ph) scaled by s, centred on (cx, cy).
  auto scaled = [](double pw, double ph, double s, std::function<void(cairo_t*, double, double)> fn) -> Item {
    return [pw, ph, s, fn](cairo_t* cr, double cx, double cy) {
      cairo_save(cr);
      cairo_translate(cr, cx - pw * s / 2, cy - ph * s / 2);
      cairo_scale(cr, s, s);
      fn(cr, pw, ph);
      cairo_restore(cr);
    };
  };
  const std::vector<std::pair<std::string, Item>> kIcons = {
      {"rice",
       [](cairo_t* cr, double x, double y) {
         ellipsePath(cr, x, y + 6, 20, 10);
         fillShape(cr, kLacquerRim, 1.6);
         riceMound(cr, x, y + 2, 16, 10);
       }},
      {"tuna", [](cairo_t* cr, double x, double y) { tunaPair(cr, x, y, 1.7); }},
      {"cooker", scaled(88, 96, 0.42, [](cairo_t* cr, double w, double h) { riceCooker(cr, w, h, 2); })},
      {"water", scaled(24, 40, 0.9, [](cairo_t* cr, double w, double h) { drinkCup(cr, w, h, false); })},
      {"tables",
       [](cairo_t* cr, double x, double y) {
         roundedRectPath(cr, x - 24, y + 4, 14, 10, 3);
         fillShape(cr, {0.30, 0.45, 0.70}, 1.4);
         roundedRectPath(cr, x + 10, y + 4, 14, 10, 3);
         fillShape(cr, {0.30, 0.45, 0.70}, 1.4);
         roundedRectPath(cr, x - 16, y - 4, 32, 8, 3);
         fillShape(cr, kPine, 1.6);
         roundedRectPath(cr, x - 13, y + 4, 4, 10, 1);
         fillShape(cr, darker(kPine, 0.35), 1.2);
         roundedRectPath(cr, x + 9, y + 4, 4, 10, 1);
         fillShape(cr, darker(kPine, 0.35), 1.2);
         ellipsePath(cr, x, y - 12, 6, 6);
         fillShape(cr, gold, 1.4);
       }},
      {"salmon", [](cairo_t* cr, double x, double y) { salmonPair(cr, x, y, 1.7); }},
      {"sauce", scaled(26, 44, 0.8, [](cairo_t* cr, double w, double h) { sauceBottle(cr, w, h, 22, 42, 0); })},
      {"soda", scaled(26, 40, 0.9, [](cairo_t* cr, double w, double h) { drinkCup(cr, w, h, true); })},
  };
  for (const auto& [key, draw] : kIcons) {
    const Item item = draw;
    addRecipe({"art/upgrade6_" + key + ".png", 63, 45, "upgrades", [item](cairo_t* cr, double w, double h) {
                 upgradeTile(cr, w, h);
                 item(cr, w / 2, h / 2);
               }});
  }
}

}  // namespace
}  // namespace artgen
