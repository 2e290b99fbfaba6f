// The seafood restaurant's kitchen: background, tables, serving bar, frying pans and salmon, the
// salmon bin over the plate stack, rice bin and rice paddle, salad tray and salad, soup pot, table,
// tray and bowl, teapot and teacups, trash bin and the four salmon plates (the plates and the bowl
// and full cup are also the order icons, so they fit a balloon at the orders layer's scale).
//
// Sizes follow the kitchen's layout: the salmon bin is a shelf whose lower 60 % is open so the plate
// stack beneath shows through; the rice paddle's grip band lies over the rice bin's front; the two
// teacups' pictures overlap a little, as do the front and back plate rows.

#include <cmath>
#include <string>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kWood{0.80, 0.58, 0.36};
const Rgb kDarkWood{0.52, 0.33, 0.20};
const Rgb kNavy{0.13, 0.24, 0.45};
const Rgb kSea{0.20, 0.55, 0.78};
const Rgb kSteel{0.78, 0.80, 0.84};
const Rgb kIron{0.22, 0.23, 0.26};
const Rgb kRawSalmon{1.00, 0.58, 0.48};
const Rgb kCookedSalmon{0.94, 0.47, 0.25};
const Rgb kBurnt{0.17, 0.12, 0.10};
const Rgb kPlateBlue{0.26, 0.46, 0.80};
const Rgb kTea{0.55, 0.70, 0.22};
const Rgb kMiso{0.86, 0.58, 0.26};
const Rgb kLacquer{0.70, 0.14, 0.14};

enum class Salmon { Raw, Cooked, Burnt };

