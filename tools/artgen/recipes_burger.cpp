// The burger restaurant's kitchen: background, tables, counter, bins, stove, pans, cook items,
// ketchup, chip fryer, drinks machine and cola fill, garnish, trash bin and every plate dish (the
// dish pictures are also the order icons). Sizes fit the kitchen's layout so that every device can
// be touched and no drop target hides under another device: the cola machine and the garnish tray
// keep clear of the money left on the counter, and the stove's hob keeps below the garnish tray
// and the ketchup standing behind it.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kBun{0.93, 0.66, 0.32};
const Rgb kBunTop{0.90, 0.58, 0.24};
const Rgb kPatty{0.50, 0.27, 0.14};
const Rgb kRawMeat{0.90, 0.45, 0.45};
const Rgb kSpoilt{0.22, 0.20, 0.16};
const Rgb kSausage{0.80, 0.36, 0.22};
const Rgb kSteel{0.78, 0.80, 0.84};
const Rgb kDinerRed{0.86, 0.20, 0.20};
const Rgb kMint{0.78, 0.91, 0.87};
const Rgb kCrate{0.84, 0.60, 0.34};
const Rgb kIron{0.20, 0.20, 0.23};
const Rgb kIce{0.84, 0.94, 0.99};
const Rgb kOil{0.93, 0.68, 0.18};

// Sesame seeds over a bun top.
void seeds(cairo_t* cr, double cx, double cy, double w) {
  for (int i = -2; i <= 2; ++i) {
    ellipsePath(cr, cx + i * w * 0.17, cy + ((i % 2) ? 2 : -1), 1.4, 0.9);
    setColor(cr, cream);
    cairo_fill(cr);
  }
}

void bunBottom(cairo_t* cr, double cx, double y, double w) {
  roundedRectPath(cr, cx - w / 2, y, w, 7, 3.5);
  fillShape(cr, kBun, 1.6);
}

void bunTop(cairo_t* cr, double cx, double yBottom, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, yBottom);
  cairo_curve_to(cr, cx - w / 2, yBottom - h * 1.2, cx + w / 2, yBottom - h * 1.2, cx + w / 2, yBottom);
  cairo_close_path(cr);
  fillShape(cr, kBunTop, 1.6);
  seeds(cr, cx, yBottom - h * 0.6, w);
}

void patty(cairo_t* cr, double cx, double y, double w, const Rgb& c) {
  roundedRectPath(cr, cx - w / 2, y, w, 7, 3.5);
  fillShape(cr, c, 1.6);
}

void lettuceLayer(cairo_t* cr, double cx, double y, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2 - 2, y + 2);
  for (int i = 0; i <= 8; ++i) {
    double x = cx - w / 2 - 2 + (w + 4) * i / 8.0;
    cairo_line_to(cr, x, y + ((i % 2) ? 5 : 0));
  }
  cairo_line_to(cr, cx + w / 2, y + 5);
  cairo_line_to(cr, cx - w / 2, y + 5);
  cairo_close_path(cr);
  fillShape(cr, green, 1.3, false);
}

void tomatoLayer(cairo_t* cr, double cx, double y, double w) {
  for (int i = 0; i < 2; ++i) {
    double sx = cx - w * 0.22 + i * w * 0.44;
    roundedRectPath(cr, sx - w * 0.24, y, w * 0.48, 4.5, 2.2);
    fillShape(cr, red, 1.3, false);
  }
}

// A burger on its plate spot: flags pick what lies between the bun halves. A bun that is no dish
// yet lies open, its top half lifted and tipped aside, so it never passes for a finished burger.
void burgerDish(cairo_t* cr, double w, double h, bool meat, bool lettuce, bool tomato, bool open) {
  const double cx = w / 2, bw = w - 8;
  shadow(cr, cx, h - 3, bw * 0.5, 2.5, 0.18);
  double y = h - 10;
  bunBottom(cr, cx, y, bw);
  if (meat) {
    y -= 7;
    patty(cr, cx, y, bw + 2, darker(kPatty, 0.1));
  }
  if (lettuce) {
    y -= 5;
    lettuceLayer(cr, cx, y, bw);
  }
  if (tomato) {
    y -= 4;
    tomatoLayer(cr, cx, y, bw);
  }
  if (!open) {
    bunTop(cr, cx, y, bw, std::min(13.0, y - 2));
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx + 5, y - 6);
  cairo_rotate(cr, 0.35);
  bunTop(cr, 0, 0, bw - 10, std::min(10.0, y - 8));
  cairo_restore(cr);
}

