// Draws the display list with an SDL renderer; fonts, textures and trimmed sprite frames.
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/touch.h"

namespace pv {

namespace {

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// ---- Fonts ----

struct FontKey {
  std::string font;
  int px;
  bool operator<(const FontKey& o) const { return px != o.px ? px < o.px : font < o.font; }
};

// Fonts stay open for the run (a handful of sizes of one or two fonts) and close at exit.
struct FontCache {
  std::map<FontKey, TTF_Font*> fonts;
  ~FontCache() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
  }
};

std::map<FontKey, TTF_Font*>& fontCache() {
  static FontCache c;
  return c.fonts;
}

std::string fontFile(const std::string& font) {
  static std::map<std::string, std::string> resolved;
  auto it = resolved.find(font);
  if (it != resolved.end()) return it->second;
  std::string found;
  bool hasExt = font.size() > 4 && (font.ends_with(".ttf") || font.ends_with(".otf"));
  std::vector<std::string> tries =
      hasExt ? std::vector<std::string>{font} : std::vector<std::string>{font + ".ttf", font + ".otf"};
  for (const auto& t : tries) {
    std::string p = rt().resourcePath(t);
    if (fileExists(p)) {
      found = p;
      break;
    }
  }
  if (found.empty()) {
    print("Missing font: " + font);
    static const char* kFallbacks[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                       "/usr/share/fonts/truetype/freefont/FreeSans.ttf"};
    for (const char* f : kFallbacks) {
      if (fileExists(f)) {
        found = f;
        break;
      }
    }
  }
  resolved[font] = found;
  return found;
}

int utf8Length(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

// ---- Trimmed sprite frames (process-wide, CPU side) ----

struct TrimmedFrame {
  SurfacePtr pixels;   // null when the frame is fully transparent
  int ox = 0, oy = 0;  // top-left of the visible part inside the frame, pixels
};

struct SheetPixels {
  bool ok = false;
  int frameW = 0, frameH = 0;  // pixels
  // Pixels of the file per content unit of the sheet's frame size (2 for a "_2x" variant).
  float density = 1;
  std::vector<TrimmedFrame> frames;
};

// Keyed by the file actually read and the frame layout. Kept for the run: a sheet decoded once serves every later shift.
std::unordered_map<std::string, std::shared_ptr<SheetPixels>>& sheetCache() {
  static std::unordered_map<std::string, std::shared_ptr<SheetPixels>> c;
  return c;
}

std::shared_ptr<SheetPixels> decodeSheet(const std::string& path, float density, const ImageSheet& sheet) {
  auto sp = std::make_shared<SheetPixels>();
  sp->density = density;
  SurfacePtr raw(IMG_Load(path.c_str()));
  if (!raw) return sp;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  raw.reset();
  if (!rgba) return sp;
  sp->ok = true;
  int fw = std::max(1, static_cast<int>(std::lround(sheet.frameWidth() * density)));
  int fh = std::max(1, static_cast<int>(std::lround(sheet.frameHeight() * density)));
  int cols = std::max(1, rgba->w / fw);
  sp->frameW = fw;
  sp->frameH = fh;
  SDL_LockSurface(rgba.get());
  const auto* base = static_cast<const Uint8*>(rgba->pixels);
  for (int i = 0; i < sheet.numFrames(); ++i) {
    TrimmedFrame tf;
    int fx = (i % cols) * fw, fy = (i / cols) * fh;
    int x1 = std::min(fx + fw, rgba->w), y1 = std::min(fy + fh, rgba->h);
    int minX = x1, minY = y1, maxX = fx - 1, maxY = fy - 1;
    for (int y = fy; y < y1; ++y) {
      const Uint8* row = base + static_cast<size_t>(y) * rgba->pitch;
      for (int x = fx; x < x1; ++x) {
        if (row[x * 4 + 3] != 0) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
    }
    if (maxX >= minX && maxY >= minY) {
      int w = maxX - minX + 1, h = maxY - minY + 1;
      SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
      if (part) {
        SDL_LockSurface(part.get());
        for (int y = 0; y < h; ++y) {
          std::memcpy(static_cast<Uint8*>(part->pixels) + static_cast<size_t>(y) * part->pitch,
                      base + static_cast<size_t>(minY + y) * rgba->pitch + static_cast<size_t>(minX) * 4,
                      static_cast<size_t>(w) * 4);
        }
        SDL_UnlockSurface(part.get());
        tf.pixels = std::move(part);
        tf.ox = minX - fx;
        tf.oy = minY - fy;
      }
    }
    sp->frames.push_back(std::move(tf));
  }
  SDL_UnlockSurface(rgba.get());
  return sp;
}

// Picks the file to read for a picture at a pixel scale: the "_2x" variant where it exists.
std::string chooseFile(const std::string& file, float pixelScale, float& density) {
  density = 1;
  if (pixelScale >= 2) {
    std::string p2 = rt().resourcePath(variant2x(file));
    if (fileExists(p2)) {
      density = 2;
      return p2;
    }
  }
  return rt().resourcePath(file);
}

}  // namespace

SpriteCacheStats spriteCacheStats() {
  SpriteCacheStats st;
  for (const auto& [path, sp] : sheetCache()) {
    if (!sp->ok) continue;
    ++st.sheets;
    for (const auto& f : sp->frames) {
      ++st.frames;
      st.fullBytes += static_cast<std::size_t>(sp->frameW) * sp->frameH * 4;
      if (f.pixels) st.trimmedBytes += static_cast<std::size_t>(f.pixels->pitch) * f.pixels->h;
    }
  }
  return st;
}

_TTF_Font* openFont(const std::string& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto& cache = fontCache();
  FontKey key{font, pixelSize};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    cache[key] = nullptr;
    return nullptr;
  }
  std::string path = fontFile(font);
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  cache[key] = f;
  return f;
}

void measureLine(const std::string& font, int pixelSize, const std::string& line, int& w, int& h) {
  if (TTF_Font* f = openFont(font, pixelSize)) {
    h = TTF_FontHeight(f);
    w = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, nullptr) != 0) w = 0;
    return;
  }
  // No font at all: boxes of a typical letter size, so layouts still have a size to work with.
  w = static_cast<int>(std::lround(0.55 * pixelSize * utf8Length(line)));
  h = static_cast<int>(std::lround(1.2 * pixelSize));
}

