// The twenty customers and their eight animations. Customers 1-6 are women, 7-20 men. A figure
// faces left (the way it walks in from the right); the game mirrors it for the other side.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;

// Each style may be drawn in two layers, drawHairBack under the head and drawHairFront over it.
// drawHairFront has no default case, so a style added here without a case there draws no front
// hair and raises no error at run time.
enum class Hair { Long, Ponytail, Bob, Bun, Curly, Wavy, Short, Spiky, Bald, CurlyShort, SidePart, Cap, Beanie, Buzz };
// The garment also decides the limbs: drawArm picks the sleeve length from it, and drawLeg paints
// a woman's legs in skin colour instead of pants when she wears a Dress.
enum class Top { Tee, Dress, Jacket, Hoodie, Stripes, Sweater };
// Full gets a jaw shape and also the same moustache that Moustache draws on its own, so drawFace
// tests for it twice.
enum class Beard { None, Stubble, Full, Moustache };

// The entries in customers() fill this by position, so the order of the fields is part of the
// format. Swapping two fields of the same type, such as shirt and shirt2, still compiles and
// recolours the whole cast. Trailing fields may be left out, but an entry that sets beard must
// also spell out glasses before it.
struct Look {
  bool female;
  // The hair colour also tints the brows and any beard, so it matters even for a style that shows
  // no hair, such as Beanie.
  Rgb skin, hair;
  Hair hairStyle;
  Top top;
  // shirt2 is the accent colour, and its place depends on the garment: stripes, the shirt under a
  // jacket, a hoodie pocket, a sweater collar, a dress waistband or the spot on a tee. Cap and
  // Beanie take their hat colour from it too.
  Rgb shirt, shirt2, pants, shoes;
  // width stretches only the torso, hips, the spacing of the limbs and the shadow. height scales
  // the whole drawn figure, head included.
  double width, height;  // build: 1 is average
  bool glasses = false;
  Beard beard = Beard::None;
  bool earrings = false;
};

// Everything an animation frame can change.
struct Pose {
  // Measured in frame pixels, because drawCustomer applies it before scaling the figure. It also
  // shrinks the shadow, which needs lift to stay under 60 or its radii reach zero and turn
  // negative.
  double lift = 0;               // whole body up (jump)
  double legL = 0, legR = 0;     // leg angles from vertical, positive = forward (left)
  double tapR = 0;               // right toe raised (foot tapping)
  // All four are measured from straight down, with positive towards the left. A forearm angle is
  // absolute, not relative to its upper arm, so an arm is straight when both values match.
  double armLu = 0.12, armLf = 0.05, armRu = -0.12, armRf = -0.05;  // upper/forearm angles
  // Positive values move the shoulders down while the hips stay put, so the torso shortens.
  // Negative values stretch it, as idle does on each breath.
  double slump = 0;              // shoulders and head sink
  // headTilt is in radians about the centre of the head, and a negative value leans the crown
  // forward to the left. headDrop is added on top of slump, which already carries the head down.
  double headTilt = 0, headDrop = 0;
  double breathe = 0;            // chest swell
  double look = -0.5;            // gaze, -1 left .. 1 right
  enum Mouth { Smile, Grin, Frown, Talk, Flat, Wail } mouth = Smile;
  // Read only when mouth is Talk. It runs from 0, nearly shut, to 1, wide open.
  double mouthOpen = 0;
  enum Eyes { Open, Happy, Closed, Sad } eyes = Open;
  enum Brows { Neutral, Angry, Worried, Raised } brows = Neutral;
  // From 0 to 1, used as a factor on the alpha of the red face tint. At 0 the tint is skipped.
  double redness = 0;
  bool tear = false, fume = false, sparkle = false;
};