void hotdogDish(cairo_t* cr, double w, double h, bool sausage, bool ketchup) {
  const double cx = w / 2, cy = h / 2 + 1;
  shadow(cr, cx, h - 2, w * 0.42, 2, 0.18);
  // Back half of the bun.
  roundedRectPath(cr, 3, cy - 7, w - 6, 11, 5.5);
  fillShape(cr, kBunTop, 1.5);
  if (sausage) {
    roundedRectPath(cr, 1, cy - 4, w - 2, 7, 3.5);
    fillShape(cr, kSausage, 1.4);
  }
  // Front half.
  roundedRectPath(cr, 4, cy, w - 8, 8, 4);
  fillShape(cr, kBun, 1.5);
  if (ketchup) {
    cairo_new_path(cr);
    cairo_move_to(cr, 7, cy - 2);
    for (int i = 1; i <= 10; ++i) cairo_line_to(cr, 7 + (w - 14) * i / 10.0, cy - 2 + ((i % 2) ? -3 : 0));
    setColor(cr, red);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// A cola cup with a straw and the restaurant's red band; fill 0..1 shows how full it is.
void colaCup(cairo_t* cr, double cx, double top, double w, double h, double fill, bool lid) {
  const double bw = w * 0.72;
  auto cupPath = [&] { taperedPath(cr, cx, top, top + h, w, bw); };
  cupPath();
  fillShape(cr, white, 1.6);
  if (fill > 0) {
    cairo_save(cr);
    cupPath();
    cairo_clip(cr);
    cairo_rectangle(cr, cx - w, top + h * (1 - fill), 2 * w, h);
    setColor(cr, {0.35, 0.16, 0.08}, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cupPath();
  cairo_clip(cr);
  cairo_rectangle(cr, cx - w, top + h * 0.40, 2 * w, h * 0.22);
  setColor(cr, red);
  cairo_fill(cr);
  cairo_restore(cr);
  cupPath();
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (lid) {
    roundedRectPath(cr, cx - w / 2 - 2, top - 4, w + 4, 5, 2);
    fillShape(cr, lighter(red, 0.2), 1.4);
    straw(cr, cx + 3, top - 3, cx + 7, top - 12, 1.2, yellow);
  }
}

void friesPortion(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  friesFan(cr, cx - 8, 2.7, h * 0.52, 0.08, 3.2, -h * 0.42, h * 0.42);
  taperedPath(cr, w / 2, h * 0.42, h - 2, w - 4, w - 10);
  fillShape(cr, red, 1.6);
  ellipsePath(cr, cx, h * 0.70, 3.5, 3.5);
  fillShape(cr, yellow, 1.0, false);
}

// The bins of the kitchen front are split in two wells, the left one open from the start and the
// right one under a lid until its food is on the menu; the right picture then lays the open well
// over the lid, so it must cover the well's rectangle whole.
struct Well {
  double x, y, w, h;
};
constexpr Well kBreadWells[2] = {{8, 9, 63, 30}, {79, 9, 63, 30}};
constexpr Well kMeatWells[2] = {{7, 8, 40, 26}, {53, 8, 40, 26}};

void wellPath(cairo_t* cr, const Well& c) { roundedRectPath(cr, c.x, c.y, c.w, c.h, 4); }

// A crate well lined with baking paper.
void breadWell(cairo_t* cr, const Well& c) {
  wellPath(cr, c);
  fillShape(cr, darker(kCrate, 0.45), 1.4, false);
  roundedRectPath(cr, c.x + 3, c.y + 3, c.w - 6, c.h - 5, 3);
  setColor(cr, cream);
  cairo_fill(cr);
}

// A chilled well on crushed ice.
void meatWell(cairo_t* cr, const Well& c) {
  wellPath(cr, c);
  fillShape(cr, kIce, 1.4, false);
  for (int i = 0; i < 6; ++i) {
    roundedRectPath(cr, c.x + 3 + i * (c.w - 10) / 5.0, c.y + c.h - 6 - (i % 2) * 2, 4, 3, 1);
    setColor(cr, white, 0.9);
    cairo_fill(cr);
  }
}

// A closed lid over a well: slats or a steel cover, and a handle in the middle.
void wellLid(cairo_t* cr, const Well& c, const Rgb& lid, bool slats) {
  wellPath(cr, c);
  fillShape(cr, lid, 1.6);
  if (slats) {
    for (int i = 1; i < 4; ++i) {
      const double x = c.x + c.w * i / 4;
      strokeLine(cr, x, c.y + 2, x, c.y + c.h - 2, 1.2, darker(lid, 0.2));
    }
  } else {
    strokeLine(cr, c.x + 4, c.y + c.h - 5, c.x + c.w - 4, c.y + c.h - 5, 1.2, darker(lid, 0.2));
  }
  roundedRectPath(cr, c.x + c.w / 2 - 9, c.y + c.h / 2 - 4, 18, 6, 3);
  fillShape(cr, kSteel, 1.4);
}

void burgerBuns(cairo_t* cr, const Well& c) {
  // A back row of three and a front row of three, set half a bun apart.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) {
      const double x = c.x + 9.5 + row * 8 + i * 17, y = c.y + 10 + row * 10;
      ellipsePath(cr, x, y + 2, 9.5, 5);
      fillShape(cr, kBun, 1.2, false);
      ellipsePath(cr, x, y, 9, 6);
      fillShape(cr, kBunTop, 1.3);
      seeds(cr, x, y - 1.5, 8);
    }
}

void hotdogBuns(cairo_t* cr, const Well& c) {
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 2; ++i) {
      const double x = c.x + 4 + (row % 2) * 4 + i * 28, y = c.y + 4 + row * 8;
      roundedRectPath(cr, x, y, 26, 9, 4.5);
      fillShape(cr, kBun, 1.3);
      strokeLine(cr, x + 5, y + 4.5, x + 21, y + 4.5, 1.0, darker(kBun, 0.25));
    }
}

void rawPatties(cairo_t* cr, const Well& c) {
  const double px[5] = {8, 20, 32, 13, 27}, py[5] = {8, 8, 8, 17, 17};
  for (int i = 0; i < 5; ++i) {
    ellipsePath(cr, c.x + px[i], c.y + py[i] + 1.5, 8, 4.5);
    fillShape(cr, darker(kRawMeat, 0.2), 1.1, false);
    ellipsePath(cr, c.x + px[i], c.y + py[i], 8, 4.5);
    fillShape(cr, kRawMeat, 1.2, false);
    for (int k = 0; k < 3; ++k) {
      ellipsePath(cr, c.x + px[i] - 4 + k * 4, c.y + py[i] - 1 + (k % 2) * 2, 1, 0.7);
      setColor(cr, lighter(kRawMeat, 0.6));
      cairo_fill(cr);
    }
  }
}

void rawSausages(cairo_t* cr, const Well& c) {
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 2; ++i) {
      const double x = c.x + 2 + (row % 2) * 3 + i * 18, y = c.y + 3 + row * 7;
      roundedRectPath(cr, x, y, 17, 6.5, 3.25);
      fillShape(cr, lighter(kSausage, 0.35), 1.2);
    }
}

void ketchupBottle(cairo_t* cr, double w, double h, double tilt) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -w / 2, -h / 2);
  squeezeBottle(cr, w, h, {1, 9, 1.4, 9, 5, 4, 10, white, red, white});
  cairo_restore(cr);
}

