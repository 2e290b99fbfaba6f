// The italian restaurant's kitchen: background, tables, counter, the two-half base bin, every raw
// and baked pizza (the baked ones are also the order icons), spaghetti plates, toppings with their
// cursors, the spaghetti sauce pot, the oven in its five layers, the coffee dispensers and cup, and
// the trash bin.
//
// Sizes follow the kitchen's layout: the oven's body keeps below the third cash payment, the
// dispensers fit three side by side 42 apart, the sauce and veggies cursors overlap a little (the
// one dragged last takes the touch), and every pizza fits the oven's mouth. The oven and coffee
// pictures are shared with the bakery, so their names and sizes stay as they are.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kDough{0.97, 0.89, 0.70};
const Rgb kCrust{0.88, 0.60, 0.27};
const Rgb kSauce{0.86, 0.18, 0.14};
const Rgb kBakedSauce{0.74, 0.16, 0.10};
const Rgb kCheeseRaw{1.00, 0.93, 0.55};
const Rgb kCheeseMelt{1.00, 0.78, 0.25};
const Rgb kHam{0.96, 0.56, 0.60};
const Rgb kPepper{0.22, 0.66, 0.22};
const Rgb kOlive{0.18, 0.16, 0.16};
const Rgb kPasta{1.00, 0.86, 0.42};
const Rgb kMeatSauce{0.66, 0.20, 0.10};
const Rgb kSteel{0.78, 0.80, 0.84};
const Rgb kTerracotta{0.80, 0.42, 0.26};
const Rgb kItalyGreen{0.10, 0.58, 0.30};
const Rgb kWood{0.70, 0.45, 0.25};
const Rgb kCoffee{0.42, 0.24, 0.12};
const Rgb kOvenRed{0.72, 0.16, 0.14};

// Fixed scatter points inside a unit disc, so every pizza lays its toppings the same way.
struct Spot {
  double x, y, a;
};
const Spot kHamSpots[] = {{-0.52, -0.18, 0.3}, {0.05, -0.45, -0.4}, {0.50, -0.08, 0.8},
                          {-0.20, 0.38, -0.2}, {0.34, 0.42, 0.5},   {-0.02, 0.02, 1.1}};
const Spot kPepperSpots[] = {
    {-0.30, -0.40, 0.0}, {0.38, -0.36, 1.2}, {-0.58, 0.18, 2.0}, {0.60, 0.20, 0.6}, {0.10, 0.50, 2.6}};
const Spot kOliveSpots[] = {{-0.08, -0.22, 0}, {0.20, 0.16, 0}, {-0.38, 0.44, 0}, {0.70, -0.10, 0}};

// A pizza seen at a slant (an ellipse). Raw pizzas have a pale crust and shredded cheese; baked
// ones a golden crust, melted cheese and a few browned spots, so raw and baked tell apart at once.
void pizza(cairo_t *cr, double w, double h, bool sauce, bool ham, bool veggies, bool cheese, bool baked) {
  const double cx = w / 2, cy = h / 2, rx = w / 2 - 2, ry = h / 2 - 2;
  ellipsePath(cr, cx, cy + 1.2, rx, ry);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_fill(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  fillShape(cr, baked ? kCrust : kDough, 1.6);
  const double ix = rx * 0.80, iy = ry * 0.74;
  if (baked) {
    // Browned bubbles on the rim.
    for (int i = 0; i < 7; ++i) {
      const double a = i * 0.9 + 0.3;
      ellipsePath(cr, cx + std::cos(a) * rx * 0.9, cy + std::sin(a) * ry * 0.88, 1.6, 1.0);
      setColor(cr, darker(kCrust, 0.35));
      cairo_fill(cr);
    }
  }
  if (sauce) {
    ellipsePath(cr, cx, cy, ix, iy);
    fillShape(cr, baked ? kBakedSauce : kSauce, 0.8, false);
  }
  if (cheese && baked) {
    // Melted cheese runs almost to the rim, in soft blobs.
    cairo_new_path(cr);
    for (int i = 0; i <= 16; ++i) {
      const double a = i * 2 * M_PI / 16;
      const double r = (i % 2) ? 0.95 : 0.82;
      const double px = cx + std::cos(a) * ix * r, py = cy + std::sin(a) * iy * r;
      if (i == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    setColor(cr, kCheeseMelt);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      ellipsePath(cr, cx + (i - 2) * ix * 0.32, cy + ((i % 2) ? 0.3 : -0.35) * iy, 2.0, 1.2);
      setColor(cr, darker(kCheeseMelt, 0.25));
      cairo_fill(cr);
    }
  }
  if (ham)
    for (const Spot &s : kHamSpots) {
      cairo_save(cr);
      cairo_translate(cr, cx + s.x * ix, cy + s.y * iy);
      cairo_rotate(cr, s.a);
      roundedRectPath(cr, -3.6, -2.6, 7.2, 5.2, 1.6);
      fillShape(cr, baked ? darker(kHam, 0.12) : kHam, 0.9, false);
      cairo_restore(cr);
    }
  if (veggies) {
    for (const Spot &s : kPepperSpots) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + s.x * ix, cy + s.y * iy, 3.0, s.a, s.a + 4.2);
      setColor(cr, outline);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
      cairo_arc(cr, cx + s.x * ix, cy + s.y * iy, 3.0, s.a, s.a + 4.2);
      setColor(cr, baked ? darker(kPepper, 0.1) : kPepper);
      cairo_set_line_width(cr, 1.7);
      cairo_stroke(cr);
    }
    for (const Spot &s : kOliveSpots) {
      ellipsePath(cr, cx + s.x * ix, cy + s.y * iy, 2.2, 1.8);
      setColor(cr, kOlive);
      cairo_fill(cr);
      ellipsePath(cr, cx + s.x * ix, cy + s.y * iy, 0.9, 0.7);
      setColor(cr, baked ? kBakedSauce : kSauce);
      cairo_fill(cr);
    }
  }
  if (cheese && !baked) {
    // Shredded cheese strewn over the top.
    for (int i = 0; i < 22; ++i) {
      const double a = i * 2.4;
      const double r = 0.15 + 0.8 * ((i * 37) % 11) / 10.0;
      const double px = cx + std::cos(a) * ix * r * 0.9, py = cy + std::sin(a) * iy * r * 0.9;
      const double d = (i % 3) - 1;
      strokeLine(cr, px - 1.8, py - d * 0.8, px + 1.8, py + d * 0.8, 1.5, kCheeseRaw);
    }
  }
  if (baked) {
    // A gloss on the baked top.
    ellipsePath(cr, cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.16);
    setColor(cr, white, 0.28);
    cairo_fill(cr);
  }
}

