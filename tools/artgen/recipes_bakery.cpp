// The bakery's own pictures: background, tables, serving bar, the cakes in every state (unbaked in
// their tin, baked in the oven, served on a plate, ruined), cake and cupcake piles, icing pots and
// their piping-bag cursors, the iced-drink dispenser and cup, the coffee order icon and the trash
// bin. The oven and the coffee dispensers are the italian kitchen's pictures.
//
// Sizes fit the kitchen's layout: a cake is 52 x 36 so that it sits in a 68-wide slot and fits the
// order balloon as an icon; the back row's cakes (drawn at 0.95) still show their top above the
// front row; the cupcake and the drinks stay clear of the devices they lie beside.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kSponge{0.93, 0.68, 0.36};
const Rgb kSpongeTop{0.86, 0.55, 0.25};
const Rgb kBatter{0.99, 0.91, 0.64};
const Rgb kTin{0.74, 0.77, 0.82};
const Rgb kVanilla{1.00, 0.98, 0.92};
const Rgb kCherryIcing{0.97, 0.52, 0.64};
const Rgb kCherry{0.80, 0.06, 0.16};
const Rgb kCream{1.00, 0.96, 0.86};
const Rgb kCharred{0.20, 0.16, 0.14};
const Rgb kWallPink{0.99, 0.83, 0.86};
const Rgb kWallStripe{1.00, 0.92, 0.93};
const Rgb kBerry{0.85, 0.30, 0.48};
const Rgb kMint{0.55, 0.85, 0.76};
const Rgb kLatte{0.78, 0.58, 0.40};
const Rgb kCounterTop{0.97, 0.95, 0.93};
const Rgb kBinBerry{0.80, 0.28, 0.45};

enum class Icing { None, Vanilla, Cherry };

// An elliptic arc added to the current path (angles as cairo_arc, y down).
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, bool negative) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (negative)
    cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  else
    cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

// The side of an upright cylinder: from the front of its top ellipse down to its bottom ellipse.
void cylinderSide(cairo_t* cr, double cx, double top, double rx, double ry, double height) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, top + height);
  ellipseArc(cr, cx, top + height, rx, ry, M_PI, 0, true);
  cairo_line_to(cr, cx + rx, top);
  ellipseArc(cr, cx, top, rx, ry, 0, M_PI, false);
  cairo_close_path(cr);
}

void cherryAt(cairo_t* cr, double x, double y, double r) {
  strokeLine(cr, x, y - r, x + r * 0.9, y - r * 2.4, 1.1, darkGreen);
  ellipsePath(cr, x, y, r, r);
  fillShape(cr, kCherry, 1.1);
  ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3);
  setColor(cr, white, 0.8);
  cairo_fill(cr);
}

// Icing over a cake top (ellipse at cx, top): the cap, drips down the front, and its decoration.
void icingCap(cairo_t* cr, double cx, double top, double rx, double ry, Icing icing, bool baked) {
  if (icing == Icing::None) return;
  const Rgb c = icing == Icing::Vanilla ? kVanilla : kCherryIcing;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, top);
  ellipseArc(cr, cx, top, rx, ry, M_PI, 2 * M_PI, false);
  // Drips hang over the front edge of a baked cake; an unbaked one only has its swirl.
  const int drips = baked ? 5 : 0;
  if (drips == 0) {
    ellipseArc(cr, cx, top, rx, ry, 0, M_PI, false);
  } else {
    for (int i = 0; i < drips; ++i) {
      const double a0 = M_PI * i / drips, a1 = M_PI * (i + 1) / drips, am = 0.5 * (a0 + a1);
      const double x1 = cx + rx * std::cos(a1), y1 = top + ry * std::sin(a1);
      const double xm = cx + rx * std::cos(am), ym = top + ry * std::sin(am) + ((i % 2) ? 4 : 6);
      cairo_curve_to(cr, xm + 3, ym, xm - 3, ym, x1, y1);
    }
  }
  cairo_close_path(cr);
  fillShape(cr, c, 1.4);
  if (icing == Icing::Vanilla) {
    // A piped swirl in the middle.
    for (int i = 0; i < 3; ++i) {
      ellipsePath(cr, cx, top - 1 - i * 2.2, rx * (0.42 - i * 0.11), ry * (0.55 - i * 0.12));
      fillShape(cr, lighter(c, 0.3), 1.1, false);
    }
  } else {
    cherryAt(cr, cx - rx * 0.45, top - 1, 3.0);
    cherryAt(cr, cx + rx * 0.1, top - 3, 3.2);
    cherryAt(cr, cx + rx * 0.55, top, 2.8);
  }
}

