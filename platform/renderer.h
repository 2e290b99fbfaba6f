#pragma once
// Draws the display list with an SDL renderer (accelerated in the window where there is a graphics
// driver, software for screenshots and benchmarks, and in the window where the only driver
// rasterises in software).
//
// Pictures: images prefer their "_2x" file at content scale >= 2; a missing file is drawn as a
// visible placeholder (magenta cross) and logged once. Each picture and sprite sheet is decoded once
// (sheets cut into trimmed frames) and kept only as the renderer's textures (and the copies below).
// Decoding runs on a few worker threads: each frame, the pictures of every object that shows on or
// near the screen, and of hidden ones on it (they may show at any moment), start decoding before
// anything is drawn, and a draw waits only for its own picture; hidden objects' pictures are decoded
// in the background, one or two at a time (one on screens larger than about 1600 x 900). Pictures
// wholly off screen are not decoded to be drawn. Textures not drawn or wanted for a while are let
// go once they exceed the texture budget. Pictures without any transparent pixel are drawn without
// blending at full opacity.
//
// The software renderer drawing straight into its surface scales and mirrors pictures itself: a
// picture drawn at another size than its own (on any screen whose content scale is not 1 or 2,
// nearly all of them) is kept also as a copy at that size from the second frame it is drawn so, and
// copied as it is from then on; a size that changes from frame to frame is sampled anew each time,
// only where it shows. The copies count in the texture budget and are the first to go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct _TTF_Font;

namespace pv {

class Stage;
class Sprite;

class Renderer {
 public:
  // surface: the surface a software renderer draws into (screenshots, benchmarks), null for a
  // window's renderer (it asks the window). Pictures are then kept in the format it copies fastest,
  // and the renderer draws some things straight into it, bit for bit as SDL would, only faster.
  // The surface must outlive the renderer.
  explicit Renderer(SDL_Renderer* r, SDL_Surface* surface = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // Draws the whole stage (bars outside the content area black) and presents nothing.
  void drawStage(Stage& stage);

  // Primitives the display objects call. `t` maps the object's top-left corner (local (0, 0), anchor
  // already applied) onto the content area; w x h is the local size.
  void drawImage(const std::string& file, float w, float h, const Affine& t, float alpha, const Color& tint);
  void drawSpriteFrame(const Sprite& s, const Affine& t, float alpha);
  void drawRect(float w, float h, float radius, const Affine& t, float alpha, const Color& fill,
                const Color& stroke, float strokeWidth);
  void drawText(const class Text& text, const Affine& t, float alpha);

  SDL_Renderer* sdl() const { return r_; }
  float pixelScale() const;

  // What the last drawStage drew: draw calls and the output pixels they covered (each clipped to
  // the output; overlapping draws count every time). For benchmarks.
  struct DrawStats {
    int draws = 0;
    double pixels = 0;
  };
  const DrawStats& lastDrawStats() const;

  // Bytes held by picture and sheet textures, and the budget above which those not wanted lately go.
  std::size_t textureBytes() const;
  void setTextureBudget(std::size_t bytes);
  static constexpr std::size_t kDefaultTextureBudget = 48u << 20;

 private:
  void drawBars(const ScreenMetrics& m);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Renderer* r_;
};

// The renderer a window draws with: accelerated with vertical sync where there is a graphics driver;
// SDL's software renderer, straight into the window, where there is no graphics device or the only
// driver rasterises in software (it is as fast there, starts at once and keeps no second copy of
// every texture).
// SDL_RENDER_DRIVER, when set, is obeyed as SDL obeys it ("software" gives the software renderer
// just described). Null when no renderer could be made.
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Fonts of the resources ("Ackbar" -> resources/Ackbar.ttf, else .otf), opened once per pixel size
// and kept for the run. A missing font writes one console line and falls back to a system font; with
// none at all this returns nullptr and texts are measured and drawn as simple letter boxes.
_TTF_Font* openFont(const std::string& font, int pixelSize);
// Size in pixels of one line of text at pixelSize (with or without a usable font).
void measureLine(const std::string& font, int pixelSize, const std::string& line, int& w, int& h);
// Distance between the tops of two lines, pixels.
int lineSkip(const std::string& font, int pixelSize);

}  // namespace pv