// A white plate of spaghetti, plain or with meat sauce and a basil leaf.
void spaghettiDish(cairo_t *cr, double w, double h, bool sauced) {
  const double cx = w / 2, cy = h / 2 + 2;
  ellipsePath(cr, cx, cy + 1.5, w / 2 - 2, h / 2 - 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_fill(cr);
  ellipsePath(cr, cx, cy, w / 2 - 2, h / 2 - 4);
  fillShape(cr, white, 1.6);
  ellipsePath(cr, cx, cy, w / 2 - 9, h / 2 - 8);
  setColor(cr, {0.88, 0.90, 0.94});
  cairo_fill(cr);
  // The pasta nest: a mound of looping strands.
  ellipsePath(cr, cx, cy - 3, w * 0.30, h * 0.30);
  fillShape(cr, kPasta, 1.4);
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i < 9; ++i) {
    const double ox = (i % 3 - 1) * w * 0.11, oy = (i / 3 - 1) * h * 0.10 - 3;
    cairo_new_path(cr);
    cairo_arc(cr, cx + ox, cy + oy, 3.2 + (i % 2), i * 0.7, i * 0.7 + 4.0);
    setColor(cr, darker(kPasta, 0.22));
    cairo_stroke(cr);
  }
  if (sauced) {
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
      const double a = i * 2 * M_PI / 12;
      const double r = (i % 2) ? 1.0 : 0.78;
      const double px = cx + std::cos(a) * w * 0.19 * r, py = cy - 5 + std::sin(a) * h * 0.19 * r;
      if (i == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    fillShape(cr, kMeatSauce, 1.2, false);
    for (int i = 0; i < 4; ++i) {
      ellipsePath(cr, cx - 5 + i * 3.4, cy - 5 + ((i % 2) ? 1.5 : -1.5), 1.5, 1.2);
      setColor(cr, darker(kMeatSauce, 0.3));
      cairo_fill(cr);
    }
    ellipsePath(cr, cx + 3, cy - 9, 3.2, 1.8);
    fillShape(cr, kItalyGreen, 0.9, false);
  }
}

void doughBalls(cairo_t *cr, double x0, double x1, double y) {
  for (int row = 0; row < 2; ++row)
    for (double x = x0 + row * 7; x + 14 <= x1 + 0.1; x += 15) {
      ellipsePath(cr, x + 7, y + row * 6 - 2, 8, 6);
      fillShape(cr, kDough, 1.3);
    }
}

void pastaBundles(cairo_t *cr, double x0, double x1, double y) {
  for (double x = x0; x + 10 <= x1; x += 12) {
    for (int i = 0; i < 5; ++i) strokeLine(cr, x + 1 + i * 2, y - 8, x + 3 + i * 1.2, y + 9, 1.4, kPasta);
    roundedRectPath(cr, x, y - 1, 12, 3.5, 1.5);
    fillShape(cr, kItalyGreen, 0.8, false);
  }
}

void trashBin(cairo_t *cr, double w, double h, bool open) {
  ribbedTrashBin(cr, w, h, open, kTerracotta, lighter(kTerracotta, 0.18));
}

// The oven's picture frame: 88 x 110, centred on the oven's place. Its body keeps to the lower part
// (from y 42), so the cash payment left at the third position above it stays in sight; the mouth
// holds a pizza or cake 56 x 30 centred at (37, 70).
constexpr double kOvenTop = 42, kOvenBottom = 106;
constexpr double kMouthX = 3, kMouthY = 50, kMouthW = 70, kMouthH = 41;

void ovenBodyPath(cairo_t *cr) { roundedRectPath(cr, 2, kOvenTop, 84, kOvenBottom - kOvenTop, 6); }

void ovenBack(cairo_t *cr) {
  shadow(cr, 44, kOvenBottom + 1, 40, 3);
  ovenBodyPath(cr);
  fillShape(cr, kOvenRed, 2.2);
  // The dark baking chamber with its stone floor.
  roundedRectPath(cr, kMouthX, kMouthY, kMouthW, kMouthH, 5);
  fillShape(cr, {0.16, 0.10, 0.09}, 1.4, false);
  roundedRectPath(cr, kMouthX + 3, kMouthY + kMouthH - 12, kMouthW - 6, 9, 3);
  setColor(cr, {0.45, 0.33, 0.28});
  cairo_fill(cr);
}

void ovenGlow(cairo_t *cr) {
  cairo_pattern_t *g = cairo_pattern_create_radial(kMouthX + kMouthW / 2, kMouthY + kMouthH / 2, 2,
                                                   kMouthX + kMouthW / 2, kMouthY + kMouthH / 2, kMouthW / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.55, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1.0, 0.62, 0.12, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.36, 0.06, 1.0);
  roundedRectPath(cr, kMouthX + 1, kMouthY + 1, kMouthW - 2, kMouthH - 2, 4);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Glowing elements at the top of the chamber.
  for (int i = 0; i < 3; ++i)
    strokeLine(cr, kMouthX + 8 + i * 18, kMouthY + 4, kMouthX + 20 + i * 18, kMouthY + 4, 2.2, {1.0, 0.35, 0.10});
}

void ovenFront(cairo_t *cr) {
  // The facade around the mouth (drawn with the mouth cut out, so what bakes inside shows).
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ovenBodyPath(cr);
  roundedRectPath(cr, kMouthX, kMouthY, kMouthW, kMouthH, 5);
  setColor(cr, kOvenRed);
  cairo_fill(cr);
  cairo_restore(cr);
  ovenBodyPath(cr);
  setColor(cr, outline);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  roundedRectPath(cr, kMouthX, kMouthY, kMouthW, kMouthH, 5);
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The crown trim and the oven's name.
  roundedRectPath(cr, 4, kOvenTop + 1, 80, 5, 2.5);
  fillShape(cr, kSteel, 1.2, false);
  // The control column: two knobs and the heat lamp.
  for (int i = 0; i < 2; ++i) {
    ellipsePath(cr, 80, kMouthY + 9 + i * 13, 3.8, 3.8);
    fillShape(cr, kSteel, 1.3);
    strokeLine(cr, 80, kMouthY + 9 + i * 13, 80, kMouthY + 6 + i * 13, 1.3, outline);
  }
  ellipsePath(cr, 80, kMouthY + 34, 2.4, 2.4);
  fillShape(cr, yellow, 1.0, false);
  // The plinth and feet.
  roundedRectPath(cr, 4, kOvenBottom - 14, 80, 10, 3);
  fillShape(cr, darker(kOvenRed, 0.3), 1.2, false);
  for (double fx : {8.0, 74.0}) {
    roundedRectPath(cr, fx, kOvenBottom - 3, 6, 5, 1.5);
    fillShape(cr, darkGrey, 1.0, false);
  }
}

void ovenDoorClosed(cairo_t *cr) {
  // A glass door over the mouth: tinted, so the pizza shows through it.
  roundedRectPath(cr, kMouthX - 1, kMouthY - 1, kMouthW + 2, kMouthH + 2, 5);
  cairo_set_source_rgba(cr, 0.55, 0.78, 0.92, 0.16);
  cairo_fill_preserve(cr);
  setColor(cr, darkGrey);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  strokeLine(cr, kMouthX + 8, kMouthY + 6, kMouthX + 20, kMouthY + 4, 1.6, {1, 1, 1});
  strokeLine(cr, kMouthX + 6, kMouthY + 12, kMouthX + 12, kMouthY + 11, 1.4, {1, 1, 1});
  // The handle across the top of the door.
  roundedRectPath(cr, kMouthX + 14, kMouthY - 4, kMouthW - 28, 5, 2.5);
  fillShape(cr, kSteel, 1.4);
}

void ovenDoorOpen(cairo_t *cr) {
  // The door let down over the plinth, its glass seen edge on.
  const double mouthCx = kMouthX + kMouthW / 2;
  taperedPath(cr, mouthCx, kMouthY + kMouthH, kOvenBottom - 2, kMouthW + 2, kMouthW + 10);
  fillShape(cr, darkGrey, 1.8);
  taperedPath(cr, mouthCx, kMouthY + kMouthH + 3, kOvenBottom - 6, kMouthW - 6, kMouthW + 2);
  cairo_set_source_rgba(cr, 0.55, 0.78, 0.92, 0.8);
  cairo_fill(cr);
  roundedRectPath(cr, kMouthX + 12, kOvenBottom - 5, kMouthW - 24, 5, 2.5);
  fillShape(cr, kSteel, 1.4);
}

// A cup of coffee on its saucer, seen a little from above.
void coffeeCup(cairo_t *cr, double cx, double cy, double s, bool steam) {
  ellipsePath(cr, cx, cy + 7 * s, 13 * s, 4 * s);
  fillShape(cr, white, 1.3 * s + 0.2);
  auto cupPath = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 9 * s, cy - 4 * s);
    cairo_line_to(cr, cx + 9 * s, cy - 4 * s);
    cairo_curve_to(cr, cx + 9 * s, cy + 5 * s, cx + 5 * s, cy + 8 * s, cx, cy + 8 * s);
    cairo_curve_to(cr, cx - 5 * s, cy + 8 * s, cx - 9 * s, cy + 5 * s, cx - 9 * s, cy - 4 * s);
  };
  cupPath();
  cairo_close_path(cr);
  fillShape(cr, white, 1.4 * s + 0.2);
  // Handle.
  cairo_new_path(cr);
  cairo_arc(cr, cx + 10 * s, cy, 3.2 * s, -M_PI / 2, M_PI / 2);
  setColor(cr, outline);
  cairo_set_line_width(cr, 2.6 * s + 0.4);
  cairo_stroke(cr);
  cairo_arc(cr, cx + 10 * s, cy, 3.2 * s, -M_PI / 2, M_PI / 2);
  setColor(cr, white);
  cairo_set_line_width(cr, 1.4 * s);
  cairo_stroke(cr);
  // A red band and the coffee's top.
  cairo_save(cr);
  cairo_rectangle(cr, cx - 10 * s, cy + 0.5 * s, 20 * s, 2.4 * s);
  cairo_clip(cr);
  cupPath();
  setColor(cr, red);
  cairo_fill(cr);
  cairo_restore(cr);
  ellipsePath(cr, cx, cy - 4 * s, 9 * s, 2.6 * s);
  fillShape(cr, kCoffee, 1.2 * s + 0.2, false);
  ellipsePath(cr, cx - 1.5 * s, cy - 4.3 * s, 4 * s, 1.1 * s);
  setColor(cr, {0.86, 0.68, 0.48});
  cairo_fill(cr);
  if (steam)
    for (int i = 0; i < 2; ++i) {
      const double x = cx - 3 * s + i * 6 * s;
      cairo_new_path(cr);
      cairo_move_to(cr, x, cy - 7 * s);
      cairo_curve_to(cr, x - 3 * s, cy - 10 * s, x + 3 * s, cy - 12 * s, x, cy - 15 * s);
      setColor(cr, white, 0.85);
      cairo_set_line_width(cr, 1.4 * s);
      cairo_stroke(cr);
    }
}