// Entry i becomes the files named spr_char(i + 1), so index 0 is customer 1. Reordering the rows
// changes which person each file shows, and the recipe loop expects twenty rows.
const std::vector<Look>& customers() {
  // The table is built once, on the first call, and lives until the program ends, so callers may
  // keep references into it.
  static const std::vector<Look> all = {
      // Women.
      {true, skin1, {0.95, 0.78, 0.30}, Hair::Long, Top::Dress, {0.92, 0.35, 0.55}, white, {0.3, 0.3, 0.5}, red, 0.95, 0.96, false, Beard::None, true},
      {true, skin3, {0.15, 0.10, 0.08}, Hair::Curly, Top::Tee, {0.98, 0.75, 0.20}, white, {0.22, 0.38, 0.70}, white, 1.05, 0.95},
      {true, skin2, {0.55, 0.25, 0.12}, Hair::Ponytail, Top::Stripes, {0.25, 0.65, 0.85}, white, {0.20, 0.20, 0.28}, {0.9, 0.4, 0.2}, 0.92, 0.97},
      {true, skin4, {0.10, 0.08, 0.08}, Hair::Bun, Top::Jacket, {0.55, 0.30, 0.72}, {0.95, 0.90, 0.80}, {0.25, 0.22, 0.30}, black, 1.0, 1.0, true, Beard::None, true},
      {true, skin1, {0.85, 0.30, 0.12}, Hair::Bob, Top::Sweater, {0.35, 0.75, 0.45}, cream, {0.42, 0.28, 0.20}, brown, 1.15, 0.93},
      {true, skin2, {0.35, 0.20, 0.12}, Hair::Wavy, Top::Dress, {0.30, 0.62, 0.95}, yellow, {0.3, 0.3, 0.5}, {0.95, 0.8, 0.3}, 0.9, 0.99},
      // Men.
      {false, skin2, {0.30, 0.18, 0.10}, Hair::Short, Top::Tee, {0.90, 0.25, 0.22}, white, {0.22, 0.35, 0.62}, white, 1.0, 1.0},
      {false, skin1, {0.95, 0.80, 0.35}, Hair::Spiky, Top::Hoodie, {0.30, 0.72, 0.40}, {0.20, 0.50, 0.28}, {0.30, 0.30, 0.34}, orange, 0.95, 0.97},
      {false, skin3, {0.12, 0.10, 0.10}, Hair::Bald, Top::Jacket, {0.25, 0.30, 0.45}, {0.85, 0.20, 0.20}, {0.22, 0.24, 0.32}, black, 1.25, 1.0, false, Beard::Full},
      {false, skin4, {0.10, 0.08, 0.08}, Hair::CurlyShort, Top::Stripes, {0.98, 0.60, 0.18}, white, {0.25, 0.25, 0.30}, red, 1.0, 0.98},
      {false, skin1, {0.60, 0.30, 0.15}, Hair::SidePart, Top::Sweater, {0.50, 0.35, 0.70}, {0.95, 0.92, 0.85}, {0.45, 0.35, 0.25}, darkBrown, 1.1, 0.99, true},
      {false, skin2, {0.18, 0.14, 0.12}, Hair::Cap, Top::Tee, {0.20, 0.55, 0.90}, {0.95, 0.25, 0.25}, {0.28, 0.30, 0.36}, white, 1.05, 0.96, false, Beard::Stubble},
      {false, skin3, {0.20, 0.15, 0.12}, Hair::Beanie, Top::Hoodie, {0.95, 0.80, 0.25}, {0.85, 0.35, 0.20}, {0.20, 0.35, 0.55}, {0.3, 0.3, 0.3}, 0.92, 1.0},
      {false, skin1, {0.80, 0.80, 0.78}, Hair::SidePart, Top::Jacket, {0.50, 0.35, 0.22}, {0.25, 0.55, 0.85}, {0.35, 0.30, 0.28}, darkBrown, 1.2, 0.94, true, Beard::Moustache},
      {false, skin4, {0.10, 0.08, 0.08}, Hair::Buzz, Top::Tee, {0.35, 0.80, 0.75}, white, {0.90, 0.85, 0.70}, {0.55, 0.35, 0.20}, 1.15, 1.0},
      {false, skin2, {0.85, 0.55, 0.20}, Hair::Spiky, Top::Sweater, {0.90, 0.40, 0.60}, white, {0.25, 0.28, 0.40}, white, 0.9, 0.95, true},
      {false, skin3, {0.12, 0.08, 0.06}, Hair::Short, Top::Stripes, {0.40, 0.45, 0.55}, {0.95, 0.95, 0.95}, {0.55, 0.40, 0.25}, black, 1.05, 0.99, false, Beard::Full},
      {false, skin1, {0.40, 0.25, 0.15}, Hair::CurlyShort, Top::Hoodie, {0.58, 0.36, 0.80}, {0.35, 0.20, 0.55}, {0.30, 0.30, 0.34}, {0.2, 0.7, 0.4}, 1.0, 0.96},
      {false, skin2, {0.15, 0.12, 0.10}, Hair::Cap, Top::Jacket, {0.25, 0.60, 0.35}, {0.98, 0.85, 0.30}, {0.22, 0.22, 0.26}, {0.95, 0.5, 0.2}, 1.1, 1.0, false, Beard::Moustache},
      {false, skin4, {0.55, 0.55, 0.55}, Hair::Bald, Top::Sweater, {0.85, 0.55, 0.25}, {0.60, 0.30, 0.15}, {0.30, 0.26, 0.24}, brown, 1.2, 0.93, true, Beard::Full},
  };
  return all;
}

// A thick limb: a dark outline under a coloured core, round at both ends.
void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgb& c) {
  // The extra 3 units of width leave a rim of 1.5 on each side once the core is stroked on top,
  // which is why the dark line has to come first.
  strokeLine(cr, x1, y1, x2, y2, width + 3, outline);
  strokeLine(cr, x1, y1, x2, y2, width, c);
}

