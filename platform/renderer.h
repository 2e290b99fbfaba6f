#pragma once
// Draws the display list with an SDL renderer (accelerated in the window, software for screenshots
// and benchmarks). Textures are cached per renderer; images prefer their "_2x" file at content
// scale >= 2; a missing file is drawn as a visible placeholder (magenta cross) and logged once.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Surface;
struct _TTF_Font;

namespace pv {

class Stage;
class Sprite;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* r);
  ~Renderer();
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

 private:
  void drawBars(const ScreenMetrics& m);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Renderer* r_;
};

// Fonts of the resources ("Ackbar" -> resources/Ackbar.ttf, else .otf), opened once per pixel size
// and kept for the run. A missing font writes one console line and falls back to a system font; with
// none at all this returns nullptr and texts are measured and drawn as simple letter boxes.
_TTF_Font* openFont(const std::string& font, int pixelSize);
// Size in pixels of one line of text at pixelSize (with or without a usable font).
void measureLine(const std::string& font, int pixelSize, const std::string& line, int& w, int& h);
// Distance between the tops of two lines, pixels.
int lineSkip(const std::string& font, int pixelSize);

// Memory held by decoded sprite sheets (their trimmed frames, CPU side), and what the same frames
// would take untrimmed; for benchmarks and memory reports.
struct SpriteCacheStats {
  std::size_t sheets = 0, frames = 0, trimmedBytes = 0, fullBytes = 0;
};
SpriteCacheStats spriteCacheStats();

}  // namespace pv
