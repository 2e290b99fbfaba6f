/*
 * Drawing helpers over Cairo: colours, shape paths, shaded fills, fades and centred text. A shape
 * is drawn in two steps: a path function lays down the current path, then a fill function such as
 * fillShape paints and consumes it. All state lives in the caller's cairo_t, and apart from the
 * text functions most helpers leave their source colour and line settings behind in it. Text goes
 * through one shared font choice, so measuring and drawing agree on the face.
 */
#include "style.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#ifdef ARTGEN_FONT_FILE
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace artgen {

namespace palette {
// Channels run from 0 to 1. fillShape and signText draw their outlines in this colour, so changing
// it affects them all.
const Rgb outline{0.20, 0.13, 0.12};
const Rgb white{1.00, 1.00, 1.00};
const Rgb cream{1.00, 0.95, 0.82};
const Rgb red{0.91, 0.22, 0.20};
const Rgb orange{0.98, 0.55, 0.16};
const Rgb yellow{1.00, 0.84, 0.22};
const Rgb green{0.40, 0.78, 0.25};
const Rgb darkGreen{0.16, 0.52, 0.20};
const Rgb blue{0.22, 0.52, 0.90};
const Rgb lightBlue{0.55, 0.82, 0.98};
const Rgb purple{0.56, 0.33, 0.78};
const Rgb pink{0.98, 0.55, 0.68};
const Rgb brown{0.62, 0.38, 0.19};
const Rgb darkBrown{0.38, 0.22, 0.12};
const Rgb tan{0.87, 0.68, 0.42};
const Rgb grey{0.66, 0.68, 0.72};
const Rgb darkGrey{0.36, 0.38, 0.42};
const Rgb black{0.10, 0.10, 0.12};
const Rgb gold{1.00, 0.76, 0.12};
const Rgb skin1{1.00, 0.85, 0.72};
const Rgb skin2{0.94, 0.73, 0.55};
const Rgb skin3{0.76, 0.53, 0.36};
const Rgb skin4{0.52, 0.34, 0.22};
}  // namespace palette

void setColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Linear blend per channel: t = 0 gives a and t = 1 gives b. t is not clamped, so values outside
// 0..1 overshoot.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(const Rgb& c, double t) { return mix(c, palette::white, t); }
// Blends towards palette::black, which is a very dark grey, so even t = 1 stops at 0.10, 0.10,
// 0.12.
Rgb darker(const Rgb& c, double t) { return mix(c, palette::black, t); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius so that opposite corners can't overlap: a 40 by 10 box with r = 8 gets r = 5,
  // which makes its ends half circles.
  r = std::min({r, w / 2, h / 2});
  // Starts a separate subpath without clearing the path, so shapes can be combined; cairo_arc
  // itself adds the straight edges between corners.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale can't be inverted and would put the context into an error state, so a flat
  // ellipse adds nothing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring drops the scale but keeps the path, so a later stroke has an even width all round.
  cairo_restore(cr);
}

void taperedPath(cairo_t* cr, double cx, double top, double bottom, double topWidth, double bottomWidth) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - topWidth / 2, top);
  cairo_line_to(cr, cx + topWidth / 2, top);
  cairo_line_to(cr, cx + bottomWidth / 2, bottom);
  cairo_line_to(cr, cx - bottomWidth / 2, bottom);
  cairo_close_path(cr);
}

void bowlPath(cairo_t* cr, double left, double right, double top, double bottom, double tuck) {
  cairo_new_path(cr);
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, right, top);
  // Both control points lie on bottom, but the curve only gets three quarters of the way there:
  // with top = 0 and bottom = 40 its lowest point is at 30. A larger tuck narrows the base.
  cairo_curve_to(cr, right - tuck, bottom, left + tuck, bottom, left, top);
  cairo_close_path(cr);
}

void fillShape(cairo_t* cr, const Rgb& c, double outlineWidth, bool topLight) {
  // The highlight's fill consumes the path, and cairo_save does not cover paths, so a copy is kept
  // for the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, c);
  cairo_fill_preserve(cr);
  if (topLight) {
    // The light comes from above: a soft white band over the upper part of the shape, and a
    // slight shade at its foot, both clipped to the shape.
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The gradient spans the shape's own height: on a shape 100 high the white is gone at 45 and
    // the shade begins at 75.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.38);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0, 0.16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  // The outline goes on last so the shading can't tint it; it straddles the edge, half inside and
  // half outside.
  if (outlineWidth > 0) {
    cairo_append_path(cr, path);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_path_destroy(path);
}

void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  // Round caps extend the line by width / 2 beyond both end points.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

namespace {
// Takes ownership of p and consumes the current path. Beyond its two ends the gradient keeps the
// end colours, so the area before the start has the full alpha and the area past the end stays
// clear.
void fillFade(cairo_t* cr, cairo_pattern_t* p, const Rgb& c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
}  // namespace

void fillLinearFade(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double alpha) {
  fillFade(cr, cairo_pattern_create_linear(x0, y0, x1, y1), c, alpha);
}

void fillRadialFade(cairo_t* cr, double cx, double cy, double r0, double r1, const Rgb& c, double alpha) {
  // Both circles share a centre: alpha is full inside r0 and falls to nothing at r1.
  fillFade(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), c, alpha);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  ellipsePath(cr, cx, cy, rx, ry);
  cairo_set_source_rgba(cr, 0, 0, 0, alpha);
  cairo_fill(cr);
}

namespace {

#ifdef ARTGEN_FONT_FILE
// One face for every thread: Cairo locks the FreeType face itself while it draws.
cairo_font_face_t* gameFace() {
  static std::once_flag once;
  static cairo_font_face_t* face = nullptr;
  // If loading throws, the flag stays unset and the next call tries again. The FreeType face has
  // to outlive the Cairo face built on it, so both are kept for the life of the process.
  std::call_once(once, [] {
    FT_Library lib;
    FT_Face ft;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, ARTGEN_FONT_FILE, 0, &ft) != 0)
      throw std::runtime_error(std::string("cannot load font ") + ARTGEN_FONT_FILE);
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  });
  return face;
}
#endif

void selectFont(cairo_t* cr, double size) {
#ifdef ARTGEN_FONT_FILE
  cairo_set_font_face(cr, gameFace());
#else
  // Looked up by name, so the glyphs depend on the fonts installed on the machine.
  cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
#endif
  cairo_set_font_size(cr, size);
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, double size) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_restore(cr);
  // The advance includes the space around the glyphs, so it can differ from the ink width that
  // drawText centres on.
  return ext.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& c,
              double outlineWidth, const Rgb& outlineColor) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_font_extents_t fext;
  cairo_font_extents(cr, &fext);
  // Centre on the ink horizontally and on the cap height vertically, so numbers sit level.
  double x = cx - ext.width / 2 - ext.x_bearing;
  // Uses the font's extents, not the text's, so every string of one size shares a baseline. With
  // ascent 20 and descent 5 it lies 6.75 below cy.
  double y = cy + (fext.ascent - fext.descent) / 2 - fext.descent * 0.15;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    setColor(cr, outlineColor);
    // The fill afterwards covers the inner half of the stroke, so doubling leaves outlineWidth
    // visible outside the glyphs: 3 strokes 6 and shows 3.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void signText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double outlineWidth) {
  drawText(cr, text, cx, cy, size, palette::white, outlineWidth, palette::outline);
}

}  // namespace artgen
