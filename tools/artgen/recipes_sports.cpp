// The sports bar's kitchen: the bar room, its tables and counter, the corndog trays with brocolli and mustard, the
// donut line (batter, fryer, glaze, sprinkles, serviettes), the chips fryer, the water bucket, the cursors and the
// trash bin. The tray and donut pictures are also the order icons, so each dish reads at a glance even at the balloon's
// size: one or two corndogs, green florets, a yellow zigzag; a brown, a pink or a sprinkled donut.
//
// Sizes fit the kitchen's layout: trays and donuts fit the four slots with room between them and a tray fits inside
// the order balloon, the cursors' pictures carry their tip where the drop is tested (mustard bottom right, glaze bottom
// left), and the batter cursor stays clear of the fried donuts above it. The room keeps what must be read (the score
// on the chalkboard) in the strip between the balloons and the counter.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "kitchen_parts.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

const Rgb kBatter{0.86, 0.55, 0.22};
const Rgb kStick{0.93, 0.80, 0.58};
const Rgb kMustard{1.00, 0.80, 0.10};
const Rgb kBroc{0.20, 0.62, 0.22};
const Rgb kDough{0.84, 0.58, 0.30};
const Rgb kGlaze{0.98, 0.52, 0.70};
const Rgb kSteel{0.76, 0.79, 0.83};
const Rgb kOil{0.93, 0.70, 0.22};
const Rgb kBarGreen{0.10, 0.42, 0.28};
const Rgb kWood{0.60, 0.36, 0.18};
const Rgb kWater{0.55, 0.80, 0.98};

const Rgb kSprinkleColours[] = {
    {0.30, 0.60, 1.00}, {1.00, 0.90, 0.20}, {0.40, 0.85, 0.35}, {1.00, 1.00, 1.00}, {0.65, 0.35, 0.90}};

// One corndog lying along x: the battered sausage from x0 to x1 and the stick poking out right.
void corndog(cairo_t* cr, double x0, double x1, double cy, double h) {
  roundedRectPath(cr, x1 - 3, cy - 1.8, 12, 3.6, 1.8);
  fillShape(cr, kStick, 1.1, false);
  roundedRectPath(cr, x0, cy - h / 2, x1 - x0, h, h / 2);
  fillShape(cr, kBatter, 1.5);
  // Crisp flecks on the batter.
  for (int i = 0; i < 4; ++i) {
    ellipsePath(cr, x0 + 6 + i * (x1 - x0 - 12) / 3.0, cy - h * 0.12 + ((i % 2) ? 1.5 : -1), 1.3, 0.9);
    setColor(cr, darker(kBatter, 0.25));
    cairo_fill(cr);
  }
}

// A mustard zigzag across a corndog.
void mustardLine(cairo_t* cr, double x0, double x1, double cy) {
  cairo_new_path(cr);
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + (x1 - x0) * i / n;
    const double y = cy + ((i % 2) ? 2.6 : -2.6);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, darker(kMustard, 0.35));
  cairo_set_line_width(cr, 3.4);
  cairo_stroke_preserve(cr);
  setColor(cr, kMustard);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

// One brocolli floret: a stalk and three round heads.
void floret(cairo_t* cr, double cx, double cy, double r) {
  roundedRectPath(cr, cx - r * 0.28, cy, r * 0.56, r * 1.1, r * 0.2);
  fillShape(cr, lighter(kBroc, 0.45), 1.1, false);
  ellipsePath(cr, cx - r * 0.5, cy - r * 0.05, r * 0.62, r * 0.58);
  fillShape(cr, kBroc, 1.2);
  ellipsePath(cr, cx + r * 0.5, cy - r * 0.05, r * 0.62, r * 0.58);
  fillShape(cr, kBroc, 1.2);
  ellipsePath(cr, cx, cy - r * 0.45, r * 0.68, r * 0.62);
  fillShape(cr, lighter(kBroc, 0.1), 1.2);
}