// An unbaked cake: pale batter in a round steel tin, with the icing that will be baked on.
void rawCake(cairo_t* cr, double w, double h, Icing icing) {
  const double cx = w / 2, rx = w / 2 - 3, ry = 6, height = h - 2 * ry - 6, top = ry + 4;
  shadow(cr, cx, h - 4, rx, 3, 0.18);
  cylinderSide(cr, cx, top, rx, ry, height);
  fillShape(cr, kTin, 1.8);
  for (int i = 1; i < 6; ++i)
    strokeLine(cr, cx - rx + i * rx / 3, top + ry + 1, cx - rx + i * rx / 3, top + height + ry * 0.6, 1,
               darker(kTin, 0.18));
  ellipsePath(cr, cx, top, rx, ry);
  fillShape(cr, darker(kTin, 0.1), 1.6, false);
  ellipsePath(cr, cx, top + 1, rx - 3, ry - 1.5);
  fillShape(cr, kBatter, 1.0, false);
  // A few bubbles tell the batter is still raw.
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx - rx * 0.5 + i * rx * 0.45, top + ((i % 2) ? 1.5 : 0), 1.2, 0.9);
    setColor(cr, darker(kBatter, 0.15));
    cairo_fill(cr);
  }
  if (icing != Icing::None) icingCap(cr, cx, top + 1, rx - 5, ry - 2, icing, false);
}

// A baked cake: a golden sponge with a cream layer, on a plate when served, on a dark baking
// sheet in the oven (the tins are only for batter, so a glance tells baked from unbaked).
void bakedCake(cairo_t* cr, double w, double h, Icing icing, bool onPlate) {
  const double cx = w / 2, rx = w / 2 - 8, ry = 6, top = ry + 5, height = h - top - ry - 9;
  shadow(cr, cx, h - 3, w / 2 - 2, 3, 0.18);
  if (onPlate) {
    ellipsePath(cr, cx, h - 7, w / 2 - 2, 5.5);
    fillShape(cr, white, 1.6);
    ellipsePath(cr, cx, h - 7.5, w / 2 - 8, 3.2);
    fillShape(cr, darker(white, 0.06), 0.8, false);
  } else {
    roundedRectPath(cr, 2, h - 12, w - 4, 9, 4);
    fillShape(cr, darkGrey, 1.6);
  }
  cylinderSide(cr, cx, top, rx, ry, height);
  fillShape(cr, kSponge, 1.8);
  // The cream filling between two sponge layers.
  cairo_save(cr);
  cylinderSide(cr, cx, top, rx, ry, height);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, top + height * 0.45);
  ellipseArc(cr, cx, top + height * 0.45, rx, ry, M_PI, 0, true);
  cairo_line_to(cr, cx + rx, top + height * 0.45 + 3);
  ellipseArc(cr, cx, top + height * 0.45 + 3, rx, ry, 0, M_PI, false);
  cairo_close_path(cr);
  setColor(cr, kCream);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipsePath(cr, cx, top, rx, ry);
  fillShape(cr, kSpongeTop, 1.6, false);
  icingCap(cr, cx, top, rx - 1, ry, icing, true);
}