// A puff of steam: three overlapping soft circles around (cx, cy), with a faint dark rim so it
// shows on the light counters.
void steamPuff(cairo_t *cr, double cx, double cy, double r) {
  const double dx[3] = {-0.7, 0.0, 0.75}, dy[3] = {0.25, -0.35, 0.2}, k[3] = {0.75, 1.0, 0.7};
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 3; ++i) {
      const double rr = k[i] * r + (pass == 0 ? 0.9 : 0);
      ellipsePath(cr, cx + dx[i] * r, cy + dy[i] * r, rr, rr);
      setColor(cr, pass == 0 ? outline : white, pass == 0 ? 0.55 : 0.95);
      cairo_fill(cr);
    }
}

// The coffee dispenser, 34 x 60: a bean hopper on a red espresso machine with a sign panel, the
// spout over a dark cup recess and the drip tray. The three states read at a glance: empty, the
// machine is dark, the recess bare and the panel says TAP; brewing, the panel glows orange, coffee
// pours into a small cup under the spout and steam puffs from the machine; ready, the panel glows
// green with READY, a tick badge sits on top and the full cup stands out on the tray. That cup is
// the carried cup at its own size (its picture's frame centred 15 below the machine's centre), so
// the cup that jumps to the finger when it is lifted is the one that stood there.
void coffeeDispenser(cairo_t *cr, double w, double h, int state) {
  const double cx = w / 2;
  shadow(cr, cx, h - 2, w * 0.45, 2.5);
  // Bean hopper.
  taperedPath(cr, cx, 2, 13, w - 14, w - 22);
  fillShape(cr, lighter(kCoffee, 0.55), 1.5);
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, 12 + i * 5, 7 + (i % 2), 1.8, 1.2);
    setColor(cr, kCoffee);
    cairo_fill(cr);
  }
  // The machine's body.
  roundedRectPath(cr, 2, 12, w - 4, h - 15, 4);
  fillShape(cr, kOvenRed, 1.8);
  // The cup recess: dark and bare while idle, lit warm from above while the machine is on.
  roundedRectPath(cr, 5, 26, w - 10, 26, 3);
  fillShape(cr, {0.20, 0.16, 0.16}, 1.2, false);
  if (state != 0) {
    roundedRectPath(cr, 6, 27, w - 12, 24, 2.5);
    fillLinearFade(cr, 0, 27, 0, 50, {1.0, 0.66, 0.26}, state == 1 ? 0.6 : 0.35);
  }
  // The drip tray's grate at the foot of the recess.
  roundedRectPath(cr, 6, 47, w - 12, 4, 1.5);
  fillShape(cr, kSteel, 1.0, false);
  for (int i = 0; i < 4; ++i) strokeLine(cr, 10 + i * 4.6, 48.2, 10 + i * 4.6, 49.8, 0.9, darkGrey);
  // The spout.
  roundedRectPath(cr, cx - 5, 25, 10, 5, 1.5);
  fillShape(cr, kSteel, 1.1);
  // The sign panel, which is also the machine's light: unlit, orange while brewing, green ready.
  const Rgb panel = state == 0 ? Rgb{0.26, 0.22, 0.22} : state == 1 ? orange : green;
  if (state != 0) {
    roundedRectPath(cr, 2.5, 12.5, w - 5, 12, 3.5);
    fillRadialFade(cr, cx, 19, 3, 17, {1.0, 0.95, 0.6}, 0.55);
  }
  roundedRectPath(cr, 5, 14.5, w - 10, 9, 2.5);
  fillShape(cr, panel, 1.3, state != 0);
  signText(cr, state == 0 ? "TAP" : state == 1 ? "BREW" : "READY", cx, 19, state == 2 ? 6.2 : 6.8, 1.2);
  if (state == 1) {
    // Coffee pouring into the cup, and steam puffing out beside the hopper.
    coffeeCup(cr, cx - 1.2, 42.5, 0.72, false);
    strokeLine(cr, cx, 30, cx, 39, 2.6, outline);
    strokeLine(cr, cx, 30, cx, 39.6, 1.5, kCoffee);
    steamPuff(cr, 5.5, 6.8, 3.3);
    steamPuff(cr, w - 5, 5.0, 2.8);
  } else if (state == 2) {
    coffeeCup(cr, cx - 1.5, 48, 1.0, true);
    // The ready badge: a green disc with a white tick.
    ellipsePath(cr, w - 6, 6, 5, 5);
    fillShape(cr, green, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, w - 8.6, 6.2);
    cairo_line_to(cr, w - 6.6, 8.2);
    cairo_line_to(cr, w - 3.2, 3.8);
    setColor(cr, white);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// A topping held in the fingers, centred so its middle is the drop point.
void hamPieces(cairo_t *cr, double cx, double cy, double s) {
  const Spot spots[] = {{-0.5, -0.2, 0.4}, {0.4, -0.35, -0.3}, {0.1, 0.35, 0.9}, {-0.25, 0.1, -0.6}, {0.55, 0.25, 0.2}};
  for (const Spot &p : spots) {
    cairo_save(cr);
    cairo_translate(cr, cx + p.x * 12 * s, cy + p.y * 10 * s);
    cairo_rotate(cr, p.a);
    roundedRectPath(cr, -5 * s, -3.5 * s, 10 * s, 7 * s, 2 * s);
    fillShape(cr, kHam, 1.2, false);
    strokeLine(cr, -2.5 * s, -1 * s, 2.5 * s, -1 * s, 0.9, lighter(kHam, 0.5));
    cairo_restore(cr);
  }
}

void veggiePieces(cairo_t *cr, double cx, double cy, double s) {
  const Spot rings[] = {{-0.45, -0.25, 0.2}, {0.35, -0.3, 1.6}, {0.0, 0.35, 3.0}, {0.55, 0.35, 2.2}};
  for (const Spot &p : rings) {
    const double x = cx + p.x * 12 * s, y = cy + p.y * 10 * s;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 4.4 * s, p.a, p.a + 4.6);
    setColor(cr, outline);
    cairo_set_line_width(cr, 3.6 * s);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, 4.4 * s, p.a, p.a + 4.6);
    setColor(cr, kPepper);
    cairo_set_line_width(cr, 2.2 * s);
    cairo_stroke(cr);
  }
  const Spot olives[] = {{-0.2, 0.1, 0}, {0.15, -0.05, 0}, {-0.6, 0.4, 0}};
  for (const Spot &p : olives) {
    const double x = cx + p.x * 12 * s, y = cy + p.y * 10 * s;
    ellipsePath(cr, x, y, 3 * s, 2.5 * s);
    fillShape(cr, kOlive, 0.8, false);
    ellipsePath(cr, x, y, 1.2 * s, 1 * s);
    setColor(cr, kSauce);
    cairo_fill(cr);
  }
}