// The paper boat tray: red and white checks inside a red rim, seen a little from above. It leans to the right of its
// picture: as an order icon it stands left of the balloon's middle, and so it stays inside the balloon.
void trayBoat(cairo_t* cr, double w, double h) {
  const double left = 5, right = w - 1, rim = h * 0.30, bottom = h - 3, cx = (left + right) / 2;
  auto boat = [&] { taperedPath(cr, cx, rim, bottom, right - left - 2, right - left - 18); };
  shadow(cr, cx, h - 3, (right - left) * 0.40, 2.5, 0.2);
  boat();
  fillShape(cr, white, 1.8, false);
  cairo_save(cr);
  boat();
  cairo_clip(cr);
  for (int x = 0; x * 6 < w; ++x)
    for (int y = 0; y * 6 < h; ++y) {
      if ((x + y) % 2) continue;
      cairo_rectangle(cr, x * 6, rim + y * 6 - 1, 6, 6);
      setColor(cr, red, 0.85);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  boat();
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The rim.
  roundedRectPath(cr, left, rim - 3, right - left, 5, 2.5);
  fillShape(cr, red, 1.4, false);
}

// A tray with what lies on it: one or two corndogs (the sticks poking out right), brocolli florets on the left, a
// mustard zigzag along each corndog.
void trayDish(cairo_t* cr, double w, double h, int corndogs, bool brocolli, bool mustard) {
  trayBoat(cr, w, h);
  const double x0 = brocolli ? 21 : 12, x1 = w - 14;
  std::vector<double> ys;
  if (corndogs == 1) ys = {h * 0.52};
  if (corndogs == 2) ys = {h * 0.38, h * 0.64};
  if (brocolli) {
    floret(cr, 13, h * 0.40, 6.5);
    floret(cr, 16, h * 0.68, 5.5);
  }
  for (size_t i = 0; i < ys.size(); ++i) {
    const double shift = i == 0 ? 0 : 2;
    corndog(cr, x0 + shift, x1 + shift, ys[i], 9.5);
    if (mustard) mustardLine(cr, x0 + shift + 3, x1 + shift - 3, ys[i] - 0.5);
  }
}

// A ring donut seen from a little above; glaze pink over the top half of the ring, sprinkles on it.
void donut(cairo_t* cr, double cx, double cy, double rx, double ry, bool glazed, bool sprinkles) {
  ellipsePath(cr, cx, cy, rx, ry);
  ellipsePath(cr, cx, cy - ry * 0.12, rx * 0.34, ry * 0.30);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillShape(cr, kDough, 1.6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (glazed) {
    // Glaze with a wavy edge, leaving the dough showing round the foot.
    cairo_new_path(cr);
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
      const double a = 2 * M_PI * i / n;
      const double wave = (i % 2) ? 0.86 : 0.94;
      const double x = cx + std::cos(a) * rx * wave;
      const double y = cy - ry * 0.08 + std::sin(a) * ry * (std::sin(a) > 0 ? 0.72 * wave : 0.9 * wave);
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    ellipsePath(cr, cx, cy - ry * 0.12, rx * 0.40, ry * 0.36);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillShape(cr, kGlaze, 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  if (sprinkles) {
    const double spots[][3] = {{-0.62, -0.30, 0.5}, {-0.30, -0.62, -0.4}, {0.20, -0.66, 0.9}, {0.60, -0.32, -0.8},
                               {0.66, 0.22, 0.2},   {0.30, 0.52, -0.3},   {-0.30, 0.50, 0.7}, {-0.68, 0.18, -0.6},
                               {-0.05, -0.78, 0.1}, {0.02, 0.60, 1.2}};
    int k = 0;
    for (const auto& s : spots) {
      cairo_save(cr);
      cairo_translate(cr, cx + s[0] * rx, cy - ry * 0.1 + s[1] * ry);
      cairo_rotate(cr, s[2]);
      roundedRectPath(cr, -2.2, -0.9, 4.4, 1.8, 0.9);
      setColor(cr, kSprinkleColours[k++ % 5]);
      cairo_fill_preserve(cr);
      setColor(cr, outline, 0.6);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
}

void donutPicture(cairo_t* cr, double w, double h, bool glazed, bool sprinkles) {
  shadow(cr, w / 2, h - 3, w * 0.40, 2.5, 0.18);
  donut(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2.5, glazed, sprinkles);
}

// A fryer body: steel box with a basin of oil on top; `cooking` adds bubbles and steam.
void fryerBody(cairo_t* cr, double w, double h, double oilTop, bool cooking, const Rgb& panel) {
  shadow(cr, w / 2, h - 3, w * 0.46, 3);
  roundedRectPath(cr, 3, oilTop - 6, w - 6, h - oilTop + 3, 7);
  fillShape(cr, kSteel, 2.2);
  roundedRectPath(cr, 8, oilTop, w - 16, 26, 6);
  fillShape(cr, darker(kSteel, 0.45), 1.6, false);
  roundedRectPath(cr, 11, oilTop + 3, w - 22, 20, 5);
  fillShape(cr, cooking ? lighter(kOil, 0.1) : kOil, 1.0, false);
  if (cooking) {
    for (int i = 0; i < 7; ++i) {
      ellipsePath(cr, 16 + i * (w - 32) / 6, oilTop + 8 + (i % 3) * 4, 2.4, 2.4);
      fillShape(cr, lighter(kOil, 0.6), 0.7, false);
    }
    for (int i = 0; i < 3; ++i) {
      const double x = w * 0.30 + i * w * 0.20;
      cairo_new_path(cr);
      cairo_move_to(cr, x, oilTop - 2);
      cairo_curve_to(cr, x - 5, oilTop - 10, x + 5, oilTop - 16, x, oilTop - 24);
      setColor(cr, white, 0.75);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
  }
  roundedRectPath(cr, w / 2 - 20, h - 26, 40, 14, 3);
  fillShape(cr, cooking ? red : panel, 1.4, false);
}

// The water bucket: steel pail of ice with bottle necks sticking out of it.
void waterBottle(cairo_t* cr, double cx, double top, double w, double h) {
  roundedRectPath(cr, cx - w * 0.18, top, w * 0.36, h * 0.12, 1.5);
  fillShape(cr, blue, 1.2, false);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.16, top + h * 0.12);
  cairo_line_to(cr, cx + w * 0.16, top + h * 0.12);
  cairo_curve_to(cr, cx + w * 0.16, top + h * 0.24, cx + w / 2, top + h * 0.24, cx + w / 2, top + h * 0.36);
  cairo_line_to(cr, cx + w / 2, top + h - 3);
  cairo_curve_to(cr, cx + w / 2, top + h, cx - w / 2, top + h, cx - w / 2, top + h - 3);
  cairo_line_to(cr, cx - w / 2, top + h * 0.36);
  cairo_curve_to(cr, cx - w / 2, top + h * 0.24, cx - w * 0.16, top + h * 0.24, cx - w * 0.16, top + h * 0.12);
  cairo_close_path(cr);
  fillShape(cr, kWater, 1.5);
  roundedRectPath(cr, cx - w / 2 + 1, top + h * 0.50, w - 2, h * 0.20, 1);
  fillShape(cr, white, 0.9, false);
  roundedRectPath(cr, cx - w * 0.28, top + h * 0.54, w * 0.56, h * 0.12, 1);
  setColor(cr, blue);
  cairo_fill(cr);
  strokeLine(cr, cx - w * 0.30, top + h * 0.30, cx - w * 0.30, top + h * 0.46, 1.4, white);
}

// Fries standing in a green and white striped box (the team colours).
void friesBox(cairo_t* cr, double w, double h) {
  friesFan(cr, w / 2 - 9, 3, h * 0.50, 0.09, 3.4, -h * 0.42, h * 0.44);
  auto box = [&] { taperedPath(cr, w / 2, h * 0.42, h - 2, w - 4, w - 10); };
  box();
  fillShape(cr, white, 1.6, false);
  cairo_save(cr);
  box();
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, 1 + i * w / 4.5, 0, w / 9, h);
    setColor(cr, kBarGreen);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  box();
  setColor(cr, outline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void trashBin(cairo_t* cr, double w, double h, bool open) {
  ribbedTrashBin(cr, w, h, open, {0.22, 0.44, 0.72}, {0.30, 0.55, 0.85});
}

// A steel bin of the counter front; only its top band is touched, so its goods lie there.
void binTray(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 7);
  fillShape(cr, kSteel, 2.2);
  roundedRectPath(cr, 6, 5, w - 12, h * 0.40 - 3, 5);
  fillShape(cr, darker(kSteel, 0.4), 1.4, false);
}

void corndogBin(cairo_t* cr, double w, double h, bool everything) {
  binTray(cr, w, h);
  // Corndogs over the left 60 %.
  for (int i = 0; i < 3; ++i) corndog(cr, 11, w * 0.60 - 14, 11 + i * 7.5, 7.5);
  strokeLine(cr, w * 0.60, 7, w * 0.60, h * 0.40, 2, darker(kSteel, 0.6));
  if (everything) {
    for (int i = 0; i < 3; ++i) floret(cr, w * 0.66 + i * w * 0.11, 15 + (i % 2) * 8, 6);
  } else {
    roundedRectPath(cr, w * 0.60 + 4, 8, w * 0.40 - 10, h * 0.40 - 9, 4);
    fillShape(cr, darker(kSteel, 0.15), 1.2, false);
  }
  signText(cr, "CORNDOGS", w * 0.30, h * 0.58, 9, 2.0);
  if (everything) signText(cr, "BROCCOLI", w * 0.80, h * 0.58, 8, 2.0);
}

void mustardBottle(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, w / 2 - 2.5, 1, 5, 8, 1.5);
  fillShape(cr, red, 1.2);
  roundedRectPath(cr, w / 2 - 6, 7, 12, 6, 2);
  fillShape(cr, red, 1.3);
  roundedRectPath(cr, 3, 12, w - 6, h - 14, 6);
  fillShape(cr, kMustard, 1.6);
  roundedRectPath(cr, 5, h * 0.48, w - 10, 11, 2);
  fillShape(cr, white, 0.9, false);
  drawText(cr, "M", w / 2, h * 0.48 + 5.5, 8, red);
}

// The background and the tables picture are wider than the content area: content x 0 lies this far in.
constexpr double kRoomLeft = 45;

// A wall screen showing the game: a pitch with its lines and players, and a LIVE tag.
void wallScreen(cairo_t* cr, double x, double y, double sw, double sh) {
  strokeLine(cr, x + sw / 2, y + sh + 5, x + sw / 2, y + sh + 18, 4, darkGrey);
  roundedRectPath(cr, x - 5, y - 5, sw + 10, sh + 10, 6);
  fillShape(cr, black, 2.2, false);
  cairo_rectangle(cr, x, y, sw, sh);
  setColor(cr, {0.25, 0.62, 0.28});
  cairo_fill(cr);
  for (int k = 0; k < 4; ++k) {
    cairo_rectangle(cr, x + k * sw / 4, y, sw / 8, sh);
    setColor(cr, {0.30, 0.68, 0.32});
    cairo_fill(cr);
  }
  strokeLine(cr, x + sw / 2, y + 4, x + sw / 2, y + sh - 4, 1.5, white);
  ellipsePath(cr, x + sw / 2, y + sh / 2, 14, 14);
  setColor(cr, white);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int p = 0; p < 5; ++p) {
    ellipsePath(cr, x + 20 + p * 25, y + 24 + (p % 2) * 30, 3.5, 3.5);
    setColor(cr, p % 2 ? red : blue);
    cairo_fill(cr);
  }
  ellipsePath(cr, x + 62, y + 44, 2.5, 2.5);
  setColor(cr, white);
  cairo_fill(cr);
  // A sheen across the glass.
  cairo_new_path(cr);
  cairo_move_to(cr, x + sw * 0.55, y);
  cairo_line_to(cr, x + sw * 0.75, y);
  cairo_line_to(cr, x + sw * 0.45, y + sh);
  cairo_line_to(cr, x + sw * 0.25, y + sh);
  cairo_close_path(cr);
  setColor(cr, white, 0.10);
  cairo_fill(cr);
  roundedRectPath(cr, x + 5, y + 5, 24, 10, 2);
  fillShape(cr, red, 1.0, false);
  drawText(cr, "LIVE", x + 17, y + 10.5, 6.5, white);
}

// The team's shirt in a frame: decoration for the wall behind the middle customer.
void framedShirt(cairo_t* cr, double cx, double cy) {
  roundedRectPath(cr, cx - 30, cy - 32, 60, 64, 4);
  fillShape(cr, darkBrown, 2.0, false);
  cairo_rectangle(cr, cx - 25, cy - 27, 50, 54);
  setColor(cr, cream);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 7, cy - 22);
  cairo_line_to(cr, cx - 20, cy - 16);
  cairo_line_to(cr, cx - 23, cy - 4);
  cairo_line_to(cr, cx - 15, cy - 2);
  cairo_line_to(cr, cx - 14, cy + 22);
  cairo_line_to(cr, cx + 14, cy + 22);
  cairo_line_to(cr, cx + 15, cy - 2);
  cairo_line_to(cr, cx + 23, cy - 4);
  cairo_line_to(cr, cx + 20, cy - 16);
  cairo_line_to(cr, cx + 7, cy - 22);
  cairo_curve_to(cr, cx + 4, cy - 17, cx - 4, cy - 17, cx - 7, cy - 22);
  cairo_close_path(cr);
  fillShape(cr, red, 1.6);
  strokeLine(cr, cx - 14, cy - 8, cx + 14, cy - 8, 2.5, white);
  drawText(cr, "10", cx, cy + 7, 14, white, 1.4);
}

// A dartboard with one dart in it, on the wide screens' right edge.
void dartboard(cairo_t* cr, double cx, double cy) {
  const Rgb rings[] = {black, red, cream, green, cream, red};
  for (int i = 0; i < 6; ++i) {
    ellipsePath(cr, cx, cy, 20 - i * 3.6, 20 - i * 3.6);
    fillShape(cr, rings[i], i == 0 ? 2.0 : 0.8, false);
  }
  strokeLine(cr, cx + 4, cy - 3, cx + 16, cy - 13, 1.6, darkGrey);
  strokeLine(cr, cx + 14, cy - 11, cx + 18, cy - 17, 3, yellow);
}

// A shelf with the team's cup, on the wide screens' left edge.
void trophyShelf(cairo_t* cr, double cx, double y) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 12, y - 30);
  cairo_line_to(cr, cx + 12, y - 30);
  cairo_curve_to(cr, cx + 12, y - 14, cx + 4, y - 12, cx + 3, y - 10);
  cairo_line_to(cr, cx + 3, y - 6);
  cairo_line_to(cr, cx + 8, y - 6);
  cairo_line_to(cr, cx + 8, y);
  cairo_line_to(cr, cx - 8, y);
  cairo_line_to(cr, cx - 8, y - 6);
  cairo_line_to(cr, cx - 3, y - 6);
  cairo_line_to(cr, cx - 3, y - 10);
  cairo_curve_to(cr, cx - 4, y - 12, cx - 12, y - 14, cx - 12, y - 30);
  cairo_close_path(cr);
  fillShape(cr, gold, 1.6);
  roundedRectPath(cr, cx - 30, y, 60, 6, 2);
  fillShape(cr, kWood, 1.6);
}

// The standing chalkboard between the first two customers: its face shows in the strip between the middle balloon
// and the counter, where neither the balloons nor the customers ever cover it.
void chalkSign(cairo_t* cr, double cx, double top) {
  const double fw = 80, fh = 64;
  strokeLine(cr, cx - fw / 2 + 8, top + fh - 4, cx - fw / 2 + 2, top + fh + 26, 3, darkBrown);
  strokeLine(cr, cx + fw / 2 - 8, top + fh - 4, cx + fw / 2 - 2, top + fh + 26, 3, darkBrown);
  roundedRectPath(cr, cx - fw / 2, top, fw, fh, 4);
  fillShape(cr, kWood, 2.0, false);
  roundedRectPath(cr, cx - fw / 2 + 4, top + 4, fw - 8, fh - 8, 2);
  setColor(cr, {0.17, 0.22, 0.20});
  cairo_fill(cr);
  // Chalk smudges.
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, cx - 22 + i * 22, top + 22 + (i % 2) * 14, 14, 4);
    setColor(cr, white, 0.05);
    cairo_fill(cr);
  }
  drawText(cr, "HOME 2 : 1 AWAY", cx, top + 10, 8.5, yellow);
  drawText(cr, "GO TEAM!", cx, top + 20.5, 10, white);
}