// Left in the oven too long: a black, cracked cake in its tin with smoke rising.
void ruinedCake(cairo_t* cr, double w, double h) {
  const double cx = w / 2, rx = w / 2 - 3, ry = 6, height = h - 2 * ry - 6, top = ry + 4;
  shadow(cr, cx, h - 4, rx, 3, 0.18);
  cylinderSide(cr, cx, top, rx, ry, height);
  fillShape(cr, darker(kTin, 0.3), 1.8);
  ellipsePath(cr, cx, top, rx, ry);
  fillShape(cr, darker(kTin, 0.4), 1.6, false);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx + 3, top + 1);
  cairo_curve_to(cr, cx - rx + 6, top - 7, cx + rx - 6, top - 7, cx + rx - 3, top + 1);
  ellipseArc(cr, cx, top + 1, rx - 3, ry - 1.5, 0, M_PI, false);
  cairo_close_path(cr);
  fillShape(cr, kCharred, 1.4, false);
  strokeLine(cr, cx - 9, top - 2, cx - 3, top + 1, 1.2, {0.55, 0.25, 0.10});
  strokeLine(cr, cx + 2, top - 3, cx + 9, top, 1.2, {0.55, 0.25, 0.10});
  for (int i = 0; i < 3; ++i) {
    const double x = cx - 10 + i * 10;
    cairo_new_path(cr);
    cairo_move_to(cr, x, top - 5);
    cairo_curve_to(cr, x - 4, top - 8, x + 4, top - 10, x, top - 13);
    setColor(cr, grey, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// A cupcake: a striped paper case, a swirl of pink frosting and a cherry.
void cupcake(cairo_t* cr, double cx, double bottom, double s) {
  const double cw = 20 * s, ch = 12 * s, top = bottom - ch;
  taperedPath(cr, cx, top, bottom, cw, cw * 0.72);
  fillShape(cr, kMint, 1.5 * s);
  for (int i = 1; i < 5; ++i) {
    const double t = i / 5.0;
    strokeLine(cr, cx - cw / 2 + cw * t, top + 1, cx - cw * 0.36 + cw * 0.72 * t, bottom - 1, 1.0 * s,
               darker(kMint, 0.2));
  }
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx, top - 2 * s - i * 4 * s, (12 - i * 3.2) * s, (4.2 - i * 0.6) * s);
    fillShape(cr, kCherryIcing, 1.3 * s);
  }
  cherryAt(cr, cx + 1 * s, top - 14 * s, 2.8 * s);
}

// An iced latte: a clear cup with ice, a dome lid and a straw.
void icedDrink(cairo_t* cr, double w, double h) {
  const double cx = w / 2, top = 11, bw = w * 0.62;
  auto cupPath = [&] { taperedPath(cr, cx, top, h - 2, w - 4, bw); };
  cupPath();
  setColor(cr, lightBlue, 0.35);
  cairo_fill(cr);
  cairo_save(cr);
  cupPath();
  cairo_clip(cr);
  cairo_rectangle(cr, 0, top + 4, w, h);
  setColor(cr, kLatte);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 12, w, 12);
  setColor(cr, darker(kLatte, 0.25));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    roundedRectPath(cr, cx - 8 + i * 5, top + 5 + (i % 2) * 5, 6, 6, 1.5);
    setColor(cr, white, 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cupPath();
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Dome lid and straw.
  strokeLine(cr, cx + 2, top - 4, cx + 6, 1, 3.0, outline);
  strokeLine(cr, cx + 2, top - 4, cx + 6, 1, 1.6, kBerry);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2 + 1, top + 1);
  cairo_curve_to(cr, cx - w / 2 + 3, top - 7, cx + w / 2 - 3, top - 7, cx + w / 2 - 1, top + 1);
  cairo_close_path(cr);
  setColor(cr, white, 0.75);
  cairo_fill_preserve(cr);
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// A bakery tray of wood with a label plate on its front.
void woodTray(cairo_t* cr, double x, double y, double w, double h, const std::string& text) {
  roundedRectPath(cr, x, y, w, h, 6);
  fillShape(cr, {0.80, 0.55, 0.33}, 2.0);
  roundedRectPath(cr, x + 4, y + 4, w - 8, h * 0.4, 4);
  fillShape(cr, {0.66, 0.42, 0.24}, 1.2, false);
  if (!text.empty()) {
    roundedRectPath(cr, x + w / 2 - 22, y + h - 15, 44, 12, 4);
    fillShape(cr, kBerry, 1.2, false);
    signText(cr, text, x + w / 2, y + h - 9, 8);
  }
}

