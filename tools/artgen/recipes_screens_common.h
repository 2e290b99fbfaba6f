/*
 * Paints small icons and dialog parts straight into the caller's cairo context. Icons take a
 * centre and a radius and scale with it, while frames and buttons fill a w by h area with fixed
 * pixel insets. Most functions finish their painting themselves; star() leaves a path that the
 * caller must fill, as trophy() does. Later shapes cover earlier ones, so the order of calls
 * matters, and the context's colour and line width may differ afterwards.
 */
#pragma once
// Drawing pieces shared by the screens' recipes: coins, gems, stars, frames, panels and buttons.

#include <cmath>
#include <string>

#include "style.h"

namespace artgen::screens {

// Ten points 36 degrees apart, starting straight up, with rOut on even and rIn on odd ones. rIn
// has to be smaller than rOut to give five tips.
inline void star(cairo_t* cr, double cx, double cy, double rOut, double rIn) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2) ? rIn : rOut;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Line widths grow with r but have a lower limit, so small coins keep a visible rim: it is 1.26 at
// r = 9 and stays at 1 below about r = 7.
inline void coin(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy, r, r);
  fillShape(cr, palette::gold, std::max(1.0, r * 0.14));
  ellipsePath(cr, cx, cy, r * 0.64, r * 0.64);
  setColor(cr, darker(palette::gold, 0.2));
  cairo_set_line_width(cr, std::max(0.8, r * 0.1));
  cairo_stroke(cr);
  drawText(cr, "$", cx, cy + r * 0.04, r * 1.0, darker(palette::gold, 0.35));
}

// The outline reaches 0.8 r up and 0.9 r down. The facet lines reuse its side corners and bottom
// tip, so change both paths together.
inline void gem(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx - r * 0.5, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.5, cy - r * 0.8);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r * 0.9);
  cairo_close_path(cr);
  fillShape(cr, {0.30, 0.85, 0.95}, std::max(1.0, r * 0.13));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_move_to(cr, cx - r * 0.3, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r * 0.9);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
  setColor(cr, palette::white, 0.6);
  cairo_set_line_width(cr, std::max(0.6, r * 0.08));
  cairo_stroke(cr);
}

// A title ribbon with folded ends.
inline void ribbon(cairo_t* cr, double w, double h, const Rgb& c) {
  // The dark back piece is notched at both ends and shows 8 px beyond the front band on each side.
  // The notches reach x 14, under the band's edge at 10, which separates the two tails.
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 6);
  cairo_line_to(cr, 14, h / 2);
  cairo_line_to(cr, 2, h - 4);
  cairo_line_to(cr, w - 2, h - 4);
  cairo_line_to(cr, w - 14, h / 2);
  cairo_line_to(cr, w - 2, 6);
  cairo_close_path(cr);
  fillShape(cr, darker(c, 0.3), 1.8, false);
  roundedRectPath(cr, 10, 2, w - 20, h - 8, 6);
  fillShape(cr, c, 2);
}

// The dark ellipse ends at h - 1 and the face at h - 3, so 2 px remain below as the button's
// thickness.
inline void roundButton(cairo_t* cr, double w, double h, const Rgb& c) {
  ellipsePath(cr, w / 2, h / 2 + 1, w / 2 - 1.5, h / 2 - 2);
  fillShape(cr, darker(c, 0.35), 1.6, false);
  ellipsePath(cr, w / 2, h / 2 - 0.5, w / 2 - 1.5, h / 2 - 2.5);
  fillShape(cr, c, 1.6);
}

inline void pillButton(cairo_t* cr, double w, double h, const Rgb& c) {
  roundedRectPath(cr, 1.5, 3, w - 3, h - 4.5, std::min(12.0, h / 2 - 2));
  fillShape(cr, darker(c, 0.35), 1.8, false);
  // The limit h / 2 - 3 is half the height of the face, so low buttons get fully round ends
  // without the corners overlapping: radius 10 at h = 26, 12 from h = 30 up.
  roundedRectPath(cr, 1.5, 1.5, w - 3, h - 6, std::min(12.0, h / 2 - 3));
  fillShape(cr, c, 1.8);
}