// The bar room: green board walls under a string of pennants, two wall screens showing the game with the team's
// shirt framed between them, a dark wainscot, the chalkboard with the score, and a wooden floor.
void barRoom(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, kBarGreen);
  cairo_fill(cr);
  // The screens light the wall a little.
  for (double x : {140.0, 430.0}) {
    cairo_rectangle(cr, 0, 0, w, 200);
    fillRadialFade(cr, x, 88, 10, 130, {0.55, 0.85, 0.60}, 0.22);
  }
  // Vertical boards on the wall.
  for (int x = 0; x * 24 < w; ++x) strokeLine(cr, x * 24 + 12, 28, x * 24 + 12, 150, 1.5, darker(kBarGreen, 0.2));
  // Pennant string along the top.
  cairo_rectangle(cr, 0, 0, w, 20);
  setColor(cr, darker(kBarGreen, 0.35));
  cairo_fill(cr);
  strokeLine(cr, 0, 24, w, 24, 1.5, cream);
  for (int i = 0; i * 26 < w; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, i * 26 + 3, 24);
    cairo_line_to(cr, i * 26 + 23, 24);
    cairo_line_to(cr, i * 26 + 13, 40);
    cairo_close_path(cr);
    setColor(cr, (i % 3 == 0) ? red : (i % 3 == 1) ? yellow : white);
    cairo_fill(cr);
  }
  wallScreen(cr, 70, 48, 140, 80);
  wallScreen(cr, 360, 48, 140, 80);
  framedShirt(cr, w / 2, 94);
  trophyShelf(cr, 12, 104);
  dartboard(cr, 547, 86);
  // The wainscot: dark panels under a rail.
  cairo_rectangle(cr, 0, 150, w, 50);
  setColor(cr, darker(kBarGreen, 0.4));
  cairo_fill(cr);
  for (int i = 0; i * 57 < w; ++i) {
    roundedRectPath(cr, i * 57 + 6, 158, 45, 36, 3);
    setColor(cr, darker(kBarGreen, 0.28));
    cairo_fill(cr);
  }
  roundedRectPath(cr, -4, 146, w + 8, 6, 3);
  fillShape(cr, kWood, 1.4, false);
  // Skirting and wooden floor.
  cairo_rectangle(cr, 0, 200, w, 12);
  setColor(cr, darkBrown);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 212, w, h - 212);
  setColor(cr, kWood);
  cairo_fill(cr);
  for (int i = 0; i * 38 < w; ++i) strokeLine(cr, i * 38, 212, i * 38 - 30, h, 1.4, darker(kWood, 0.2));
  // Its face starts 112 below the content's top (content x 168 to 248), clear of the middle balloon's tail.
  chalkSign(cr, 208 + kRoomLeft, 112 + 30);
}