// Draws a limb with one joint as a single path through its three points. Two calls to limb would
// put the outline of the second piece across the core of the first, leaving a dark seam at the
// elbow or knee.
void limb3(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3, double width,
           const Rgb& c) {
  // Pass 0 strokes the whole limb in the outline colour and pass 1 strokes the narrower core over
  // it.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    setColor(cr, pass ? c : outline);
    cairo_set_line_width(cr, pass ? width : width + 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// Joint positions worked out by drawCustomer for one frame. The origin is on the ground between
// the feet and y grows downwards, so everything above the ground is negative.
struct Body {
  double hipY, shoulderY, torsoTop, torsoW, hipW, headX, headY, headR;
};

void drawLeg(cairo_t* cr, const Look& L, double hipX, double hipY, double angle, double tap) {
  const double len = 38;
  // Subtracting the sine makes a positive angle swing the foot left, which is forward. At 0.42
  // radians the foot lands about 15.5 units ahead of the hip and 34.7 below it.
  double fx = hipX - std::sin(angle) * len, fy = hipY + std::cos(angle) * len;
  // The knee sits halfway down the leg, pushed forward by 3 units per radian whichever way the leg
  // swings, so it bends to the front on the back stroke as well.
  double kx = hipX - std::sin(angle) * len * 0.5 + (angle != 0 ? -std::abs(angle) * 3 : 0);
  double ky = hipY + std::cos(angle) * len * 0.5;
  // The leg stops 4 units above the foot point so that its round end is hidden by the shoe drawn
  // next.
  limb3(cr, hipX, hipY, kx, ky, fx, fy - 4, 11, L.female && L.top == Top::Dress ? L.skin : L.pants);
  // Shoe, pointing forward (left); a raised toe taps.
  cairo_save(cr);
  // A tapping foot pivots on its heel.
  cairo_translate(cr, fx + 4, fy - 1 + tap * 2);
  cairo_rotate(cr, tap * 0.6);
  cairo_translate(cr, -4, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, 5, -5);
  cairo_curve_to(cr, 6, 1, 4, 3, 0, 3);
  cairo_line_to(cr, -10, 3);
  cairo_curve_to(cr, -14, 3, -14, -5, -8, -6);
  cairo_close_path(cr);
  fillShape(cr, L.shoes, 2.0);
  cairo_restore(cr);
}

void drawArm(cairo_t* cr, const Look& L, double sx, double sy, double up, double fore) {
  const double seg = 17;
  // Elbow and hand are found in turn, each 17 units along its own angle. With 0.95 and -0.9 the
  // elbow goes 13.8 to the left and the hand comes 13.3 back, ending almost straight under the
  // shoulder: the hands-on-hips arm of the impatient pose.
  double ex = sx - std::sin(up) * seg, ey = sy + std::cos(up) * seg;
  double hx = ex - std::sin(fore) * seg, hy = ey + std::cos(fore) * seg;
  Rgb sleeve = L.top == Top::Dress ? L.skin : L.shirt;
  if (L.top == Top::Tee || L.top == Top::Dress) {
    // Short sleeves: the forearm shows skin.
    limb3(cr, sx, sy, ex, ey, hx, hy, 9, L.skin);
    // The sleeve covers the upper 60 percent of the upper arm. It is wider than the skin below it,
    // 11 against 9, so it reads as cloth lying over the arm.
    if (L.top == Top::Tee) limb(cr, sx, sy, sx + (ex - sx) * 0.6, sy + (ey - sy) * 0.6, 11, L.shirt);
  } else {
    limb3(cr, sx, sy, ex, ey, hx, hy, 10, sleeve);
  }
  // The hand comes last to cover the round end of the forearm.
  ellipsePath(cr, hx, hy, 5.5, 5.5);
  fillShape(cr, L.skin, 2.0, false);
}

void drawTorso(cairo_t* cr, const Look& L, const Body& b, const Pose& p) {
  // A full breath widens the chest by 4 percent. The arms hang from the unswollen width, so the
  // shoulders don't shift sideways with it.
  double tw = b.torsoW * (1 + p.breathe * 0.04), hw = b.hipW;
  // The torso reaches 4 units below the hip joints and is painted after the legs, which hides the
  // tops of both thighs.
  double top = b.torsoTop, bot = b.hipY + 4;
  cairo_new_path(cr);
  if (L.top == Top::Dress) {
    // A dress flares into a skirt over the upper legs.
    cairo_move_to(cr, -tw / 2 + 3, top);
    cairo_line_to(cr, tw / 2 - 3, top);
    cairo_curve_to(cr, tw / 2 + 2, top + 4, tw / 2 - 1, top + 16, tw / 2 - 4, top + 24);
    cairo_line_to(cr, hw / 2 + 12, bot + 14);
    cairo_curve_to(cr, hw / 2 + 6, bot + 18, -hw / 2 - 6, bot + 18, -hw / 2 - 12, bot + 14);
    cairo_line_to(cr, -tw / 2 + 4, top + 24);
    cairo_curve_to(cr, -tw / 2 + 1, top + 16, -tw / 2 - 2, top + 4, -tw / 2 + 3, top);
  } else {
    cairo_move_to(cr, -tw / 2 + 4, top);
    cairo_line_to(cr, tw / 2 - 4, top);
    cairo_curve_to(cr, tw / 2 + 2, top + 2, tw / 2 + 1, top + 12, tw / 2, top + 18);
    cairo_line_to(cr, hw / 2 + 1, bot);
    cairo_line_to(cr, -hw / 2 - 1, bot);
    cairo_line_to(cr, -tw / 2, top + 18);
    cairo_curve_to(cr, -tw / 2 - 1, top + 12, -tw / 2 - 2, top + 2, -tw / 2 + 4, top);
  }
  cairo_close_path(cr);
  // The outline is copied before it is filled because it is needed again as a clip. The copy holds
  // user-space coordinates, so the transform must stay the same until it is appended below.
  cairo_path_t* shape = cairo_copy_path(cr);
  fillShape(cr, L.shirt, 2.2);
  // Details inside the shape.
  cairo_save(cr);
  cairo_append_path(cr, shape);
  // From here the details may overshoot the garment, and many span twice the torso width, because
  // the clip trims them to its edge. The restore at the end lifts the clip, so the arms and head
  // are not cut off.
  cairo_clip(cr);
  switch (L.top) {
    case Top::Stripes:
      // One band 4 high every 9 units. At rest top is -90 and bot is -38, so bands start at -83,
      // -74, -65, -56 and -47. They follow top, so they move with the shoulders.
      for (double y = top + 7; y < bot; y += 9) {
        cairo_rectangle(cr, -tw, y, 2 * tw, 4);
        setColor(cr, L.shirt2, 0.9);
        cairo_fill(cr);
      }
      break;
    case Top::Jacket:
      // Open jacket over a shirt and tie.
      cairo_move_to(cr, -7, top - 1);
      cairo_line_to(cr, 7, top - 1);
      cairo_line_to(cr, 4, bot + 2);
      cairo_line_to(cr, -4, bot + 2);
      cairo_close_path(cr);
      fillShape(cr, L.shirt2, 1.4, false);
      cairo_move_to(cr, -2, top + 3);
      cairo_line_to(cr, 2, top + 3);
      cairo_line_to(cr, 3, top + 24);
      cairo_line_to(cr, 0, top + 28);
      cairo_line_to(cr, -3, top + 24);
      cairo_close_path(cr);
      fillShape(cr, red, 1.2, false);
      break;
    case Top::Hoodie:
      roundedRectPath(cr, -10, top + 26, 20, 12, 4);
      fillShape(cr, L.shirt2, 1.4, false);
      strokeLine(cr, -4, top + 2, -5, top + 16, 1.6, white);
      strokeLine(cr, 4, top + 2, 5, top + 16, 1.6, white);
      break;
    case Top::Sweater:
      cairo_rectangle(cr, -tw, bot - 7, 2 * tw, 8);
      setColor(cr, darker(L.shirt, 0.2));
      cairo_fill(cr);
      cairo_move_to(cr, -8, top - 1);
      cairo_curve_to(cr, -6, top + 7, 6, top + 7, 8, top - 1);
      setColor(cr, L.shirt2);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case Top::Dress:
      cairo_rectangle(cr, -tw, top + 22, 2 * tw, 4);
      setColor(cr, L.shirt2);
      cairo_fill(cr);
      break;
    case Top::Tee:
      ellipsePath(cr, 0, top + 20, 6, 6);
      setColor(cr, L.shirt2, 0.85);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
  // cairo_copy_path hands ownership to the caller, so the copy has to be freed here.
  cairo_path_destroy(shape);
}

// Paints the hair that lies behind the head. The origin is the centre of the head and every size
// is a multiple of its radius r or a small offset from it. It must run before the ears and face,
// which cover its middle part.
void drawHairBack(cairo_t* cr, const Look& L, double r) {
  switch (L.hairStyle) {
    case Hair::Long:
      // Falls straight behind the shoulders, ending in a soft point at each side.
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 1.08, -r * 0.2);
      cairo_curve_to(cr, -r * 1.2, r * 0.6, -r * 1.25, r * 1.3, -r * 0.95, r * 1.75);
      cairo_curve_to(cr, -r * 0.6, r * 1.55, -r * 0.3, r * 1.6, 0, r * 1.5);
      cairo_curve_to(cr, r * 0.3, r * 1.6, r * 0.6, r * 1.55, r * 0.95, r * 1.75);
      cairo_curve_to(cr, r * 1.25, r * 1.3, r * 1.2, r * 0.6, r * 1.08, -r * 0.2);
      cairo_close_path(cr);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::Wavy:
      cairo_new_path(cr);
      cairo_move_to(cr, -r - 3, -r * 0.2);
      // Odd steps move 4 units inwards, giving a zigzag edge: down the left side here, then back
      // up the right side in reverse order so the outline doesn't cross itself.
      for (int i = 0; i <= 4; ++i) cairo_line_to(cr, -r - 5 + (i % 2) * 4, r * (0.1 + i * 0.3));
      cairo_line_to(cr, r + 5, r * 1.3);
      for (int i = 4; i >= 0; --i) cairo_line_to(cr, r + 5 - (i % 2) * 4, r * (0.1 + i * 0.3));
      cairo_close_path(cr);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::Ponytail:
      cairo_new_path(cr);
      cairo_move_to(cr, r * 0.6, -r * 0.7);
      cairo_curve_to(cr, r * 1.7, -r * 0.6, r * 1.6, r * 0.6, r * 1.1, r * 1.1);
      cairo_curve_to(cr, r * 1.2, r * 0.3, r * 0.9, -r * 0.2, r * 0.5, -r * 0.3);
      cairo_close_path(cr);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::Bun:
      ellipsePath(cr, 0, -r * 1.05, r * 0.5, r * 0.42);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::Curly:
      for (int i = 0; i < 12; ++i) {
        // Twelve curls spread evenly from 0.85 to 2.15 pi. With y pointing down, pi to 2 pi is the
        // upper half of the circle, so the row runs over the crown and a little below the middle
        // on both sides.
        double a = M_PI * (0.85 + i * 1.3 / 11);
        ellipsePath(cr, std::cos(a) * r * 1.05, std::sin(a) * r * 1.0 + r * 0.15, r * 0.42, r * 0.42);
        fillShape(cr, L.hair, 2.0, false);
      }
      // Four more curls hang beside the face, two on each side: i / 2 picks the side and i % 2 the
      // height.
      for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, (i < 2 ? -1 : 1) * r * 1.02, r * (0.35 + (i % 2) * 0.45), r * 0.38, r * 0.38);
        fillShape(cr, L.hair, 2.0, false);
      }
      break;
    case Hair::Bob:
      roundedRectPath(cr, -r - 4, -r * 0.5, 2 * r + 8, r * 1.4, r * 0.45);
      fillShape(cr, L.hair, 2.2);
      break;
    // The remaining styles show nothing behind the head.
    default:
      break;
  }
}