void cheesePile(cairo_t *cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 14 * s, cy + 6 * s);
  cairo_curve_to(cr, cx - 10 * s, cy - 8 * s, cx + 10 * s, cy - 8 * s, cx + 14 * s, cy + 6 * s);
  cairo_close_path(cr);
  fillShape(cr, kCheeseRaw, 1.2);
  for (int i = 0; i < 14; ++i) {
    const double x = cx + ((i * 7) % 22 - 11) * s, y = cy + ((i * 5) % 11 - 4) * s;
    const double d = (i % 3) - 1;
    strokeLine(cr, x - 2.2 * s, y - d * s, x + 2.2 * s, y + d * s, 1.2, darker(kCheeseRaw, 0.18));
  }
}

// A ladle: its handle from (hx, hy) to the bowl at (bx, by), the bowl full of `sauce`.
void ladle(cairo_t *cr, double hx, double hy, double bx, double by, double r, const Rgb &sauce) {
  strokeLine(cr, hx, hy, bx, by, 4.2, outline);
  strokeLine(cr, hx, hy, bx, by, 2.4, kSteel);
  ellipsePath(cr, bx, by, r, r * 0.8);
  fillShape(cr, kSteel, 1.5);
  ellipsePath(cr, bx, by - r * 0.15, r * 0.78, r * 0.5);
  fillShape(cr, sauce, 1.0, false);
}

