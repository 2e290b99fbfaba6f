/*
 * Draws the shared kitchen props straight onto the caller's Cairo context, back to front, so the
 * order of calls decides what stays visible. Sizes and colours come in as arguments, and no state
 * is kept here between calls. The bin's pieces meet at one height, the body's top edge, measured
 * up from the foot so that a taller picture only adds room above.
 */
#include "kitchen_parts.h"

namespace artgen {

using namespace palette;

void trashBinBody(cairo_t* cr, double w, double h, const Rgb& body) {
  shadow(cr, w / 2, h - 3, w * 0.42, 3);
  const double bodyTop = h - kBinBodyHeight;
  taperedPath(cr, w / 2, bodyTop, h - 3, w - 10, w - 18);
  fillShape(cr, body, 2.2);
}

void trashBinRibs(cairo_t* cr, double w, double h, const Rgb& body) {
  const double bodyTop = h - kBinBodyHeight;
  // For w = 50 the ribs stand at 12.5, 25 and 37.5, inside a body that narrows from 40 to 32.
  for (int i = 1; i < 4; ++i) strokeLine(cr, w * i / 4.0, bodyTop + 8, w * i / 4.0, h - 10, 2, darker(body, 0.3));
}

void trashBinLid(cairo_t* cr, double w, double bodyTop, const Rgb& lid, bool open) {
  if (open) {
    cairo_save(cr);
    // Moving the origin to the lid's left end first makes that end the hinge, so the turn swings
    // the right end up.
    cairo_translate(cr, 6, bodyTop);
    cairo_rotate(cr, -1.1);
    roundedRectPath(cr, -2, -6, w - 8, 7, 3);
    fillShape(cr, lid, 2);
    cairo_restore(cr);
    roundedRectPath(cr, 7, bodyTop - 2, w - 14, 6, 3);
    fillShape(cr, black, 1.2, false);
  } else {
    roundedRectPath(cr, 2, bodyTop - 7, w - 4, 8, 3);
    fillShape(cr, lid, 2);
  }
}

void trashBinHandle(cairo_t* cr, double w, double bodyTop, const Rgb& c) {
  roundedRectPath(cr, w / 2 - 7, bodyTop - 11, 14, 5, 2);
  fillShape(cr, c, 1.4);
}

void ribbedTrashBin(cairo_t* cr, double w, double h, bool open, const Rgb& body, const Rgb& lid) {
  trashBinBody(cr, w, h, body);
  trashBinRibs(cr, w, h, body);
  const double bodyTop = h - kBinBodyHeight;
  trashBinLid(cr, w, bodyTop, lid, open);
  if (!open) trashBinHandle(cr, w, bodyTop, darker(lid, 0.2));
}

void steelTray(cairo_t* cr, double x, double y, double w, double h, const Rgb& steel) {
  roundedRectPath(cr, x, y, w, h, 6);
  fillShape(cr, steel, 2.2);
  roundedRectPath(cr, x + 5, y + 5, w - 10, h * 0.55, 4);
  fillShape(cr, darker(steel, 0.35), 1.4, false);
}

void squeezeBottle(cairo_t* cr, double bw, double bh, const SqueezeBottle& b) {
  roundedRectPath(cr, bw / 2 - 3, b.capTop, 6, b.capHeight, 2);
  fillShape(cr, b.cap, b.capOutline);
  // Both shoulders share these heights: with neckY 8 and shoulderDrop 4 they bend at 12 and 15 and
  // reach full width at 19.
  const double s0 = b.neckY + b.shoulderDrop, s1 = s0 + 3, s2 = s0 + 7;
  cairo_new_path(cr);
  cairo_move_to(cr, bw / 2 - b.neckHalfWidth, b.neckY);
  cairo_line_to(cr, bw / 2 + b.neckHalfWidth, b.neckY);
  cairo_curve_to(cr, bw - 2, s0, bw - 2, s1, bw - 2, s2);
  cairo_line_to(cr, bw - 2, bh - 4);
  cairo_curve_to(cr, bw - 2, bh - 1, 2, bh - 1, 2, bh - 4);
  cairo_line_to(cr, 2, s2);
  cairo_curve_to(cr, 2, s1, 2, s0, bw / 2 - b.neckHalfWidth, b.neckY);
  cairo_close_path(cr);
  fillShape(cr, b.body, 1.6);
  roundedRectPath(cr, 4, bh * 0.5, bw - 8, b.labelHeight, 2);
  fillShape(cr, b.label, 1, false);
}

void friesFan(cairo_t* cr, double x0, double step, double baseY, double lean, double stickWidth, double top,
              double length) {
  for (int i = 0; i < 7; ++i) {
    const double x = x0 + i * step;
    cairo_save(cr);
    cairo_translate(cr, x, baseY);
    // Turns run from -3 to 3 times lean, in radians, so fry 3 stays upright; turning after the
    // move keeps each pivot on baseY.
    cairo_rotate(cr, (i - 3) * lean);
    roundedRectPath(cr, -stickWidth / 2, top + (i % 2) * 3, stickWidth, length, 1);
    fillShape(cr, yellow, 0.9, false);
    cairo_restore(cr);
  }
}

void straw(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgb& c) {
  // The dark line must come first: for width 4 it is 8 wide and leaves 2 showing on each side.
  strokeLine(cr, x1, y1, x2, y2, width * 2, outline);
  strokeLine(cr, x1, y1, x2, y2, width, c);
}

}  // namespace artgen
