// Shift art that every restaurant shares: order balloon, patience bar, cash payment, the HUD
// pictures and the confetti piece. The customers are in recipes_customers.cpp.

#include <cmath>
#include <string>

#include "recipe.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

// A coin seen from the front, with its rim and a raised mark.
void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy, r, r);
  fillShape(cr, gold, std::max(1.0, r * 0.16));
  ellipsePath(cr, cx, cy, r * 0.66, r * 0.66);
  setColor(cr, darker(gold, 0.18));
  cairo_set_line_width(cr, std::max(0.8, r * 0.12));
  cairo_stroke(cr);
  drawText(cr, "$", cx, cy + r * 0.04, r * 1.05, darker(gold, 0.35));
}

// A banknote lying slightly turned, for the money left on the counter.
void banknote(cairo_t* cr, double cx, double cy, double w, double h, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundedRectPath(cr, -w / 2, -h / 2, w, h, 2.5);
  fillShape(cr, {0.55, 0.80, 0.45}, 1.6);
  roundedRectPath(cr, -w / 2 + 3, -h / 2 + 3, w - 6, h - 6, 1.5);
  setColor(cr, darkGreen, 0.6);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  ellipsePath(cr, 0, 0, h * 0.26, h * 0.26);
  fillShape(cr, {0.75, 0.92, 0.62}, 0.9, false);
  drawText(cr, "$", 0, 0.3, h * 0.4, darkGreen);
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, double rot = 0) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + rot + i * M_PI / 5;
    double r = (i % 2) ? rIn : rOut;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The frame of a HUD bar: a dark rounded trough with a light rim, into which a fill is laid.