int lineSkip(const std::string& font, int pixelSize) {
  if (TTF_Font* f = openFont(font, pixelSize)) return TTF_FontLineSkip(f);
  return static_cast<int>(std::lround(1.25 * pixelSize));
}

// ---- Renderer ----

struct Renderer::Impl {
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    float density = 1;
  };
  std::unordered_map<std::string, Tex> images;
  std::map<std::pair<std::string, int>, Tex> frames;
  std::unordered_map<std::string, std::pair<std::string, std::shared_ptr<SheetPixels>>> sheets;
  struct TextKey {
    std::string font, line;
    int px;
    bool operator<(const TextKey& o) const {
      if (px != o.px) return px < o.px;
      if (font != o.font) return font < o.font;
      return line < o.line;
    }
  };
  std::map<TextKey, Tex> texts;
  Affine view;
  float scale = 2;
  int outW = 960, outH = 640;

  void clearTexts() {
    for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
    texts.clear();
  }
  ~Impl() {
    for (auto& [k, t] : images)
      if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : frames)
      if (t.tex) SDL_DestroyTexture(t.tex);
    clearTexts();
  }
};

Renderer::Renderer(SDL_Renderer* r) : impl_(std::make_unique<Impl>()), r_(r) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (r_) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(r_, &impl_->outW, &impl_->outH);
  }
}

Renderer::~Renderer() = default;

float Renderer::pixelScale() const { return impl_->scale; }

void Renderer::drawStage(Stage& stage) {
  if (!r_) return;
  SDL_GetRendererOutputSize(r_, &impl_->outW, &impl_->outH);
  // The stage's layout when it is made for this output size (it may keep a scene's older layout);
  // else the plain letterbox of the output.
  ScreenMetrics m = stage.metrics;
  if (m.pixelWidth != impl_->outW || m.pixelHeight != impl_->outH)
    m = ScreenMetrics::letterbox(impl_->outW, impl_->outH);
  impl_->scale = m.contentScale;
  float s = m.contentScale;
  impl_->view = Affine{s, 0, 0, s, -m.screenOriginX * s, -m.screenOriginY * s};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  Group& root = stage.root();
  if (root.isVisible && root.alpha > 0) root.draw(*this, root.localTransform(), std::min(1.0f, root.alpha));
  drawBars(m);
}

