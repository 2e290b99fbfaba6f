#pragma once
// Art recipes: every picture of the game is a function that draws it with Cairo.
//
// A recipe draws in 1x units (its natural size w x h); the generator runs it twice, at scale 1 for
// "file.png" and at scale 2 for "file_2x.png". Recipes register themselves at start-up with
// ARTGEN_RECIPES, one block per file of recipes (shared, burger kitchen, screens, ...).

#include <cairo.h>

#include <functional>
#include <string>

namespace artgen {

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;
// Draws frame `frame` (0-based) of a sheet in a cell of fw x fh at the origin.
using FrameFn = std::function<void(cairo_t* cr, double fw, double fh, int frame)>;

struct Recipe {
  std::string file;    // "art/balloon.png"
  int w = 0, h = 0;    // natural size at 1x
  std::string screen;  // who uses it, for the manifest ("shift", "burger", "map", ...)
  DrawFn draw;
};

// One row of equal frames; the 2x sheet has frames twice the size.
struct SheetRecipe {
  std::string file;
  int frameW = 0, frameH = 0, frames = 0;
  std::string screen;
  FrameFn draw;
};

void addRecipe(Recipe r);
void addSheet(SheetRecipe s);

struct Registrar {
  explicit Registrar(void (*fn)()) { fn(); }
};

}  // namespace artgen

#define ARTGEN_CONCAT2(a, b) a##b
#define ARTGEN_CONCAT(a, b) ARTGEN_CONCAT2(a, b)
// Usage: ARTGEN_RECIPES { artgen::addRecipe({...}); ... }
#define ARTGEN_RECIPES                                                    \
  static void ARTGEN_CONCAT(artgen_recipes_, __LINE__)();                 \
  static artgen::Registrar ARTGEN_CONCAT(artgen_registrar_, __LINE__){    \
      &ARTGEN_CONCAT(artgen_recipes_, __LINE__)};                         \
  static void ARTGEN_CONCAT(artgen_recipes_, __LINE__)()