// The marble worktop between `top` and `bottom`: a warm white slab with a few soft clouds and a
// few long, thin grey veins that run across it at a slant, each in a faint wider halo.
void marbleTop(cairo_t *cr, double w, double top, double bottom) {
  cairo_rectangle(cr, 0, top, w, bottom - top);
  setColor(cr, {0.95, 0.94, 0.91});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, w, bottom - top);
  cairo_clip(cr);
  const double clouds[5][4] = {
      {60, 60, 70, 18}, {200, 85, 90, 16}, {330, 50, 80, 20}, {440, 90, 70, 16}, {130, 40, 50, 12}};
  for (const auto &c : clouds) {
    cairo_save(cr);
    cairo_translate(cr, c[0], c[1]);
    cairo_scale(cr, c[2], c[3]);
    cairo_pattern_t *g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.84, 0.83, 0.81, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.84, 0.83, 0.81, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  struct Vein {
    double x0, y0, c1x, c1y, c2x, c2y, x1, y1;
  };
  const Vein veins[] = {{-10, 40, 60, 50, 90, 95, 170, 118},  {120, 26, 190, 45, 240, 60, 330, 118},
                        {300, 24, 360, 40, 400, 80, 490, 96},  {30, 118, 60, 90, 90, 80, 130, 74},
                        {250, 84, 290, 76, 320, 60, 350, 58},  {400, 60, 420, 70, 450, 74, 490, 72}};
  for (int pass = 0; pass < 2; ++pass)
    for (const Vein &v : veins) {
      cairo_new_path(cr);
      cairo_move_to(cr, v.x0, v.y0);
      cairo_curve_to(cr, v.c1x, v.c1y, v.c2x, v.c2y, v.x1, v.y1);
      if (pass == 0)
        setColor(cr, {0.70, 0.70, 0.72}, 0.12);
      else
        setColor(cr, {0.62, 0.62, 0.66}, 0.45);
      cairo_set_line_width(cr, pass == 0 ? 4.0 : 0.9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
}

// The woven straw mat a spaghetti plate stands on, a little larger than the plate so its rim shows
// round the plate.
void pastaMat(cairo_t *cr, double cx, double cy) {
  const Rgb straw{0.90, 0.76, 0.48};
  shadow(cr, cx, cy + 2, 29, 13, 0.15);
  ellipsePath(cr, cx, cy, 30, 14);
  fillShape(cr, straw, 1.6, false);
  const double dash[] = {2.2, 1.6};
  cairo_set_dash(cr, dash, 2, 0);
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx, cy, 27 - i * 6, 12 - i * 3);
    setColor(cr, darker(straw, 0.25));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  ellipsePath(cr, cx, cy, 28.6, 12.9);
  setColor(cr, kItalyGreen);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

ARTGEN_RECIPES {
  // Background: a trattoria's warm plaster wall with arched windows, a tiled band and a terracotta
  // floor, a little larger than the content area so screens of other proportions see no edge.
  addRecipe({"art/Resto_2_BG.png", 570, 380, "italian", [](cairo_t *cr, double w, double h) {
               cairo_rectangle(cr, 0, 0, w, h);
               setColor(cr, {0.99, 0.90, 0.72});
               cairo_fill(cr);
               // Exposed bricks here and there on the plaster.
               for (int i = 0; i < 9; ++i) {
                 const double bx = 20 + (i * 67) % 540, by = 120 + (i * 29) % 40;
                 roundedRectPath(cr, bx, by, 22, 9, 2);
                 setColor(cr, lighter(kTerracotta, 0.2), 0.7);
                 cairo_fill(cr);
               }
               // Arched windows over a hilly landscape.
               for (int i = 0; i < 4; ++i) {
                 const double x = 42 + i * 130, top = 34, ww = 96, wh = 90;
                 cairo_new_path(cr);
                 cairo_move_to(cr, x, top + wh);
                 cairo_line_to(cr, x, top + ww / 2);
                 cairo_arc(cr, x + ww / 2, top + ww / 2, ww / 2, M_PI, 2 * M_PI);
                 cairo_line_to(cr, x + ww, top + wh);
                 cairo_close_path(cr);
                 cairo_path_t *arch = cairo_copy_path(cr);
                 setColor(cr, {0.62, 0.84, 0.98});
                 cairo_fill(cr);
                 cairo_save(cr);
                 cairo_append_path(cr, arch);
                 cairo_clip(cr);
                 ellipsePath(cr, x + 20, top + wh, 50, 26);
                 setColor(cr, {0.52, 0.75, 0.35});
                 cairo_fill(cr);
                 ellipsePath(cr, x + 80, top + wh + 4, 52, 24);
                 setColor(cr, {0.42, 0.66, 0.30});
                 cairo_fill(cr);
                 // A cypress on the hill.
                 ellipsePath(cr, x + 64, top + wh - 28, 5, 16);
                 setColor(cr, darkGreen);
                 cairo_fill(cr);
                 cairo_restore(cr);
                 cairo_append_path(cr, arch);
                 setColor(cr, outline);
                 cairo_set_line_width(cr, 3);
                 cairo_stroke(cr);
                 cairo_path_destroy(arch);
                 strokeLine(cr, x + ww / 2, top + 2, x + ww / 2, top + wh, 3, outline);
                 strokeLine(cr, x + 2, top + 52, x + ww - 2, top + 52, 3, outline);
                 roundedRectPath(cr, x - 6, top + wh, ww + 12, 7, 3);
                 fillShape(cr, white, 2);
                 // A flower box under the sill.
                 roundedRectPath(cr, x + 16, top + wh + 7, ww - 32, 9, 2);
                 fillShape(cr, kTerracotta, 1.6);
                 for (int f = 0; f < 5; ++f) {
                   ellipsePath(cr, x + 22 + f * 13, top + wh + 5, 3, 3);
                   fillShape(cr, f % 2 ? red : white, 1.0, false);
                 }
               }
               // Green, white and red awning across the top.
               for (int x = 0; x * 30 < w; ++x) {
                 cairo_rectangle(cr, x * 30, 0, 30, 22);
                 const int k = x % 3;
                 setColor(cr, k == 0 ? kItalyGreen : k == 1 ? white : red);
                 cairo_fill(cr);
               }
               // Tiled wainscot and the floor.
               cairo_rectangle(cr, 0, 150, w, 57);
               setColor(cr, {0.93, 0.86, 0.74});
               cairo_fill(cr);
               for (int x = 0; x * 19 < w; ++x)
                 for (int y = 0; y < 3; ++y) {
                   cairo_rectangle(cr, x * 19 + 1, 151 + y * 19, 17, 17);
                   setColor(cr, ((x + y) % 2) ? Rgb{0.98, 0.95, 0.88} : Rgb{0.30, 0.62, 0.45});
                   cairo_fill(cr);
                 }
               cairo_rectangle(cr, 0, 207, w, h - 207);
               setColor(cr, kTerracotta);
               cairo_fill(cr);
               for (int x = 0; x * 40 < w; ++x) strokeLine(cr, x * 40, 207, x * 40, h, 1.5, darker(kTerracotta, 0.2));
             }});

  // Dining tables behind the customers: bistro tables with checked cloths; the second set (the
  // upgraded one) has white cloths, candles and flowers.
  for (int set = 1; set <= 2; ++set) {
    addRecipe({"art/italian_tables" + std::to_string(set) + ".png", 480, 100, "italian",
               [set](cairo_t *cr, double w, double h) {
                 (void)h;
                 const Rgb chair = set == 1 ? kWood : Rgb{0.30, 0.22, 0.18};
                 for (int i = 0; i < 4; ++i) {
                   const double cx = 60 + i * (w - 120) / 3;
                   for (double side : {-1.0, 1.0}) {
                     roundedRectPath(cr, cx + side * 35 - 9, 16, 18, 40, 5);
                     fillShape(cr, chair, 1.8);
                   }
                   taperedPath(cr, cx, 32, 52, 60, 68);
                   cairo_path_t *cloth = cairo_copy_path(cr);
                   fillShape(cr, white, 2);
                   if (set == 1) {
                     cairo_save(cr);
                     cairo_append_path(cr, cloth);
                     cairo_clip(cr);
                     for (int k = 0; k < 9; ++k)
                       for (int r = 0; r < 3; ++r)
                         if ((k + r) % 2 == 0) {
                           cairo_rectangle(cr, cx - 36 + k * 8, 32 + r * 7, 8, 7);
                           setColor(cr, red, 0.85);
                           cairo_fill(cr);
                         }
                     cairo_restore(cr);
                     cairo_append_path(cr, cloth);
                     setColor(cr, outline);
                     cairo_set_line_width(cr, 2);
                     cairo_stroke(cr);
                   }
                   cairo_path_destroy(cloth);
                   strokeLine(cr, cx, 52, cx, 70, 4, outline);
                   if (set == 2) {
                     roundedRectPath(cr, cx - 10, 20, 4, 12, 1);
                     fillShape(cr, cream, 1.0);
                     ellipsePath(cr, cx - 8, 18, 2, 3);
                     fillShape(cr, yellow, 0.8, false);
                     roundedRectPath(cr, cx + 4, 22, 7, 10, 2);
                     fillShape(cr, lightBlue, 1.0);
                     ellipsePath(cr, cx + 7.5, 18, 4, 4);
                     fillShape(cr, red, 1.0);
                   }
                 }
               }});
  }

  // The counter front: a green ledge where money is left, a light marble worktop with the marks of
  // the two pasta plates and the two pizza boards, and a wooden front below.
  addRecipe({"art/italian_serving_bar.png", 480, 180, "italian", [](cairo_t *cr, double w, double h) {
               marbleTop(cr, w, 22, 112);
               // Where plates and boards go (content places less the bar's top at y 140): a straw
               // mat under each spaghetti plate, a wooden board under each pizza.
               const double plates[2][2] = {{174, 51}, {168, 73}};
               for (const auto &p : plates) pastaMat(cr, p[0], p[1] + 2.5);
               const double boards[2][2] = {{254, 52}, {258, 74}};
               for (const auto &b : boards) {
                 strokeLine(cr, b[0] + 26, b[1], b[0] + 40, b[1] - 2, 5, darker(kWood, 0.25));
                 ellipsePath(cr, b[0], b[1] + 1, 30, 13);
                 fillShape(cr, lighter(kWood, 0.25), 1.4, false);
               }
               cairo_rectangle(cr, 0, 112, w, h - 112);
               setColor(cr, kWood);
               cairo_fill(cr);
               for (int i = 0; i < 12; ++i) strokeLine(cr, i * 40 + 20, 118, i * 40 + 20, h, 1.5, darker(kWood, 0.18));
               // The worktop's rounded front edge over the wooden front.
               cairo_rectangle(cr, 0, 108, w, 5);
               setColor(cr, {0.88, 0.87, 0.84});
               cairo_fill(cr);
               strokeLine(cr, 0, 108.5, w, 108.5, 1.0, white);
               cairo_rectangle(cr, 0, 113, w, 4);
               setColor(cr, black, 0.18);
               cairo_fill(cr);
               // The ledge's corners lie beyond the picture's edges, so copies side by side meet cleanly.
               roundedRectPath(cr, -10, 0, w + 20, 24, 6);
               fillShape(cr, kItalyGreen, 2.2);
               cairo_rectangle(cr, 0, 24, w, 5);
               setColor(cr, darker(kItalyGreen, 0.3));
               cairo_fill(cr);
             }});

  // Base bin: pasta in the left half, pizza dough in the right. The first picture keeps the pasta
  // half under a lid; the second, laid over it once pasta is on the menu, shows both halves.
  for (int n = 0; n <= 1; ++n) {
    addRecipe(
        {"art/italian_bin_" + std::to_string(n) + ".png", 150, 70, "italian", [n](cairo_t *cr, double w, double h) {
           steelTray(cr, 2, 4, w - 4, h - 6, kSteel);
           strokeLine(cr, w / 2, 8, w / 2, h - 8, 2, darker(kSteel, 0.5));
           doughBalls(cr, w / 2 + 6, w - 10, 18);
           signText(cr, "DOUGH", w * 0.75, 42, 10, 2.0);
           if (n == 1) {
             pastaBundles(cr, 12, w / 2 - 6, 18);
             signText(cr, "PASTA", w * 0.25, 42, 10, 2.0);
           } else {
             roundedRectPath(cr, 7, 7, w / 2 - 12, h * 0.55 - 2, 4);
             fillShape(cr, darker(kSteel, 0.1), 1.4);
             roundedRectPath(cr, w / 4 - 10, 18, 20, 5, 2.5);
             fillShape(cr, darkGrey, 1.2, false);
           }
         }});
  }

  // The ingredients table under the cheese and the ham: its top surface from y 0 to 40, the front
  // below runs off the bottom of the screen.
  addRecipe({"art/italian_pizza_ingredients_table.png", 180, 100, "italian", [](cairo_t *cr, double w, double h) {
               taperedPath(cr, w / 2, 4, 36, w - 20, w - 4);
               fillShape(cr, lighter(kWood, 0.15), 2.2);
               for (int i = 1; i < 4; ++i) strokeLine(cr, 12, 4 + i * 8, w - 12, 4 + i * 8, 1.0, darker(kWood, 0.1));
               roundedRectPath(cr, 2, 36, w - 4, h - 38, 3);
               fillShape(cr, darker(kWood, 0.15), 2.2);
               for (int i = 0; i < 3; ++i) {
                 roundedRectPath(cr, 10 + i * (w - 20) / 3.0, 44, (w - 20) / 3.0 - 6, 24, 3);
                 fillShape(cr, kWood, 1.4, false);
                 ellipsePath(cr, 10 + (i + 0.5) * (w - 20) / 3.0 - 3, 56, 3, 3);
                 fillShape(cr, kSteel, 1.0, false);
               }
             }});

  addRecipe({"art/italian_pizza_saucecup.png", 40, 30, "italian", [](cairo_t *cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.42, 3);
               bowlPath(cr, 3, w - 3, 10, h - 3, 1);
               fillShape(cr, white, 1.6);
               ellipsePath(cr, w / 2, 10, w / 2 - 3, 5);
               fillShape(cr, kSauce, 1.4, false);
               strokeLine(cr, w * 0.6, 9, w - 4, 1, 3.2, outline);
               strokeLine(cr, w * 0.6, 9, w - 4, 1, 1.8, kSteel);
               signText(cr, "SAUCE", w / 2, 20, 6.5, 2.0);
             }});
  addRecipe({"art/italian_pizza_ingredients_veggies.png", 48, 28, "italian", [](cairo_t *cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.44, 3);
               roundedRectPath(cr, 2, 6, w - 4, h - 9, 5);
               fillShape(cr, {0.93, 0.96, 0.90}, 1.6);
               veggiePieces(cr, w / 2, h / 2 + 0.5, 1.05);
             }});
  addRecipe({"art/italian_pizza_ingredients_ham.png", 50, 34, "italian", [](cairo_t *cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.44, 3);
               ellipsePath(cr, w / 2, h / 2 + 3, w / 2 - 2, h / 2 - 5);
               fillShape(cr, white, 1.6);
               hamPieces(cr, w / 2, h / 2 + 1, 1.15);
             }});
  addRecipe({"art/italian_pizza_ingredients_cheese.png", 54, 34, "italian", [](cairo_t *cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.44, 3);
               bowlPath(cr, 3, w - 3, 13, h - 2, 2);
               fillShape(cr, {0.35, 0.55, 0.85}, 1.6);
               cheesePile(cr, w / 2, 10, 1.3);
             }});

  // Cursors: what the finger carries. Topping cursors are centred on the finger, so their middle is
  // the drop point; their size is also their touch area on the pictures.
  addRecipe({"art/italian_cursor_pizza_tomato.png", 36, 36, "italian",
             [](cairo_t *cr, double w, double h) { ladle(cr, w - 3, 3, w / 2, h / 2 + 2, 10, kSauce); }});
  addRecipe({"art/italian_cursor_pizza_ham.png", 36, 34, "italian",
             [](cairo_t *cr, double w, double h) { hamPieces(cr, w / 2, h / 2, 1.15); }});
  addRecipe({"art/italian_cursor_pizza_veggies.png", 36, 34, "italian",
             [](cairo_t *cr, double w, double h) { veggiePieces(cr, w / 2, h / 2, 1.15); }});
  addRecipe({"art/italian_cursor_pizza_cheese.png", 40, 34, "italian",
             [](cairo_t *cr, double w, double h) { cheesePile(cr, w / 2, h / 2 + 2, 1.2); }});
  // Held by its handle, 20 px up and left of its bottom-right corner: the bowl pours at the corner.
  addRecipe({"art/italian_cursor_spaghetti_sauce.png", 40, 44, "italian", [](cairo_t *cr, double w, double h) {
               ladle(cr, 6, 6, w - 12, h - 13, 10, kMeatSauce);
               for (int i = 0; i < 3; ++i) {
                 ellipsePath(cr, w - 5 - i * 1.5, h - 5 + (i % 2), 2, 2.4);
                 setColor(cr, kMeatSauce);
                 cairo_fill(cr);
               }
             }});

  // The meat sauce pot beside the spaghetti plates.
  addRecipe({"art/italian_spaghetti_saucebin.png", 60, 54, "italian", [](cairo_t *cr, double w, double h) {
               shadow(cr, w / 2, h - 3, w * 0.44, 3);
               for (double side : {-1.0, 1.0}) {
                 roundedRectPath(cr, w / 2 + side * 27 - 4, 16, 8, 5, 2);
                 fillShape(cr, darkGrey, 1.2);
               }
               roundedRectPath(cr, 5, 14, w - 10, h - 18, 6);
               fillShape(cr, {0.80, 0.82, 0.86}, 2.2);
               ellipsePath(cr, w / 2, 15, w / 2 - 6, 6);
               fillShape(cr, kMeatSauce, 1.4, false);
               for (int i = 0; i < 5; ++i) {
                 ellipsePath(cr, 16 + i * 7, 15 + ((i % 2) ? 1.5 : -1.5), 1.8, 1.2);
                 setColor(cr, darker(kMeatSauce, 0.3));
                 cairo_fill(cr);
               }
               signText(cr, "MEAT", w / 2, 30, 9, 2.0);
               signText(cr, "SAUCE", w / 2, 41, 9, 2.0);
             }});

  addRecipe({"art/italian_spaghetti1.png", 56, 32, "italian",
             [](cairo_t *cr, double w, double h) { spaghettiDish(cr, w, h, false); }});
  addRecipe({"art/italian_spaghetti2.png", 56, 32, "italian",
             [](cairo_t *cr, double w, double h) { spaghettiDish(cr, w, h, true); }});

  // Every pizza, raw and baked, named by its toppings.
  const struct {
    const char *stem;
    bool sauce, ham, veggies, cheese, bakeable;
  } kPizzas[] = {
      {"dough", false, false, false, false, false},        {"tomatosauce", true, false, false, false, false},
      {"tomatocheese", true, false, false, true, true},    {"tomatoham", true, true, false, false, true},
      {"tomatoveggies", true, false, true, false, true},   {"tomatohamcheese", true, true, false, true, true},
      {"tomatohamveggies", true, true, true, false, true}, {"tomatocheeseveggies", true, false, true, true, true},
      {"everything", true, true, true, true, true}};
  for (const auto &p : kPizzas) {
    const bool s = p.sauce, hm = p.ham, v = p.veggies, c = p.cheese;
    addRecipe({std::string("art/italian_pizza_") + p.stem + ".png", 56, 30, "italian",
               [s, hm, v, c](cairo_t *cr, double w, double h) { pizza(cr, w, h, s, hm, v, c, false); }});
    if (p.bakeable)
      addRecipe({std::string("art/italian_pizza_c_") + p.stem + ".png", 56, 30, "italian",
                 [s, hm, v, c](cairo_t *cr, double w, double h) { pizza(cr, w, h, s, hm, v, c, true); }});
  }

  // The oven in five layers at one place: the body with its chamber, the glow of a bake, the facade
  // that frames what bakes, and the glass door closed or let down.
  addRecipe({"art/italian_oven_back.png", 88, 110, "italian", [](cairo_t *cr, double, double) { ovenBack(cr); }});
  addRecipe({"art/italian_oven_cooking.png", 88, 110, "italian", [](cairo_t *cr, double, double) { ovenGlow(cr); }});
  addRecipe({"art/italian_oven_front.png", 88, 110, "italian", [](cairo_t *cr, double, double) { ovenFront(cr); }});
  addRecipe({"art/italian_oven_door_closed.png", 88, 110, "italian",
             [](cairo_t *cr, double, double) { ovenDoorClosed(cr); }});
  addRecipe(
      {"art/italian_oven_door_open.png", 88, 110, "italian", [](cairo_t *cr, double, double) { ovenDoorOpen(cr); }});

  const char *kDispenserStates[] = {"blank", "refill", "finish"};
  for (int s = 0; s < 3; ++s)
    addRecipe({std::string("art/italian_coffee_") + kDispenserStates[s] + ".png", 34, 60, "italian",
               [s](cairo_t *cr, double w, double h) { coffeeDispenser(cr, w, h, s); }});
  // The carried cup, which is also the coffee's order icon.
  addRecipe({"art/italian_coffee.png", 30, 28, "italian",
             [](cairo_t *cr, double w, double h) { coffeeCup(cr, w / 2 - 1.5, h / 2 + 3, 1.0, true); }});

  addRecipe({"art/italian_bin_close.png", 56, 66, "italian",
             [](cairo_t *cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe({"art/italian_bin_open.png", 56, 74, "italian",
             [](cairo_t *cr, double w, double h) { trashBin(cr, w, h, true); }});
}

}  // namespace
}  // namespace artgen