// An empty wire basket: a mesh box seen from the front.
void fryBasket(cairo_t* cr, double x, double y, double w, double h) {
  roundedRectPath(cr, x, y, w, h, 3);
  cairo_path_t* box = cairo_copy_path(cr);
  setColor(cr, {0.20, 0.20, 0.22}, 0.35);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, box);
  cairo_clip(cr);
  for (double d = -h; d < w; d += 4) {
    strokeLine(cr, x + d, y + h, x + d + h, y, 0.8, {0.62, 0.64, 0.68});
    strokeLine(cr, x + d, y, x + d + h, y + h, 0.8, {0.62, 0.64, 0.68});
  }
  cairo_restore(cr);
  cairo_append_path(cr, box);
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_path_destroy(box);
  strokeLine(cr, x, y + 1, x + w, y + 1, 1.6, kSteel);
}

// The chip fryer: a steel countertop fryer with a well of oil and a wire basket. Idle, the basket
// hangs raised over calm oil; running, it is down in bubbling oil with steam over it, the lamp lit.
void chipFryer(cairo_t* cr, double w, double h, bool running) {
  shadow(cr, w / 2, h - 3, w * 0.46, 3);
  for (double fx : {9.0, w - 15}) {
    roundedRectPath(cr, fx, h - 8, 6, 5, 1.5);
    fillShape(cr, darkGrey, 1.0, false);
  }
  // The body and its red front panel.
  roundedRectPath(cr, 4, 30, w - 8, h - 36, 6);
  fillShape(cr, kSteel, 2.2);
  roundedRectPath(cr, 9, 44, w - 18, 22, 4);
  fillShape(cr, kDinerRed, 1.6);
  signText(cr, running ? "FRYING" : "FRIES", w / 2 - 6, 55, running ? 7 : 8);
  ellipsePath(cr, w - 17, 55, 3.4, 3.4);
  fillShape(cr, running ? orange : darkGrey, 1.2, false);
  if (running) {
    ellipsePath(cr, w - 17, 55, 6, 6);
    setColor(cr, yellow, 0.35);
    cairo_fill(cr);
  }
  // The top with its well of oil.
  roundedRectPath(cr, 4, 20, w - 8, 17, 5);
  fillShape(cr, lighter(kSteel, 0.3), 2.0);
  roundedRectPath(cr, 9, 23, w - 18, 10, 4);
  fillShape(cr, running ? darker(kOil, 0.1) : kOil, 1.2, false);
  strokeLine(cr, 14, 25.5, 30, 25.5, 1.2, lighter(kOil, 0.5));
  if (running) {
    // The basket is down: only its rim and handle stand out of the oil, which bubbles.
    strokeLine(cr, 15, 25, 47, 25, 2.6, outline);
    strokeLine(cr, 15, 25, 47, 25, 1.4, kSteel);
    for (int i = 0; i < 6; ++i) {
      ellipsePath(cr, 16 + i * 8.5, 28.5 + (i % 2) * 1.5, 1.8, 1.4);
      fillShape(cr, lighter(kOil, 0.6), 0.6, false);
    }
    strokeLine(cr, 46, 25, 62, 12, 3.4, outline);
    strokeLine(cr, 46, 25, 62, 12, 1.8, kSteel);
    roundedRectPath(cr, 59, 6, 12, 7, 3);
    fillShape(cr, black, 1.2);
    for (int i = 0; i < 3; ++i) {
      const double x = 20 + i * 11;
      cairo_new_path(cr);
      cairo_move_to(cr, x, 21);
      cairo_curve_to(cr, x - 5, 15, x + 5, 9, x, 2);
      setColor(cr, white, 0.75);
      cairo_set_line_width(cr, 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  } else {
    // The basket hangs on the back rail over the oil, dripping.
    strokeLine(cr, 14, 20, 62, 20, 2.4, darkGrey);
    fryBasket(cr, 16, 3, 32, 15);
    strokeLine(cr, 48, 10, 60, 6, 3.4, outline);
    strokeLine(cr, 48, 10, 60, 6, 1.8, kSteel);
    roundedRectPath(cr, 58, 2, 12, 7, 3);
    fillShape(cr, black, 1.2);
    for (int i = 0; i < 2; ++i) {
      ellipsePath(cr, 26 + i * 12, 21.5 + i, 1.2, 1.6);
      setColor(cr, kOil);
      cairo_fill(cr);
    }
  }
}

void trashBin(cairo_t* cr, double w, double h, bool open) {
  ribbedTrashBin(cr, w, h, open, {0.30, 0.58, 0.42}, {0.38, 0.70, 0.50});
}

// The cola machine, 36 wide per tap: the taps the kitchen lays over it are as wide as the one-tap
// picture, so the widest machine ends where the money of the first place on the counter begins.
void drinksMachine(cairo_t* cr, double w, double h, int taps) {
  const Rgb body{0.85, 0.18, 0.20};
  shadow(cr, w / 2, h - 3, w * 0.45, 3);
  roundedRectPath(cr, 2, 2, w - 4, h - 6, 7);
  fillShape(cr, body, 2.2);
  roundedRectPath(cr, 6, 6, w - 12, 22, 4);
  fillShape(cr, white, 1.4, false);
  signText(cr, "COLA", w / 2, 17, taps == 1 ? 8 : 12);
  // The one-tap machine is the middle tap. Each cup fills a little right of its tap's middle (the
  // third one 4 right), so its nozzle and grate sit over the cup.
  const double kCupOffset[3] = {1, 1, 4};
  const int firstTap = taps == 1 ? 1 : 0;
  const double tw = w / taps;
  for (int i = 0; i < taps; ++i) {
    roundedRectPath(cr, tw * i + 4, 32, tw - 8, h - 44, 4);
    fillShape(cr, darker(body, 0.45), 1.4, false);
    const double cx = tw * (i + 0.5) + kCupOffset[firstTap + i];
    // The tap's lever and nozzle, and the drip grate the cup stands on.
    roundedRectPath(cr, cx - 2, 31, 4, 7, 1.5);
    fillShape(cr, white, 1.1);
    roundedRectPath(cr, cx - 5, 37, 10, 8, 2);
    fillShape(cr, kSteel, 1.4);
    roundedRectPath(cr, cx - tw / 2 + 5, h - 16, tw - 10, 6, 2);
    fillShape(cr, kSteel, 1.4);
    for (int k = 1; k < 4; ++k) {
      const double gx = cx - tw / 2 + 5 + (tw - 10) * k / 4;
      strokeLine(cr, gx, h - 15, gx, h - 11, 0.9, darker(kSteel, 0.35));
    }
  }
  strokeLine(cr, 5, 34, 5, h - 14, 1.6, lighter(body, 0.35));
}

// The stove, 170 x 144, bottom centred under the pans: an iron hob with two burners for the pans
// (left) and a ridged griddle for the sausages (right), over a red enamel front whose knobs show
// to the right of the meat bin. The hob's back edge keeps below the garnish tray and the ketchup
// standing behind it, so they show whole.
constexpr double kHobTop = 22, kHobBottom = 84;

void stove(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 8, kHobBottom - 6, w - 12, h - kHobBottom + 6, 6);
  fillShape(cr, kDinerRed, 2.4);
  for (int i = 0; i < 3; ++i)
    strokeLine(cr, 128, 124 + i * 6, 158, 124 + i * 6, 2.2, darker(kDinerRed, 0.4));
  for (int i = 0; i < 2; ++i) {
    const double kx = 134 + i * 18, ky = 103;
    ellipsePath(cr, kx, ky, 6, 6);
    fillShape(cr, kSteel, 1.4);
    ellipsePath(cr, kx, ky, 3.8, 3.8);
    fillShape(cr, black, 1.0, false);
    strokeLine(cr, kx, ky, kx + (i ? 2.5 : -2.5), ky - 2.5, 1.4, white);
  }
  ellipsePath(cr, 14, 100, 2.6, 2.6);
  fillShape(cr, orange, 1.0, false);
  // The hob.
  roundedRectPath(cr, 8, kHobTop, w - 12, kHobBottom - kHobTop, 8);
  fillShape(cr, kIron, 2.4, false);
  roundedRectPath(cr, 11, kHobTop + 3, w - 18, kHobBottom - kHobTop - 6, 6);
  setColor(cr, lighter(kIron, 0.25));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Burners under the two pans (pan 1 at (40, 54), pan 2 at (34, 30) in this picture).
  const double burners[2][4] = {{40, 58, 22, 9}, {34, 35, 19, 7.5}};
  for (const auto& b : burners) {
    ellipsePath(cr, b[0], b[1], b[2], b[3]);
    fillShape(cr, darker(kIron, 0.4), 1.2, false);
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 4;
      strokeLine(cr, b[0] - std::cos(a) * b[2] * 0.9, b[1] - std::sin(a) * b[3] * 0.9, b[0] + std::cos(a) * b[2] * 0.9,
                 b[1] + std::sin(a) * b[3] * 0.9, 1.6, {0.46, 0.46, 0.50});
    }
  }
  // The griddle, ridged, under the sausages (at (116, 54) and (106, 39)).
  roundedRectPath(cr, 78, kHobTop + 5, w - 90, kHobBottom - kHobTop - 12, 4);
  fillShape(cr, {0.42, 0.42, 0.46}, 1.6, false);
  for (double y = kHobTop + 11; y < kHobBottom - 9; y += 7) {
    strokeLine(cr, 83, y, w - 17, y, 1.6, {0.30, 0.30, 0.33});
    strokeLine(cr, 83, y + 1.6, w - 17, y + 1.6, 0.8, {0.56, 0.56, 0.60});
  }
  ellipsePath(cr, 100, kHobTop + 12, 14, 3);
  setColor(cr, white, 0.12);
  cairo_fill(cr);
  // The chrome edge between the hob and the front.
  roundedRectPath(cr, 6, kHobBottom - 4, w - 8, 7, 3.5);
  fillShape(cr, kSteel, 1.6);
}