// Paints the hair that lies over the face, so it runs after drawFace and may cover the brows. Hats
// are drawn here too, since they are part of the hair style.
void drawHairFront(cairo_t* cr, const Look& L, double r) {
  // Only builds the path; the caller must fill it straight afterwards. The second arc runs
  // backwards so that both arcs form one closed band instead of a full disc, and `thick` moves its
  // centre upwards.
  auto cap = [&](double from, double to, double thick) {
    // A hair cap over the top of the head, from angle `from` to `to` (radians, clockwise).
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r + 1.5, from, to);
    cairo_arc_negative(cr, 0, -thick, r * 0.92, to, from);
    cairo_close_path(cr);
  };
  switch (L.hairStyle) {
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Bob:
      // Over the crown and down to the ears, with a fringe swept to the back (right).
      cairo_new_path(cr);
      // The arc starts and ends slightly below the middle of the head, then the three curves come
      // back right to left across the forehead, forming the fringe.
      cairo_arc(cr, 0, 0, r + 1.5, M_PI * 0.92, M_PI * 2.08);
      cairo_curve_to(cr, r * 0.9, -r * 0.2, r * 0.75, -r * 0.5, r * 0.35, -r * 0.55);
      cairo_curve_to(cr, -r * 0.1, -r * 0.6, -r * 0.55, -r * 0.45, -r * 0.78, -r * 0.2);
      cairo_curve_to(cr, -r * 0.92, -r * 0.05, -r * 0.95, r * 0.15, -r * 1.0, r * 0.3);
      cairo_close_path(cr);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::Ponytail:
    case Hair::Bun:
      cap(M_PI * 0.98, M_PI * 2.02, r * 0.3);
      fillShape(cr, L.hair, 2.2);
      if (L.hairStyle == Hair::Ponytail) {
        ellipsePath(cr, r * 0.75, -r * 0.55, 3.5, 3.5);
        fillShape(cr, pink, 1.4, false);
      }
      break;
    case Hair::Curly:
      for (int i = 0; i < 7; ++i) {
        double a = M_PI * (1.05 + i * 0.9 / 6);
        ellipsePath(cr, std::cos(a) * r * 0.95, std::sin(a) * r * 0.9, r * 0.36, r * 0.33);
        fillShape(cr, L.hair, 2.0, false);
      }
      break;
    case Hair::Short:
      // Going past pi and 2 pi by 0.03 pi brings the hairline about 2 units below the middle of
      // the head on each side. Buzz starts later and ends earlier instead, so it stays higher.
      cap(M_PI * 0.97, M_PI * 2.03, r * 0.28);
      fillShape(cr, L.hair, 2.2);
      break;
    case Hair::SidePart:
      cap(M_PI * 0.97, M_PI * 2.03, r * 0.3);
      fillShape(cr, L.hair, 2.2);
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 0.95, -r * 0.35);
      cairo_curve_to(cr, -r * 0.9, -r * 1.2, r * 0.5, -r * 1.35, r * 0.98, -r * 0.45);
      cairo_curve_to(cr, r * 0.2, -r * 0.9, -r * 0.4, -r * 0.8, -r * 0.95, -r * 0.35);
      fillShape(cr, L.hair, 1.6, false);
      break;
    case Hair::Spiky: {
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 1.0, -r * 0.2);
      // Tufts swept back (to the right), of uneven length.
      const double tuft[] = {1.25, 1.45, 1.35, 1.5, 1.3};
      // Each tuft takes a fifth of the upper half circle: a root near the scalp, then a tip three
      // quarters of the way along. The added r * 0.18 on the tips alone is what leans them all to
      // the right.
      for (int i = 0; i < 5; ++i) {
        double a0 = M_PI * (1.0 + i / 5.0), a1 = M_PI * (1.0 + (i + 0.75) / 5.0);
        cairo_line_to(cr, std::cos(a0) * r * 0.98, std::sin(a0) * r * 0.98 - r * 0.05);
        cairo_line_to(cr, std::cos(a1) * r * tuft[i] + r * 0.18, std::sin(a1) * r * tuft[i] - r * 0.05);
      }
      cairo_line_to(cr, r * 1.0, -r * 0.2);
      cairo_curve_to(cr, r * 0.5, -r * 0.6, -r * 0.5, -r * 0.6, -r * 1.0, -r * 0.2);
      cairo_close_path(cr);
      fillShape(cr, L.hair, 2.2);
      break;
    }
    case Hair::Bald:
      // A ring of hair above the ears and a shine on the crown.
      for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, s * r * 0.9, -r * 0.05, r * 0.22, r * 0.32);
        fillShape(cr, L.hair, 1.6, false);
      }
      ellipsePath(cr, -r * 0.3, -r * 0.72, r * 0.25, r * 0.12);
      setColor(cr, white, 0.45);
      cairo_fill(cr);
      break;
    case Hair::CurlyShort:
      for (int i = 0; i < 9; ++i) {
        double a = M_PI * (1.0 + i / 8.0);
        ellipsePath(cr, std::cos(a) * r * 0.9, std::sin(a) * r * 0.88, r * 0.26, r * 0.26);
        fillShape(cr, L.hair, 1.8, false);
      }
      break;
    case Hair::Buzz:
      cap(M_PI * 1.02, M_PI * 1.98, r * 0.18);
      // A quarter mix with the skin colour makes the cropped hair look thin.
      fillShape(cr, mix(L.hair, L.skin, 0.25), 1.8);
      break;
    case Hair::Cap:
      cap(M_PI * 0.98, M_PI * 2.02, r * 0.25);
      fillShape(cr, L.hair, 2.0);
      cairo_new_path(cr);
      // The dome is painted over the hair, which then shows only below its rim.
      cairo_arc(cr, 0, -r * 0.3, r * 1.02, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillShape(cr, L.shirt2, 2.2);
      // Peak, towards the front (left).
      cairo_new_path(cr);
      cairo_move_to(cr, -r * 0.4, -r * 0.38);
      cairo_curve_to(cr, -r * 1.3, -r * 0.5, -r * 1.7, -r * 0.3, -r * 1.55, -r * 0.2);
      cairo_line_to(cr, -r * 0.3, -r * 0.22);
      cairo_close_path(cr);
      fillShape(cr, darker(L.shirt2, 0.15), 2.0, false);
      ellipsePath(cr, 0, -r * 1.3, 3, 2.4);
      fillShape(cr, L.shirt2, 1.4, false);
      break;
    // No hair is drawn for this style, only the dome, the folded band and the bobble.
    case Hair::Beanie:
      cairo_new_path(cr);
      cairo_arc(cr, 0, -r * 0.25, r * 1.05, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      fillShape(cr, L.shirt2, 2.2);
      roundedRectPath(cr, -r * 1.1, -r * 0.42, r * 2.2, r * 0.34, r * 0.15);
      fillShape(cr, darker(L.shirt2, 0.2), 2.0, false);
      ellipsePath(cr, 0, -r * 1.32, r * 0.26, r * 0.24);
      fillShape(cr, white, 1.8, false);
      break;
  }
}

