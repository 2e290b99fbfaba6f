#pragma once
// Draws the display list with an SDL renderer (accelerated in the window, software for screenshots
// and benchmarks). Textures are cached per renderer; images prefer their "_2x" file at content
// scale >= 2; a missing file is drawn as a visible placeholder (magenta cross) and logged once.

#include <memory>
#include <string>

#include "platform/display.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace pv {

class Stage;
class Sprite;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* r);
  ~Renderer();
  // Draws the whole stage (bars outside the content area black) and presents nothing.
  void drawStage(Stage& stage);

  // Primitives the display objects call, in content coordinates through `t`.
  void drawImage(const std::string& file, float w, float h, const Affine& t, float alpha, const Color& tint);
  void drawSpriteFrame(const Sprite& s, const Affine& t, float alpha);
  void drawRect(float w, float h, float radius, const Affine& t, float alpha, const Color& fill,
                const Color& stroke, float strokeWidth);
  void drawText(const class Text& text, const Affine& t, float alpha);

  SDL_Renderer* sdl() const { return r_; }
  float pixelScale() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SDL_Renderer* r_;
};

}  // namespace pv