// An icing pot: a bowl of cream; cherry icing carries cherries on top.
void icingPot(cairo_t* cr, double w, double h, bool cherry) {
  const double cx = w / 2;
  const Rgb c = cherry ? kCherryIcing : kVanilla;
  shadow(cr, cx, h - 3, w / 2 - 3, 2.5, 0.2);
  bowlPath(cr, 2, w - 2, h * 0.42, h - 2, 1);
  fillShape(cr, cherry ? Rgb{0.55, 0.75, 0.95} : kBerry, 1.8);
  ellipsePath(cr, cx, h * 0.42, w / 2 - 2, 5);
  fillShape(cr, c, 1.5);
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx, h * 0.40 - 2 - i * 3, 9 - i * 2.6, 3.5 - i * 0.6);
    fillShape(cr, lighter(c, 0.2), 1.1, false);
  }
  if (cherry) {
    cherryAt(cr, cx - 6, h * 0.36, 2.6);
    cherryAt(cr, cx + 6, h * 0.38, 2.6);
  }
}

// A piping bag full of icing lying on its side, its nozzle pointing down to the left where the icing
// lands. Kept low (24 high) so the two cursors over their pots do not overlap.
void pipingBag(cairo_t* cr, double w, double h, bool cherry) {
  const Rgb c = cherry ? kCherryIcing : kVanilla;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, M_PI - 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -14, -6);
  cairo_line_to(cr, 9, -1.8);
  cairo_line_to(cr, 9, 1.8);
  cairo_line_to(cr, -14, 6);
  cairo_curve_to(cr, -18, 4, -18, -4, -14, -6);
  cairo_close_path(cr);
  fillShape(cr, c, 1.6);
  strokeLine(cr, -13, -5, -13, 5, 2.0, cherry ? kCherry : kBerry);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, -2.6);
  cairo_line_to(cr, 14, -1.2);
  cairo_line_to(cr, 14, 1.2);
  cairo_line_to(cr, 8, 2.6);
  cairo_close_path(cr);
  fillShape(cr, grey, 1.2, false);
  cairo_restore(cr);
}

// The iced-drink dispenser: a clear tank of iced latte over a spout and drip tray; running, the
// tank glows and a stream falls.
void icedDispenser(cairo_t* cr, double w, double h, bool running) {
  shadow(cr, w / 2, h - 3, w * 0.45, 3);
  roundedRectPath(cr, 4, h - 40, w - 8, 36, 6);
  fillShape(cr, kBerry, 2.0);
  roundedRectPath(cr, 10, h - 14, w - 20, 8, 3);
  fillShape(cr, grey, 1.4);
  // The tank.
  roundedRectPath(cr, 8, 4, w - 16, h - 46, 8);
  setColor(cr, lightBlue, 0.45);
  cairo_fill_preserve(cr);
  setColor(cr, outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  roundedRectPath(cr, 8, 4, w - 16, h - 46, 8);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 16, w, h);
  setColor(cr, running ? lighter(kLatte, 0.15) : kLatte);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    roundedRectPath(cr, 14 + (i % 3) * 14, 20 + (i / 3) * 12 + (i % 2) * 3, 9, 9, 2);
    setColor(cr, white, 0.65);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Spout.
  roundedRectPath(cr, w / 2 - 5, h - 44, 10, 10, 2);
  fillShape(cr, darkGrey, 1.4);
  if (running) {
    cairo_rectangle(cr, w / 2 - 1.5, h - 34, 3, 18);
    setColor(cr, kLatte);
    cairo_fill(cr);
    ellipsePath(cr, w - 14, 14, 4, 4);
    fillShape(cr, green, 1.2, false);
  } else {
    ellipsePath(cr, w - 14, 14, 4, 4);
    fillShape(cr, red, 1.2, false);
  }
  signText(cr, running ? "POURING" : "ICED", w / 2, h - 25, running ? 7 : 9);
}