// Draws the features around the centre of an untilted head; drawCustomer has already rotated the
// canvas. Later items cover earlier ones, so a beard goes under the mouth and a moustache over it.
void drawFace(cairo_t* cr, const Look& L, const Pose& p, double r) {
  // Gaze slides the features sideways to suggest a turned head. Eyes, brows and cheeks move by gx,
  // the mouth by 1.2 and the nose by 1.6 times as much. With look at -1 and r at 23 that is 4.1,
  // 5.0 and 6.6 units to the left.
  double gx = p.look * r * 0.18;
  double ey = -r * 0.05;
  // Eyes.
  for (int s = -1; s <= 1; s += 2) {
    double ex = s * r * 0.36 + gx;
    switch (p.eyes) {
      case Pose::Open:
        ellipsePath(cr, ex, ey, r * 0.13, r * 0.17);
        setColor(cr, outline);
        cairo_fill(cr);
        ellipsePath(cr, ex - r * 0.04, ey - r * 0.06, r * 0.05, r * 0.05);
        setColor(cr, white);
        cairo_fill(cr);
        if (L.female) {
          // Two lashes at the outer corner.
          double ox = ex + s * r * 0.1;
          strokeLine(cr, ox, ey - r * 0.12, ox + s * r * 0.12, ey - r * 0.2, 1.5, outline);
          strokeLine(cr, ox + s * r * 0.02, ey - r * 0.04, ox + s * r * 0.15, ey - r * 0.08, 1.5, outline);
        }
        break;
      case Pose::Happy:
        // cairo_arc joins itself to any current point with a straight line, so the path is cleared
        // first.
        cairo_new_path(cr);
        cairo_arc(cr, ex, ey + r * 0.06, r * 0.13, M_PI * 1.1, M_PI * 1.9);
        setColor(cr, outline);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        break;
      case Pose::Closed:
        strokeLine(cr, ex - r * 0.12, ey, ex + r * 0.12, ey, 2.0, outline);
        break;
      case Pose::Sad:
        cairo_new_path(cr);
        // Going backwards from 0.9 to 0.1 pi passes through the bottom of the circle, so this eye
        // curves downwards, the opposite of the Happy one.
        cairo_arc_negative(cr, ex, ey - r * 0.02, r * 0.12, M_PI * 0.9, M_PI * 0.1);
        setColor(cr, outline);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        break;
    }
  }
  if (L.glasses) {
    for (int s = -1; s <= 1; s += 2) {
      roundedRectPath(cr, s * r * 0.36 + gx - r * 0.24, ey - r * 0.2, r * 0.48, r * 0.38, r * 0.12);
      setColor(cr, outline);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    strokeLine(cr, gx - r * 0.12, ey - r * 0.05, gx + r * 0.12, ey - r * 0.05, 1.4, outline);
  }
  // Brows.
  for (int s = -1; s <= 1; s += 2) {
    double bx = s * r * 0.36 + gx, by = ey - r * 0.32;
    // Positive values pull the inner ends down for an angry slant, negative ones lift them for a
    // worried look. Raised moves the whole brow instead and leaves it level.
    double inner = 0;
    if (p.brows == Pose::Angry) inner = r * 0.12;
    if (p.brows == Pose::Worried) inner = -r * 0.1;
    if (p.brows == Pose::Raised) by -= r * 0.08;
    // `inner` lowers the brow end nearest the nose.
    double xi = bx - s * r * 0.13, xo = bx + s * r * 0.13;
    strokeLine(cr, xo, by, xi, by + inner, 2.2, darker(L.hair, 0.2));
  }
  // Cheeks.
  for (int s = -1; s <= 1; s += 2) {
    ellipsePath(cr, s * r * 0.58 + gx, r * 0.25, r * 0.13, r * 0.08);
    setColor(cr, red, L.female ? 0.3 : 0.15);
    cairo_fill(cr);
  }
  // Nose.
  cairo_new_path(cr);
  cairo_move_to(cr, gx * 1.6 - r * 0.02, ey + r * 0.04);
  cairo_curve_to(cr, gx * 1.6 - r * 0.16, ey + r * 0.2, gx * 1.6 - r * 0.06, ey + r * 0.28, gx * 1.6 + r * 0.04,
                 ey + r * 0.26);
  setColor(cr, darker(L.skin, 0.3));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Beard under the mouth.
  if (L.beard == Beard::Full) {
    // Along the jaw from ear to ear, leaving the mouth clear, with a moustache above it.
    cairo_new_path(cr);
    // The backwards arc follows the chin. Unlike the mouth it ignores the gaze offset, because the
    // jaw is the edge of the head and doesn't move.
    cairo_arc_negative(cr, 0, 0, r + 0.5, M_PI * 0.98, M_PI * 0.02);
    cairo_curve_to(cr, r * 0.75, r * 0.2, r * 0.45, r * 0.78, 0, r * 0.8);
    cairo_curve_to(cr, -r * 0.45, r * 0.78, -r * 0.75, r * 0.2, -r * 1.0, 0);
    cairo_close_path(cr);
    fillShape(cr, lighter(L.hair, 0.12), 1.8, false);
  } else if (L.beard == Beard::Stubble) {
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 0, r * 0.98, M_PI * 0.95, M_PI * 0.05);
    cairo_curve_to(cr, r * 0.6, r * 0.3, -r * 0.6, r * 0.3, -r * 0.95, r * 0.15);
    cairo_close_path(cr);
    setColor(cr, L.hair, 0.28);
    cairo_fill(cr);
  }
  // Mouth.
  double mx = gx * 1.2, my = r * 0.5;
  Rgb lip = L.female ? Rgb{0.80, 0.20, 0.30} : darker(L.skin, 0.55);
  // Smile and Frown begin with an arc, so a leftover point would add a stray line to the lips.
  cairo_new_path(cr);
  switch (p.mouth) {
    case Pose::Smile:
      cairo_arc(cr, mx, my - r * 0.12, r * 0.22, M_PI * 0.2, M_PI * 0.8);
      setColor(cr, lip);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    case Pose::Grin:
      cairo_move_to(cr, mx - r * 0.28, my - r * 0.08);
      cairo_curve_to(cr, mx - r * 0.2, my + r * 0.3, mx + r * 0.2, my + r * 0.3, mx + r * 0.28, my - r * 0.08);
      cairo_close_path(cr);
      fillShape(cr, {0.55, 0.12, 0.15}, 1.8, false);
      ellipsePath(cr, mx, my + r * 0.1, r * 0.1, r * 0.05);
      setColor(cr, {0.95, 0.45, 0.5});
      cairo_fill(cr);
      break;
    case Pose::Frown:
      cairo_arc_negative(cr, mx, my + r * 0.18, r * 0.2, -M_PI * 0.2, -M_PI * 0.8);
      setColor(cr, lip);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      break;
    case Pose::Flat:
      strokeLine(cr, mx - r * 0.16, my, mx + r * 0.16, my + r * 0.02, 2.2, lip);
      break;
    case Pose::Talk:
      // The mouth grows mostly in height: at r = 23 it is about 2.8 by 0.9 in radius when shut and
      // 4.1 by 4.6 when fully open.
      ellipsePath(cr, mx, my, r * (0.12 + 0.06 * p.mouthOpen), r * (0.04 + 0.16 * p.mouthOpen));
      fillShape(cr, {0.55, 0.12, 0.15}, 1.8, false);
      break;
    case Pose::Wail:
      cairo_move_to(cr, mx - r * 0.2, my + r * 0.12);
      cairo_curve_to(cr, mx - r * 0.15, my - r * 0.12, mx + r * 0.15, my - r * 0.12, mx + r * 0.2, my + r * 0.12);
      cairo_close_path(cr);
      fillShape(cr, {0.55, 0.12, 0.15}, 1.8, false);
      break;
  }
  if (L.beard == Beard::Moustache || L.beard == Beard::Full) {
    cairo_new_path(cr);
    cairo_move_to(cr, mx, my - r * 0.18);
    cairo_curve_to(cr, mx - r * 0.2, my - r * 0.3, mx - r * 0.4, my - r * 0.15, mx - r * 0.42, my - r * 0.02);
    cairo_curve_to(cr, mx - r * 0.3, my - r * 0.1, mx - r * 0.1, my - r * 0.05, mx, my - r * 0.12);
    cairo_curve_to(cr, mx + r * 0.1, my - r * 0.05, mx + r * 0.3, my - r * 0.1, mx + r * 0.42, my - r * 0.02);
    cairo_curve_to(cr, mx + r * 0.4, my - r * 0.15, mx + r * 0.2, my - r * 0.3, mx, my - r * 0.18);
    fillShape(cr, lighter(L.hair, 0.12), 1.4, false);
  }
  if (p.tear) {
    // The tear starts just under the left eye, the forward one, and follows the gaze with it.
    double tx = -r * 0.36 + gx - r * 0.05, ty = ey + r * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + r * 0.12, ty + r * 0.2, tx + r * 0.08, ty + r * 0.3, tx, ty + r * 0.3);
    cairo_curve_to(cr, tx - r * 0.08, ty + r * 0.3, tx - r * 0.12, ty + r * 0.2, tx, ty);
    fillShape(cr, lightBlue, 1.2, false);
  }
}