void barFrame(cairo_t* cr, double x, double y, double w, double h) {
  roundedRectPath(cr, x, y, w, h, h / 2);
  fillShape(cr, {0.36, 0.24, 0.50}, 2.2);
  roundedRectPath(cr, x + 3, y + 3, w - 6, h - 6, (h - 6) / 2);
  setColor(cr, white, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Cuts the trough out of a bar frame, leaving only its rim over the fill, and outlines it.
void barTroughCut(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, h / 2);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRectPath(cr, x, y, w, h, h / 2);
  setColor(cr, outline, 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

ARTGEN_RECIPES {
  // Order balloon: a speech balloon with its tail towards the customer on its right; the left
  // part holds one or two order icons, the patience bar stands at its right side.
  addRecipe({"art/balloon.png", 92, 96, "shift", [](cairo_t* cr, double w, double h) {
               // A round speech balloon whose tail points down and right, to the customer.
               double cx = w / 2 - 4, cy = h / 2 - 3, rx = w / 2 - 9, ry = h / 2 - 9;
               auto outlinePath = [&] {
                 cairo_new_path(cr);
                 cairo_save(cr);
                 cairo_translate(cr, cx, cy);
                 cairo_scale(cr, rx, ry);
                 cairo_arc(cr, 0, 0, 1, 0.95, 0.35 + 2 * M_PI);
                 cairo_restore(cr);
                 cairo_line_to(cr, w - 4, h - 3);
                 cairo_close_path(cr);
               };
               outlinePath();
               cairo_save(cr);
               cairo_translate(cr, 1.5, 2.5);
               setColor(cr, black, 0.15);
               cairo_fill(cr);
               cairo_restore(cr);
               outlinePath();
               fillShape(cr, white, 2.4, false);
               // A faint ring inside keeps the white from reading as a flat shape.
               ellipsePath(cr, cx, cy, rx - 5, ry - 5);
               setColor(cr, lightBlue, 0.35);
               cairo_set_line_width(cr, 2);
               cairo_stroke(cr);
               ellipsePath(cr, cx - rx * 0.45, cy - ry * 0.55, 7, 4);
               setColor(cr, lightBlue, 0.35);
               cairo_fill(cr);
             }});

  // Patience bar: six frames from full and green to nearly empty and red.
  addSheet({"art/spr_patience_bar.png", 10, 80, 6, "shift", [](cairo_t* cr, double fw, double fh, int f) {
              const Rgb shades[6] = {{0.30, 0.80, 0.25}, {0.55, 0.84, 0.22}, {0.90, 0.85, 0.18},
                                     {0.98, 0.62, 0.15}, {0.95, 0.38, 0.14}, {0.88, 0.16, 0.14}};
              const double fill[6] = {1.0, 0.82, 0.64, 0.46, 0.28, 0.10};
              roundedRectPath(cr, 1, 1, fw - 2, fh - 2, (fw - 2) / 2);
              fillShape(cr, {0.30, 0.22, 0.28}, 1.6, false);
              double inner = fh - 6;
              double fhgt = std::max(fw - 6, inner * fill[f]);
              roundedRectPath(cr, 3, 3 + inner - fhgt, fw - 6, fhgt, (fw - 6) / 2);
              fillShape(cr, shades[f], 0, true);
              strokeLine(cr, 4.3, 6 + inner - fhgt, 4.3, fh - 8, 1.0, {1, 1, 1});
            }});

  // Money left on the counter by a served customer: a note under a small pile of coins.
  addRecipe({"art/CashPayment.png", 56, 40, "shift", [](cairo_t* cr, double w, double h) {
               shadow(cr, w / 2, h - 6, w * 0.42, 5);
               banknote(cr, w / 2 - 4, h / 2 + 2, 40, 22, -0.18);
               banknote(cr, w / 2 + 3, h / 2 + 4, 40, 22, 0.08);
               coin(cr, w / 2 + 14, h / 2 + 6, 8.5);
               coin(cr, w / 2 + 6, h / 2 + 10, 8.5);
               coin(cr, w / 2 - 12, h / 2 + 8, 8.5);
             }});

  // Goals bar frame: the fill starts 28 from its left edge and runs 186; a coin sits at the left.
  addRecipe({"art/bar_goals.png", 224, 34, "shift", [](cairo_t* cr, double w, double h) {
               barFrame(cr, 10, 4, w - 12, h - 8);
               // Only the rim is drawn over the fill, so the trough centre is left clear.
               barTroughCut(cr, 20, 9, w - 28, h - 18);
               coin(cr, 14, h / 2, 12);
             }});

  // Background of a bar (the trough seen through the frame); stretched for the goals bar.
  addRecipe({"art/bar_xp_progress.png", 166, 16, "shift", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
               fillShape(cr, {0.20, 0.14, 0.26}, 0, false);
               roundedRectPath(cr, 2, 2, w - 4, 4, 2);
               setColor(cr, black, 0.25);
               cairo_fill(cr);
             }});

  // The fill of a bar: its natural width is the XP bar's full fill; the goals bar widens it.
  addRecipe({"art/bar_xp_bg.png", 120, 12, "shift", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
               fillShape(cr, {0.36, 0.84, 0.24}, 0, true);
               roundedRectPath(cr, 4, 2, w - 8, 3, 1.5);
               setColor(cr, white, 0.55);
               cairo_fill(cr);
             }});

  // A star mark on the goals bar.
  addRecipe({"art/bar_star.png", 26, 26, "shift", [](cairo_t* cr, double w, double h) {
               star(cr, w / 2, h / 2 + 0.5, w / 2 - 1.5, w / 4 - 0.5);
               fillShape(cr, yellow, 2.0);
               star(cr, w / 2, h / 2 + 0.5, w / 4, w / 8);
               setColor(cr, white, 0.45);
               cairo_fill(cr);
             }});

  // Customer counter: a pill whose left part holds the number and whose right part a person.
  addRecipe({"art/bar_customer_count.png", 64, 30, "shift", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 1.5, 3, w - 3, h - 6, (h - 6) / 2);
               fillShape(cr, {0.36, 0.24, 0.50}, 2.0);
               roundedRectPath(cr, 5, 6.5, 28, h - 13, (h - 13) / 2);
               setColor(cr, black, 0.25);
               cairo_fill(cr);
               double cx = w - 16;
               // A person: head and shoulders.
               cairo_new_path(cr);
               cairo_move_to(cr, cx - 9, h - 5);
               cairo_curve_to(cr, cx - 9, h - 13, cx - 5, h - 15, cx, h - 15);
               cairo_curve_to(cr, cx + 5, h - 15, cx + 9, h - 13, cx + 9, h - 5);
               cairo_close_path(cr);
               fillShape(cr, orange, 1.5);
               ellipsePath(cr, cx, 11, 5.2, 5.2);
               fillShape(cr, skin1, 1.5);
             }});

  // Back button: a round button with a left arrow.
  addRecipe({"art/button_back.png", 36, 36, "shift", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h / 2 + 1, w / 2 - 2, h / 2 - 2);
               setColor(cr, black, 0.2);
               cairo_fill(cr);
               ellipsePath(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
               fillShape(cr, orange, 2.2);
               cairo_new_path(cr);
               double cx = w / 2, cy = h / 2;
               cairo_move_to(cr, cx - 9, cy);
               cairo_line_to(cr, cx - 1, cy - 8);
               cairo_line_to(cr, cx - 1, cy - 4);
               cairo_line_to(cr, cx + 8, cy - 4);
               cairo_line_to(cr, cx + 8, cy + 4);
               cairo_line_to(cr, cx - 1, cy + 4);
               cairo_line_to(cr, cx - 1, cy + 8);
               cairo_close_path(cr);
               fillShape(cr, white, 1.6, false);
             }});

  // XP frame: a star at its left, the fill from 25 to 145, the level badge beyond it.
  addRecipe({"art/bar_xp.png", 190, 34, "shift", [](cairo_t* cr, double w, double h) {
               barFrame(cr, 8, 4, w - 24, h - 8);
               barTroughCut(cr, 21, 9, w - 42, h - 18);
               star(cr, 13, h / 2 + 0.5, 12.5, 6);
               fillShape(cr, {0.35, 0.75, 1.0}, 2.0);
             }});

  // Badge behind the player's level number.
  addRecipe({"art/mapheader_levelbg.png", 40, 40, "shift", [](cairo_t* cr, double w, double h) {
               // A rosette: a scalloped gold rim around a round blue centre.
               cairo_new_path(cr);
               for (int i = 0; i <= 48; ++i) {
                 double a = i * 2 * M_PI / 48, r = w / 2 - 2.5 + 1.8 * std::cos(a * 12);
                 if (i == 0)
                   cairo_move_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
                 else
                   cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
               }
               cairo_close_path(cr);
               fillShape(cr, gold, 2.0);
               ellipsePath(cr, w / 2, h / 2, w / 2 - 8, w / 2 - 8);
               fillShape(cr, {0.25, 0.55, 0.92}, 1.6);
             }});

  // One piece of confetti, white so the emitter's colours tint it; the emitter draws it square,
  // so the strip stands in a square with clear sides.
  addRecipe({"art/confetti_piece.png", 12, 12, "shift", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2.5, 0.5, w - 5, h - 1, 1.2);
               setColor(cr, white);
               cairo_fill(cr);
               cairo_rectangle(cr, 2.5, h / 2, w - 5, h / 2 - 0.5);
               setColor(cr, {0.82, 0.82, 0.82});
               cairo_fill(cr);
             }});
}

}  // namespace
}  // namespace artgen