// The bakery's bin: the ribbed bin every kitchen has, in raspberry, on the foot pedal of a baker's bin.
void trashBin(cairo_t* cr, double w, double h, bool open) {
  ribbedTrashBin(cr, w, h, open, kBinBerry, lighter(kBinBerry, 0.25));
  roundedRectPath(cr, w / 2 - 9, h - 8, 18, 6, 2);
  fillShape(cr, grey, 1.4);
}

// A paper doily, where a cake goes on the counter: a scalloped ring of lace round a plain middle.
void doily(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  const int n = 36;
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * M_PI * i / n, r = (i % 2) ? 0.93 : 1.0;
    const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillShape(cr, white, 1.2, false);
  for (int i = 0; i < 18; ++i) {
    const double a = 2 * M_PI * i / 18;
    ellipsePath(cr, cx + std::cos(a) * rx * 0.82, cy + std::sin(a) * ry * 0.80, 1.6, 0.8);
    setColor(cr, lighter(kWallPink, 0.1));
    cairo_fill(cr);
  }
  ellipsePath(cr, cx, cy, rx * 0.66, ry * 0.62);
  setColor(cr, lighter(kWallPink, 0.1));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A café table with two chairs seen over the counter; the upgraded set has a cloth and flowers.
void cafeTable(cairo_t* cr, double cx, bool fancy) {
  const Rgb chair = fancy ? kMint : Rgb{0.80, 0.55, 0.33};
  for (int side = -1; side <= 1; side += 2) {
    const double x = cx + side * 34;
    roundedRectPath(cr, x - 11, 8, 22, 30, 10);
    fillShape(cr, chair, 1.8);
    roundedRectPath(cr, x - 7, 13, 14, 18, 6);
    fillShape(cr, lighter(chair, 0.3), 1.2, false);
  }
  strokeLine(cr, cx, 34, cx, 70, 4, outline);
  if (fancy) {
    taperedPath(cr, cx, 28, 44, 56, 64);
    fillShape(cr, white, 1.6);
    for (int i = -2; i <= 2; ++i) {
      ellipsePath(cr, cx + i * 12, 42, 3, 2);
      setColor(cr, kWallPink);
      cairo_fill(cr);
    }
    roundedRectPath(cr, cx - 4, 14, 8, 14, 3);
    fillShape(cr, lightBlue, 1.2);
    for (int i = -1; i <= 1; ++i) {
      ellipsePath(cr, cx + i * 5, 11 - (i == 0 ? 3 : 0), 3.5, 3.5);
      fillShape(cr, i == 0 ? yellow : kCherryIcing, 1.1);
    }
  } else {
    ellipsePath(cr, cx, 30, 28, 6);
    fillShape(cr, {0.70, 0.46, 0.28}, 1.8);
    // A coffee cup left on the table.
    roundedRectPath(cr, cx + 6, 20, 8, 8, 2);
    fillShape(cr, white, 1.1);
  }
}

ARTGEN_RECIPES {
  // Background: a striped pink wall under a scalloped awning, a window each side and shelves of
  // cakes; a little larger than the content area so screens of other proportions see no edge.
  addRecipe({"art/Resto_4_BG.png", 570, 380, "bakery", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 0, w, h);
               setColor(cr, kWallPink);
               cairo_fill(cr);
               for (int x = 0; x * 38 < w; ++x) {
                 cairo_rectangle(cr, x * 38 + 8, 0, 19, h);
                 setColor(cr, kWallStripe);
                 cairo_fill(cr);
               }
               // Wainscot behind the tables.
               cairo_rectangle(cr, 0, 150, w, 40);
               setColor(cr, lighter(kMint, 0.35));
               cairo_fill(cr);
               strokeLine(cr, 0, 150, w, 150, 3, darker(kMint, 0.15));
               // Two windows with a sky behind.
               for (int i = 0; i < 2; ++i) {
                 const double x = i == 0 ? 40 : w - 150;
                 roundedRectPath(cr, x, 46, 110, 84, 10);
                 fillShape(cr, {0.66, 0.88, 0.99}, 3, false);
                 ellipsePath(cr, x + 34, 74, 18, 7);
                 setColor(cr, white, 0.9);
                 cairo_fill(cr);
                 strokeLine(cr, x + 55, 48, x + 55, 128, 3, outline);
                 strokeLine(cr, x + 2, 88, x + 108, 88, 3, outline);
               }
               // Shelves of cakes between the windows, faded into the wall so that they never read
               // as cakes to serve or compete with the order balloons in front of them.
               cairo_push_group(cr);
               for (int s = 0; s < 2; ++s) {
                 const double y = 82 + s * 42;
                 roundedRectPath(cr, 190, y, 190, 7, 3);
                 fillShape(cr, {0.80, 0.55, 0.33}, 2);
                 for (int i = 0; i < 5; ++i) {
                   const double cx = 210 + i * 37;
                   const bool pinkTop = (i + s) % 2 == 0;
                   cylinderSide(cr, cx, y - 14, 13, 4, 10);
                   fillShape(cr, kSponge, 1.4);
                   ellipsePath(cr, cx, y - 14, 13, 4);
                   fillShape(cr, pinkTop ? kCherryIcing : kVanilla, 1.3);
                   if (pinkTop) cherryAt(cr, cx, y - 17, 2.4);
                 }
               }
               cairo_pop_group_to_source(cr);
               cairo_paint_with_alpha(cr, 0.4);
               // Scalloped awning across the top.
               cairo_rectangle(cr, 0, 0, w, 30);
               setColor(cr, kBerry);
               cairo_fill(cr);
               for (int x = 0; x * 30 < w; ++x) {
                 cairo_new_path(cr);
                 cairo_arc(cr, x * 30 + 15, 30, 15, 0, M_PI);
                 cairo_close_path(cr);
                 setColor(cr, (x % 2) ? white : kBerry);
                 cairo_fill(cr);
               }
               for (int x = 0; x * 30 < w; ++x) {
                 cairo_rectangle(cr, x * 30, 0, 15, 30);
                 setColor(cr, white, 0.85);
                 cairo_fill(cr);
               }
               cairo_rectangle(cr, 0, 190, w, h - 190);
               setColor(cr, {0.62, 0.42, 0.32});
               cairo_fill(cr);
             }});

  // Café tables behind the customers, mostly hidden by the counter; the second set is the upgraded
  // one.
  for (int set = 1; set <= 2; ++set) {
    addRecipe({"art/bakery_tables" + std::to_string(set) + ".png", 480, 100, "bakery",
               [set](cairo_t* cr, double w, double h) {
                 (void)h;
                 for (int i = 0; i < 4; ++i) cafeTable(cr, 60 + i * (w - 120) / 3, set == 2);
               }});
  }

  // The counter: a pink ledge where the money is left, the cream work top with a paper doily under each of the four
  // cake places (the slots, 145 below the bar's top edge at 320 - 175), and the shop front of pink panels below it.
  addRecipe({"art/bakery_serving_bar.png", 480, 175, "bakery", [](cairo_t* cr, double w, double h) {
               const double frontTop = 118;
               cairo_rectangle(cr, 0, 20, w, frontTop - 20);
               setColor(cr, kCounterTop);
               cairo_fill(cr);
               cairo_rectangle(cr, 0, 27, w, 10);
               fillLinearFade(cr, 0, 27, 0, 37, {0.55, 0.20, 0.30}, 0.18);
               // The shop front: pink panels under a white scalloped edge.
               cairo_rectangle(cr, 0, frontTop, w, h - frontTop);
               setColor(cr, kWallPink);
               cairo_fill(cr);
               for (int i = 0; i * 80 < w; ++i) {
                 roundedRectPath(cr, i * 80 + 8, frontTop + 14, 64, h - frontTop - 10, 6);
                 setColor(cr, lighter(kWallPink, 0.35));
                 cairo_fill_preserve(cr);
                 setColor(cr, darker(kWallPink, 0.12));
                 cairo_set_line_width(cr, 1.5);
                 cairo_stroke(cr);
               }
               cairo_rectangle(cr, 0, frontTop, w, 5);
               setColor(cr, white);
               cairo_fill(cr);
               for (int x = 0; x * 16 < w; ++x) {
                 cairo_new_path(cr);
                 cairo_arc(cr, x * 16 + 8, frontTop + 5, 8, 0, M_PI);
                 cairo_close_path(cr);
                 setColor(cr, white);
                 cairo_fill(cr);
               }
               strokeLine(cr, 0, frontTop, w, frontTop, 1.5, darker(kWallPink, 0.15));
               roundedRectPath(cr, -4, 0, w + 8, 20, 6);
               fillShape(cr, kBerry, 2.2);
               cairo_rectangle(cr, 0, 20, w, 7);
               setColor(cr, darker(kBerry, 0.3));
               cairo_fill(cr);
               // Doilies under the four slots (slot centres minus the bar's top, 145).
               const double mats[4][3] = {{206, 79, 1}, {282, 79, 1}, {208, 57, 0.95}, {278, 57, 0.95}};
               for (const auto& m : mats) doily(cr, m[0], m[1], 31 * m[2], 9 * m[2]);
             }});

  const struct {
    const char* key;
    Icing icing;
  } kCakes[] = {{"reg", Icing::None}, {"vanilla", Icing::Vanilla}, {"cherry", Icing::Cherry}};
  for (const auto& c : kCakes) {
    const Icing icing = c.icing;
    const std::string key = c.key;
    addRecipe({"art/bakery_cake_uncooked_" + key + ".png", 52, 36, "bakery",
               [icing](cairo_t* cr, double w, double h) { rawCake(cr, w, h, icing); }});
    // Served cakes are also the order icons of dishes 1 to 3.
    addRecipe({"art/bakery_cake_" + key + ".png", 52, 36, "bakery",
               [icing](cairo_t* cr, double w, double h) { bakedCake(cr, w, h, icing, true); }});
    addRecipe({"art/bakery_cake_baked_" + key + ".png", 52, 36, "bakery",
               [icing](cairo_t* cr, double w, double h) { bakedCake(cr, w, h, icing, false); }});
  }
  addRecipe(
      {"art/bakery_cake_ruined.png", 52, 36, "bakery", [](cairo_t* cr, double w, double h) { ruinedCake(cr, w, h); }});

  // The cake pile: tins of batter ready to go on a slot.
  addRecipe({"art/bakery_cake_pile.png", 84, 46, "bakery", [](cairo_t* cr, double w, double h) {
               woodTray(cr, 2, 14, w - 4, h - 16, "CAKE");
               for (int i = 0; i < 3; ++i) {
                 const double cx = 18 + i * 24;
                 cylinderSide(cr, cx, 12 + (i % 2) * 2, 11, 4, 9);
                 fillShape(cr, kTin, 1.4);
                 ellipsePath(cr, cx, 12 + (i % 2) * 2, 11, 4);
                 fillShape(cr, kBatter, 1.3, false);
               }
             }});

  addRecipe({"art/bakery_cupcake_pile.png", 66, 44, "bakery", [](cairo_t* cr, double w, double h) {
               woodTray(cr, 2, 18, w - 4, h - 20, "");
               for (int i = 0; i < 3; ++i) cupcake(cr, 14 + i * 19, 32 + (i % 2) * 2, 0.72);
               signText(cr, "CUPCAKE", w / 2, h - 7, 7);
             }});
  // The cupcake is also the order icon of dish 4.
  addRecipe({"art/bakery_cupcake.png", 28, 32, "bakery",
             [](cairo_t* cr, double w, double h) { cupcake(cr, w / 2, h - 2, 1.0); }});

  addRecipe({"art/bakery_icing_vanilla.png", 36, 30, "bakery",
             [](cairo_t* cr, double w, double h) { icingPot(cr, w, h, false); }});
  addRecipe({"art/bakery_icing_cherry.png", 36, 30, "bakery",
             [](cairo_t* cr, double w, double h) { icingPot(cr, w, h, true); }});
  addRecipe({"art/bakery_cursor_vanilla.png", 32, 24, "bakery",
             [](cairo_t* cr, double w, double h) { pipingBag(cr, w, h, false); }});
  addRecipe({"art/bakery_cursor_cherry.png", 32, 24, "bakery",
             [](cairo_t* cr, double w, double h) { pipingBag(cr, w, h, true); }});

  addRecipe({"art/bakery_dispenser_iceddrink_0.png", 68, 92, "bakery",
             [](cairo_t* cr, double w, double h) { icedDispenser(cr, w, h, false); }});
  addRecipe({"art/bakery_dispenser_iceddrink_1.png", 68, 92, "bakery",
             [](cairo_t* cr, double w, double h) { icedDispenser(cr, w, h, true); }});
  // The cup is also the order icon of dish 5.
  addRecipe({"art/bakery_drink_iceddrink.png", 24, 38, "bakery",
             [](cairo_t* cr, double w, double h) { icedDrink(cr, w, h); }});
  // Order icon of dish 6: a cup of coffee on its saucer (the kitchen's cups are the italian ones).
  addRecipe({"art/bakery_drink_coffee.png", 34, 30, "bakery", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h - 5, w / 2 - 2, 3.5);
               fillShape(cr, white, 1.5);
               cairo_new_path(cr);
               cairo_move_to(cr, 6, 12);
               cairo_line_to(cr, w - 10, 12);
               cairo_curve_to(cr, w - 10, h - 6, 6, h - 6, 6, 12);
               cairo_close_path(cr);
               fillShape(cr, white, 1.6);
               cairo_new_path(cr);
               cairo_arc(cr, w - 9, 18, 4, -M_PI / 2, M_PI / 2);
               setColor(cr, outline);
               cairo_set_line_width(cr, 3.2);
               cairo_stroke(cr);
               ellipsePath(cr, (w - 4) / 2, 12, (w - 16) / 2, 2.5);
               fillShape(cr, darkBrown, 1.2, false);
               for (int i = 0; i < 2; ++i) {
                 cairo_new_path(cr);
                 const double x = 12 + i * 7;
                 cairo_move_to(cr, x, 9);
                 cairo_curve_to(cr, x - 3, 6, x + 3, 4, x, 1);
                 setColor(cr, grey, 0.9);
                 cairo_set_line_width(cr, 1.6);
                 cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                 cairo_stroke(cr);
               }
             }});

  addRecipe({"art/bakery_bin_close.png", 50, 66, "bakery",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe(
      {"art/bakery_bin_open.png", 50, 74, "bakery", [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, true); }});
}

}  // namespace
}  // namespace artgen
