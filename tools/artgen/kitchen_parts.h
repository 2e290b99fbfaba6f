#pragma once
// Props that every kitchen has in its own colours: the trash bin, the steel tray, the squeeze
// bottle, the fries and the straw. Each kitchen's recipes call these so the props of all
// restaurants keep one shape.

#include <cairo.h>

#include "style.h"

namespace artgen {

// The trash bin's body starts this far above the foot of its picture.
constexpr double kBinBodyHeight = 56;

// The ground shadow and the tapered body of a trash bin in a w x h picture; the body's top edge
// lies at h - kBinBodyHeight.
void trashBinBody(cairo_t* cr, double w, double h, const Rgb& body);
// Three upright ribs down the front of the body.
void trashBinRibs(cairo_t* cr, double w, double h, const Rgb& body);
// The lid: tipped back over a dark mouth when open, else lying flat on the body's top edge.
void trashBinLid(cairo_t* cr, double w, double bodyTop, const Rgb& lid, bool open);
// The flat handle on top of the closed lid.
void trashBinHandle(cairo_t* cr, double w, double bodyTop, const Rgb& c);
// The plain ribbed bin: body, ribs, lid and, when closed, a handle a shade darker than the lid.
void ribbedTrashBin(cairo_t* cr, double w, double h, bool open, const Rgb& body, const Rgb& lid);

// A steel tray seen from above, its sunken floor a shade darker.
void steelTray(cairo_t* cr, double x, double y, double w, double h, const Rgb& steel);

// A squeeze bottle in its own bw x bh frame: a cap on a narrow neck, shoulders widening into a
// body with a round foot, and a label band across the middle. The caller turns the frame to tilt it.
struct SqueezeBottle {
  double capTop, capHeight, capOutline;
  double neckY, neckHalfWidth, shoulderDrop;  // the shoulders curve out over shoulderDrop + 7
  double labelHeight;
  Rgb cap, body, label;
};
void squeezeBottle(cairo_t* cr, double bw, double bh, const SqueezeBottle& b);

// Seven fries fanned out of a box: fry i stands at (x0 + i * step, baseY), leans by (i - 3) * lean
// and runs `length` down from `top` above its foot (every other one 3 lower).
void friesFan(cairo_t* cr, double x0, double step, double baseY, double lean, double stickWidth, double top,
              double length);
// A drinking straw from (x1, y1) to (x2, y2), `width` wide, with the dark outline round it.
void straw(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgb& c);

}  // namespace artgen