// A salmon fillet lying slightly turned: a rounded slab with its fat lines (raw), sear marks
// (cooked) or charred cracks and smoke (burnt).
void salmonFillet(cairo_t* cr, double cx, double cy, double w, double h, Salmon s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.12);
  const Rgb body = s == Salmon::Raw ? kRawSalmon : s == Salmon::Cooked ? kCookedSalmon : kBurnt;
  cairo_new_path(cr);
  cairo_move_to(cr, -w / 2, -h * 0.10);
  cairo_curve_to(cr, -w / 2, -h / 2, -w * 0.15, -h / 2, w * 0.12, -h * 0.42);
  cairo_curve_to(cr, w * 0.40, -h * 0.36, w / 2, -h * 0.15, w / 2, h * 0.05);
  cairo_curve_to(cr, w / 2, h * 0.40, w * 0.25, h / 2, -w * 0.05, h * 0.45);
  cairo_curve_to(cr, -w * 0.35, h * 0.42, -w / 2, h * 0.30, -w / 2, -h * 0.10);
  cairo_close_path(cr);
  fillShape(cr, body, 1.6);
  if (s == Salmon::Raw) {
    // White fat lines run across the fillet.
    for (int i = -2; i <= 2; ++i) {
      double x = i * w * 0.17;
      cairo_new_path(cr);
      cairo_move_to(cr, x - w * 0.06, -h * 0.34);
      cairo_curve_to(cr, x + w * 0.04, -h * 0.1, x - w * 0.04, h * 0.1, x + w * 0.05, h * 0.34);
      setColor(cr, white, 0.85);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  } else if (s == Salmon::Cooked) {
    for (int i = -1; i <= 1; ++i)
      strokeLine(cr, i * w * 0.22 - w * 0.08, -h * 0.30, i * w * 0.22 + w * 0.08, h * 0.30, 2.2,
                 darker(kCookedSalmon, 0.45));
    ellipsePath(cr, -w * 0.18, -h * 0.18, w * 0.12, h * 0.07);
    setColor(cr, white, 0.45);
    cairo_fill(cr);
    // A sprig of herb shows it is done.
    ellipsePath(cr, w * 0.22, -h * 0.12, 3.2, 1.8);
    setColor(cr, green);
    cairo_fill(cr);
  } else {
    for (int i = -1; i <= 1; ++i)
      strokeLine(cr, i * w * 0.2, -h * 0.25, i * w * 0.2 + 3, h * 0.2, 1.4, {0.95, 0.45, 0.15});
    cairo_restore(cr);
    cairo_save(cr);
    // Smoke curls over the charred fillet.
    for (int i = 0; i < 2; ++i) {
      double x = cx - w * 0.18 + i * w * 0.34;
      cairo_new_path(cr);
      cairo_move_to(cr, x, cy - h * 0.30);
      cairo_curve_to(cr, x - 4, cy - h * 0.45, x + 4, cy - h * 0.55, x, cy - h * 0.68);
      setColor(cr, grey, 0.9);
      cairo_set_line_width(cr, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// An oval serving plate seen from above and in front, with a blue rim band.
void plate(cairo_t* cr, double cx, double cy, double w, double h) {
  shadow(cr, cx, cy + h * 0.36, w * 0.46, h * 0.16, 0.18);
  ellipsePath(cr, cx, cy + 1.5, w / 2, h / 2 - 1.5);
  fillShape(cr, lighter(kPlateBlue, 0.55), 1.6, false);
  ellipsePath(cr, cx, cy, w / 2 - 1, h / 2 - 2);
  fillShape(cr, white, 1.4, false);
  ellipsePath(cr, cx, cy, w / 2 - 5, h / 2 - 5);
  setColor(cr, kPlateBlue, 0.75);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A white heap of rice with a few grains drawn on it.
void riceMound(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, cy + h * 0.35);
  const int bumps = 5;
  for (int i = 0; i < bumps; ++i) {
    double x0 = cx - w / 2 + w * i / bumps, x1 = cx - w / 2 + w * (i + 1) / bumps;
    double top = cy - h / 2 + (i == 0 || i == bumps - 1 ? h * 0.28 : (i % 2) * h * 0.12);
    cairo_curve_to(cr, x0, top, x1, top, x1, cy + (i == bumps - 1 ? h * 0.35 : -h * 0.05));
  }
  cairo_curve_to(cr, cx + w * 0.3, cy + h / 2, cx - w * 0.3, cy + h / 2, cx - w / 2, cy + h * 0.35);
  cairo_close_path(cr);
  fillShape(cr, white, 1.4);
  for (int i = 0; i < 6; ++i) {
    double gx = cx - w * 0.3 + (i % 3) * w * 0.3, gy = cy - h * 0.1 + (i / 3) * h * 0.25;
    ellipsePath(cr, gx, gy, 1.4, 0.8);
    setColor(cr, grey, 0.8);
    cairo_fill(cr);
  }
}

// A small heap of salad: leaves, a tomato wedge and a cucumber slice.
void saladPile(cairo_t* cr, double cx, double cy, double w, double h) {
  const double lx[4] = {-0.30, 0.05, 0.28, -0.05}, ly[4] = {0.10, 0.15, 0.05, -0.15};
  for (int i = 0; i < 4; ++i) {
    ellipsePath(cr, cx + lx[i] * w, cy + ly[i] * h, w * 0.26, h * 0.30);
    fillShape(cr, i % 2 ? green : lighter(green, 0.25), 1.2, false);
  }
  ellipsePath(cr, cx - w * 0.15, cy - h * 0.02, w * 0.13, h * 0.16);
  fillShape(cr, red, 1.0, false);
  ellipsePath(cr, cx + w * 0.18, cy - h * 0.12, w * 0.11, h * 0.13);
  fillShape(cr, lighter(green, 0.6), 1.0, false);
  ellipsePath(cr, cx + w * 0.18, cy - h * 0.12, w * 0.05, h * 0.06);
  setColor(cr, darkGreen, 0.5);
  cairo_fill(cr);
}

// The four salmon dishes: a plate with salmon and, by the flags, rice on the left and salad on the
// right; both side dishes sit behind the salmon.
void salmonDish(cairo_t* cr, double w, double h, bool salmon, bool rice, bool salad) {
  const double cx = w / 2, cy = h / 2 + 1;
  plate(cr, cx, cy, w - 2, h - 4);
  if (rice) riceMound(cr, salad ? cx - w * 0.22 : cx - w * 0.17, cy - h * 0.12, w * 0.36, h * 0.42);
  if (salad) saladPile(cr, rice ? cx + w * 0.22 : cx + w * 0.17, cy - h * 0.12, w * 0.36, h * 0.40);
  if (salmon) {
    const double sx = rice || salad ? (rice && salad ? cx : rice ? cx + w * 0.13 : cx - w * 0.13) : cx;
    salmonFillet(cr, sx, cy + h * 0.07, w * (rice && salad ? 0.46 : 0.52), h * 0.46, Salmon::Cooked);
  }
}

// A frying pan: a dark round pan with a steel rim, seen from above the front, and its handle: two
// short ears for the pans in the middle of the counter; for the pans at its right edge a wooden
// handle on a steel collar, rising a little to the back, `handle` long from the rim.
void fryingPan(cairo_t* cr, double h, double bowlCx, double rx, double ry, double handle) {
  const double cy = h / 2 - 2;
  if (handle > 0) {
    cairo_save(cr);
    cairo_translate(cr, bowlCx + rx - 4, cy + 1);
    cairo_rotate(cr, -0.28);
    roundedRectPath(cr, 0, -3.5, 9, 7, 2);
    fillShape(cr, kSteel, 1.4);
    roundedRectPath(cr, 7, -4.5, handle - 3, 9, 4.5);
    fillShape(cr, kDarkWood, 1.6);
    ellipsePath(cr, handle, 0, 1.6, 1.6);
    setColor(cr, outline);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    for (int side = -1; side <= 1; side += 2) {
      roundedRectPath(cr, bowlCx + side * (rx + 2) - 5, cy - 3, 10, 6, 3);
      fillShape(cr, kDarkWood, 1.4);
    }
  }
  // Front wall, then the rim and the cooking surface.
  ellipsePath(cr, bowlCx, cy + 4, rx, ry);
  fillShape(cr, kIron, 1.8, false);
  ellipsePath(cr, bowlCx, cy, rx, ry);
  fillShape(cr, kSteel, 1.8, false);
  ellipsePath(cr, bowlCx, cy, rx - 3.5, ry - 3);
  fillShape(cr, {0.34, 0.35, 0.38}, 1.0, false);
  ellipsePath(cr, bowlCx - rx * 0.35, cy - ry * 0.35, rx * 0.22, ry * 0.16);
  setColor(cr, white, 0.18);
  cairo_fill(cr);
}

void trashBin(cairo_t* cr, double w, double h, bool open) {
  const Rgb body{0.25, 0.45, 0.68};
  trashBinBody(cr, w, h, body);
  const double bodyTop = h - kBinBodyHeight;
  // A fish-bone mark tells what goes in.
  strokeLine(cr, w * 0.28, bodyTop + 26, w * 0.72, bodyTop + 26, 2, white);
  for (int i = 0; i < 3; ++i) {
    const double x = w * 0.36 + i * w * 0.1;
    strokeLine(cr, x, bodyTop + 20, x + 3, bodyTop + 26, 1.6, white);
    strokeLine(cr, x, bodyTop + 32, x + 3, bodyTop + 26, 1.6, white);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.72, bodyTop + 26);
  cairo_line_to(cr, w * 0.80, bodyTop + 21);
  cairo_line_to(cr, w * 0.80, bodyTop + 31);
  cairo_close_path(cr);
  setColor(cr, white);
  cairo_fill(cr);
  trashBinLid(cr, w, bodyTop, lighter(body, 0.2), open);
  if (!open) trashBinHandle(cr, w, bodyTop, darker(body, 0.2));
}

// A soup bowl of red lacquer with miso soup, tofu cubes and spring onion; steam when hot.
void soupBowl(cairo_t* cr, double cx, double top, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, top + h * 0.28);
  cairo_curve_to(cr, cx - w / 2, top + h, cx + w / 2, top + h, cx + w / 2, top + h * 0.28);
  cairo_close_path(cr);
  fillShape(cr, kLacquer, 1.6);
  ellipsePath(cr, cx, top + h * 0.28, w / 2, h * 0.22);
  fillShape(cr, darker(kLacquer, 0.3), 1.6, false);
  ellipsePath(cr, cx, top + h * 0.29, w / 2 - 3, h * 0.17);
  fillShape(cr, kMiso, 0.8, false);
  for (int i = 0; i < 3; ++i) {
    roundedRectPath(cr, cx - w * 0.25 + i * w * 0.18, top + h * 0.22 + (i % 2) * 2, 4, 3.5, 0.8);
    fillShape(cr, cream, 0.6, false);
  }
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx + w * 0.22 - i * w * 0.1, top + h * 0.34 - (i % 2) * 2, 1.8, 1.2);
    setColor(cr, green);
    cairo_fill(cr);
  }
}

// A teacup without a handle; full cups hold green tea and steam.
void teacup(cairo_t* cr, double w, double h, bool full) {
  const double cx = w / 2, top = 6, cw = w - 8, ch = h - 9;
  shadow(cr, cx, h - 2.5, cw * 0.45, 2, 0.2);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - cw / 2, top + 3);
  cairo_line_to(cr, cx + cw / 2, top + 3);
  cairo_curve_to(cr, cx + cw / 2, top + ch, cx + cw * 0.35, top + ch, cx, top + ch);
  cairo_curve_to(cr, cx - cw * 0.35, top + ch, cx - cw / 2, top + ch, cx - cw / 2, top + 3);
  cairo_close_path(cr);
  fillShape(cr, {0.93, 0.90, 0.80}, 1.6);
  // A blue band round the cup.
  strokeLine(cr, cx - cw / 2 + 2.5, top + ch * 0.55, cx + cw / 2 - 2.5, top + ch * 0.55, 2.4, kPlateBlue);
  ellipsePath(cr, cx, top + 3, cw / 2, 3.2);
  fillShape(cr, full ? kTea : Rgb{0.82, 0.78, 0.68}, 1.4, false);
  if (full) {
    for (int i = 0; i < 2; ++i) {
      const double x = cx - 4 + i * 8;
      cairo_new_path(cr);
      cairo_move_to(cr, x, top);
      cairo_curve_to(cr, x - 3, top - 2, x + 3, top - 4, x, top - 6);
      setColor(cr, white, 0.9);
      cairo_set_line_width(cr, 1.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

// The soup pot on its stove: lid shut and flame off when idle; lid ajar, steam and flame while a
// batch cooks. The pot's lower part is left open so the soup table beneath shows.
void soupPot(cairo_t* cr, double w, double h, bool working) {
  (void)h;
  const double cx = w / 2, top = 8, bodyH = 30;
  if (working) {
    for (int i = 0; i < 3; ++i) {
      const double x = cx - 10 + i * 10;
      ellipsePath(cr, x, top + bodyH + 6, 3.5, 5);
      fillShape(cr, i == 1 ? yellow : orange, 0.8, false);
    }
  }
  roundedRectPath(cr, 3, top + 6, w - 6, bodyH, 9);
  fillShape(cr, {0.55, 0.35, 0.28}, 2);
  strokeLine(cr, 6, top + 16, w - 6, top + 16, 1.4, darker({0.55, 0.35, 0.28}, 0.3));
  for (int side = -1; side <= 1; side += 2) {
    roundedRectPath(cr, cx + side * (w / 2 - 3) - 3, top + 10, 6, 8, 2);
    fillShape(cr, kDarkWood, 1.2);
  }
  cairo_save(cr);
  if (working) {
    cairo_translate(cr, cx, top + 6);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -cx, -(top + 6));
  }
  ellipsePath(cr, cx, top + 6 - (working ? 3 : 0), w / 2 - 4, 5);
  fillShape(cr, {0.66, 0.44, 0.34}, 1.6);
  roundedRectPath(cr, cx - 5, top - (working ? 6 : 3), 10, 6, 3);
  fillShape(cr, kDarkWood, 1.2);
  cairo_restore(cr);
  if (working) {
    for (int i = 0; i < 3; ++i) {
      const double x = cx - 12 + i * 12;
      cairo_new_path(cr);
      cairo_move_to(cr, x, top - 1);
      cairo_curve_to(cr, x - 4, top - 4, x + 4, top - 6, x, top - 8);
      setColor(cr, white, 0.9);
      cairo_set_line_width(cr, 1.8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

// The rice paddle: its handle runs up to the left, its blade with a lump of rice lies low right.
void ricePaddle(cairo_t* cr, double w, double h) {
  (void)w;
  (void)h;
  strokeLine(cr, 6, 4, 30, 38, 7, outline);
  strokeLine(cr, 6, 4, 30, 38, 4.4, kWood);
  ellipsePath(cr, 36, 46, 14, 12);
  fillShape(cr, kWood, 1.8);
  riceMound(cr, 38, 48, 24, 15);
}

ARTGEN_RECIPES {
  // Background: a wooden wall with round windows onto the sea, a noren curtain with a fish and
  // paper lanterns; larger than the content area so other screen shapes see no edge.
  addRecipe({"art/Resto_5_BG.png", 570, 400, "seafood", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 0, w, h);
               setColor(cr, {0.93, 0.82, 0.64});
               cairo_fill(cr);
               // Laid out for a 380 high wall; the extra 10 above and below serve taller screens.
               cairo_translate(cr, 0, 10);
               h -= 10;
               for (int x = 0; x * 38 < w; ++x)
                 strokeLine(cr, x * 38 + 19, 30, x * 38 + 19, 215, 1.5, {0.84, 0.70, 0.50});
               // Round windows onto the sea.
               for (int i = 0; i < 4; ++i) {
                 const double cx = 80 + i * 137, cy = 95;
                 ellipsePath(cr, cx, cy, 46, 46);
                 fillShape(cr, kDarkWood, 4, false);
                 cairo_save(cr);
                 ellipsePath(cr, cx, cy, 40, 40);
                 cairo_clip(cr);
                 cairo_rectangle(cr, cx - 40, cy - 40, 80, 80);
                 setColor(cr, {0.66, 0.88, 0.98});
                 cairo_fill(cr);
                 cairo_rectangle(cr, cx - 40, cy + 6, 80, 40);
                 setColor(cr, kSea);
                 cairo_fill(cr);
                 for (int k = 0; k < 3; ++k) {
                   cairo_new_path(cr);
                   cairo_arc(cr, cx - 26 + k * 26, cy + 14, 8, M_PI, 2 * M_PI);
                   setColor(cr, white, 0.8);
                   cairo_set_line_width(cr, 2);
                   cairo_stroke(cr);
                 }
                 ellipsePath(cr, cx + 14, cy - 18, 9, 9);
                 setColor(cr, {1.0, 0.92, 0.55});
                 cairo_fill(cr);
                 cairo_restore(cr);
                 strokeLine(cr, cx - 40, cy, cx + 40, cy, 3, kDarkWood);
                 strokeLine(cr, cx, cy - 40, cx, cy + 40, 3, kDarkWood);
               }
               // Noren curtain across the top, with a white fish on every other panel.
               for (int x = 0; x * 57 < w; ++x) {
                 roundedRectPath(cr, x * 57 + 2, -18, 53, 48, 4);
                 fillShape(cr, kNavy, 1.6, false);
                 if (x % 2) continue;
                 const double fx = x * 57 + 28, fy = 13;
                 ellipsePath(cr, fx, fy, 12, 6);
                 setColor(cr, white);
                 cairo_fill(cr);
                 cairo_new_path(cr);
                 cairo_move_to(cr, fx + 10, fy);
                 cairo_line_to(cr, fx + 18, fy - 6);
                 cairo_line_to(cr, fx + 18, fy + 6);
                 cairo_close_path(cr);
                 cairo_fill(cr);
               }
               // Paper lanterns between the windows.
               for (int i = 0; i < 3; ++i) {
                 const double cx = 148 + i * 137;
                 strokeLine(cr, cx, 30, cx, 52, 1.5, outline);
                 ellipsePath(cr, cx, 66, 12, 15);
                 fillShape(cr, red, 1.8);
                 strokeLine(cr, cx - 10, 60, cx + 10, 60, 1, darker(red, 0.3));
                 strokeLine(cr, cx - 10, 72, cx + 10, 72, 1, darker(red, 0.3));
                 roundedRectPath(cr, cx - 6, 49, 12, 4, 1);
                 fillShape(cr, kDarkWood, 1);
               }
               // Wainscot and floor.
               cairo_rectangle(cr, 0, 150, w, 65);
               setColor(cr, kWood);
               cairo_fill(cr);
               for (int x = 0; x * 24 < w; ++x) strokeLine(cr, x * 24, 152, x * 24, 213, 1.4, darker(kWood, 0.15));
               cairo_rectangle(cr, 0, 215, w, h - 215);
               setColor(cr, {0.40, 0.30, 0.24});
               cairo_fill(cr);
             }});

  // Dining tables behind the customers: low wooden tables with cushions, or (upgraded) lacquered
  // tables with a lantern on each.
  for (int set = 1; set <= 2; ++set) {
    addRecipe({"art/seafood_tables" + std::to_string(set) + ".png", 480, 100, "seafood",
               [set](cairo_t* cr, double w, double h) {
                 (void)h;
                 const Rgb top = set == 1 ? kWood : kLacquer;
                 const Rgb cushion = set == 1 ? kSea : Rgb{0.95, 0.75, 0.25};
                 for (int i = 0; i < 4; ++i) {
                   const double cx = 60 + i * (w - 120) / 3;
                   roundedRectPath(cr, cx - 50, 36, 22, 22, 6);
                   fillShape(cr, cushion, 1.8);
                   roundedRectPath(cr, cx + 28, 36, 22, 22, 6);
                   fillShape(cr, cushion, 1.8);
                   roundedRectPath(cr, cx - 30, 28, 60, 10, 4);
                   fillShape(cr, top, 2);
                   roundedRectPath(cr, cx - 24, 38, 6, 22, 2);
                   fillShape(cr, darker(top, 0.3), 1.4);
                   roundedRectPath(cr, cx + 18, 38, 6, 22, 2);
                   fillShape(cr, darker(top, 0.3), 1.4);
                   if (set == 2) {
                     ellipsePath(cr, cx, 18, 6, 8);
                     fillShape(cr, yellow, 1.4);
                   } else {
                     roundedRectPath(cr, cx - 4, 20, 8, 8, 2);
                     fillShape(cr, cream, 1.2);
                   }
                 }
               }});
  }

  // The counter: a wooden ledge towards the guests where payments are left, a blue trim, and the
  // steel worktop of the kitchen below reaching past the bottom of the screen.
  addRecipe({"art/seafood_serving_bar.png", 570, 200, "seafood", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 26, w, h - 26);
               setColor(cr, {0.86, 0.88, 0.90});
               cairo_fill(cr);
               for (int i = 0; i < 10; ++i) strokeLine(cr, 0, 60 + i * 16, w, 60 + i * 16, 1, {0.80, 0.82, 0.85});
               roundedRectPath(cr, -4, 0, w + 8, 22, 6);
               fillShape(cr, kWood, 2.2);
               for (int i = 0; i < 8; ++i) strokeLine(cr, 20 + i * 75, 7, 60 + i * 75, 9, 1.2, darker(kWood, 0.15));
               cairo_rectangle(cr, 0, 22, w, 7);
               setColor(cr, kNavy);
               cairo_fill(cr);
               cairo_rectangle(cr, 0, 29, w, 4);
               setColor(cr, black, 0.12);
               cairo_fill(cr);
             }});

  // Frying pans: 1 and 3 with two ears, centred; 2 and 4 with a handle, their pan 20 and 15 left of
  // the picture's centre (where their salmon lies). The handles are short enough that pan 2's ends at
  // x 519, inside the widest screen the kitchen is laid out for (568 wide, its right edge at 524).
  addRecipe({"art/seafood_fryingpan1.png", 82, 48, "seafood",
             [](cairo_t* cr, double w, double h) { fryingPan(cr, h, w / 2, 32, 17, 0); }});
  addRecipe({"art/seafood_fryingpan2.png", 104, 48, "seafood",
             [](cairo_t* cr, double w, double h) { fryingPan(cr, h, w / 2 - 20, 32, 17, 21); }});
  addRecipe({"art/seafood_fryingpan3.png", 76, 44, "seafood",
             [](cairo_t* cr, double w, double h) { fryingPan(cr, h, w / 2, 30, 15, 0); }});
  addRecipe({"art/seafood_fryingpan4.png", 96, 44, "seafood",
             [](cairo_t* cr, double w, double h) { fryingPan(cr, h, w / 2 - 15, 30, 15, 21); }});
  const struct {
    const char* name;
    Salmon state;
  } kFillets[] = {{"raw", Salmon::Raw}, {"cooked", Salmon::Cooked}, {"burnt", Salmon::Burnt}};
  for (const auto& f : kFillets) {
    const Salmon s = f.state;
    addRecipe({std::string("art/seafood_salmon_") + f.name + ".png", 44, 24, "seafood",
               [s](cairo_t* cr, double w, double h) { salmonFillet(cr, w / 2, h / 2 + 1, w - 4, h - 6, s); }});
  }

  // The salmon bin: an ice tray of fillets on a shelf; below the tray the shelf is open, and the
  // plate stack beneath shows through its legs.
  addRecipe({"art/seafood_salmonbin.png", 100, 80, "seafood", [](cairo_t* cr, double w, double h) {
               for (int side = 0; side < 2; ++side) {
                 const double x = side == 0 ? 4 : w - 10;
                 roundedRectPath(cr, x, 20, 6, h - 22, 2);
                 fillShape(cr, kDarkWood, 1.4);
               }
               roundedRectPath(cr, 2, 2, w - 4, 32, 6);
               fillShape(cr, kSteel, 2.2);
               roundedRectPath(cr, 7, 6, w - 14, 20, 4);
               fillShape(cr, {0.86, 0.95, 1.0}, 1.2, false);
               for (int i = 0; i < 3; ++i) salmonFillet(cr, 22 + i * 28, 15, 26, 13, Salmon::Raw);
               signText(cr, "SALMON", w / 2, 29, 7);
             }});
  addRecipe({"art/seafood_plate_stack.png", 84, 52, "seafood", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 5, w * 0.44, 4);
               for (int i = 0; i < 5; ++i) {
                 const double cy = h - 12 - i * 5;
                 ellipsePath(cr, w / 2, cy + 1.5, w / 2 - 6, 9);
                 fillShape(cr, lighter(kPlateBlue, 0.55), 1.4, false);
                 ellipsePath(cr, w / 2, cy, w / 2 - 7, 8);
                 fillShape(cr, white, 1.2, false);
               }
               signText(cr, "PLATES", w / 2, h - 10, 7);
             }});

  // Rice: a wooden tub of rice with the paddle leaning in it just where the rice paddle rests.
  addRecipe({"art/seafood_ricebin.png", 96, 72, "seafood", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 4, w * 0.46, 4);
               taperedPath(cr, w / 2, 22, h - 6, w - 8, w - 20);
               fillShape(cr, kWood, 2.2);
               for (int i = 0; i < 2; ++i) strokeLine(cr, 7, 36 + i * 18, w - 7, 36 + i * 18, 2.4, kDarkWood);
               ellipsePath(cr, w / 2, 22, w / 2 - 4, 10);
               fillShape(cr, kDarkWood, 2, false);
               riceMound(cr, w / 2, 19, w - 22, 16);
               signText(cr, "RICE", w * 0.80, 46, 8);
               // The paddle rests where the rice paddle's picture lies (20 left of the tub's centre
               // edge, its corner off the tub's foot), so the player presses on it.
               cairo_save(cr);
               cairo_rectangle(cr, 0, 0, w, h);
               cairo_clip(cr);
               cairo_translate(cr, 12, 14);
               ricePaddle(cr, 56, 72);
               cairo_restore(cr);
             }});
  // The rice paddle: a wooden paddle with a lump of rice on its blade, which the finger holds; the
  // drop point, its lower right corner, lies just past the rice.
  addRecipe({"art/seafood_cursor_rice.png", 56, 72, "seafood",
             [](cairo_t* cr, double w, double h) { ricePaddle(cr, w, h); }});

  // Salad: a low bamboo tray of salad, and the portion the player carries. The tray keeps to the
  // upper 27 of its picture, so it ends above pan 3's rim below it and left of the third cash payment.
  addRecipe({"art/seafood_saladtray.png", 70, 36, "seafood", [](cairo_t* cr, double w, double h) {
               (void)h;
               const Rgb bamboo{0.86, 0.74, 0.45};
               const double x = 5, y = 3, tw = w - 10, th = 21;
               shadow(cr, w / 2, y + th + 0.5, tw * 0.48, 2);
               roundedRectPath(cr, x, y, tw, th, 6);
               fillShape(cr, bamboo, 2);
               for (int i = 1; i < 6; ++i)
                 strokeLine(cr, x + i * tw / 6, y + 2, x + i * tw / 6, y + th - 7, 1, darker(bamboo, 0.2));
               // The front edge carries the label.
               roundedRectPath(cr, x + 1, y + th - 7, tw - 2, 6, 3);
               fillShape(cr, darker(bamboo, 0.25), 1.2, false);
               saladPile(cr, w * 0.33, y + 7, 24, 14);
               saladPile(cr, w * 0.67, y + 8, 24, 14);
               signText(cr, "SALAD", w / 2, y + th - 4, 6, 1.6);
             }});
  addRecipe({"art/seafood_salad.png", 44, 30, "seafood",
             [](cairo_t* cr, double w, double h) { saladPile(cr, w / 2, h / 2, w - 6, h - 6); }});

  // Soup: the table with its burner under the pot, the pot idle and working, the tray the bowls
  // stand on, and a bowl (also the soup's order icon).
  addRecipe({"art/seafood_souptable.png", 60, 40, "seafood", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 6, w - 4, h - 8, 5);
               fillShape(cr, darkGrey, 2);
               roundedRectPath(cr, 0, 2, w, 8, 3);
               fillShape(cr, kSteel, 1.6);
               ellipsePath(cr, w / 2, h - 12, 5, 5);
               fillShape(cr, red, 1.4);
             }});
  addRecipe({"art/seafood_souppot_0.png", 56, 70, "seafood",
             [](cairo_t* cr, double w, double h) { soupPot(cr, w, h, false); }});
  addRecipe({"art/seafood_souppot_1.png", 56, 70, "seafood",
             [](cairo_t* cr, double w, double h) { soupPot(cr, w, h, true); }});
  addRecipe({"art/seafood_souptray.png", 64, 30, "seafood", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 4, w - 4, h - 7, 5);
               fillShape(cr, {0.30, 0.20, 0.16}, 2);
               roundedRectPath(cr, 6, 7, w - 12, h - 14, 3);
               fillShape(cr, {0.42, 0.28, 0.22}, 1, false);
             }});
  addRecipe({"art/seafood_soup_on_tray.png", 40, 26, "seafood", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.4, 2.5);
               soupBowl(cr, w / 2, 2, w - 4, h - 4);
             }});

  // Tea: the teapot, whose spout tip is at its left edge, 30 % of its height below its centre, and
  // the cup empty and full (the full cup is also the tea's order icon).
  addRecipe({"art/seafood_teapot.png", 60, 44, "seafood", [](cairo_t* cr, double w, double h) {
               const Rgb glaze{0.92, 0.93, 0.96};
               // Spout, from the body's lower left out to (1, 0.8 h).
               cairo_new_path(cr);
               cairo_move_to(cr, 22, h * 0.52);
               cairo_curve_to(cr, 12, h * 0.55, 6, h * 0.66, 1, h * 0.76);
               cairo_line_to(cr, 3, h * 0.84);
               cairo_curve_to(cr, 10, h * 0.80, 16, h * 0.78, 24, h * 0.78);
               cairo_close_path(cr);
               fillShape(cr, glaze, 1.6);
               // Handle on the right.
               cairo_new_path(cr);
               cairo_arc(cr, w - 12, h * 0.55, 9, -M_PI / 2, M_PI / 2);
               setColor(cr, outline);
               cairo_set_line_width(cr, 5.5);
               cairo_stroke(cr);
               cairo_new_path(cr);
               cairo_arc(cr, w - 12, h * 0.55, 9, -M_PI / 2, M_PI / 2);
               setColor(cr, kPlateBlue);
               cairo_set_line_width(cr, 3);
               cairo_stroke(cr);
               ellipsePath(cr, w * 0.52, h * 0.60, 19, 15);
               fillShape(cr, glaze, 1.8);
               // Blue waves round the body.
               for (int k = 0; k < 3; ++k) {
                 cairo_new_path(cr);
                 cairo_arc(cr, w * 0.52 - 10 + k * 10, h * 0.68, 4.5, M_PI, 2 * M_PI);
                 setColor(cr, kPlateBlue);
                 cairo_set_line_width(cr, 1.6);
                 cairo_stroke(cr);
               }
               ellipsePath(cr, w * 0.52, h * 0.30, 11, 3.5);
               fillShape(cr, glaze, 1.5);
               ellipsePath(cr, w * 0.52, h * 0.22, 3.5, 3);
               fillShape(cr, kPlateBlue, 1.3);
             }});
  addRecipe({"art/seafood_teacup_empty.png", 34, 28, "seafood",
             [](cairo_t* cr, double w, double h) { teacup(cr, w, h, false); }});
  addRecipe({"art/seafood_teacup_full.png", 34, 28, "seafood",
             [](cairo_t* cr, double w, double h) { teacup(cr, w, h, true); }});

  addRecipe({"art/seafood_bin_close.png", 50, 66, "seafood",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe({"art/seafood_bin_open.png", 50, 74, "seafood",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, true); }});

  // The plate as the plate stack puts it down, and the four salmon dishes (also their order
  // icons, sized to sit two to a balloon).
  addRecipe({"art/seafood_plate.png", 54, 32, "seafood",
             [](cairo_t* cr, double w, double h) { salmonDish(cr, w, h, false, false, false); }});
  const struct {
    const char* stem;
    bool rice, salad;
  } kDishes[] = {{"salmon_only", false, false},
                 {"salmon_rice", true, false},
                 {"salmon_salad", false, true},
                 {"salmon_everything", true, true}};
  for (const auto& d : kDishes) {
    const bool r = d.rice, s = d.salad;
    addRecipe({std::string("art/seafood_") + d.stem + ".png", 54, 32, "seafood",
               [r, s](cairo_t* cr, double w, double h) { salmonDish(cr, w, h, true, r, s); }});
  }
}

}  // namespace
}  // namespace artgen