// Stacks the head from back to front around the origin. The order carries the look: the face
// covers the inner half of the ears and the middle of the back hair, and the fringe comes last.
void drawHead(cairo_t* cr, const Look& L, const Pose& p, double r) {
  drawHairBack(cr, L, r);
  // Ears, then the face.
  for (int s = -1; s <= 1; s += 2) {
    ellipsePath(cr, s * r * 0.98, r * 0.05, r * 0.18, r * 0.24);
    fillShape(cr, L.skin, 2.0, false);
    if (L.earrings) {
      ellipsePath(cr, s * r * 0.98, r * 0.34, 2.5, 2.5);
      fillShape(cr, gold, 1.2, false);
    }
  }
  ellipsePath(cr, 0, 0, r, r * 1.02);
  fillShape(cr, L.skin, 2.2);
  // The tint goes on after the skin but before the features, so eyes and mouth keep their colours.
  // It is strongest in the middle: full redness gives alpha 0.55 there, fading to 0.15 at the
  // edge.
  if (p.redness > 0) {
    ellipsePath(cr, 0, r * 0.1, r * 0.95, r * 0.9);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, r * 0.2, 0, 0, r * 0.2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.15, 0.1, 0.55 * p.redness);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.15, 0.1, 0.15 * p.redness);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to the gradient, so this releases only ours.
    cairo_pattern_destroy(g);
  }
  drawFace(cr, L, p, r);
  drawHairFront(cr, L, r);
}

