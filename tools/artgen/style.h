#pragma once
// The one look of the game: bright flat cartoon vector art, a dark rounded outline, a soft top
// light, a small shared palette. Every recipe draws with these helpers so the pictures agree.

#include <cairo.h>

#include <string>

namespace artgen {

struct Rgb {
  double r, g, b;
};

// The shared palette.
namespace palette {
extern const Rgb outline, white, cream, red, orange, yellow, green, darkGreen, blue, lightBlue, purple,
    pink, brown, darkBrown, tan, grey, darkGrey, black, gold, skin1, skin2, skin3, skin4;
}

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1);
// Blend of two colours (t = 0 gives a), and shades towards white or black.
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb lighter(const Rgb& c, double t);
Rgb darker(const Rgb& c, double t);
// Path helpers (they only build the path).
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// An upright trapezoid centred on cx, topWidth wide at the top and bottomWidth at the bottom: the
// side view of a cup, a bin, a paper tray or a table cloth.
void taperedPath(cairo_t* cr, double cx, double top, double bottom, double topWidth, double bottomWidth);
// A bowl or pot seen from the side: a flat rim from left to right at `top`, a round belly reaching
// down to `bottom`, its lowest curve drawn in by `tuck` at each side.
void bowlPath(cairo_t* cr, double left, double right, double top, double bottom, double tuck);
// Fills the current path with c, adds the soft top light inside it, and strokes the dark outline
// (width in 1x units). The path is consumed.
void fillShape(cairo_t* cr, const Rgb& c, double outlineWidth = 2.0, bool topLight = true);
// Fills the current path with c, at `alpha` at (x0, y0) fading to nothing at (x1, y1): a soft
// shade along a surface. The path is consumed.
void fillLinearFade(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c, double alpha);
// The same fading out from a circle of radius r0 round (cx, cy) to radius r1: a glow of light.
void fillRadialFade(cairo_t* cr, double cx, double cy, double r0, double r1, const Rgb& c, double alpha);
// A single round-capped line.
void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgb& c);
// A soft ground shadow under a figure or object.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// Advance width of a text in the game's font at the given size.
double textWidth(cairo_t* cr, const std::string& text, double size);
// Text in the game's font, centred at (cx, cy), size in 1x units; optional outline.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& c,
              double outlineWidth = 0, const Rgb& outlineColor = palette::outline);
// The white, dark-outlined lettering of a device's sign or label plate.
void signText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double outlineWidth = 2.2);

}  // namespace artgen