// A high bar table with a stool each side; the upgraded one carries a pitcher and a pennant.
void barTable(cairo_t* cr, double cx, bool upgraded) {
  const Rgb top = upgraded ? Rgb{0.92, 0.92, 0.96} : Rgb{0.55, 0.33, 0.17};
  const Rgb seat = upgraded ? Rgb{0.85, 0.20, 0.22} : Rgb{0.90, 0.75, 0.20};
  for (int side = -1; side <= 1; side += 2) {
    const double sx = cx + side * 36;
    strokeLine(cr, sx, 40, sx, 74, 3, outline);
    ellipsePath(cr, sx, 38, 10, 5);
    fillShape(cr, seat, 1.6);
  }
  ellipsePath(cr, cx, 22, 26, 8);
  fillShape(cr, top, 2);
  strokeLine(cr, cx, 28, cx, 78, 4, outline);
  strokeLine(cr, cx - 12, 78, cx + 12, 78, 4, outline);
  if (upgraded) {
    roundedRectPath(cr, cx - 5, 6, 10, 14, 3);
    fillShape(cr, yellow, 1.2);
    strokeLine(cr, cx + 14, 4, cx + 14, 18, 1.5, outline);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 14, 4);
    cairo_line_to(cr, cx + 26, 8);
    cairo_line_to(cr, cx + 14, 12);
    cairo_close_path(cr);
    fillShape(cr, red, 1);
  }
}