void Renderer::drawBars(const ScreenMetrics& m) {
  // Black beyond the part of the screen the layout covers.
  const float s = m.contentScale;
  const int x0 = static_cast<int>(std::floor((m.shown.xMin - m.screenOriginX) * s));
  const int y0 = static_cast<int>(std::floor((m.shown.yMin - m.screenOriginY) * s));
  const int x1 = static_cast<int>(std::ceil((m.shown.xMax - m.screenOriginX) * s));
  const int y1 = static_cast<int>(std::ceil((m.shown.yMax - m.screenOriginY) * s));
  const int w = impl_->outW, h = impl_->outH;
  if (x0 <= 0 && y0 <= 0 && x1 >= w && y1 >= h) return;
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  const SDL_Rect bars[4] = {{0, 0, w, std::max(0, y0)},
                            {0, y1, w, std::max(0, h - y1)},
                            {0, 0, std::max(0, x0), h},
                            {x1, 0, std::max(0, w - x1), h}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(r_, &b);
}

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color toSdl(const Color& c, float alpha) {
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

bool axisAligned(const Affine& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f; }

// Draws a textured quad: local rectangle (x0, y0)-(x1, y1) through the pixel transform m, showing the
// source rectangle of the texture.
void texturedQuad(SDL_Renderer* r, SDL_Texture* tex, int texW, int texH, const SDL_Rect& src, float x0,
                  float y0, float x1, float y1, const Affine& m, const SDL_Color& col, int outW, int outH) {
  float px[4], py[4];
  m.apply(x0, y0, px[0], py[0]);
  m.apply(x1, y0, px[1], py[1]);
  m.apply(x1, y1, px[2], py[2]);
  m.apply(x0, y1, px[3], py[3]);
  float minX = std::min({px[0], px[1], px[2], px[3]}), maxX = std::max({px[0], px[1], px[2], px[3]});
  float minY = std::min({py[0], py[1], py[2], py[3]}), maxY = std::max({py[0], py[1], py[2], py[3]});
  if (maxX < 0 || maxY < 0 || minX > outW || minY > outH || maxX - minX < 0.01f || maxY - minY < 0.01f)
    return;
  if (axisAligned(m)) {
    // The plain blit path is much faster on the software renderer than triangles.
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    // Without a flip the plain copy avoids the software renderer's slower rotate-and-flip path.
    if (flip == 0)
      SDL_RenderCopyF(r, tex, &src, &dst);
    else
      SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // A rotation with an even or mirrored scale (no skew) goes through the rotated copy: the software
  // renderer's triangle path cuts large pictures that reach far off screen (the spin wheel).
  float det = m.a * m.d - m.b * m.c;
  float colX = std::hypot(m.a, m.b), colY = std::hypot(m.c, m.d);
  if (std::fabs(m.a * m.c + m.b * m.d) < 1e-3f * colX * colY + 1e-6f && colX > 0 && colY > 0) {
    float cx, cy;
    m.apply((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, cx, cy);
    float dw = (x1 - x0) * colX, dh = (y1 - y0) * colY;
    SDL_FRect dst{cx - dw * 0.5f, cy - dh * 0.5f, dw, dh};
    double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  float u0 = static_cast<float>(src.x) / texW, v0 = static_cast<float>(src.y) / texH;
  float u1 = static_cast<float>(src.x + src.w) / texW, v1 = static_cast<float>(src.y + src.h) / texH;
  SDL_Vertex v[4] = {{{px[0], py[0]}, col, {u0, v0}},
                     {{px[1], py[1]}, col, {u1, v0}},
                     {{px[2], py[2]}, col, {u1, v1}},
                     {{px[3], py[3]}, col, {u0, v1}}};
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
}

// Outline of a rounded rectangle, clockwise from the top-left arc; `grow` moves every edge outwards.
std::vector<SDL_FPoint> roundedOutline(float x0, float y0, float x1, float y1, float radius, float grow,
                                       int seg) {
  float r = std::max(0.0f, radius + grow);
  x0 -= grow;
  y0 -= grow;
  x1 += grow;
  y1 += grow;
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  r = std::max(r, 0.0f);
  const float cx[4] = {x0 + r, x1 - r, x1 - r, x0 + r};
  const float cy[4] = {y0 + r, y0 + r, y1 - r, y1 - r};
  std::vector<SDL_FPoint> pts;
  pts.reserve(static_cast<size_t>(4 * (seg + 1)));
  for (int corner = 0; corner < 4; ++corner) {
    float start = 3.14159265f * (1.0f + 0.5f * corner);
    for (int i = 0; i <= seg; ++i) {
      float a = start + 1.5707963f * static_cast<float>(i) / static_cast<float>(seg);
      pts.push_back({cx[corner] + r * std::cos(a), cy[corner] + r * std::sin(a)});
    }
  }
  return pts;
}

void fillPolygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& local, const Affine& m,
                 const SDL_Color& col) {
  if (local.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(local.size() + 1);
  float cx = 0, cy = 0;
  for (auto& p : local) {
    cx += p.x;
    cy += p.y;
  }
  cx /= static_cast<float>(local.size());
  cy /= static_cast<float>(local.size());
  SDL_Vertex c{};
  m.apply(cx, cy, c.position.x, c.position.y);
  c.color = col;
  v.push_back(c);
  for (auto& p : local) {
    SDL_Vertex q{};
    m.apply(p.x, p.y, q.position.x, q.position.y);
    q.color = col;
    v.push_back(q);
  }
  std::vector<int> idx;
  int n = static_cast<int>(local.size());
  idx.reserve(static_cast<size_t>(n) * 3);
  for (int i = 0; i < n; ++i) {
    idx.push_back(0);
    idx.push_back(1 + i);
    idx.push_back(1 + (i + 1) % n);
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

// The band between two outlines of the same point count; colours fade from inner to outer.
void fillRing(SDL_Renderer* r, const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              const Affine& m, const SDL_Color& col, const SDL_Color* outerCol = nullptr) {
  size_t n = std::min(outer.size(), inner.size());
  if (n < 3) return;
  std::vector<SDL_Vertex> v(n * 2);
  for (size_t i = 0; i < n; ++i) {
    m.apply(outer[i].x, outer[i].y, v[2 * i].position.x, v[2 * i].position.y);
    m.apply(inner[i].x, inner[i].y, v[2 * i + 1].position.x, v[2 * i + 1].position.y);
    v[2 * i].color = outerCol ? *outerCol : col;
    v[2 * i + 1].color = col;
  }
  std::vector<int> idx;
  idx.reserve(n * 6);
  for (size_t i = 0; i < n; ++i) {
    int a = static_cast<int>(2 * i), b = a + 1, c = static_cast<int>(2 * ((i + 1) % n)), d = c + 1;
    idx.insert(idx.end(), {a, b, c, b, d, c});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void placeholder(SDL_Renderer* r, float x0, float y0, float x1, float y1, const Affine& m, float alpha) {
  std::vector<SDL_FPoint> box = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  fillPolygon(r, box, m, SDL_Color{255, 0, 255, channel(alpha)});
  float p[4][2];
  for (int i = 0; i < 4; ++i)
    m.apply(box[static_cast<size_t>(i)].x, box[static_cast<size_t>(i)].y, p[i][0], p[i][1]);
  SDL_SetRenderDrawColor(r, 40, 0, 40, channel(alpha));
  SDL_RenderDrawLineF(r, p[0][0], p[0][1], p[2][0], p[2][1]);
  SDL_RenderDrawLineF(r, p[1][0], p[1][1], p[3][0], p[3][1]);
  for (int i = 0; i < 4; ++i) SDL_RenderDrawLineF(r, p[i][0], p[i][1], p[(i + 1) % 4][0], p[(i + 1) % 4][1]);
}

}  // namespace

void Renderer::drawImage(const std::string& file, float w, float h, const Affine& t, float alpha,
                         const Color& tint) {
  if (!r_) return;
  float density = 1;
  std::string key = file + (impl_->scale >= 2 ? "@2" : "@1");
  auto it = impl_->images.find(key);
  if (it == impl_->images.end()) {
    Impl::Tex tx;
    std::string path = chooseFile(file, impl_->scale, density);
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
      tx.tex = SDL_CreateTextureFromSurface(r_, s);
      tx.w = s->w;
      tx.h = s->h;
      tx.density = density;
      SDL_FreeSurface(s);
      if (tx.tex) SDL_SetTextureBlendMode(tx.tex, SDL_BLENDMODE_BLEND);
    }
    if (!tx.tex) noteMissingImage(file);
    it = impl_->images.emplace(key, tx).first;
  }
  const Impl::Tex& tx = it->second;
  Affine m = impl_->view * t;
  if (!tx.tex) {
    placeholder(r_, 0, 0, w, h, m, alpha);
    return;
  }
  SDL_Rect src{0, 0, tx.w, tx.h};
  texturedQuad(r_, tx.tex, tx.w, tx.h, src, 0, 0, w, h, m, toSdl(tint, alpha), impl_->outW, impl_->outH);
}

void Renderer::drawSpriteFrame(const Sprite& s, const Affine& t, float alpha) {
  if (!r_) return;
  const ImageSheet& sheet = *s.sheet();
  // Which file a sheet reads is decided once per renderer and scale; no file look-up per frame.
  // The same file cut into other frames is another sheet.
  char layoutBuf[48];
  std::snprintf(layoutBuf, sizeof layoutBuf, "#%dx%dx%d", sheet.frameWidth(), sheet.frameHeight(),
                sheet.numFrames());
  const std::string layout = layoutBuf;
  std::string sheetKey = sheet.file() + layout + (impl_->scale >= 2 ? "@2" : "@1");
  auto known = impl_->sheets.find(sheetKey);
  if (known == impl_->sheets.end()) {
    float density = 1;
    std::string cacheKey = chooseFile(sheet.file(), impl_->scale, density) + layout;
    auto& cache = sheetCache();
    auto it = cache.find(cacheKey);
    if (it == cache.end()) {
      auto sp = decodeSheet(cacheKey.substr(0, cacheKey.size() - layout.size()), density, sheet);
      if (!sp->ok) noteMissingImage(sheet.file());
      it = cache.emplace(cacheKey, std::move(sp)).first;
    }
    known = impl_->sheets.emplace(sheetKey, std::make_pair(cacheKey, it->second)).first;
  }
  const std::string& path = known->second.first;
  const SheetPixels& sp = *known->second.second;
  Affine m = impl_->view * t;
  float fw = static_cast<float>(sheet.frameWidth()), fh = static_cast<float>(sheet.frameHeight());
  if (!sp.ok) {
    placeholder(r_, 0, 0, fw, fh, m, alpha);
    return;
  }
  int index = s.sheetFrame() - 1;
  if (index < 0 || index >= static_cast<int>(sp.frames.size())) return;
  const TrimmedFrame& f = sp.frames[static_cast<size_t>(index)];
  if (!f.pixels) return;
  auto key = std::make_pair(path, index);
  auto ft = impl_->frames.find(key);
  if (ft == impl_->frames.end()) {
    Impl::Tex tx;
    tx.tex = SDL_CreateTextureFromSurface(r_, f.pixels.get());
    tx.w = f.pixels->w;
    tx.h = f.pixels->h;
    if (tx.tex) SDL_SetTextureBlendMode(tx.tex, SDL_BLENDMODE_BLEND);
    ft = impl_->frames.emplace(key, tx).first;
  }
  if (!ft->second.tex) return;
  // The sprite's size is the whole frame; only its visible part is stored, at its offset.
  float d = sp.density;
  float x0 = f.ox / d, y0 = f.oy / d;
  SDL_Rect src{0, 0, ft->second.w, ft->second.h};
  texturedQuad(r_, ft->second.tex, ft->second.w, ft->second.h, src, x0, y0, x0 + ft->second.w / d,
               y0 + ft->second.h / d, m, toSdl(s.fill, alpha), impl_->outW, impl_->outH);
}

void Renderer::drawRect(float w, float h, float radius, const Affine& t, float alpha, const Color& fill,
                        const Color& stroke, float strokeWidth) {
  if (!r_) return;
  Affine m = impl_->view * t;
  SDL_Color fc = toSdl(fill, alpha);
  SDL_Color clear{fc.r, fc.g, fc.b, 0};
  bool plain = radius <= 0 && axisAligned(m);
  float unit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per local unit
  float feather = unit > 0 ? 1.0f / unit : 0;
  if (fc.a > 0) {
    if (plain) {
      float ax, ay, bx, by;
      m.apply(0, 0, ax, ay);
      m.apply(w, h, bx, by);
      SDL_FRect rc{std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay)};
      // Opaque fills need no blending, which the software renderer does pixel by pixel.
      SDL_SetRenderDrawBlendMode(r_, fc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, fc.r, fc.g, fc.b, fc.a);
      SDL_RenderFillRectF(r_, &rc);
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    } else {
      float pxRadius = radius * unit;
      int seg = std::clamp(static_cast<int>(pxRadius / 2), 2, 16);
      int n = radius > 0 ? seg : 1;
      auto edge = roundedOutline(0, 0, w, h, radius, 0, n);
      fillPolygon(r_, edge, m, fc);
      // A pixel-wide band fading out smooths curved and slanted edges.
      if (strokeWidth <= 0) fillRing(r_, roundedOutline(0, 0, w, h, radius, feather, n), edge, m, fc, &clear);
    }
  }
  SDL_Color sc = toSdl(stroke, alpha);
  if (strokeWidth > 0 && sc.a > 0) {
    // The stroke is centred on the edge, half inside and half outside.
    float pxRadius = (radius + strokeWidth) * unit;
    int seg = radius > 0 ? std::clamp(static_cast<int>(pxRadius / 2), 2, 16) : 1;
    auto outer = roundedOutline(0, 0, w, h, radius, strokeWidth / 2, seg);
    fillRing(r_, outer, roundedOutline(0, 0, w, h, radius, -strokeWidth / 2, seg), m, sc);
    if (!plain) {
      SDL_Color sclear{sc.r, sc.g, sc.b, 0};
      fillRing(r_, roundedOutline(0, 0, w, h, radius, strokeWidth / 2 + feather, seg), outer, m, sc, &sclear);
    }
  }
}

void Renderer::drawText(const Text& text, const Affine& t, float alpha) {
  if (!r_) return;
  Affine m = impl_->view * t;
  float unit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per local unit
  int px = std::clamp(static_cast<int>(std::lround(text.fontSize() * unit)), 1, 512);
  TTF_Font* font = openFont(text.font(), px);
  if (impl_->texts.size() > 1024) impl_->clearTexts();  // changing counters must not grow it forever
  const auto& lines = text.lines();
  struct Pass {
    float dy;
    Color c;
  };
  std::vector<Pass> passes;
  if (text.embossed) {
    // Light edge below, dark edge above: the letters look pressed into the surface.
    passes.push_back({1.0f, Color{1, 1, 1, 0.6f}});
    passes.push_back({-1.0f, Color{0, 0, 0, 0.6f}});
  }
  passes.push_back({0.0f, text.fill});
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    float top = text.lineHeight() * static_cast<float>(i);
    if (!font) {
      // No font anywhere: one box per letter keeps the text visible and roughly the right size.
      float lw = 0.55f * text.fontSize() * static_cast<float>(utf8Length(line));
      float left = text.align == TextAlign::Left    ? 0
                   : text.align == TextAlign::Right ? text.width - lw
                                                    : (text.width - lw) / 2;
      float step = 0.55f * text.fontSize();
      int k = 0;
      for (size_t b = 0; b < line.size(); ++b) {
        unsigned char ch = static_cast<unsigned char>(line[b]);
        if ((ch & 0xC0) == 0x80) continue;
        if (ch != ' ') {
          Affine at = t * Affine{1,
                                 0,
                                 0,
                                 1,
                                 left + step * static_cast<float>(k) + step * 0.1f,
                                 top + 0.25f * text.fontSize()};
          drawRect(step * 0.8f, text.fontSize() * 0.8f, 0, at, alpha, text.fill, Color{0, 0, 0, 0}, 0);
        }
        ++k;
      }
      continue;
    }
    Impl::TextKey key{text.font(), line, px};
    auto it = impl_->texts.find(key);
    if (it == impl_->texts.end()) {
      Impl::Tex tx;
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        tx.tex = SDL_CreateTextureFromSurface(r_, s);
        tx.w = s->w;
        tx.h = s->h;
        SDL_FreeSurface(s);
        if (tx.tex) SDL_SetTextureBlendMode(tx.tex, SDL_BLENDMODE_BLEND);
      }
      it = impl_->texts.emplace(key, tx).first;
    }
    const Impl::Tex& tx = it->second;
    if (!tx.tex) continue;
    float toLocal = text.fontSize() / static_cast<float>(px);
    float lw = tx.w * toLocal, lh = tx.h * toLocal;
    float left = text.align == TextAlign::Left    ? 0
                 : text.align == TextAlign::Right ? text.width - lw
                                                  : (text.width - lw) / 2;
    SDL_Rect src{0, 0, tx.w, tx.h};
    for (const Pass& p : passes) {
      Color c = p.c;
      if (p.dy != 0) c.a *= text.fill.a;
      texturedQuad(r_, tx.tex, tx.w, tx.h, src, left, top + p.dy, left + lw, top + p.dy + lh, m,
                   toSdl(c, alpha), impl_->outW, impl_->outH);
    }
  }
}

}  // namespace pv
