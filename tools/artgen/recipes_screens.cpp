// Art of the map, the spin wheel and the overlays: frames, titles, panels, buttons, stars, icons.
// The upgrade item icons and shop packs are in recipes_screens_items.cpp.

#include <cmath>
#include <string>
#include <vector>

#include "recipe.h"
#include "recipes_screens_common.h"
#include "style.h"

namespace artgen {
namespace {

using namespace palette;
using namespace screens;

// Ground colours of the map background. The road's edge is derived from kPath by darker(), so a
// change here carries over to both road passes.
const Rgb kGrass{0.52, 0.80, 0.36};
const Rgb kPath{0.93, 0.84, 0.62};
const Rgb kWater{0.40, 0.72, 0.95};

// x, y is a point inside the tree, not its foot: the crown reaches 1.1 r above it and the trunk
// ends 0.8 r below. The crown is painted after the trunk and comes down to 0.7 r, so just the
// trunk's foot stays in view, about 1 px at r = 10.
void tree(cairo_t* cr, double x, double y, double r) {
  shadow(cr, x, y + r * 0.9, r * 0.8, r * 0.25, 0.18);
  roundedRectPath(cr, x - r * 0.15, y, r * 0.3, r * 0.8, 2);
  fillShape(cr, brown, 1.2);
  ellipsePath(cr, x, y - r * 0.2, r, r * 0.9);
  fillShape(cr, darkGreen, 1.5);
}

// A small building for a map area: walls, a coloured roof, an awning and a name sign.
void building(cairo_t* cr, double w, double h, const Rgb& roof, const std::string& sign, bool locked) {
  // Painted from back to front, with the sign last because it covers the foot of the door and
  // walls. A locked building ignores roof and turns grey, but its door and windows keep their
  // colours.
  shadow(cr, w / 2, h - 5, w * 0.42, 4, 0.2);
  // The walls stand 8 px in from each side and the roof 3 px, so the eaves overhang by 5 px. At h
  // = 64 the walls run from y 23 to 55, and the roof's base at by + 2 hides their top edge.
  const double bx = 8, by = h * 0.36, bw = w - 16, bh = h * 0.5;
  roundedRectPath(cr, bx, by, bw, bh, 3);
  fillShape(cr, locked ? grey : cream, 1.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 3, by + 2);
  cairo_line_to(cr, w / 2, 5);
  cairo_line_to(cr, w - 3, by + 2);
  cairo_close_path(cr);
  fillShape(cr, locked ? darkGrey : roof, 1.6);
  // Door and window.
  roundedRectPath(cr, w / 2 - 6, by + bh - 17, 12, 17, 2);
  fillShape(cr, brown, 1.2);
  // Door and windows have fixed widths, so the picture must be wider than 62 px to keep them
  // apart. At w = 66 the left window ends at 25 and the door starts at 27.
  roundedRectPath(cr, bx + 5, by + 6, 12, 10, 2);
  fillShape(cr, lightBlue, 1.0);
  roundedRectPath(cr, bx + bw - 17, by + 6, 12, 10, 2);
  fillShape(cr, lightBlue, 1.0);
  // Sign board across the lower part, readable at map size.
  roundedRectPath(cr, 1, h - 17, w - 2, 14, 4);
  // The board runs from h - 17 to h - 3 and the text stands at its middle, h - 10, so the two have
  // to move together.
  fillShape(cr, locked ? darkGrey : darkBrown, 1.2, false);
  drawText(cr, sign, w / 2, h - 10, 9, white);
}

// Paints the wheel in its unturned position. The radius comes from w alone, so the picture has to
// be square; at 500 px r is 246.
void wheelPicture(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 4;
  // Segment s is read at the bottom when the wheel has turned so that its middle stands there;
  // its middle lies at 22.5 - 45 (s - 1) degrees clockwise from straight down.
  struct Seg {
    // bottom is more than text: the label loop compares it with "COINS" and "GEM" to choose the
    // icon, so rewording an entry can drop its icon.
    std::string top, bottom;
    Rgb colour;
  };
  // The order here is the order on the wheel: entry 0 is segment 1, just left of straight down,
  // and the following ones go counter-clockwise on screen. Both loops index s - 1 for s up to 8,
  // so fewer than eight entries would be read past the end.
  const std::vector<Seg> segs = {
      {"2500", "+3 GEMS", gold}, {"250", "COINS", orange}, {"1", "GEM", lightBlue}, {"500", "COINS", green},
      {"TRY", "AGAIN", grey},    {"750", "COINS", pink},   {"TRY", "AGAIN", grey},  {"1500", "COINS", purple},
  };
  // The brown disc reaches r + 2 and the wedges r - 6, which leaves an 8 px ring, from 240 to 248
  // at full size, for the studs.
  ellipsePath(cr, cx, cy, r + 2, r + 2);
  fillShape(cr, darkBrown, 3);
  for (int s = 1; s <= 8; ++s) {
    // Cairo angles start at the right and grow clockwise on screen because y points down, so 90 is
    // straight down. Segment 1 has its middle at 112.5 and spans 90 to 135; segment 2 has its
    // middle at 67.5.
    const double mid = (90 + 22.5 - 45 * (s - 1)) * M_PI / 180;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // With the hub as current point, the arc first adds a straight line to its start; closing the
    // path adds the other side of the wedge.
    cairo_arc(cr, cx, cy, r - 6, mid - M_PI / 8, mid + M_PI / 8);
    cairo_close_path(cr);
    fillShape(cr, segs[static_cast<size_t>(s - 1)].colour, 2, false);
  }
  // Labels get a pass of their own, so that no later wedge can paint over a label already drawn.
  for (int s = 1; s <= 8; ++s) {
    // The same angle as above without the 90: the rotation turns the y axis, which already points
    // straight down. The two formulas must change together, or labels land on the wrong colours.
    const double midDeg = 22.5 - 45 * (s - 1);
    // Saved and restored for each segment, because cairo_rotate adds to the current matrix and the
    // turns would otherwise pile up.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, midDeg * M_PI / 180);
    const auto& sg = segs[static_cast<size_t>(s - 1)];
    // Upright at the bottom, where the pointer reads it: the first line nearer the hub, above the
    // second, so the label reads in order there.
    drawText(cr, sg.top, 0, r * 0.66, 22, white, 3);
    drawText(cr, sg.bottom, 0, r * 0.80, 14, white, 2.5);
    // Segment 1 reads "+3 GEMS", which matches neither word, so it is picked by number and gets
    // both icons. Its gem moves 22 px aside, more than the two radii of 9 and 10 together, so they
    // don't overlap. "TRY AGAIN" gets no icon.
    if (sg.bottom == "COINS" || s == 1) coin(cr, 0, r * 0.53, 9);
    if (sg.bottom == "GEM" || s == 1) gem(cr, s == 1 ? 22 : 0, r * 0.53, 10);
    cairo_restore(cr);
  }
  // Studs around the rim.
  for (int i = 0; i < 16; ++i) {
    // Studs stand 22.5 degrees apart, shifted by 11.25, so none lands on a border between
    // segments: the segment from 90 to 135 degrees has its two at 101.25 and 123.75.
    const double a = i * M_PI / 8 + M_PI / 16;
    ellipsePath(cr, cx + (r - 2) * std::cos(a), cy + (r - 2) * std::sin(a), 4, 4);
    fillShape(cr, yellow, 1);
  }
}

// A chef waving, drawn facing right.
void chef(cairo_t* cr, double w, double h) {
  // Sideways offsets are pixels from the middle while heights are fractions of h, so the figure
  // stretches in height only. The raised hand reaches cx + 47, which needs a width of at least 94.
  shadow(cr, w / 2, h - 4, w * 0.35, 5);
  const double cx = w / 2;
  roundedRectPath(cr, cx - 14, h * 0.78, 11, h * 0.2, 4);
  fillShape(cr, darkGrey, 1.5);
  roundedRectPath(cr, cx + 3, h * 0.78, 11, h * 0.2, 4);
  fillShape(cr, darkGrey, 1.5);
  // The body follows the legs to hide their tops: at h = 160 it ends at y 134, while the legs
  // start at 125.
  roundedRectPath(cr, cx - 24, h * 0.42, 48, h * 0.42, 14);
  fillShape(cr, white, 2);
  roundedRectPath(cr, cx - 18, h * 0.56, 36, h * 0.26, 6);
  fillShape(cr, red, 1.5);
  strokeLine(cr, cx + 20, h * 0.48, cx + 38, h * 0.3, 9, white);
  // The hand comes after the arm and covers the end of its line.
  ellipsePath(cr, cx + 40, h * 0.28, 7, 7);
  fillShape(cr, skin1, 1.4);
  ellipsePath(cr, cx, h * 0.32, 21, 21);
  fillShape(cr, skin1, 2);
  ellipsePath(cr, cx - 7, h * 0.31, 2.5, 3);
  fillShape(cr, black, 0, false);
  ellipsePath(cr, cx + 8, h * 0.31, 2.5, 3);
  fillShape(cr, black, 0, false);
  cairo_new_path(cr);
  // The angles run clockwise from the right through straight down to the left, so this is the
  // lower part of a circle and reads as a smile.
  cairo_arc(cr, cx, h * 0.35, 9, 0.2, M_PI - 0.2);
  setColor(cr, outline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Toque.
  ellipsePath(cr, cx - 10, h * 0.12, 12, 11);
  fillShape(cr, white, 1.6);
  ellipsePath(cr, cx + 10, h * 0.12, 12, 11);
  fillShape(cr, white, 1.6);
  ellipsePath(cr, cx, h * 0.09, 13, 12);
  fillShape(cr, white, 1.6);
  // The band is painted after the three puffs and the head, covering the puffs' lower edges and
  // the top of the head so that they join as one hat.
  roundedRectPath(cr, cx - 17, h * 0.15, 34, 12, 3);
  fillShape(cr, white, 1.6);
}

// Registers the pictures. Each entry gives an output path, a width and height, a group name and a
// function that draws into a cairo context. Fixed pixel offsets inside a function are laid out for
// the size in its entry, so a new size means checking them again.
ARTGEN_RECIPES {
  // ---------------- Map ----------------
  addRecipe({"art/map_bg.png", 570, 360, "map", [](cairo_t* cr, double w, double h) {
               // cairo_paint floods the whole surface, so it has to come before the rest of the
               // map.
               setColor(cr, kGrass);
               cairo_paint(cr);
               // Both ponds are centred outside the picture, so just a rounded corner of water
               // shows: this one reaches x 100 and y 70.
               ellipsePath(cr, -20, -10, 120, 80);
               fillShape(cr, kWater, 0, false);
               ellipsePath(cr, w + 10, h + 20, 150, 90);
               fillShape(cr, kWater, 0, false);
               // Roads between the areas.
               const double pts[][2] = {{87 + 45, 208},  {150 + 45, 188}, {267 + 45, 180},
                                        {396 + 45, 172}, {338 + 45, 246}, {186 + 45, 262}};
               // Round caps and joins keep the bends and the open road ends smooth at these line
               // widths.
               cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
               cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
               // Two passes over the same path: 20 px dark, then 14 px light, leaving a 3 px edge
               // on each side. Stroking the whole network in one go per pass keeps the dark edges
               // from cutting across the junctions.
               for (double lw : {20.0, 14.0}) {
                 cairo_new_path(cr);
                 cairo_move_to(cr, pts[0][0], pts[0][1] + 20);
                 for (auto& p : pts) cairo_line_to(cr, p[0], p[1] + 20);
                 // The upper branch starts on the third road point, (312, 180 + 20), so that the
                 // roads meet. Its y values already hold the 20 px which the loop above adds.
                 cairo_move_to(cr, 267 + 45, 200);
                 cairo_line_to(cr, 274 + 45, 86);
                 cairo_line_to(cr, 372 + 45, 86);
                 setColor(cr, lw > 15 ? darker(kPath, 0.25) : kPath);
                 cairo_set_line_width(cr, lw);
                 cairo_stroke(cr);
               }
               // Each row is x, y and r for tree(). Trees follow the roads, so a crown may cover a
               // road but not the reverse.
               const double trees[][3] = {{40, 120, 12}, {70, 90, 10},   {200, 60, 11},  {160, 110, 9},
                                          {480, 70, 12}, {530, 120, 10}, {240, 320, 12}, {110, 300, 10},
                                          {520, 230, 9}, {420, 320, 11}, {30, 250, 10},  {350, 130, 8}};
               for (auto& t : trees) tree(cr, t[0], t[1], t[2]);
             }});
  struct Area {
    // id goes into the file name and also selects the drawing: 3 is the wheel, 8 is a locked
    // building, the others are open buildings.
    int id;
    int w, h;
    Rgb roof;
    const char* sign;
  };
  for (const Area& a : std::vector<Area>{{1, 66, 64, red, "BURGERS"},
                                         {2, 66, 64, green, "PIZZERIA"},
                                         {3, 80, 70, purple, "SPIN!"},
                                         {4, 66, 64, pink, "BAKERY"},
                                         {5, 66, 64, blue, "SALMON"},
                                         {6, 66, 64, orange, "SPORTSBAR"},
                                         {7, 66, 64, lightBlue, "FISH & CO"},
                                         {8, 66, 64, grey, "SOON"}}) {
    // The row is captured by value because the vector is a temporary that ends with the loop. sign
    // can stay a plain pointer, since string literals live as long as the program.
    addRecipe({"art/Area_" + std::to_string(a.id) + ".png", a.w, a.h, "map", [a](cairo_t* cr, double w, double h) {
                 if (a.id == 3) {
                   // The wheel's stand on the map.
                   shadow(cr, w / 2, h - 6, w * 0.4, 5, 0.2);
                   roundedRectPath(cr, w / 2 - 5, h * 0.5, 10, h * 0.35, 2);
                   fillShape(cr, brown, 1.4);
                   const Rgb cols[] = {red, yellow, green, blue, orange, pink, lightBlue, purple};
                   // Eight wedges of 45 degrees, one for each entry of cols. They follow the post,
                   // so the wheel hides its upper part; at h = 70 the wheel ends at y 53, where
                   // the sign begins.
                   for (int i = 0; i < 8; ++i) {
                     cairo_new_path(cr);
                     cairo_move_to(cr, w / 2, h * 0.4);
                     cairo_arc(cr, w / 2, h * 0.4, h * 0.36, i * M_PI / 4, (i + 1) * M_PI / 4);
                     cairo_close_path(cr);
                     fillShape(cr, cols[i], 1.2, false);
                   }
                   ellipsePath(cr, w / 2, h * 0.4, 5, 5);
                   fillShape(cr, gold, 1.2);
                   roundedRectPath(cr, 4, h - 17, w - 8, 14, 4);
                   fillShape(cr, darkBrown, 1.2, false);
                   drawText(cr, a.sign, w / 2, h - 10, 9, white);
                 } else {
                   building(cr, w, h, a.roof, a.sign, a.id == 8);
                 }
               }});
  }
  addRecipe({"art/badge_coming_soon.png", 100, 40, "map", [](cairo_t* cr, double w, double h) {
               ribbon(cr, w, h, red);
               drawText(cr, "COMING SOON", w / 2, h / 2, 13, white, 2.5);
             }});
  addRecipe({"art/mg_character.png", 100, 160, "map", chef});
  addRecipe({"art/dialog_btnsettings.png", 44, 44, "map", [](cairo_t* cr, double w, double h) {
               roundButton(cr, w, h, blue);
               // A cog.
               cairo_new_path(cr);
               // Sixteen points 22.5 degrees apart, on radius 14 and 10 in turn, make eight
               // pointed teeth. After cairo_new_path the first cairo_line_to acts as a move, so no
               // separate start point is needed.
               for (int i = 0; i < 16; ++i) {
                 const double a = i * M_PI / 8;
                 const double r = (i % 2) ? 10 : 14;
                 cairo_line_to(cr, w / 2 + r * std::cos(a), h / 2 + r * std::sin(a));
               }
               cairo_close_path(cr);
               fillShape(cr, white, 1.5, false);
               // Filled in the button's own blue so that it looks like a hole; it has to follow
               // the colour given to roundButton.
               ellipsePath(cr, w / 2, h / 2, 4.5, 4.5);
               fillShape(cr, blue, 1.2, false);
             }});
  addRecipe({"art/dialog_btnachievements.png", 44, 44, "map", [](cairo_t* cr, double w, double h) {
               roundButton(cr, w, h, orange);
               trophy(cr, w / 2, h / 2, 14, gold);
             }});
  for (const char* kind : {"coins", "gems", "xp"}) {
    // A std::string makes the == tests below compare the text; on the bare pointer they would
    // compare addresses.
    const std::string k = kind;
    addRecipe({"art/mapheader_panel" + k + ".png", 104, 28, "map", [k](cairo_t* cr, double w, double h) {
                 // The corner radius is half the inner height, which turns both ends into half
                 // circles; the icon sits in the left one.
                 roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
                 fillShape(cr, {0.30, 0.20, 0.42}, 2);
                 if (k == "coins") coin(cr, 20, h / 2, 9);
                 if (k == "gems") gem(cr, 20, h / 2, 10);
                 // Experience reads as its own badge, not as the gold star the star counts use.
                 if (k == "xp") {
                   ellipsePath(cr, 19, h / 2, 10.5, 10.5);
                   fillShape(cr, green, 1.2);
                   drawText(cr, "XP", 19, h / 2 + 0.5, 9.5, white, 1.6);
                 }
               }});
  }
  addRecipe({"art/mapheader_btnbuy.png", 25, 25, "map", [](cairo_t* cr, double w, double h) {
               roundButton(cr, w, h, green);
               strokeLine(cr, w / 2, 7, w / 2, h - 7, 3.5, white);
               strokeLine(cr, 7, h / 2, w - 7, h / 2, 3.5, white);
             }});

  // ---------------- Dialog frames, titles and buttons ----------------
  addRecipe({"art/dialog_bg.png", 440, 300, "dialog", [](cairo_t* cr, double w, double h) { frame(cr, w, h); }});
  // The message's white text needs a dark board.
  addRecipe({"art/dialog_bg_small.png", 300, 160, "dialog", [](cairo_t* cr, double w, double h) {
               // The same two rectangles as frame(), repeated here because frame() has the colour
               // of its board built in.
               roundedRectPath(cr, 2, 2, w - 4, h - 4, 22);
               fillShape(cr, {0.62, 0.36, 0.18}, 3);
               roundedRectPath(cr, 12, 12, w - 24, h - 24, 14);
               fillShape(cr, {0.36, 0.22, 0.52}, 2, false);
             }});
  addRecipe({"art/dialog_btnx.png", 30, 30, "dialog", [](cairo_t* cr, double w, double h) {
               roundButton(cr, w, h, red);
               strokeLine(cr, 10, 10, w - 10, h - 10, 3.5, white);
               strokeLine(cr, w - 10, 10, 10, h - 10, 3.5, white);
             }});
  struct Title {
    // file is the bare name; folder and extension are added below. Area titles use the same
    // colours as the roofs on the map, so change both lists together. Ids 3 and 8 have no title
    // here.
    const char* file;
    const char* text;
    int w;
    Rgb colour;
  };
  for (const Title& t : std::vector<Title>{{"dialog_areatitle1", "FAST FOOD COURT", 240, red},
                                           {"dialog_areatitle2", "LUIGI'S PIZZERIA", 240, green},
                                           {"dialog_areatitle4", "SWEET TOOTH CAFE", 240, pink},
                                           {"dialog_areatitle5", "SAM'S SALMON", 240, blue},
                                           {"dialog_areatitle6", "JOE'S SPORTSBAR", 240, orange},
                                           {"dialog_areatitle7", "FISH & COMPANY", 240, lightBlue},
                                           {"dialog_chooselevel", "CHOOSE LEVEL", 220, purple},
                                           {"dialog_levelcomplete", "LEVEL COMPLETE!", 220, green},
                                           {"dialog_chooseupgrades", "UPGRADES", 150, blue},
                                           {"dialog_shopcoins", "COINS", 150, orange},
                                           {"dialog_shopgems", "GEMS", 150, purple},
                                           {"dialog_achievements", "AWARDS", 150, red},
                                           {"dialog_gamesettings", "SETTINGS", 180, blue}}) {
    addRecipe({std::string("art/") + t.file + ".png", t.w, 36, "dialog", [t](cairo_t* cr, double w, double h) {
                 ribbon(cr, w, h, t.colour);
                 drawText(cr, t.text, w / 2, h / 2, 17, white, 3);
               }});
  }
  struct Btn {
    // The caption becomes part of the picture, so a new price or wording means drawing the button
    // again. size is chosen per button to fit its width: 13 for the 64 px one, 20 for "PLAY" on
    // 110 px.
    const char* file;
    const char* text;
    int w, h;
    Rgb colour;
    double size;
  };
  for (const Btn& b : std::vector<Btn>{{"dialog_btnplay", "PLAY", 110, 40, green, 20},
                                       {"dialog_play_btnclaim", "CLAIM", 64, 26, orange, 13},
                                       {"dialog_btnupgrades", "UPGRADES", 130, 40, blue, 17},
                                       {"dialog_btnbuy", "BUY", 44, 44, green, 14},
                                       {"dialog_btnclaim", "CLAIM", 84, 44, orange, 16},
                                       {"mg_btn_spin", "SPIN 500", 110, 46, red, 17},
                                       {"mg_btn_freespin", "FREE SPIN", 110, 46, green, 17}}) {
    addRecipe({std::string("art/") + b.file + ".png", b.w, b.h, "dialog", [b](cairo_t* cr, double w, double h) {
                 pillButton(cr, w, h, b.colour);
                 drawText(cr, b.text, w / 2, h / 2, b.size, white, 2.5);
               }});
  }
  addRecipe({"art/dialog_btnhome.png", 44, 40, "dialog", [](cairo_t* cr, double w, double h) {
               pillButton(cr, w, h, orange);
               cairo_new_path(cr);
               // The roof spans 10 to w - 10 and the body 14 to w - 14, a 4 px overhang; both meet
               // at h / 2.
               cairo_move_to(cr, w / 2, 8);
               cairo_line_to(cr, w - 10, h / 2);
               cairo_line_to(cr, 10, h / 2);
               cairo_close_path(cr);
               fillShape(cr, white, 1.2, false);
               roundedRectPath(cr, 14, h / 2, w - 28, h / 2 - 8, 1);
               fillShape(cr, white, 1.2, false);
             }});
  addRecipe({"art/dialog_btnlevel.png", 69, 78, "dialog", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 2, w - 4, h - 4, 12);
               fillShape(cr, yellow, 2);
               roundedRectPath(cr, 8, h - 26, w - 16, 20, 8);
               fillShape(cr, cream, 1.2, false);
             }});
  addRecipe({"art/dialog_btnlevel_locked.png", 69, 78, "dialog", [](cairo_t* cr, double w, double h) {
               // The same outline as the unlocked button, so exchanging the two pictures doesn't
               // shift the edge.
               roundedRectPath(cr, 2, 2, w - 4, h - 4, 12);
               fillShape(cr, grey, 2);
               padlock(cr, w / 2, h / 2 + 4, 14);
             }});
  addRecipe({"art/dialog_star.png", 22, 22, "dialog", [](cairo_t* cr, double w, double h) {
               // Centred 1 px low because a five-pointed star reaches its full radius upwards but
               // only 0.81 of it downwards. At 22 px it spans y 2 to about 20, which puts its
               // middle near 11.
               star(cr, w / 2, h / 2 + 1, w / 2 - 1, w / 4);
               fillShape(cr, gold, 1.5);
             }});
  addRecipe({"art/dialog_star_empty.png", 22, 22, "dialog", [](cairo_t* cr, double w, double h) {
               // Shares the geometry of the gold star, so one can replace the other in place.
               star(cr, w / 2, h / 2 + 1, w / 2 - 1, w / 4);
               fillShape(cr, darker(cream, 0.25), 1.5, false);
             }});
  for (int i = 1; i <= 3; ++i) {
    // Star 1 is the large one. The drawing function needs no capture, because it takes its size
    // from w and h.
    const int s = i == 1 ? 44 : 36;
    addRecipe({"art/dialog_star" + std::to_string(i) + ".png", s, s, "dialog", [](cairo_t* cr, double w, double h) {
                 star(cr, w / 2, h / 2 + 1, w / 2 - 1, w / 4.2);
                 fillShape(cr, gold, 2);
               }});
  }