ARTGEN_RECIPES {
  // The bar room (barRoom above). A little larger than the content area so screens of other proportions see no edge.
  addRecipe({"art/Resto_6_BG.png", 570, 380, "sports", [](cairo_t* cr, double w, double h) { barRoom(cr, w, h); }});

  // High bar tables with stools, standing in the gaps between the customers (content x 45, 362 and, on wide screens,
  // 505) and leaving the chalkboard clear; the second set is the upgraded one. As wide as the background.
  for (int set = 1; set <= 2; ++set) {
    addRecipe(
        {"art/sports_tables" + std::to_string(set) + ".png", 570, 100, "sports", [set](cairo_t* cr, double, double) {
           for (double x : {45.0, 362.0, 505.0}) barTable(cr, x + kRoomLeft, set == 2);
         }});
  }

  // The bar counter: a green ledge where money is left, the work top with a rubber bar mat under the four places of
  // trays and donuts, and a panelled wooden front; wide enough for any screen the background covers.
  addRecipe({"art/sports_serving_bar.png", 570, 180, "sports", [](cairo_t* cr, double w, double h) {
               const double topStart = 21, frontTop = 108;
               cairo_rectangle(cr, 0, 14, w, h - 14);
               setColor(cr, kWood);
               cairo_fill(cr);
               // The work top, boards running away from the cook, in the ledge's shadow at the back.
               cairo_rectangle(cr, 0, topStart, w, frontTop - topStart);
               setColor(cr, {0.82, 0.70, 0.52});
               cairo_fill(cr);
               for (int i = 0; i * 48 < w; ++i)
                 strokeLine(cr, i * 48 + 24, topStart + 4, i * 48 + 24, frontTop - 2, 1.2, {0.74, 0.61, 0.44});
               cairo_pattern_t* shade = cairo_pattern_create_linear(0, topStart, 0, topStart + 10);
               cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.22);
               cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
               cairo_set_source(cr, shade);
               cairo_rectangle(cr, 0, topStart, w, 10);
               cairo_fill(cr);
               cairo_pattern_destroy(shade);
               // The bar mat where the trays and donuts stand (content x 151 to 311, slots at y 168 and 190).
               roundedRectPath(cr, 196, topStart + 2, 160, 49, 6);
               fillShape(cr, darker(kBarGreen, 0.15), 1.8, false);
               roundedRectPath(cr, 201, topStart + 6, 150, 41, 4);
               setColor(cr, white, 0.85);
               cairo_set_line_width(cr, 1.4);
               cairo_stroke(cr);
               for (int i = 0; i < 6; ++i)
                 strokeLine(cr, 206, topStart + 11 + i * 6.4, 346, topStart + 11 + i * 6.4, 2.2,
                            lighter(kBarGreen, 0.12));
               // The front of the counter, where the bins and fryers stand, in panels.
               cairo_rectangle(cr, 0, frontTop, w, h - frontTop);
               setColor(cr, {0.66, 0.46, 0.28});
               cairo_fill(cr);
               strokeLine(cr, 0, frontTop + 1, w, frontTop + 1, 3, {0.90, 0.80, 0.62});
               for (int i = 0; i * 95 < w; ++i) {
                 roundedRectPath(cr, i * 95 + 8, frontTop + 12, 79, h - frontTop - 12, 5);
                 setColor(cr, {0.60, 0.40, 0.24});
                 cairo_fill(cr);
               }
               roundedRectPath(cr, -4, 0, w + 8, 16, 6);
               fillShape(cr, kBarGreen, 2.2);
               strokeLine(cr, 0, 8, w, 8, 1.5, lighter(kBarGreen, 0.35));
               cairo_rectangle(cr, 0, 16, w, topStart - 16);
               setColor(cr, darker(kWood, 0.15));
               cairo_fill(cr);
             }});

  // The corndog trays: empty, then every mix of one or two corndogs, brocolli and mustard.
  addRecipe({"art/sports_tray.png", 60, 30, "sports",
             [](cairo_t* cr, double w, double h) { trayDish(cr, w, h, 0, false, false); }});
  const struct {
    const char* file;
    int corndogs;
    bool brocolli, mustard;
  } kTrays[] = {{"single_corndog", 1, false, false},        {"single_corndog_brocolli", 1, true, false},
                {"single_corndog_mustard", 1, false, true}, {"single_everything", 1, true, true},
                {"double_corndog", 2, false, false},        {"double_corndog_brocolli", 2, true, false},
                {"double_corndog_mustard", 2, false, true}, {"double_everything", 2, true, true}};
  for (const auto& t : kTrays) {
    const int n = t.corndogs;
    const bool b = t.brocolli, m = t.mustard;
    addRecipe({std::string("art/sports_") + t.file + ".png", 60, 30, "sports",
               [n, b, m](cairo_t* cr, double w, double h) { trayDish(cr, w, h, n, b, m); }});
  }
  // A stack of empty trays: the base bin.
  addRecipe({"art/sports_tray_stack.png", 76, 56, "sports", [](cairo_t* cr, double w, double) {
               for (int i = 3; i >= 0; --i) {
                 cairo_save(cr);
                 cairo_translate(cr, 2, 2 + i * 6);
                 trayBoat(cr, w - 4, 24);
                 cairo_restore(cr);
               }
               signText(cr, "TRAYS", w / 2, 34, 9, 2.0);
             }});

  addRecipe({"art/sports_bin_corndog.png", 130, 80, "sports",
             [](cairo_t* cr, double w, double h) { corndogBin(cr, w, h, false); }});
  addRecipe({"art/sports_bin_everything.png", 130, 80, "sports",
             [](cairo_t* cr, double w, double h) { corndogBin(cr, w, h, true); }});

  // Cursors: what the finger carries. The corndog, brocolli and sprinkles drop at their centre; the mustard's nozzle
  // points to the bottom right and the glaze drips at the bottom left, where their drops are tested.
  addRecipe({"art/sports_cursor_corndog.png", 50, 16, "sports",
             [](cairo_t* cr, double w, double h) { corndog(cr, 3, w - 12, h / 2, 10); }});
  addRecipe({"art/sports_cursor_brocolli.png", 28, 28, "sports",
             [](cairo_t* cr, double w, double h) { floret(cr, w / 2, h / 2 - 2, 10); }});
  addRecipe({"art/sports_cursor_mustard.png", 48, 48, "sports", [](cairo_t* cr, double w, double h) {
               cairo_save(cr);
               // The nozzle's tip lands 20 px right of and 20 px below the centre.
               cairo_translate(cr, w / 2 + 20, h / 2 + 20);
               cairo_rotate(cr, 0.75 * M_PI);
               cairo_translate(cr, -11, 0);
               mustardBottle(cr, 22, 40);
               cairo_restore(cr);
             }});
  addRecipe({"art/sports_ing_mustard.png", 24, 48, "sports",
             [](cairo_t* cr, double w, double h) { mustardBottle(cr, w, h); }});
  addRecipe({"art/sports_cursor_batter.png", 30, 26, "sports", [](cairo_t* cr, double w, double h) {
               // A ladle of batter.
               strokeLine(cr, w * 0.62, h * 0.42, w - 2, 3, 3, darkGrey);
               ellipsePath(cr, w * 0.42, h * 0.58, w * 0.36, h * 0.34);
               fillShape(cr, kSteel, 1.5);
               ellipsePath(cr, w * 0.42, h * 0.52, w * 0.28, h * 0.20);
               fillShape(cr, cream, 1.0, false);
             }});
  addRecipe({"art/sports_cursor_glaze.png", 44, 40, "sports", [](cairo_t* cr, double w, double h) {
               // A tilted jug whose glaze drips 20 px left of and 10 px below the centre.
               const double tipX = w / 2 - 20, tipY = h / 2 + 10;
               cairo_save(cr);
               cairo_translate(cr, w / 2 + 4, h / 2 - 4);
               cairo_rotate(cr, -0.45);
               roundedRectPath(cr, -12, -12, 26, 22, 6);
               fillShape(cr, white, 1.6);
               roundedRectPath(cr, -10, -12, 22, 6, 3);
               fillShape(cr, kGlaze, 1.0, false);
               cairo_restore(cr);
               cairo_new_path(cr);
               cairo_move_to(cr, w / 2 - 8, h / 2 - 2);
               cairo_curve_to(cr, w / 2 - 14, h / 2, tipX + 1, tipY - 6, tipX, tipY - 2);
               setColor(cr, kGlaze);
               cairo_set_line_width(cr, 4);
               cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
               cairo_stroke(cr);
               ellipsePath(cr, tipX, tipY - 1, 2.6, 3);
               fillShape(cr, kGlaze, 0.8, false);
             }});
  addRecipe({"art/sports_cursor_sprinkles.png", 44, 36, "sports", [](cairo_t* cr, double w, double h) {
               // A shaker held upside down over the donut, sprinkles falling out; as wide as its jar, so a press
               // anywhere on the jar picks it up.
               const double x = w / 2 - 13;
               roundedRectPath(cr, x + 4, 2, 18, h * 0.52, 5);
               fillShape(cr, lighter(purple, 0.5), 1.5);
               roundedRectPath(cr, x + 3, h * 0.52, 20, 6, 2);
               fillShape(cr, kSteel, 1.3);
               int k = 0;
               for (int i = 0; i < 6; ++i) {
                 roundedRectPath(cr, x + 5 + (i % 3) * 6, h * 0.52 + 9 + (i / 3) * 6 + (i % 2) * 2, 4, 1.8, 0.9);
                 setColor(cr, kSprinkleColours[k++ % 5]);
                 cairo_fill(cr);
               }
             }});

  addRecipe({"art/sports_bin_close.png", 56, 66, "sports",
             [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, false); }});
  addRecipe(
      {"art/sports_bin_open.png", 56, 74, "sports", [](cairo_t* cr, double w, double h) { trashBin(cr, w, h, true); }});

  // The donut line.
  addRecipe({"art/sports_donut_fryer_empty.png", 84, 92, "sports", [](cairo_t* cr, double w, double h) {
               fryerBody(cr, w, h, 30, false, darkGrey);
               signText(cr, "DONUTS", w / 2, h - 19, 8, 2.0);
             }});
  addRecipe({"art/sports_donut_fryer_cooking.png", 84, 92, "sports", [](cairo_t* cr, double w, double h) {
               fryerBody(cr, w, h, 30, true, darkGrey);
               // Rings of batter rising in the oil.
               for (int i = 0; i < 4; ++i) {
                 ellipsePath(cr, 22 + i * 13.5, 42 + (i % 2) * 3, 6, 3.5);
                 setColor(cr, lighter(kDough, 0.4));
                 cairo_set_line_width(cr, 2.4);
                 cairo_stroke(cr);
               }
               signText(cr, "FRYING", w / 2, h - 19, 8, 2.0);
             }});
  addRecipe({"art/sports_donut_cooked.png", 28, 16, "sports", [](cairo_t* cr, double w, double h) {
               // A fried donut floating in the oil, seen at a low angle.
               ellipsePath(cr, w / 2, h / 2, w / 2 - 1.5, h / 2 - 1.5);
               ellipsePath(cr, w / 2, h / 2 - 1, w * 0.16, h * 0.14);
               cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
               fillShape(cr, kDough, 1.4);
               cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
             }});
  const struct {
    const char* file;
    bool glazed, sprinkles;
  } kDonuts[] = {{"donut_plain", false, false}, {"donut_glazed", true, false}, {"donut_everything", true, true}};
  for (const auto& d : kDonuts) {
    const bool g = d.glazed, s = d.sprinkles;
    addRecipe({std::string("art/sports_") + d.file + ".png", 40, 28, "sports",
               [g, s](cairo_t* cr, double w, double h) { donutPicture(cr, w, h, g, s); }});
  }
  addRecipe({"art/sports_donut_serviette.png", 54, 24, "sports", [](cairo_t* cr, double w, double h) {
               // A folded paper serviette, scalloped.
               cairo_new_path(cr);
               const int n = 14;
               for (int i = 0; i <= n; ++i) {
                 const double a = 2 * M_PI * i / n;
                 const double r = (i % 2) ? 0.92 : 1.0;
                 const double x = w / 2 + std::cos(a) * (w / 2 - 2) * r;
                 const double y = h / 2 + std::sin(a) * (h / 2 - 2) * r;
                 if (i == 0)
                   cairo_move_to(cr, x, y);
                 else
                   cairo_line_to(cr, x, y);
               }
               cairo_close_path(cr);
               fillShape(cr, white, 1.4, false);
               ellipsePath(cr, w / 2, h / 2, w / 2 - 9, h / 2 - 6);
               setColor(cr, kBarGreen, 0.35);
               cairo_set_line_width(cr, 1.2);
               cairo_stroke(cr);
             }});
  addRecipe({"art/sports_batter_bowl.png", 46, 30, "sports", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 2, w * 0.4, 2);
               cairo_new_path(cr);
               cairo_move_to(cr, 2, h * 0.32);
               cairo_curve_to(cr, 2, h + 2, w - 2, h + 2, w - 2, h * 0.32);
               cairo_close_path(cr);
               fillShape(cr, {0.35, 0.60, 0.92}, 1.8);
               ellipsePath(cr, w / 2, h * 0.32, w / 2 - 2, h * 0.18);
               fillShape(cr, cream, 1.4, false);
               signText(cr, "BATTER", w / 2, h * 0.68, 7, 2.0);
             }});
  addRecipe({"art/sports_ing_donut_glaze.png", 40, 36, "sports", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 4, 8, w - 8, h - 10, 8);
               fillShape(cr, white, 1.8);
               ellipsePath(cr, w / 2, 10, w / 2 - 4, 5);
               fillShape(cr, kGlaze, 1.4, false);
               cairo_new_path(cr);
               cairo_move_to(cr, 10, 12);
               cairo_curve_to(cr, 10, 18, 14, 20, 14, 14);
               setColor(cr, kGlaze);
               cairo_fill(cr);
               signText(cr, "GLAZE", w / 2, h * 0.66, 7, 2.0);
             }});
  // A shaker jar of sprinkles, labelled like every other source.
  addRecipe({"art/sports_ing_donut_sprinkles.png", 44, 36, "sports", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 2, w * 0.36, 2);
               roundedRectPath(cr, 6, 9, w - 12, h - 11, 6);
               fillShape(cr, lighter(purple, 0.55), 1.8);
               int k = 0;
               for (int i = 0; i < 12; ++i) {
                 roundedRectPath(cr, 10 + (i % 6) * 4.4, 12 + (i / 6) * 4 + (i % 2), 3.6, 1.6, 0.8);
                 setColor(cr, kSprinkleColours[k++ % 5]);
                 cairo_fill(cr);
               }
               roundedRectPath(cr, 4, 3, w - 8, 7, 2);
               fillShape(cr, kSteel, 1.4);
               for (int i = 0; i < 5; ++i) {
                 ellipsePath(cr, 12 + i * 5, 6.5, 0.9, 0.9);
                 setColor(cr, darkGrey);
                 cairo_fill(cr);
               }
               signText(cr, "SPRINKLES", w / 2, h * 0.70, 6.5, 2.0);
             }});

  // The chips fryer and its portions.
  addRecipe({"art/sports_chips_fryer_empty.png", 76, 88, "sports", [](cairo_t* cr, double w, double h) {
               fryerBody(cr, w, h, 30, false, kBarGreen);
               strokeLine(cr, w * 0.30, 32, w * 0.30, 8, 3, outline);
               strokeLine(cr, w * 0.30, 8, w * 0.58, 8, 3, outline);
               signText(cr, "CHIPS", w / 2, h - 19, 8, 2.0);
             }});
  addRecipe({"art/sports_chips_fryer_cooking.png", 76, 88, "sports", [](cairo_t* cr, double w, double h) {
               fryerBody(cr, w, h, 30, true, kBarGreen);
               for (int i = 0; i < 6; ++i) {
                 roundedRectPath(cr, 15 + i * 8, 38 + (i % 2) * 3, 3, 9, 1);
                 fillShape(cr, yellow, 0.8, false);
               }
               signText(cr, "FRYING", w / 2, h - 19, 8, 2.0);
             }});
  addRecipe({"art/sports_fries.png", 28, 34, "sports", [](cairo_t* cr, double w, double h) { friesBox(cr, w, h); }});

  // Bottled water: one bottle (carried and the order icon) and the ice bucket it comes from.
  addRecipe({"art/sports_bottledwater.png", 20, 44, "sports",
             [](cairo_t* cr, double w, double h) { waterBottle(cr, w / 2, 1, w - 3, h - 2); }});
  addRecipe({"art/sports_ing_bottledwater.png", 66, 72, "sports", [](cairo_t* cr, double w, double h) {
               // Bottle necks stand out of the ice above the pail; the pail's lower half lies below the screen's edge.
               for (int i = 0; i < 4; ++i) waterBottle(cr, 12 + i * 14, 2 + (i % 2) * 4, 12, 34);
               taperedPath(cr, w / 2, 22, h - 2, w - 4, w - 16);
               fillShape(cr, kSteel, 2.0);
               for (int i = 0; i < 5; ++i) {
                 ellipsePath(cr, 10 + i * 11.5, 24 + (i % 2) * 2, 6, 3.5);
                 fillShape(cr, lighter(lightBlue, 0.6), 0.8, false);
               }
               signText(cr, "WATER", w / 2, 31, 8, 2.0);
             }});
}

}  // namespace
}  // namespace artgen