// A dialog frame: a thick wooden border around a warm board.
inline void frame(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 22);
  fillShape(cr, {0.62, 0.36, 0.18}, 3);
  // Inset by 10 px more than the outer shape, which is the width of the wood.
  roundedRectPath(cr, 12, 12, w - 24, h - 24, 14);
  fillShape(cr, {0.96, 0.80, 0.52}, 2, false);
}

// An inner panel on a frame.
inline void panel(cairo_t* cr, double w, double h) {
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 12);
  fillShape(cr, {0.99, 0.91, 0.72}, 2, false);
}

// A light inset box holding one figure.
inline void box(cairo_t* cr, double x, double y, double w, double h) {
  roundedRectPath(cr, x, y, w, h, 8);
  // Partly transparent, so the panel's colour shows through slightly.
  setColor(cr, {0.55, 0.38, 0.22}, 0.85);
  cairo_fill(cr);
}

// A small caption above a figure.
inline void label(cairo_t* cr, const std::string& text, double cx, double cy, double size = 11) {
  drawText(cr, text, cx, cy, size, palette::cream, 2, palette::darkBrown);
}

// Painted from the back: foot, stem, handles, cup, star. The cup follows the stem and handles to
// cover the ends that run into it.
inline void trophy(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  roundedRectPath(cr, cx - r * 0.55, cy + r * 0.55, r * 1.1, r * 0.35, 2);
  fillShape(cr, darker(c, 0.3), 1.4);
  roundedRectPath(cr, cx - r * 0.15, cy + r * 0.2, r * 0.3, r * 0.4, 1);
  fillShape(cr, c, 1.2);
  cairo_new_path(cr);
  // The outer half circle runs from bottom to top and the inner one back again, which closes a
  // ring 0.15 r thick. The right handle mirrors this with the arc directions exchanged.
  cairo_arc(cr, cx - r * 0.6, cy - r * 0.3, r * 0.3, M_PI / 2, 3 * M_PI / 2);
  cairo_arc_negative(cr, cx - r * 0.6, cy - r * 0.3, r * 0.15, 3 * M_PI / 2, M_PI / 2);
  cairo_close_path(cr);
  fillShape(cr, c, 1.2, false);
  cairo_new_path(cr);
  cairo_arc_negative(cr, cx + r * 0.6, cy - r * 0.3, r * 0.3, M_PI / 2, -M_PI / 2);
  cairo_arc(cr, cx + r * 0.6, cy - r * 0.3, r * 0.15, -M_PI / 2, M_PI / 2);
  cairo_close_path(cr);
  fillShape(cr, c, 1.2, false);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.65, cy - r * 0.7);
  cairo_line_to(cr, cx + r * 0.65, cy - r * 0.7);
  cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.1, cx + r * 0.3, cy + r * 0.25, cx, cy + r * 0.25);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.25, cx - r * 0.6, cy + r * 0.1, cx - r * 0.65, cy - r * 0.7);
  cairo_close_path(cr);
  fillShape(cr, c, 1.6);
  star(cr, cx, cy - r * 0.25, r * 0.28, r * 0.12);
  fillShape(cr, palette::white, 0, false);
}

// The shackle is an open upper half circle ending at cy - 0.2 r, exactly the top of the body,
// which is painted next and hides both ends.
inline void padlock(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - r * 0.2, r * 0.55, M_PI, 2 * M_PI);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, r * 0.28);
  cairo_stroke(cr);
  roundedRectPath(cr, cx - r * 0.8, cy - r * 0.2, r * 1.6, r * 1.2, r * 0.2);
  fillShape(cr, palette::gold, 1.6);
  ellipsePath(cr, cx, cy + r * 0.3, r * 0.15, r * 0.2);
  fillShape(cr, palette::outline, 0, false);
}

}  // namespace artgen::screens