  // Restaurant card panel: six figures; the texts of the game stand at the places given below.
  addRecipe({"art/dialog_panel_play.png", 400, 190, "dialog", [](cairo_t* cr, double w, double h) {
               panel(cr, w, h);
               // Offsets below are from the panel's middle, (200, 95). The upper boxes cover x 10
               // to 130, 138 to 268 and 276 to 390; the lower row starts 10 px beneath them and
               // divides the same width differently.
               const double cx = w / 2, cy = h / 2;
               box(cr, cx - 190, cy - 88, 120, 84);
               box(cr, cx - 62, cy - 88, 130, 84);
               box(cr, cx + 76, cy - 88, 114, 84);
               // Label on top as in the other boxes, the star between it and the count at cy - 24.
               label(cr, "STARS", cx - 128, cy - 74);
               star(cr, cx - 128, cy - 51, 11, 5);
               fillShape(cr, gold, 1.4);
               label(cr, "LEVELS", cx + 3, cy - 60);
               label(cr, "DAILY BONUS", cx + 133, cy - 74);
               coin(cr, cx + 96, cy - 48, 8);
               box(cr, cx - 190, cy + 6, 124, 76);
               box(cr, cx - 60, cy + 6, 124, 76);
               box(cr, cx + 70, cy + 6, 120, 76);
               label(cr, "CUSTOMERS", cx - 128, cy + 30);
               label(cr, "TIPS MISSED", cx + 2, cy + 30);
               label(cr, "ITEMS SOLD", cx + 130, cy + 30);
             }});
  // End-of-shift panel; offsets are from the content centre, the panel stands 8 px lower.
  // The board starts 12 px down, so the title above it stays uncovered.
  addRecipe({"art/dialog_panel_levelcomplete.png", 420, 250, "dialog", [](cairo_t* cr, double w, double h) {
               // The board ends at h - 4, y 246 here. The lower white strip ends at 244, so there
               // are 2 px to spare before it would leave the board.
               roundedRectPath(cr, 2, 12, w - 4, h - 16, 12);
               fillShape(cr, {0.99, 0.91, 0.72}, 2, false);
               const double cx = w / 2, cy = h / 2 - 8;
               // x, y and outer radius of the empty star slots. The first element names its type
               // because the bare braces after it can't have theirs deduced.
               for (auto [x, y, s] : {std::tuple{-2.0, -82.0, 20.0}, {-38.0, -77.0, 16.0}, {35.0, -77.0, 16.0}}) {
                 // The + 1 repeats the downward shift inside the dialog_star pictures. Those have
                 // radii 21 and 17 against 20 and 16 here, so a gold star centred on its slot
                 // covers it completely.
                 star(cr, cx + x, cy + y + 1, s, s / 2.2);
                 fillShape(cr, darker(cream, 0.25), 1.5, false);
               }
               box(cr, cx - 188, cy - 30, 168, 58);
               label(cr, "EARNINGS", cx - 146, cy - 18);
               label(cr, "TIPS", cx - 61, cy - 18);
               box(cr, cx - 10, cy + 20, 108, 38);
               label(cr, "BONUS", cx + 44, cy + 28);
               // The boxes share their edges: this one and the bonus box both end at cy + 58, and
               // its right edge, cx + 194, is also that of the white strips below.
               box(cr, cx + 106, cy - 30, 88, 88);
               label(cr, "SERVED", cx + 150, cy - 14);
               label(cr, "LOST", cx + 150, cy + 24);
               for (double y : {78.0, 113.0}) {
                 roundedRectPath(cr, cx - 188, cy + y - 14, 382, 28, 8);
                 fillShape(cr, white, 1.2, false);
               }
               // Each coin stands right of its caption; the longer second caption pushes its coin
               // 15 px further.
               label(cr, "TOTAL EARNED", cx - 130, cy + 78, 13);
               label(cr, "RESTAURANT TOTAL", cx - 118, cy + 113, 13);
               coin(cr, cx - 40, cy + 78, 8);
               coin(cr, cx - 25, cy + 113, 8);
             }});
  addRecipe({"art/dialog_shoppanel.png", 400, 240, "dialog", [](cairo_t* cr, double w, double h) { panel(cr, w, h); }});
  addRecipe({"art/dialog_coingempanelbg.png", 150, 26, "dialog", [](cairo_t* cr, double w, double h) {
               // The rectangle starts at -14, so its rounded left end falls outside the picture.
               // The result is flat on the left and round on the right, where it ends at 148 of
               // 150 px.
               roundedRectPath(cr, -14, 1, w + 12, h - 2, h / 2 - 1);
               fillShape(cr, {0.30, 0.20, 0.42}, 2, false);
             }});
  addRecipe({"art/dialog_rowbg.png", 380, 50, "dialog", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 2, 2, w - 4, h - 4, 8);
               fillShape(cr, cream, 1.4, false);
             }});
  for (int lv = 0; lv <= 3; ++lv) {
    // The width is left unnamed because the three bars have fixed places: 12 px wide in steps of
    // 14, from x 1 to 41 of the 42.
    addRecipe({"art/icon_level" + std::to_string(lv) + ".png", 42, 13, "dialog", [lv](cairo_t* cr, double, double h) {
                 for (int i = 0; i < 3; ++i) {
                   roundedRectPath(cr, 1 + i * 14, 1, 12, h - 2, 3);
                   // The first lv bars are green: none for 0, two for 2, the whole row for 3.
                   fillShape(cr, i < lv ? green : darker(cream, 0.3), 1, false);
                 }
               }});
  }
  addRecipe({"art/icon_coin.png", 30, 30, "dialog",
             [](cairo_t* cr, double w, double h) { coin(cr, w / 2, h / 2, w / 2 - 1.5); }});
  addRecipe({"art/icon_gem.png", 30, 30, "dialog",
             [](cairo_t* cr, double w, double h) { gem(cr, w / 2, h / 2, w / 2 - 1.5); }});
  addRecipe({"art/dialog_pizza.png", 63, 45, "dialog",
             [](cairo_t* cr, double w, double h) { trophy(cr, w / 2, h / 2, 19, gold); }});
  addRecipe({"art/dialog_pizzabw.png", 63, 45, "dialog",
             [](cairo_t* cr, double w, double h) { trophy(cr, w / 2, h / 2, 19, grey); }});
  // Taller than its two rows, so the first row keeps clear of the panel's border.
  addRecipe({"art/dialog_panel_settings.png", 360, 196, "dialog", [](cairo_t* cr, double w, double h) {
               panel(cr, w, h);
               // Switches stand 80 px right of the content centre, at -54 and 0 from it; the panel is
               // 10 px lower than the centre.
               const double cx = w / 2, cy = h / 2 - 10;
               // A box of 44 px starting at -76 has its middle at -54, and one starting at -22 has
               // it at 0, which are the heights of the switches.
               box(cr, cx - 160, cy - 76, 320, 44);
               box(cr, cx - 160, cy - 22, 320, 44);
               // Captions are shifted 60 px left to leave the right part of the box to the switch;
               // a 64 px switch covers cx + 48 to cx + 112.
               label(cr, "SOUND EFFECTS", cx - 60, cy - 54, 16);
               label(cr, "MUSIC", cx - 60, cy, 16);
               drawText(cr, "Pantovia", cx, cy + 60, 12, darkBrown);
             }});
  addRecipe({"art/dialog_tickeron.png", 64, 30, "dialog", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
               fillShape(cr, green, 1.6);
               // The knob is concentric with the round end of the track, on the right for on and
               // on the left for off. The word moves 8 px the other way to stay clear of it.
               ellipsePath(cr, w - h / 2, h / 2, h / 2 - 4, h / 2 - 4);
               fillShape(cr, white, 1.4);
               drawText(cr, "ON", w / 2 - 8, h / 2, 12, white, 2);
             }});
  addRecipe({"art/dialog_tickeroff.png", 64, 30, "dialog", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
               fillShape(cr, darkGrey, 1.6);
               ellipsePath(cr, h / 2, h / 2, h / 2 - 4, h / 2 - 4);
               fillShape(cr, white, 1.4);
               drawText(cr, "OFF", w / 2 + 8, h / 2, 12, white, 2);
             }});

  // ---------------- Spin wheel ----------------
  // Wide enough for a 21:9 screen: the wheel has no side masks.
  addRecipe({"art/mg_bg.png", 750, 360, "minigame", [](cairo_t* cr, double w, double h) {
               cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
               cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.30, 0.70);
               cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.55, 0.45);
               // The context keeps its own reference to the pattern, so ours can be released after
               // painting.
               cairo_set_source(cr, p);
               cairo_paint(cr);
               cairo_pattern_destroy(p);
               for (int i = 0; i < 18; ++i) {
                 // Rays start every 20 degrees and are 10 wide. They fan out from the middle of
                 // the top edge, so those from i = 9 on point above the picture.
                 const double a = i * M_PI / 9;
                 cairo_new_path(cr);
                 cairo_move_to(cr, w / 2, 0);
                 // The radius w, 750, is well beyond the lower corners, which are about 520 px
                 // away, so the curved ends of the rays stay out of sight.
                 cairo_arc(cr, w / 2, 0, w, a, a + M_PI / 18);
                 cairo_close_path(cr);
                 setColor(cr, white, 0.07);
                 cairo_fill(cr);
               }
               // Sides and bottom lie outside the picture, so just the upper edge of the floor, 50
               // px high, is seen.
               roundedRectPath(cr, -10, h - 50, w + 20, 70, 10);
               fillShape(cr, darkBrown, 2, false);
             }});
  addRecipe({"art/mg_wheel.png", 500, 500, "minigame", wheelPicture});
  addRecipe({"art/mg_wheelctr.png", 70, 70, "minigame", [](cairo_t* cr, double w, double h) {
               ellipsePath(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
               fillShape(cr, gold, 2.5);
               star(cr, w / 2, h / 2 + 1, w / 3, w / 7);
               fillShape(cr, red, 1.5);
             }});
  addRecipe({"art/mg_arrowbase.png", 90, 80, "minigame", [](cairo_t* cr, double w, double h) {
               roundedRectPath(cr, 5, 10, w - 10, h - 12, 14);
               fillShape(cr, darkGrey, 2);
               ellipsePath(cr, w / 2, 22, 10, 10);
               fillShape(cr, gold, 1.6);
             }});
  addRecipe({"art/mg_arrow.png", 36, 70, "minigame", [](cairo_t* cr, double w, double h) {
               cairo_new_path(cr);
               // The tip is at the top, so the arrow points up, towards the segment read at the
               // wheel's bottom. The head ends at 0.55 h and the shaft below it is 12 px wide.
               cairo_move_to(cr, w / 2, 2);
               cairo_line_to(cr, w - 3, h * 0.55);
               cairo_line_to(cr, w / 2 + 6, h * 0.55);
               cairo_line_to(cr, w / 2 + 6, h - 3);
               cairo_line_to(cr, w / 2 - 6, h - 3);
               cairo_line_to(cr, w / 2 - 6, h * 0.55);
               cairo_line_to(cr, 3, h * 0.55);
               cairo_close_path(cr);
               fillShape(cr, red, 2);
             }});
}

}  // namespace
}  // namespace artgen