// A pan, drawn where its patty cooks: the kitchen puts a patty 15 right of and 10 above the pan's
// place, so the pan's bowl is centred there and the patty lies in it, not on the rim.
void pan(cairo_t* cr, double w, double h) {
  const double bx = w / 2 + 15, by = h / 2 - 10;
  // The handle points to the front left, where the cook takes it, and stays on the hob: clear of
  // the hotdog plates beside the stove.
  strokeLine(cr, bx - 13, by + 8, bx - 18, by + 14, 3.8, outline);
  strokeLine(cr, bx - 13, by + 8, bx - 18, by + 14, 2.2, kSteel);
  cairo_save(cr);
  cairo_translate(cr, bx - 21, by + 18);
  cairo_rotate(cr, -0.95);
  roundedRectPath(cr, -6, -3, 12, 6, 3);
  fillShape(cr, kDinerRed, 1.4);
  cairo_restore(cr);
  ellipsePath(cr, bx, by + 2.5, 22, 10.5);
  fillShape(cr, {0.16, 0.16, 0.18}, 1.8, false);
  ellipsePath(cr, bx, by, 22, 10.5);
  fillShape(cr, kSteel, 1.8, false);
  ellipsePath(cr, bx, by + 0.5, 18.5, 8);
  fillShape(cr, {0.20, 0.20, 0.22}, 1.0, false);
  ellipsePath(cr, bx - 8, by - 3, 5, 1.6);
  setColor(cr, white, 0.22);
  cairo_fill(cr);
}

