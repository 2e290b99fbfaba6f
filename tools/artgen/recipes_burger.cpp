// The burger restaurant's kitchen: background, tables, counter, bins, stove, pans, cook items,
// ketchup, chip fryer, drinks machine and cola fill, garnish, trash bin and every plate dish (the
// dish pictures are also the order icons). Sizes fit the kitchen's layout so that every device can
// be touched and no drop target hides under another device.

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
const Rgb kCounterWood{0.74, 0.46, 0.26};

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

// What lies in a bin of the kitchen front (the bin itself is a steelTray).
void bunPile(cairo_t* cr, double x0, double x1, double y, bool hotdog) {
  const double step = hotdog ? 15 : 17;
  for (double x = x0; x + step <= x1 + 0.1; x += step) {
    if (hotdog) {
      roundedRectPath(cr, x, y - 4, step + 6, 9, 4.5);
      fillShape(cr, kBun, 1.3);
    } else {
      ellipsePath(cr, x + step / 2, y, step / 2 + 1, 6);
      fillShape(cr, kBunTop, 1.3);
      seeds(cr, x + step / 2, y - 1, step * 0.8);
    }
  }
}

void pattyPile(cairo_t* cr, double x0, double x1, double y, bool sausage) {
  for (int row = 0; row < 2; ++row)
    for (double x = x0; x + 14 <= x1; x += 14) {
      if (sausage) {
        roundedRectPath(cr, x, y + row * 7 - 3, 16, 6, 3);
        fillShape(cr, lighter(kSausage, 0.25), 1.2);
      } else {
        ellipsePath(cr, x + 7, y + row * 7, 8, 4);
        fillShape(cr, kRawMeat, 1.2);
      }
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

void chipFryer(cairo_t* cr, double w, double h, bool running) {
  shadow(cr, w / 2, h - 3, w * 0.45, 3);
  roundedRectPath(cr, 3, h * 0.30, w - 6, h * 0.70 - 3, 6);
  fillShape(cr, kSteel, 2.2);
  roundedRectPath(cr, 9, h * 0.30 + 6, w - 18, 16, 4);
  fillShape(cr, running ? orange : darker(yellow, 0.1), 1.6, false);
  // Basket handle sticking up out of the oil.
  strokeLine(cr, w * 0.30, h * 0.33, w * 0.30, h * 0.06, 3, outline);
  strokeLine(cr, w * 0.30, h * 0.06, w * 0.55, h * 0.06, 3, outline);
  strokeLine(cr, w * 0.55, h * 0.06, w * 0.55, h * 0.14, 3, outline);
  if (running) {
    for (int i = 0; i < 5; ++i) {
      ellipsePath(cr, 14 + i * (w - 28) / 4, h * 0.30 + 6 + (i % 2) * 4, 2.6, 2.6);
      fillShape(cr, yellow, 0.8, false);
    }
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      double x = w * 0.35 + i * 9;
      cairo_move_to(cr, x, h * 0.26);
      cairo_curve_to(cr, x - 5, h * 0.18, x + 5, h * 0.12, x, h * 0.04);
      setColor(cr, white, 0.7);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  roundedRectPath(cr, w / 2 - 14, h * 0.70, 28, 12, 3);
  fillShape(cr, running ? red : darkGrey, 1.4, false);
  signText(cr, running ? "FRYING" : "FRIES", w / 2, h * 0.70 + 6, 7);
}

void trashBin(cairo_t* cr, double w, double h, bool open) {
  ribbedTrashBin(cr, w, h, open, {0.30, 0.58, 0.42}, {0.38, 0.70, 0.50});
}

void drinksMachine(cairo_t* cr, double w, double h, int taps) {
  shadow(cr, w / 2, h - 3, w * 0.45, 3);
  roundedRectPath(cr, 2, 2, w - 4, h - 6, 7);
  fillShape(cr, {0.85, 0.18, 0.20}, 2.2);
  roundedRectPath(cr, 6, 6, w - 12, 22, 4);
  fillShape(cr, white, 1.4, false);
  signText(cr, "COLA", w / 2, 17, taps == 1 ? 8 : 12);
  const double tw = w / taps;
  for (int i = 0; i < taps; ++i) {
    double cx = tw * (i + 0.5);
    roundedRectPath(cr, cx - tw / 2 + 4, 32, tw - 8, h - 44, 4);
    fillShape(cr, darker({0.85, 0.18, 0.20}, 0.45), 1.4, false);
    roundedRectPath(cr, cx - 5, 34, 10, 10, 2);
    fillShape(cr, kSteel, 1.4);
    roundedRectPath(cr, cx - tw / 2 + 5, h - 16, tw - 10, 6, 2);
    fillShape(cr, kSteel, 1.4);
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

  // The counter front: a ledge where money is left, and the wooden front below.
  addRecipe({"art/burger_serving_bar.png", 480, 180, "burger", [](cairo_t* cr, double w, double h) {
               cairo_rectangle(cr, 0, 18, w, h - 18);
               setColor(cr, kCounterWood);
               cairo_fill(cr);
               for (int i = 0; i < 12; ++i)
                 strokeLine(cr, i * 40 + 20, 44, i * 40 + 20, h, 1.5, darker(kCounterWood, 0.18));
               cairo_rectangle(cr, 0, 30, w, h - 30);
               setColor(cr, {0.86, 0.88, 0.90});
               cairo_fill(cr);
               roundedRectPath(cr, -4, 0, w + 8, 22, 6);
               fillShape(cr, {0.92, 0.30, 0.26}, 2.2);
               cairo_rectangle(cr, 0, 22, w, 8);
               setColor(cr, darker(kCounterWood, 0.1));
               cairo_fill(cr);
             }});

  // Four plate places: two round burger plates, two long hotdog plates.
  addRecipe({"art/burger_plates.png", 150, 72, "burger", [](cairo_t* cr, double w, double h) {
               (void)w;
               (void)h;
               ellipsePath(cr, 40, 26, 30, 11);
               fillShape(cr, white, 1.8);
               ellipsePath(cr, 36, 52, 32, 12);
               fillShape(cr, white, 1.8);
               roundedRectPath(cr, 83, 15, 60, 20, 10);
               fillShape(cr, white, 1.8);
               roundedRectPath(cr, 86, 40, 60, 20, 10);
               fillShape(cr, white, 1.8);
             }});

  for (int n = 1; n <= 3; ++n) {
    const int width = n * 40;
    addRecipe({"art/burger_drinks_machine_size" + std::to_string(n) + ".png", width, 110, "burger",
               [n](cairo_t* cr, double w, double h) { drinksMachine(cr, w, h, n); }});
  }

  // Bread bin: burger buns on the left half; the right picture lays hotdog buns over the right
  // half.
  addRecipe({"art/burger_bread_bin_0.png", 150, 70, "burger", [](cairo_t* cr, double w, double h) {
               steelTray(cr, 2, 4, w - 4, h - 6, kSteel);
               bunPile(cr, 10, w / 2 - 4, 20, false);
               strokeLine(cr, w / 2, 8, w / 2, h - 8, 2, darker(kSteel, 0.5));
               signText(cr, "BUNS", w * 0.25, 44, 10);
             }});
  addRecipe({"art/burger_bread_bin_1.png", 150, 70, "burger", [](cairo_t* cr, double w, double h) {
               (void)h;
               bunPile(cr, w / 2 + 4, w - 12, 20, true);
               signText(cr, "HOTDOG", w * 0.75, 44, 10);
             }});
  addRecipe({"art/burger_meat_bin_0.png", 100, 56, "burger", [](cairo_t* cr, double w, double h) {
               steelTray(cr, 2, 4, w - 4, h - 6, kSteel);
               pattyPile(cr, 8, w / 2 - 2, 14, false);
               strokeLine(cr, w / 2, 8, w / 2, h - 8, 2, darker(kSteel, 0.5));
               signText(cr, "PATTY", w * 0.25, 40, 8);
             }});
  addRecipe({"art/burger_meat_bin_1.png", 100, 56, "burger", [](cairo_t* cr, double w, double h) {
               (void)h;
               pattyPile(cr, w / 2 + 4, w - 6, 14, true);
               signText(cr, "SAUSAGE", w * 0.75, 40, 8);
             }});

  // The stove: a cooking top for the two pans on the left and a griddle for sausages on the right.
  // Its bottom centre stands 165 right of the bread bin's centre; the top reaches back and left far
  // enough to hold both pans whole, and its left edge keeps clear of the hotdog plates.
  addRecipe({"art/burger_cooker_1.png", 170, 144, "burger", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 8, 14, w - 11, h - 14, 8);
               fillShape(cr, darkGrey, 2.4);
               roundedRectPath(cr, 12, 18, w - 24, 64, 6);
               fillShape(cr, {0.22, 0.22, 0.25}, 1.6, false);
               for (int i = 0; i < 4; ++i) strokeLine(cr, 98, 30 + i * 13, w - 18, 30 + i * 13, 2, {0.45, 0.45, 0.48});
               for (int i = 0; i < 3; ++i) {
                 ellipsePath(cr, 30 + i * 18, h - 14, 5, 5);
                 fillShape(cr, kSteel, 1.4);
               }
             }});
  // A pan, drawn where its patty cooks: the kitchen puts a patty 15 right of and 10 above the pan's
  // place, so the pan's bowl is centred there and the patty lies in it, not on the rim.
  addRecipe({"art/burger_cooking_pan.png", 90, 50, "burger", [](cairo_t* cr, double w, double h) {
               const double bx = w / 2 + 15, by = h / 2 - 10;
               strokeLine(cr, bx + 20, by + 1, bx + 28, by - 2, 4.5, {0.18, 0.18, 0.2});
               ellipsePath(cr, bx, by + 1, 22, 12);
               fillShape(cr, {0.25, 0.25, 0.28}, 2);
               ellipsePath(cr, bx, by, 17, 8);
               fillShape(cr, {0.12, 0.12, 0.14}, 1, false);
             }});
  const struct {
    const char* state;
    Rgb colour;
  } kStates[] = {{"raw", kRawMeat}, {"cooked", kPatty}, {"spoilt", kSpoilt}};
  for (const auto& s : kStates) {
    const Rgb c = s.colour;
    const bool spoilt = std::string(s.state) == "spoilt";
    addRecipe({std::string("art/burger_cooking1_") + s.state + ".png", 36, 18, "burger",
               [c, spoilt](cairo_t* cr, double w, double h) {
                 ellipsePath(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
                 fillShape(cr, c, 1.6);
                 if (spoilt) {
                   for (int i = 0; i < 3; ++i) strokeLine(cr, 10 + i * 8, 3, 13 + i * 8, -2, 1.5, grey);
                 } else {
                   strokeLine(cr, 9, h / 2, w - 9, h / 2, 1.2, darker(c, 0.3));
                 }
               }});
    addRecipe({std::string("art/burger_cooking2_") + s.state + ".png", 44, 14, "burger",
               [c, spoilt, s](cairo_t* cr, double w, double h) {
                 const Rgb col = std::string(s.state) == "raw" ? lighter(kSausage, 0.35) : spoilt ? c : kSausage;
                 roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
                 fillShape(cr, col, 1.6);
                 if (!spoilt && std::string(s.state) == "cooked")
                   for (int i = 0; i < 3; ++i) strokeLine(cr, 12 + i * 9, 4, 16 + i * 9, h - 4, 1.2, darker(col, 0.35));
               }});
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

  addRecipe({"art/burger_garnish_bin.png", 76, 40, "burger", [](cairo_t* cr, double w, double h) {
               steelTray(cr, 2, 4, w - 4, h - 6, kSteel);
               for (int i = 0; i < 3; ++i) {
                 ellipsePath(cr, 12 + i * 8, 15 + (i % 2) * 3, 7, 5);
                 fillShape(cr, green, 1.2, false);
               }
               for (int i = 0; i < 3; ++i) {
                 ellipsePath(cr, w / 2 + 10 + i * 8, 15 + (i % 2) * 3, 6, 5);
                 fillShape(cr, red, 1.2, false);
               }
               strokeLine(cr, w / 2, 8, w / 2, h - 8, 2, darker(kSteel, 0.5));
             }});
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