// A small cross-shaped anger mark and puffs of steam for the impatient customer.
void drawFume(cairo_t* cr, double x, double y, double k) {
  for (int i = 0; i < 4; ++i) {
    // Saving and restoring on each pass keeps the turns from adding up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * M_PI / 2 + 0.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 2 * k, -2 * k);
    cairo_curve_to(cr, 2.5 * k, -6 * k, 6 * k, -6 * k, 6 * k, -2.5 * k);
    setColor(cr, red);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// A four-pointed star. Both control points of each side sit at 0.15 of the size from the centre,
// which pulls the edges inwards and leaves sharp tips.
void drawSparkle(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.15, y - s * 0.15, x + s * 0.15, y - s * 0.15, x + s, y);
  cairo_curve_to(cr, x + s * 0.15, y + s * 0.15, x + s * 0.15, y + s * 0.15, x, y + s);
  cairo_curve_to(cr, x - s * 0.15, y + s * 0.15, x - s * 0.15, y + s * 0.15, x - s, y);
  cairo_curve_to(cr, x - s * 0.15, y - s * 0.15, x - s * 0.15, y - s * 0.15, x, y - s);
  fillShape(cr, yellow, 1.4, false);
}

// Turns a look and a pose into one finished frame. It places the ground point, derives the joints
// in Body from the build and the pose, then calls the part painters in depth order. The pose is
// only read, so the same inputs give the same figure.
void drawCustomer(cairo_t* cr, double fw, double fh, const Look& L, const Pose& p) {
  // Heads stay below the HUD bar at the top of the screen.
  const double k = 0.88 * L.height;
  // The shadow is drawn before the figure's transform, so it stays on the ground during a jump. A
  // lift of 12 shrinks it to 80 percent.
  shadow(cr, fw / 2, fh - 5, 26 * L.width * (1 - p.lift / 60), 5 * (1 - p.lift / 60));
  cairo_save(cr);
  // The origin moves to the ground point first and the scale follows, so shorter customers shrink
  // towards their feet and still stand on the same line.
  cairo_translate(cr, fw / 2, fh - 4 - p.lift);
  cairo_scale(cr, k, k);
  Body b;
  b.hipY = -42;
  // Only the top of the torso depends on slump. Shoulders and head are derived from it below, so
  // they follow, while hips and feet stay planted.
  b.torsoTop = -90 + p.slump;
  b.shoulderY = b.torsoTop + 5;
  b.torsoW = (L.female ? 34 : 40) * L.width;
  b.hipW = (L.female ? 32 : 36) * L.width;
  b.headR = 23;
  b.headX = 0;
  // The chin overlaps the torso by about 2 units, so no gap shows at the neck. At rest the head
  // centre is at -111; at the end of react_sad, with slump 7 and headDrop 4, it is at -100.
  b.headY = b.torsoTop - b.headR + 2 + p.headDrop;
  double hipX = 7 * L.width, shX = b.torsoW / 2 - 3;
  // Back to front: right arm, legs, torso, left arm, head. The figure's left is forward.
  drawArm(cr, L, shX, b.shoulderY, p.armRu, p.armRf);
  drawLeg(cr, L, hipX, b.hipY, p.legR, p.tapR);
  drawLeg(cr, L, -hipX, b.hipY, p.legL, 0);
  drawTorso(cr, L, b, p);
  drawArm(cr, L, -shX, b.shoulderY, p.armLu, p.armLf);
  cairo_save(cr);
  cairo_translate(cr, b.headX, b.headY);
  cairo_rotate(cr, p.headTilt);
  drawHead(cr, L, p, b.headR);
  cairo_restore(cr);
  // Drawn after the head's transform is undone, so these marks follow the height of the head but
  // not its tilt.
  if (p.fume) drawFume(cr, b.headR * 0.95, b.headY - b.headR * 0.9, 1.0);
  if (p.sparkle) {
    drawSparkle(cr, -b.headR * 1.5, b.headY - b.headR * 0.8, 6);
    drawSparkle(cr, b.headR * 1.5, b.headY - b.headR * 0.3, 4.5);
  }
  cairo_restore(cr);
}

// The walk: one full stride over the sheet, arms swinging against the legs.
Pose walkPose(int f, int n, double energy) {
  Pose p;
  // Dividing by n rather than n - 1 makes frame n equal to frame 0, so the sheet loops without
  // showing the same pose twice in a row.
  double ph = 2 * M_PI * f / n;
  double s = std::sin(ph);
  p.legL = 0.42 * s * energy;
  p.legR = -0.42 * s * energy;
  // The body is highest when the legs pass each other and lowest at full stride, so it bobs twice
  // per cycle.
  p.lift = 2.5 * std::abs(std::cos(ph)) * energy;
  // The sign is opposite to legL, so each arm swings against the leg on its own side. The forearms
  // lead by 0.25 to keep the elbows slightly bent.
  p.armLu = 0.1 - 0.45 * s * energy;
  p.armLf = p.armLu + 0.25;
  p.armRu = -0.1 + 0.45 * s * energy;
  p.armRf = p.armRu + 0.25;
  p.look = -1;
  return p;
}

// Maps an animation name and a frame to a pose. A name that matches no branch gives the default
// standing pose with no error, so a misspelt suffix in kAnims shows up only in the picture.
Pose animPose(const std::string& anim, int f, int n) {
  // t reaches exactly 1 on the last frame and drives one-way actions, while ph stops one step
  // short of a full turn and drives loops. The test avoids dividing zero by zero for a
  // single-frame sheet.
  double t = n > 1 ? double(f) / (n - 1) : 0;
  double ph = 2 * M_PI * f / n;
  if (anim == "walkIn") return walkPose(f, n, 1.0);
  if (anim == "walkOut_happy") {
    Pose p = walkPose(f, n, 1.15);
    p.lift += 3 * std::abs(std::sin(ph));
    p.mouth = Pose::Grin;
    p.eyes = Pose::Happy;
    p.brows = Pose::Raised;
    p.headTilt = 0.06 * std::sin(ph);
    return p;
  }
  if (anim == "walkOut_sad") {
    Pose p = walkPose(f, n, 0.55);
    p.slump = 5;
    p.headDrop = 4;
    p.headTilt = -0.12;
    p.mouth = Pose::Frown;
    p.eyes = Pose::Sad;
    p.brows = Pose::Worried;
    // Replaces the arms set by walkPose with a smaller swing, and equal angles leave them hanging
    // straight.
    p.armLu = 0.03 - 0.12 * std::sin(ph);
    p.armLf = p.armLu;
    p.armRu = -0.03 + 0.12 * std::sin(ph);
    p.armRf = p.armRu;
    p.look = -0.8;
    return p;
  }
  Pose p;
  p.look = -0.2;
  if (anim == "idle") {
    p.breathe = std::sin(ph);
    // The shoulders rise as the chest swells, in step with breathe.
    p.slump = -1.4 * std::sin(ph);
    p.armLu = 0.12 + 0.03 * std::sin(ph);
    p.armRu = -0.12 - 0.03 * std::sin(ph);
    p.armLf = p.armLu - 0.05;
    p.armRf = p.armRu + 0.05;
    // A single-frame blink; a sheet of five frames or fewer would lose it.
    if (f == 5) p.eyes = Pose::Closed;
    p.look = (f < 4) ? -0.3 : 0.2;
  } else if (anim == "impatient") {
    // Hands on hips, the front foot tapping, the face reddening.
    p.armLu = 0.95;
    p.armLf = -0.9;
    p.armRu = -0.95;
    p.armRf = 0.9;
    p.tapR = (f % 2) ? -0.6 : 0;
    p.legR = (f % 2) ? 0.05 : 0;
    p.mouth = Pose::Flat;
    p.brows = Pose::Angry;
    // The face reddens from 0.25 on the first frame to 1 on the last, and the anger mark joins in
    // halfway, at frame 4 of 8.
    p.redness = 0.25 + 0.75 * t;
    p.fume = f >= n / 2;
    p.look = 0;
  } else if (anim == "react_happy") {
    // A jump with both arms up.
    double j = std::sin(M_PI * t);
    p.lift = 12 * j;
    p.legL = -0.15 * j;
    p.legR = 0.15 * j;
    // Past pi / 2, about 1.57, an upper arm points above the shoulder. The two middle frames reach
    // about 2.3.
    p.armLu = 0.4 + 2.0 * j;
    p.armLf = p.armLu + 0.2;
    p.armRu = -0.4 - 2.0 * j;
    p.armRf = p.armRu - 0.2;
    p.mouth = Pose::Grin;
    p.eyes = Pose::Happy;
    p.brows = Pose::Raised;
    // The first and last frames, where the feet are on the ground, have no sparkles.
    p.sparkle = f >= 1 && f <= n - 2;
    p.look = 0;
  } else if (anim == "react_sad") {
    // The customer sinks: shoulders drop, head hangs, a tear comes.
    double s = std::min(1.0, t * 1.6);
    p.slump = 7 * s;
    p.headDrop = 4 * s;
    p.headTilt = -0.15 * s;
    p.armLu = 0.05;
    p.armLf = 0.02;
    p.armRu = -0.05;
    p.armRf = -0.02;
    p.mouth = t < 0.3 ? Pose::Frown : Pose::Wail;
    p.eyes = t < 0.3 ? Pose::Open : Pose::Sad;
    p.brows = Pose::Worried;
    p.tear = t >= 0.4;
    p.look = 0;
  } else if (anim == "talk") {
    // One uneven opening per frame, so the speech doesn't look mechanical. The index wraps, so a
    // longer sheet would repeat the pattern.
    static const double open[10] = {0.2, 0.9, 0.4, 1.0, 0.1, 0.7, 0.3, 0.95, 0.5, 0.15};
    p.mouth = Pose::Talk;
    p.mouthOpen = open[f % 10];
    p.brows = (f % 4 < 2) ? Pose::Raised : Pose::Neutral;
    // The front hand gestures while talking.
    p.armLu = 0.5 + 0.25 * std::sin(ph);
    // The forearm moves around the horizontal at twice the rate of the upper arm. A whole multiple
    // of ph is needed for the gesture to close its loop.
    p.armLf = 1.6 + 0.3 * std::sin(ph * 2);
    p.headTilt = 0.04 * std::sin(ph);
    p.look = -0.4;
  }
  return p;
}

// suffix serves both as the name passed to animPose and as the end of the file name, so renaming
// one means changing the branch in animPose too.
struct Anim {
  const char* suffix;
  int frames;
};
constexpr Anim kAnims[] = {{"walkIn", 10},      {"idle", 8},          {"impatient", 8},    {"react_happy", 6},
                           {"react_sad", 10},   {"talk", 10},         {"walkOut_happy", 10}, {"walkOut_sad", 10}};

// Registers one sheet for each customer and animation, 20 times 8, or 160 in all. The count of 20
// is fixed here and must not exceed the rows in customers(), since the index isn't checked.
ARTGEN_RECIPES {
  for (int i = 0; i < 20; ++i) {
    for (const Anim& a : kAnims) {
      std::string anim = a.suffix;
      int n = a.frames;
      addSheet({"art/spr_char" + std::to_string(i + 1) + "_" + anim + ".png", 128, 160, n, "shift",
                [i, anim, n](cairo_t* cr, double fw, double fh, int f) {
                  drawCustomer(cr, fw, fh, customers()[i], animPose(anim, f, n));
                }});
    }
  }
}

}  // namespace
}  // namespace artgen