// A patty on the pan: raw pink with flecks of fat, cooked brown with grill marks, spoilt charred
// with embers and smoke.
void pattyItem(cairo_t* cr, double w, double h, int state) {
  const Rgb c = state == 0 ? kRawMeat : state == 1 ? kPatty : kSpoilt;
  ellipsePath(cr, w / 2, h / 2 + 1.5, w / 2 - 2, h / 2 - 3);
  fillShape(cr, darker(c, 0.25), 1.4, false);
  ellipsePath(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 3);
  fillShape(cr, c, 1.6);
  if (state == 0) {
    for (int i = 0; i < 5; ++i) {
      ellipsePath(cr, 9 + i * 4.5, h / 2 - 1.5 + (i % 2) * 3, 1.2, 0.8);
      setColor(cr, lighter(kRawMeat, 0.6));
      cairo_fill(cr);
    }
  } else if (state == 1) {
    for (int i = 0; i < 3; ++i) strokeLine(cr, 10 + i * 7, h / 2 + 3, 14 + i * 7, h / 2 - 3, 1.6, darker(kPatty, 0.45));
    ellipsePath(cr, w / 2 - 6, h / 2 - 2.5, 4, 1.2);
    setColor(cr, white, 0.3);
    cairo_fill(cr);
  } else {
    for (int i = 0; i < 3; ++i) strokeLine(cr, 10 + i * 8, h / 2 - 1, 13 + i * 8, h / 2 + 2, 1.2, {0.95, 0.45, 0.15});
    for (int i = 0; i < 2; ++i) {
      const double x = 13 + i * 10;
      cairo_new_path(cr);
      cairo_move_to(cr, x, h / 2 - 3);
      cairo_curve_to(cr, x - 3, h / 2 - 5, x + 3, h / 2 - 7, x, 0.5);
      setColor(cr, grey, 0.9);
      cairo_set_line_width(cr, 1.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
}

// A sausage on the griddle: raw pale, cooked browned with scores, spoilt charred.
void sausageItem(cairo_t* cr, double w, double h, int state) {
  const Rgb c = state == 0 ? lighter(kSausage, 0.35) : state == 1 ? kSausage : kSpoilt;
  roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  fillShape(cr, c, 1.6);
  if (state == 1) {
    for (int i = 0; i < 3; ++i) strokeLine(cr, 12 + i * 9, 4, 16 + i * 9, h - 4, 1.2, darker(c, 0.35));
    strokeLine(cr, 7, 4.2, w - 9, 4.2, 1.0, lighter(c, 0.45));
  } else if (state == 2) {
    for (int i = 0; i < 3; ++i) strokeLine(cr, 11 + i * 9, 5, 14 + i * 9, h - 5, 1.1, {0.95, 0.45, 0.15});
  } else {
    strokeLine(cr, 7, 4.2, w - 9, 4.2, 1.0, lighter(c, 0.5));
  }
}

// The garnish tray behind the stove, 92 x 24: lettuce leaves in the left well, tomato slices in the
// right, under the pieces the player picks up (lettuce 18 left of the centre, tomato 25 right). It
// is kept low so the money left at the third place on the counter above it shows whole, and wide
// enough that a press beside the pieces still finds the tray.
void garnishTray(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 5);
  fillShape(cr, kSteel, 2.0);
  const Well halves[2] = {{5, 4.5, w / 2 - 7, h - 9}, {w / 2 + 2, 4.5, w / 2 - 7, h - 9}};
  for (const Well& c : halves) {
    wellPath(cr, c);
    fillShape(cr, darker(kSteel, 0.3), 1.2, false);
  }
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    const double cx = 11 + i * 7.5, cy = h / 2 + ((i % 2) ? 1.5 : -1);
    for (int k = 0; k <= 10; ++k) {
      const double a = k * 2 * M_PI / 10, r = (k % 2) ? 1.0 : 0.8;
      const double px = cx + std::cos(a) * 5.5 * r, py = cy + std::sin(a) * 4.2 * r;
      if (k == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    fillShape(cr, i % 2 ? green : lighter(green, 0.2), 1.1, false);
  }
  for (int i = 0; i < 5; ++i) {
    const double cx = w / 2 + 8 + i * 7.5, cy = h / 2 + ((i % 2) ? -1 : 1.5);
    ellipsePath(cr, cx, cy, 4.6, 4);
    fillShape(cr, red, 1.1, false);
    ellipsePath(cr, cx, cy, 2.6, 2.2);
    setColor(cr, lighter(red, 0.35));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, 0.9, 0.9);
    setColor(cr, cream);
    cairo_fill(cr);
  }
}

// The diner worktop: mint laminate, lighter at the back, with a sparse pattern of boomerangs.
void worktop(cairo_t* cr, double w, double top, double bottom) {
  cairo_rectangle(cr, 0, top, w, bottom - top);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgb back = lighter(kMint, 0.18), front = darker(kMint, 0.05);
  cairo_pattern_add_color_stop_rgb(g, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(g, 1, front.r, front.g, front.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int row = 0; row * 44 + top + 24 < bottom; ++row)
    for (int col = 0; col * 70 < w + 70; ++col) {
      const double x = col * 70 + (row % 2) * 35 + 14, y = top + 24 + row * 44;
      const double a = ((col * 3 + row * 5) % 7) * 0.9;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      cairo_new_path(cr);
      cairo_move_to(cr, -7, 2.5);
      cairo_curve_to(cr, -4, -3, -1, -3.5, 0, -2);
      cairo_curve_to(cr, 1, -3.5, 4, -3, 7, 2.5);
      setColor(cr, darker(kMint, 0.22), 0.3);
      cairo_set_line_width(cr, 2.2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
}

ARTGEN_RECIPES {
  // Background: the burger bar's wall, windows and floor, a little larger than the content area so
  // screens of other proportions see no edge.
  addRecipe({"art/Resto_1_BG.png", 570, 380, "burger", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 0, w, h);
               setColor(cr, {0.99, 0.86, 0.62});
               cairo_fill(cr);
               // Checked tiles low on the wall.
               for (int x = 0; x * 19 < w; ++x)
                 for (int y = 0; y < 3; ++y) {
                   cairo_rectangle(cr, x * 19, 150 + y * 19, 19, 19);
                   setColor(cr, ((x + y) % 2) ? white : Rgb{0.95, 0.35, 0.30});
                   cairo_fill(cr);
                 }
               // Windows with a sky behind.
               for (int i = 0; i < 4; ++i) {
                 double x = 40 + i * 130;
                 roundedRectPath(cr, x, 36, 100, 76, 8);
                 fillShape(cr, {0.62, 0.86, 0.98}, 3, false);
                 ellipsePath(cr, x + 30, 64, 16, 7);
                 setColor(cr, white, 0.9);
                 cairo_fill(cr);
                 strokeLine(cr, x + 50, 38, x + 50, 110, 3, outline);
                 strokeLine(cr, x + 2, 74, x + 98, 74, 3, outline);
               }
               // Awning stripe across the top and a sign.
               for (int x = 0; x * 30 < w; ++x) {
                 cairo_rectangle(cr, x * 30, 0, 30, 22);
                 setColor(cr, (x % 2) ? white : red);
                 cairo_fill(cr);
               }
               cairo_rectangle(cr, 0, 207, w, h - 207);
               setColor(cr, {0.55, 0.36, 0.24});
               cairo_fill(cr);
             }});

  // Dining tables behind the customers; the second set is the upgraded one.
  for (int set = 1; set <= 2; ++set) {
    addRecipe({"art/burger_tables" + std::to_string(set) + ".png", 480, 100, "burger",
               [set](cairo_t* cr, double w, double h) {
                 (void)h;
                 const Rgb top = set == 1 ? Rgb{0.70, 0.48, 0.30} : Rgb{0.95, 0.95, 0.98};
                 const Rgb seat = set == 1 ? Rgb{0.85, 0.30, 0.25} : Rgb{0.30, 0.60, 0.95};
                 for (int i = 0; i < 4; ++i) {
                   double cx = 60 + i * (w - 120) / 3;
                   roundedRectPath(cr, cx - 46, 22, 22, 34, 6);
                   fillShape(cr, seat, 1.8);
                   roundedRectPath(cr, cx + 24, 22, 22, 34, 6);
                   fillShape(cr, seat, 1.8);
                   roundedRectPath(cr, cx - 26, 34, 52, 10, 4);
                   fillShape(cr, top, 2);
                   strokeLine(cr, cx, 44, cx, 66, 4, outline);
                   if (set == 2) {
                     ellipsePath(cr, cx, 30, 5, 5);
                     fillShape(cr, yellow, 1.2);
                   }
                 }
               }});
  }

  // The counter front: a red ledge where money is left, a chrome strip, and the mint worktop.
  addRecipe({"art/burger_serving_bar.png", 480, 180, "burger", [](cairo_t* cr, double w, double h) {
               worktop(cr, w, 26, h);
               cairo_rectangle(cr, 0, 30, w, 5);
               setColor(cr, black, 0.10);
               cairo_fill(cr);
               cairo_rectangle(cr, 0, 21, w, 9);
               setColor(cr, kSteel);
               cairo_fill(cr);
               strokeLine(cr, 0, 24, w, 24, 1.4, lighter(kSteel, 0.7));
               strokeLine(cr, 0, 29.5, w, 29.5, 1.2, darker(kSteel, 0.35));
               // The ledge's corners lie beyond the picture's edges, so copies side by side meet cleanly.
               roundedRectPath(cr, -10, 0, w + 20, 22, 6);
               fillShape(cr, {0.92, 0.30, 0.26}, 2.2);
             }});

  // Four plate places: two round burger plates, two long hotdog platters, each with its rim.
  addRecipe({"art/burger_plates.png", 150, 72, "burger", [](cairo_t* cr, double w, double h) {
               (void)w;
               (void)h;
               const double round[2][4] = {{40, 26, 30, 11}, {36, 52, 32, 12}};
               for (const auto& p : round) {
                 shadow(cr, p[0], p[1] + 3, p[2] - 2, p[3] - 1, 0.14);
                 ellipsePath(cr, p[0], p[1], p[2], p[3]);
                 fillShape(cr, white, 1.8, false);
                 ellipsePath(cr, p[0], p[1] + 0.5, p[2] - 6, p[3] - 3.5);
                 setColor(cr, {0.86, 0.88, 0.92});
                 cairo_set_line_width(cr, 1.4);
                 cairo_stroke(cr);
                 ellipsePath(cr, p[0], p[1], p[2] - 2.5, p[3] - 1.5);
                 setColor(cr, kDinerRed, 0.8);
                 cairo_set_line_width(cr, 1.0);
                 cairo_stroke(cr);
               }
               const double longPlates[2][2] = {{83, 15}, {86, 40}};
               for (const auto& p : longPlates) {
                 roundedRectPath(cr, p[0] + 2, p[1] + 3, 58, 19, 9.5);
                 setColor(cr, black, 0.14);
                 cairo_fill(cr);
                 roundedRectPath(cr, p[0], p[1], 60, 20, 10);
                 fillShape(cr, white, 1.8, false);
                 roundedRectPath(cr, p[0] + 6, p[1] + 4, 48, 12.5, 6.25);
                 setColor(cr, {0.86, 0.88, 0.92});
                 cairo_set_line_width(cr, 1.4);
                 cairo_stroke(cr);
                 roundedRectPath(cr, p[0] + 2.5, p[1] + 1.5, 55, 17, 8.5);
                 setColor(cr, kDinerRed, 0.8);
                 cairo_set_line_width(cr, 1.0);
                 cairo_stroke(cr);
               }
             }});

  for (int n = 1; n <= 3; ++n) {
    const int width = n * 36;
    addRecipe({"art/burger_drinks_machine_size" + std::to_string(n) + ".png", width, 110, "burger",
               [n](cairo_t* cr, double w, double h) { drinksMachine(cr, w, h, n); }});
  }

  // Bread bin: a wooden crate, burger buns in the left well; the right well stays under a slatted
  // lid until the right picture lays the hotdog buns over it.
  addRecipe({"art/burger_bread_bin_0.png", 150, 70, "burger", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 4, w - 4, h - 6, 6);
               fillShape(cr, kCrate, 2.2);
               breadWell(cr, kBreadWells[0]);
               burgerBuns(cr, kBreadWells[0]);
               wellLid(cr, kBreadWells[1], lighter(kCrate, 0.2), true);
               signText(cr, "BUNS", w * 0.25, 44.5, 10);
             }});
  addRecipe({"art/burger_bread_bin_1.png", 150, 70, "burger", [](cairo_t* cr, double w, double h) {
               (void)h;
               breadWell(cr, kBreadWells[1]);
               hotdogBuns(cr, kBreadWells[1]);
               signText(cr, "HOTDOG", w * 0.75, 44.5, 10);
             }});
  // Meat bin: a steel cold tray on ice, patties on the left; the sausage well is under a steel lid
  // until the right picture opens it.
  addRecipe({"art/burger_meat_bin_0.png", 100, 56, "burger", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 4, w - 4, h - 6, 6);
               fillShape(cr, kSteel, 2.2);
               roundedRectPath(cr, 5, 37, w - 10, 13, 3);
               fillShape(cr, {0.22, 0.32, 0.52}, 1.2, false);
               meatWell(cr, kMeatWells[0]);
               rawPatties(cr, kMeatWells[0]);
               wellLid(cr, kMeatWells[1], lighter(kSteel, 0.25), false);
               signText(cr, "PATTY", w * 0.25, 43.5, 8);
             }});
  addRecipe({"art/burger_meat_bin_1.png", 100, 56, "burger", [](cairo_t* cr, double w, double h) {
               (void)h;
               meatWell(cr, kMeatWells[1]);
               rawSausages(cr, kMeatWells[1]);
               signText(cr, "SAUSAGE", w * 0.75, 43.5, 8);
             }});

  // The stove: its bottom centre stands 165 right of the bread bin's centre; its hob holds both pans
  // and the sausage griddle, its left edge keeps clear of the hotdog plates.
  addRecipe({"art/burger_cooker_1.png", 170, 144, "burger", [](cairo_t* cr, double w, double h) { stove(cr, w, h); }});
  addRecipe({"art/burger_cooking_pan.png", 90, 50, "burger", [](cairo_t* cr, double w, double h) { pan(cr, w, h); }});
  const char* kStates[] = {"raw", "cooked", "spoilt"};
  for (int s = 0; s < 3; ++s) {
    addRecipe({std::string("art/burger_cooking1_") + kStates[s] + ".png", 36, 18, "burger",
               [s](cairo_t* cr, double w, double h) { pattyItem(cr, w, h, s); }});
    addRecipe({std::string("art/burger_cooking2_") + kStates[s] + ".png", 44, 14, "burger",
               [s](cairo_t* cr, double w, double h) { sausageItem(cr, w, h, s); }});
  }

  addRecipe({"art/burger_ketchup_0.png", 22, 48, "burger",
             [](cairo_t* cr, double w, double h) { ketchupBottle(cr, w, h, 0); }});
  addRecipe({"art/burger_ketchup_1.png", 22, 48, "burger",
             [](cairo_t* cr, double w, double h) { ketchupBottle(cr, w, h, M_PI); }});

  addRecipe({"art/burger_chip_fryer_0.png", 76, 80, "burger",
             [](cairo_t* cr, double w, double h) { chipFryer(cr, w, h, false); }});
  addRecipe({"art/burger_chip_fryer_1.png", 76, 80, "burger",
             [](cairo_t* cr, double w, double h) { chipFryer(cr, w, h, true); }});
  addRecipe(
      {"art/burger_dish_fries.png", 26, 32, "burger", [](cairo_t* cr, double w, double h) { friesPortion(cr, w, h); }});

  addRecipe({"art/burger_dish_cola.png", 26, 40, "burger",
             [](cairo_t* cr, double w, double h) { colaCup(cr, w / 2, 12, w - 4, h - 14, 1, true); }});
  // The fill: a cup under the tap filling over 13 frames, the stream falling from the top.
  addSheet({"art/spr_burger_dish_cola.png", 39, 85, 13, "burger", [](cairo_t* cr, double fw, double fh, int f) {
              const double fill = f / 12.0;
              if (f < 12) {
                cairo_rectangle(cr, fw / 2 - 2, 0, 4, fh - 40 + 26 * (1 - fill));
                setColor(cr, {0.35, 0.16, 0.08}, 0.9);
                cairo_fill(cr);
              }
              colaCup(cr, fw / 2 + 1, fh - 47, 22, 28, fill, false);
            }});

  addRecipe({"art/burger_garnish_bin.png", 92, 24, "burger",
             [](cairo_t* cr, double w, double h) { garnishTray(cr, w, h); }});
  addRecipe({"art/burger_part_lettuce.png", 30, 20, "burger", [](cairo_t* cr, double w, double h) {
               cairo_new_path(cr);
               cairo_move_to(cr, 3, h / 2);
               for (int i = 0; i <= 8; ++i) {
                 double a = M_PI + M_PI * i / 8.0;
                 double r = (i % 2) ? 1.0 : 0.85;
                 cairo_line_to(cr, w / 2 + std::cos(a) * (w / 2 - 2) * r, h / 2 + 2 + std::sin(a) * (h / 2 - 2) * r);
               }
               cairo_curve_to(cr, w - 4, h - 2, 4, h - 2, 3, h / 2);
               cairo_close_path(cr);
               fillShape(cr, green, 1.5);
               strokeLine(cr, 8, h / 2 + 2, w - 8, h / 2, 1, darkGreen);
             }});
  addRecipe({"art/burger_part_tomato.png", 26, 20, "burger", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
               fillShape(cr, red, 1.5);
               ellipsePath(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
               fillShape(cr, lighter(red, 0.3), 0.8, false);
             }});

  addRecipe({"art/burger_bin_close.png", 56, 66, "burger",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe(
      {"art/burger_bin_open.png", 56, 74, "burger", [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, true); }});

  // Every burger plate dish, named by what lies on the bun.
  // Open: the bun is no dish yet (the menu has no bare bun, nor one with lettuce or tomato alone).
  const struct {
    const char* key;
    bool meat, lettuce, tomato, open;
  } kBurgers[] = {{"b", false, false, false, true},   {"bb", true, false, false, false},
                  {"bbl", true, true, false, false},  {"bblt", true, true, true, false},
                  {"bbt", true, false, true, false},  {"blt", false, true, true, false},
                  {"bl", false, true, false, true},   {"bt", false, false, true, true}};
  for (const auto& b : kBurgers) {
    const bool m = b.meat, l = b.lettuce, t = b.tomato, o = b.open;
    addRecipe({std::string("art/burger_dish_burger_") + b.key + ".png", 50, 36, "burger",
               [m, l, t, o](cairo_t* cr, double w, double h) { burgerDish(cr, w, h, m, l, t, o); }});
  }
  const struct {
    const char* key;
    bool sausage, ketchup;
  } kHotdogs[] = {{"b", false, false}, {"bs", true, false}, {"bk", false, true}, {"bsk", true, true}};
  for (const auto& d : kHotdogs) {
    const bool s = d.sausage, k = d.ketchup;
    addRecipe({std::string("art/burger_dish_hotdog_") + d.key + ".png", 48, 22, "burger",
               [s, k](cairo_t* cr, double w, double h) { hotdogDish(cr, w, h, s, k); }});
  }
}

}  // namespace
}  // namespace artgen
