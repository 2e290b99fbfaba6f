// Draws the display list with an SDL renderer: fonts, the picture and sheet textures, decoding
// ahead of drawing, and the software renderer's own turned copy of large pictures.
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/renderer_blend.h"
#include "platform/renderer_decode.h"
#include "platform/renderer_rotate.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/touch.h"

namespace pv {

namespace {

// The stats of the drawStage under way (none outside one).
Renderer::DrawStats* gCounting = nullptr;

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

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

namespace {

void countArea(float minX, float minY, float maxX, float maxY, int outW, int outH) {
  if (!gCounting) return;
  ++gCounting->draws;
  float w = std::min<float>(maxX, outW) - std::max(minX, 0.0f);
  float h = std::min<float>(maxY, outH) - std::max(minY, 0.0f);
  if (w > 0 && h > 0) gCounting->pixels += static_cast<double>(w) * h;
}

void countVertices(const SDL_Vertex* v, size_t n, SDL_Renderer* r) {
  if (!gCounting || n == 0) return;
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (size_t i = 1; i < n; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  countArea(minX, minY, maxX, maxY, outW, outH);
}

Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color toSdl(const Color& c, float alpha) {
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

bool axisAligned(const Affine& m) { return std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f; }

// Pixel bounds of the local rectangle (x0, y0)-(x1, y1) through m.
struct PixelBox {
  float minX, minY, maxX, maxY;
};
PixelBox boxOf(float x0, float y0, float x1, float y1, const Affine& m) {
  float px[4], py[4];
  m.apply(x0, y0, px[0], py[0]);
  m.apply(x1, y0, px[1], py[1]);
  m.apply(x1, y1, px[2], py[2]);
  m.apply(x0, y1, px[3], py[3]);
  return PixelBox{std::min({px[0], px[1], px[2], px[3]}), std::min({py[0], py[1], py[2], py[3]}),
                  std::max({px[0], px[1], px[2], px[3]}), std::max({py[0], py[1], py[2], py[3]})};
}

// The same format with an alpha channel in the unused byte (XBGR8888 -> ABGR8888), else 0.
std::uint32_t withAlpha(std::uint32_t f) {
  switch (f) {
    case SDL_PIXELFORMAT_XBGR8888: return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_XRGB8888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_RGBX8888: return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888: return SDL_PIXELFORMAT_BGRA8888;
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGBA8888:
    case SDL_PIXELFORMAT_BGRA8888: return f;
    default: return 0;
  }
}

bool alphaOnTop(std::uint32_t f) { return f == SDL_PIXELFORMAT_ABGR8888 || f == SDL_PIXELFORMAT_ARGB8888; }

// Objects this far outside the screen (content units) are near enough to have their pictures
// decoded ahead: a customer walking in reaches the screen a fifth of a second later.
constexpr float kPrefetchMargin = 48;
// Output sizes above this (about 1600 x 900) draw with one background decoding at a time.
constexpr long kManyPixels = 1'500'000;
// Textures wanted within this many frames are never let go.
constexpr std::int64_t kKeepFrames = 90;

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* r = nullptr;
  bool software = false;
  // Formats pictures are kept in (0: as SDL picks): those without transparency, and the rest.
  std::uint32_t opaqueFormat = 0, alphaFormat = 0;

  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool opaque = false;    // drawn without blending at full opacity
    bool readable = false;  // a software texture whose pixels can be read (alpha on top, the target's order)
  };
  struct FrameTex {
    Tex t;
    int ox = 0, oy = 0;
  };
  // A picture (or sheet frame) as drawn at one pixel size, mirrored or not: made once a draw at that
  // size comes again, then copied as it is each frame instead of scaled anew (the software renderer
  // drawing straight into its target; a screen scale other than the pictures' own needs it for
  // nearly every picture). Without pixels: a size seen once, not kept yet.
  struct Copy {
    const SDL_Texture* of = nullptr;
    int w = 0, h = 0, flip = 0;
    std::unique_ptr<std::uint32_t[]> pixels;  // w x h, alpha on top, the target's order
    std::int64_t lastUsed = 0;
    std::size_t bytes() const { return pixels ? std::size_t(w) * h * 4 : 0; }
  };
  // One picture, or one sheet cut into frames, at one pixel scale.
  struct Entry {
    enum class State { Pending, Ready, Missing } state = State::Pending;
    std::shared_ptr<decode::Job> job;
    std::string file;
    float density = 1;
    Tex picture;
    std::vector<FrameTex> frames;
    std::vector<Copy> copies;
    std::size_t bytes = 0;  // textures and copies
    std::int64_t lastWanted = 0;
  };
  std::unordered_map<std::string, Entry> entries;
  std::vector<std::string> pending;
  std::size_t bytes = 0, budget = kDefaultTextureBudget;
  std::int64_t frameNo = 0;
  std::set<std::uint32_t> streamable;  // formats the software renderer keeps as they are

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

  SDL_Texture* scratch = nullptr;  // the software renderer's turned copies
  int scratchW = 0, scratchH = 0;

  // The surface a software renderer draws into, when known and of a format drawn into directly
  // (32-bit, no alpha): given (screenshots) or the window's, looked up each frame.
  SDL_Surface* givenTarget = nullptr;
  SDL_Surface* target = nullptr;

  Affine view;
  DrawStats stats;
  float scale = 2;
  int outW = 960, outH = 640;

  void clearTexts() {
    for (auto& [k, t] : texts) SDL_DestroyTexture(t.tex);
    texts.clear();
  }
  void release(Entry& e) {
    if (e.picture.tex) SDL_DestroyTexture(e.picture.tex);
    for (auto& f : e.frames)
      if (f.t.tex) SDL_DestroyTexture(f.t.tex);
    bytes -= std::min(bytes, e.bytes);
    e.picture = Tex{};
    e.frames.clear();
    e.copies.clear();
    e.bytes = 0;
  }
  // Lets go of the copies of e not drawn since `before` (and forgets sizes seen only then).
  void dropCopies(Entry& e, std::int64_t before) {
    std::erase_if(e.copies, [&](const Copy& c) {
      if (c.lastUsed >= before) return false;
      const std::size_t n = c.bytes();
      bytes -= std::min(bytes, n);
      e.bytes -= std::min(e.bytes, n);
      return true;
    });
  }
  ~Impl() {
    for (auto& [k, e] : entries) {
      if (e.job) {
        // Nothing of this renderer may still be decoding once it is gone.
        decode::cancel(*e.job);
        decode::wait(*e.job);
      }
      release(e);
    }
    clearTexts();
    if (scratch) SDL_DestroyTexture(scratch);
  }

  const char* scaleTag() const { return scale >= 2 ? "@2" : "@1"; }
  std::string imageKey(const std::string& file) const { return file + scaleTag(); }
  std::string sheetKey(const ImageSheet& sheet) const {
    char layout[48];
    std::snprintf(layout, sizeof layout, "#%dx%dx%d", sheet.frameWidth(), sheet.frameHeight(), sheet.numFrames());
    return sheet.file() + layout + scaleTag();
  }

  // The entry of a picture (sheet: null for a whole picture), its decoding started if new (urgent:
  // before pictures of hidden objects).
  Entry& want(const std::string& key, const std::string& file, const ImageSheet* sheet, bool urgent = true) {
    auto it = entries.find(key);
    if (it == entries.end()) {
      Entry e;
      e.file = file;
      decode::Request q;
      q.path = chooseFile(file, scale, e.density);
      if (sheet) {
        q.frameW = std::max(1, static_cast<int>(std::lround(sheet->frameWidth() * e.density)));
        q.frameH = std::max(1, static_cast<int>(std::lround(sheet->frameHeight() * e.density)));
        q.numFrames = sheet->numFrames();
      }
      q.opaqueFormat = opaqueFormat;
      q.alphaFormat = alphaFormat;
      e.job = decode::submit(std::move(q), urgent);
      pending.push_back(key);
      it = entries.emplace(key, std::move(e)).first;
    }
    it->second.lastWanted = frameNo;
    return it->second;
  }

  Tex makeTexture(SDL_Surface* s, bool opaque) {
    Tex t;
    t.w = s->w;
    t.h = s->h;
    t.opaque = opaque;
    // The software renderer keeps a streaming texture as a plain surface whose pixels can be read:
    // for turned copies and for blending straight into the target.
    if (software && streamable.count(s->format->format)) {
      t.tex = SDL_CreateTexture(r, s->format->format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
      if (t.tex && SDL_UpdateTexture(t.tex, nullptr, s->pixels, s->pitch) == 0) {
        t.readable = alphaOnTop(withAlpha(s->format->format));
      } else if (t.tex) {
        SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
      }
    }
    if (!t.tex) t.tex = SDL_CreateTextureFromSurface(r, s);
    if (t.tex) bytes += static_cast<std::size_t>(t.w) * t.h * 4;
    return t;
  }

  // Turns the entry's decoding, once finished (waiting for it if need be), into textures.
  void finish(Entry& e) {
    std::shared_ptr<decode::Job> job = std::move(e.job);
    decode::Result& res = decode::wait(*job);
    std::size_t before = bytes;
    if (!res.ok) {
      e.state = Entry::State::Missing;
      noteMissingImage(e.file);
      return;
    }
    if (res.picture) {
      e.picture = makeTexture(res.picture.get(), res.opaque);
    } else {
      for (auto& f : res.frames) {
        FrameTex ft;
        ft.ox = f.ox;
        ft.oy = f.oy;
        if (f.pixels) ft.t = makeTexture(f.pixels.get(), false);
        e.frames.push_back(ft);
      }
    }
    res = decode::Result{};
    e.bytes = bytes - before;
    e.state = Entry::State::Ready;
  }

  // Ready to draw (waiting for its decoding if need be)?
  bool ready(Entry& e) {
    if (e.state == Entry::State::Pending) finish(e);
    return e.state == Entry::State::Ready;
  }

  // Finished decodings of pictures wanted earlier become textures now, off any draw's path, a few
  // milliseconds' worth a frame (making textures is mostly fresh memory to fill).
  void collectFinished() {
    const Uint64 start = SDL_GetPerformanceCounter(), budget = SDL_GetPerformanceFrequency() / 667;
    std::erase_if(pending, [&](const std::string& key) {
      auto it = entries.find(key);
      if (it == entries.end() || it->second.state != Entry::State::Pending) return true;
      if (SDL_GetPerformanceCounter() - start > budget || !decode::done(*it->second.job)) return false;
      finish(it->second);
      return true;
    });
  }

  // Lets go of the textures wanted longest ago, not lately, while over the budget.
  void evict() {
    if (bytes <= budget) return;
    // Copies are remade from their picture in a few milliseconds: those not drawn lately go first.
    for (auto& [key, e] : entries)
      if (!e.copies.empty()) dropCopies(e, frameNo - kKeepFrames);
    if (bytes <= budget) return;
    std::vector<std::pair<std::int64_t, std::string>> old;
    for (auto& [key, e] : entries)
      if (e.state != Entry::State::Pending && e.lastWanted < frameNo - kKeepFrames) old.emplace_back(e.lastWanted, key);
    std::sort(old.begin(), old.end());
    for (auto& [when, key] : old) {
      if (bytes <= budget) break;
      auto it = entries.find(key);
      release(it->second);
      entries.erase(it);
    }
  }

  bool near(const PixelBox& b) const {
    float m = kPrefetchMargin * scale;
    return b.maxX >= -m && b.maxY >= -m && b.minX <= outW + m && b.minY <= outH + m;
  }
  static bool onScreen(const PixelBox& b, int w, int h) {
    return b.maxX > 0 && b.maxY > 0 && b.minX < w && b.minY < h;
  }

  // Starts decoding the pictures of every object that shows on or near the screen, and of hidden
  // ones on it; those of objects that show go first.
  void prefetch(const Group& g, const Affine& toContent, bool shows) {
    for (const auto& child : g.children()) {
      const DisplayObject& c = *child;
      if (c.removed()) continue;
      Affine t = toContent * c.localTransform();
      const bool cShows = shows && c.isVisible && c.alpha > 0;
      if (c.kind() == ObjectKind::Image || c.kind() == ObjectKind::Sprite) {
        float x0 = -c.anchorX * c.width, y0 = -c.anchorY * c.height;
        // A hidden object just off screen must both show and come into view before it is drawn: its
        // picture waits until it is on screen (a wide screen's margin reaches the customers waiting
        // beside the counter, every sheet of every one).
        const PixelBox box = boxOf(x0, y0, x0 + c.width, y0 + c.height, view * t);
        if (near(box) && (cShows || onScreen(box, outW, outH))) {
          if (c.kind() == ObjectKind::Image) {
            const auto& img = static_cast<const Image&>(c);
            want(imageKey(img.file()), img.file(), nullptr, cShows);
          } else {
            const ImageSheet& sheet = *static_cast<const Sprite&>(c).sheet();
            want(sheetKey(sheet), sheet.file(), &sheet, cShows);
          }
        }
      }
      if (auto* group = dynamic_cast<const Group*>(&c)) prefetch(*group, t, cShows);
    }
  }

  // Picks this frame's target (see `target`).
  void findTarget() {
    target = nullptr;
    if (!software) return;
    SDL_Surface* t = givenTarget;
    if (!t)
      if (SDL_Window* w = SDL_RenderGetWindow(r)) t = SDL_GetWindowSurface(w);
    if (t && t->format->BytesPerPixel == 4 && t->format->Amask == 0 &&
        (t->format->format == SDL_PIXELFORMAT_XBGR8888 || t->format->format == SDL_PIXELFORMAT_XRGB8888) &&
        withAlpha(t->format->format) == alphaFormat)
      target = t;
  }

  // The part of `area` (target pixels) drawing may touch: within the clip rectangle and the target.
  // SDL's queued drawing is done first, so what is drawn straight keeps its place in the order.
  bool directArea(SDL_Rect& area) {
    SDL_Rect bounds{0, 0, target->w, target->h};
    if (SDL_RenderIsClipEnabled(r)) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(r, &clip);
      if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return false;
    }
    if (!SDL_IntersectRect(&area, &bounds, &area)) return false;
    SDL_RenderFlush(r);
    return true;
  }
  std::uint32_t* targetAt(int x, int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target->pixels) + std::size_t(y) * target->pitch) + x;
  }
  // A colour's three bytes in the target's order.
  std::uint32_t targetColour(const SDL_Color& c) const { return SDL_MapRGB(target->format, c.r, c.g, c.b) & 0xFFFFFFu; }

  // SDL's own copy of a picture with transparency at its size (tinted or fading or not), blended as
  // SDL would, straight into the target. False when the draw is not such a copy.
  bool directCopy(const Tex& tx, const SDL_Rect& src, const SDL_FRect& dst, const SDL_Color& col) {
    if (!target || !tx.readable) return false;
    const bool plainColours = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
    // The software renderer truncates the destination to whole pixels and copies without scaling
    // only when the sizes then match.
    SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (d.w != src.w || d.h != src.h) return false;
    SDL_Rect area = d;
    if (!directArea(area)) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tx.tex, nullptr, &pixels, &pitch) != 0) return false;
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels) +
                                                              std::size_t(src.y + area.y - d.y) * pitch) +
                       (src.x + area.x - d.x);
    if (plainColours)
      blend::blit(from, pitch, targetAt(area.x, area.y), target->pitch, area.w, area.h);
    else
      blend::blitModulated(from, pitch, targetAt(area.x, area.y), target->pitch, area.w, area.h, targetColour(col),
                           col.a);
    SDL_UnlockTexture(tx.tex);
    return true;
  }

  // Columns [x0, x1) of rows [y0, y1) of the whole of tx drawn at w x h pixels (mirrored by flip),
  // into out: sampled bilinearly, the picture's edge pixels on the output's edge pixels (no
  // transparent seam along the edges of an opaque picture).
  static void scaledRows(const Tex& tx, const std::uint32_t* from, int fromPitch, int w, int h, int flip, int x0,
                         int x1, int y0, int y1, std::uint32_t* out, int outPitch) {
    const double sx = w > 1 ? (tx.w - 1) / double(w - 1) : 0, sy = h > 1 ? (tx.h - 1) / double(h - 1) : 0;
    const bool mx = (flip & SDL_FLIP_HORIZONTAL) != 0, my = (flip & SDL_FLIP_VERTICAL) != 0;
    const double u0 = w > 1 ? (mx ? w - 1 - x0 : x0) * sx : (tx.w - 1) / 2.0;
    const double v0 = h > 1 ? (my ? h - 1 - y0 : y0) * sy : (tx.h - 1) / 2.0;
    rotate::Mapping map{mx ? -sx : sx, 0, u0, 0, my ? -sy : sy, v0};
    rotate::affineBilinear(from, tx.w, tx.h, fromPitch, tx.opaque, out, x1 - x0, y1 - y0, outPitch, map);
    if (!tx.opaque) return;
    // Rounding may reach a hair past the last pixel; an opaque picture stays wholly opaque.
    for (int y = 0; y < y1 - y0; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<Uint8*>(out) + std::size_t(y) * outPitch);
      for (int x = 0; x < x1 - x0; ++x) row[x] |= 0xFF000000u;
    }
  }

  // Runs rows(first, last) over [0, h) in bands, on every free thread when there is enough to share.
  static void inBands(int h, std::int64_t pixels, const std::function<void(int, int)>& rows) {
    constexpr int kBand = 24;
    const int bands = (h + kBand - 1) / kBand;
    if (bands > 1 && pixels >= 128 * 128)
      decode::parallel(bands, [&](int b) { rows(b * kBand, std::min(h, (b + 1) * kBand)); });
    else
      rows(0, h);
  }

  // The software renderer's copy of the whole of a picture (tinted or fading or not) scaled or
  // mirrored onto an upright rectangle, done here straight into the target: from the picture's
  // copy at that size when there is one (it is made the second frame that size is drawn), else
  // sampled anew. SDL's own would allocate, scale and free a picture-sized buffer each time. False
  // when the draw is not such a copy.
  bool scaledCopy(const Tex& tx, Entry* owner, const SDL_FRect& dst, int flip, const SDL_Color& col) {
    if (!target || !tx.readable) return false;
    // Placed on whole pixels as the software renderer places a copy (a hair short of a whole
    // pixel counts as one).
    SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w + 1e-3f),
               static_cast<int>(dst.h + 1e-3f)};
    if (d.w <= 0 || d.h <= 0) return true;
    const bool sameSize = d.w == tx.w && d.h == tx.h && flip == 0;
    if (sameSize && tx.opaque) return false;  // a plain copy: SDL's is as fast
    SDL_Rect area = d;
    if (!directArea(area)) return true;
    const bool plainColours = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
    const std::uint32_t tint = targetColour(col);
    auto blendRows = [&](const std::uint32_t* from, int pitch, int y0, int y1) {
      for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const Uint8*>(from) +
                                                                std::size_t(y - y0) * pitch);
        if (plainColours && tx.opaque)
          std::memcpy(targetAt(area.x, area.y + y), row, std::size_t(area.w) * 4);
        else if (plainColours)
          blend::blit(row, pitch, targetAt(area.x, area.y + y), target->pitch, area.w, 1);
        else
          blend::blitModulated(row, pitch, targetAt(area.x, area.y + y), target->pitch, area.w, 1, tint, col.a);
      }
    };
    void* pixels = nullptr;
    int pitch = 0;
    if (sameSize) {
      if (SDL_LockTexture(tx.tex, nullptr, &pixels, &pitch) != 0) return false;
      blendRows(static_cast<const std::uint32_t*>(pixels) + std::size_t(area.y - d.y) * (pitch / 4) + (area.x - d.x),
                pitch, 0, area.h);
      SDL_UnlockTexture(tx.tex);
      return true;
    }
    Copy* kept = nullptr;
    if (owner) {
      for (Copy& c : owner->copies)
        if (c.of == tx.tex && c.w == d.w && c.h == d.h && c.flip == flip) {
          kept = &c;
          break;
        }
      if (!kept) {
        rememberSize(*owner, Copy{tx.tex, d.w, d.h, flip, {}, frameNo});
      } else if (kept->pixels) {
        kept->lastUsed = frameNo;
        blendRows(kept->pixels.get() + std::size_t(area.y - d.y) * d.w + (area.x - d.x), d.w * 4, 0, area.h);
        return true;
      } else if (kept->lastUsed == frameNo || std::int64_t(d.w) * d.h > 2ll * outW * outH) {
        kept = nullptr;  // drawn twice in one frame, or too large to keep: sampled anew
      }
    }
    if (SDL_LockTexture(tx.tex, nullptr, &pixels, &pitch) != 0) return false;
    const auto* from = static_cast<const std::uint32_t*>(pixels);
    if (kept) {
      // The same size as on an earlier frame: it stays so, most likely.
      kept->pixels = std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(d.w) * d.h);
      kept->lastUsed = frameNo;
      std::uint32_t* out = kept->pixels.get();
      inBands(d.h, std::int64_t(d.w) * d.h, [&](int y0, int y1) {
        scaledRows(tx, from, pitch, d.w, d.h, flip, 0, d.w, y0, y1, out + std::size_t(y0) * d.w, d.w * 4);
      });
      SDL_UnlockTexture(tx.tex);
      const std::size_t n = kept->bytes();
      bytes += n;
      owner->bytes += n;
      blendRows(out + std::size_t(area.y - d.y) * d.w + (area.x - d.x), d.w * 4, 0, area.h);
      return true;
    }
    // Only the part that shows is sampled, a row at a time.
    inBands(area.h, std::int64_t(area.w) * area.h, [&](int y0, int y1) {
      thread_local std::vector<std::uint32_t> line;
      line.resize(static_cast<size_t>(area.w));
      for (int y = y0; y < y1; ++y) {
        const int ry = area.y - d.y + y;
        scaledRows(tx, from, pitch, d.w, d.h, flip, area.x - d.x, area.x - d.x + area.w, ry, ry + 1, line.data(),
                   area.w * 4);
        blendRows(line.data(), area.w * 4, y, y + 1);
      }
    });
    SDL_UnlockTexture(tx.tex);
    return true;
  }

  // Notes a size an entry's picture was drawn at, forgetting sizes not drawn lately (a picture
  // growing or shrinking frame by frame would else pile them up).
  void rememberSize(Entry& e, Copy seen) {
    if (e.copies.size() >= 64)
      std::erase_if(e.copies, [&](const Copy& c) { return !c.pixels && c.lastUsed < frameNo - kKeepFrames; });
    if (e.copies.size() >= 256)
      std::erase_if(e.copies, [&](const Copy& c) { return !c.pixels && c.lastUsed < frameNo; });
    e.copies.push_back(std::move(seen));
  }

  bool ensureScratch(int w, int h) {
    if (scratch && scratchW >= w && scratchH >= h) return true;
    if (scratch) SDL_DestroyTexture(scratch);
    scratchW = std::max(w, scratchW);
    scratchH = std::max(h, scratchH);
    scratch = SDL_CreateTexture(r, alphaFormat, SDL_TEXTUREACCESS_STREAMING, scratchW, scratchH);
    if (scratch) SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    return scratch != nullptr;
  }

  // The software renderer's turned draw of a large picture: only the pixels it covers on the output
  // are computed, into a scratch texture drawn with blending. False when it cannot be done here.
  bool turnedCopy(const Tex& tx, float x0, float y0, float x1, float y1, const Affine& m, const SDL_Color& col,
                  const PixelBox& b) {
    SDL_Rect area{0, 0, outW, outH};
    if (SDL_RenderIsClipEnabled(r)) {
      SDL_Rect clip;
      SDL_RenderGetClipRect(r, &clip);
      if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    SDL_Rect cover{static_cast<int>(std::floor(b.minX)), static_cast<int>(std::floor(b.minY)), 0, 0};
    cover.w = static_cast<int>(std::ceil(b.maxX)) - cover.x;
    cover.h = static_cast<int>(std::ceil(b.maxY)) - cover.y;
    SDL_Rect dst;
    if (!SDL_IntersectRect(&cover, &area, &dst)) return true;
    const bool straight = target != nullptr;
    const bool plainColours = col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
    const std::uint32_t tint = straight ? targetColour(col) : 0;
    if (!straight && !ensureScratch(dst.w, dst.h)) return false;
    Affine inv = m.inverse();
    // Output pixel (x, y) of the scratch is screen pixel (dst.x + x, dst.y + y); its centre maps
    // back into the picture, whose pixel centres lie at whole numbers.
    const double sx = tx.w / double(x1 - x0), sy = tx.h / double(y1 - y0);
    const double cx = dst.x + 0.5, cy = dst.y + 0.5;
    rotate::Mapping map{sx * inv.a,
                        sx * inv.c,
                        sx * (inv.a * cx + inv.c * cy + inv.tx - x0) - 0.5,
                        sy * inv.b,
                        sy * inv.d,
                        sy * (inv.b * cx + inv.d * cy + inv.ty - y0) - 0.5};
    void* srcPixels = nullptr;
    int srcPitch = 0;
    if (SDL_LockTexture(tx.tex, nullptr, &srcPixels, &srcPitch) != 0) return false;
    const auto* from = static_cast<const std::uint32_t*>(srcPixels);
    countArea(static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.x + dst.w),
              static_cast<float>(dst.y + dst.h), outW, outH);
    if (straight) {
      // Row by row into the target, each row blended as it is made.
      if (!directArea(dst)) {
        SDL_UnlockTexture(tx.tex);
        return true;
      }
      const double ox = dst.x + 0.5 - cx, oy = dst.y + 0.5 - cy;  // shift of the area found by directArea
      rotate::Mapping at = map;
      at.u0 += map.ux * ox + map.uy * oy;
      at.v0 += map.vx * ox + map.vy * oy;
      // Bands of rows on every free thread: the spin wheel covers most of the screen each frame.
      constexpr int kBand = 24;
      auto rows = [&](int band) {
        thread_local std::vector<std::uint32_t> line;
        line.resize(static_cast<size_t>(dst.w));
        for (int y = band * kBand; y < std::min(dst.h, (band + 1) * kBand); ++y) {
          rotate::Mapping m1 = at;
          m1.u0 += at.uy * y;
          m1.v0 += at.vy * y;
          rotate::affineBilinear(from, tx.w, tx.h, srcPitch, tx.opaque, line.data(), dst.w, 1, dst.w * 4, m1);
          if (plainColours)
            blend::blit(line.data(), dst.w * 4, targetAt(dst.x, dst.y + y), target->pitch, dst.w, 1);
          else
            blend::blitModulated(line.data(), dst.w * 4, targetAt(dst.x, dst.y + y), target->pitch, dst.w, 1, tint,
                                 col.a);
        }
      };
      const int bands = (dst.h + kBand - 1) / kBand;
      if (bands > 1)
        decode::parallel(bands, rows);
      else
        rows(0);
      SDL_UnlockTexture(tx.tex);
      return true;
    }
    void* outPixels = nullptr;
    int outPitch = 0;
    SDL_Rect part{0, 0, dst.w, dst.h};
    if (SDL_LockTexture(scratch, &part, &outPixels, &outPitch) != 0) {
      SDL_UnlockTexture(tx.tex);
      return false;
    }
    rotate::affineBilinear(from, tx.w, tx.h, srcPitch, tx.opaque, static_cast<std::uint32_t*>(outPixels), dst.w,
                           dst.h, outPitch, map);
    SDL_UnlockTexture(scratch);
    SDL_UnlockTexture(tx.tex);
    SDL_SetTextureColorMod(scratch, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(scratch, col.a);
    SDL_RenderCopy(r, scratch, &part, &dst);
    return true;
  }

  // Draws a textured quad: local rectangle (x0, y0)-(x1, y1) through the pixel transform m, showing
  // the source rectangle of the texture. owner: the entry whose picture it is (its copies at other
  // sizes are kept there), null for a text.
  void quad(const Tex& tx, const SDL_Rect& src, float x0, float y0, float x1, float y1, const Affine& m,
            const SDL_Color& col, Entry* owner = nullptr) {
    SDL_Texture* tex = tx.tex;
    PixelBox b = boxOf(x0, y0, x1, y1, m);
    if (b.maxX < 0 || b.maxY < 0 || b.minX > outW || b.minY > outH || b.maxX - b.minX < 0.01f ||
        b.maxY - b.minY < 0.01f)
      return;
    // A picture without transparency at full opacity is a plain copy: no blending, which the
    // software renderer would do pixel by pixel.
    SDL_SetTextureBlendMode(tex, tx.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (axisAligned(m)) {
      countArea(b.minX, b.minY, b.maxX, b.maxY, outW, outH);
      // The plain blit path is much faster on the software renderer than triangles.
      SDL_FRect dst{b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY};
      int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
      SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(tex, col.a);
      // Without a flip the plain copy avoids the software renderer's slower rotate-and-flip path.
      if (flip == 0 && !tx.opaque && directCopy(tx, src, dst, col)) return;
      const bool whole = src.x == 0 && src.y == 0 && src.w == tx.w && src.h == tx.h;
      if (whole && scaledCopy(tx, owner, dst, flip, col)) return;
      if (flip == 0)
        SDL_RenderCopyF(r, tex, &src, &dst);
      else
        SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      return;
    }
    // The software renderer's own turned copy: SDL's would first turn the whole picture into a new
    // one, every frame (the spin wheel: a million pixels).
    if (software && tx.readable && src.x == 0 && src.y == 0 && src.w == tx.w && src.h == tx.h &&
        turnedCopy(tx, x0, y0, x1, y1, m, col, b))
      return;
    countArea(b.minX, b.minY, b.maxX, b.maxY, outW, outH);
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
    float px[4], py[4];
    m.apply(x0, y0, px[0], py[0]);
    m.apply(x1, y0, px[1], py[1]);
    m.apply(x1, y1, px[2], py[2]);
    m.apply(x0, y1, px[3], py[3]);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    float u0 = static_cast<float>(src.x) / tx.w, v0 = static_cast<float>(src.y) / tx.h;
    float u1 = static_cast<float>(src.x + src.w) / tx.w, v1 = static_cast<float>(src.y + src.h) / tx.h;
    SDL_Vertex v[4] = {{{px[0], py[0]}, col, {u0, v0}},
                       {{px[1], py[1]}, col, {u1, v0}},
                       {{px[2], py[2]}, col, {u1, v1}},
                       {{px[3], py[3]}, col, {u0, v1}}};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
  }
};

namespace {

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
  countVertices(v.data(), v.size(), r);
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
  countVertices(v.data(), v.size(), r);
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

Renderer::Renderer(SDL_Renderer* r, SDL_Surface* surface) : impl_(std::make_unique<Impl>()), r_(r) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  impl_->r = r;
  impl_->givenTarget = surface;
  if (!r_) return;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(r_, &impl_->outW, &impl_->outH);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r_, &info);
  impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (impl_->software) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) impl_->streamable.insert(info.texture_formats[i]);
    // Pictures are kept in the output's own format (opaque ones) or that format with alpha, which
    // the software renderer copies and blends fastest.
    std::uint32_t format = surface ? surface->format->format : 0;
    if (format == 0)
      if (SDL_Window* w = SDL_RenderGetWindow(r_)) format = SDL_GetWindowPixelFormat(w);
    impl_->alphaFormat = withAlpha(format);
    impl_->opaqueFormat = impl_->alphaFormat ? format : 0;
    if (!impl_->alphaFormat) impl_->alphaFormat = SDL_PIXELFORMAT_RGBA32;
  }
}

Renderer::~Renderer() = default;

float Renderer::pixelScale() const { return impl_->scale; }

const Renderer::DrawStats& Renderer::lastDrawStats() const { return impl_->stats; }

std::size_t Renderer::textureBytes() const { return impl_->bytes; }

void Renderer::setTextureBudget(std::size_t bytes) { impl_->budget = bytes; }

void Renderer::drawStage(Stage& stage) {
  if (!r_) return;
  Impl& I = *impl_;
  SDL_GetRendererOutputSize(r_, &I.outW, &I.outH);
  // The stage's layout when it is made for this output size (it may keep a scene's older layout);
  // else the plain letterbox of the output.
  ScreenMetrics m = stage.metrics;
  if (m.pixelWidth != I.outW || m.pixelHeight != I.outH) m = ScreenMetrics::letterbox(I.outW, I.outH);
  // Copies made for another screen scale (a window being resized) would pile up: they all go.
  if (m.contentScale != I.scale)
    for (auto& [key, e] : I.entries) I.dropCopies(e, std::numeric_limits<std::int64_t>::max());
  I.scale = m.contentScale;
  // Pictures of objects not yet shown decode in the background. On a large screen drawing itself
  // takes much of each frame, so one at a time; on a smaller one two at a time, so that fewer are
  // still waiting, to be decoded within a frame, when their objects come on screen.
  decode::setBackgroundLimit(static_cast<long>(I.outW) * I.outH > kManyPixels ? 1 : 2);
  float s = m.contentScale;
  I.view = Affine{s, 0, 0, s, -m.screenOriginX * s, -m.screenOriginY * s};
  I.stats = DrawStats{};
  ++I.frameNo;
  I.findTarget();
  Group& root = stage.root();
  I.collectFinished();
  // Every picture this frame may need starts decoding now, on all threads at once; each draw then
  // waits only for its own.
  I.prefetch(root, root.localTransform(), root.isVisible && root.alpha > 0);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  gCounting = &I.stats;
  if (root.isVisible && root.alpha > 0) root.draw(*this, root.localTransform(), std::min(1.0f, root.alpha));
  gCounting = nullptr;
  drawBars(m);
  I.evict();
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

void Renderer::drawImage(const std::string& file, float w, float h, const Affine& t, float alpha,
                         const Color& tint) {
  if (!r_) return;
  Impl& I = *impl_;
  Affine m = I.view * t;
  // Wholly off screen: nothing to decode or draw.
  if (!Impl::onScreen(boxOf(0, 0, w, h, m), I.outW, I.outH)) return;
  Impl::Entry& e = I.want(I.imageKey(file), file, nullptr);
  if (!I.ready(e) || !e.picture.tex) {
    placeholder(r_, 0, 0, w, h, m, alpha);
    return;
  }
  SDL_Rect src{0, 0, e.picture.w, e.picture.h};
  I.quad(e.picture, src, 0, 0, w, h, m, toSdl(tint, alpha), &e);
}

void Renderer::drawSpriteFrame(const Sprite& s, const Affine& t, float alpha) {
  if (!r_) return;
  Impl& I = *impl_;
  const ImageSheet& sheet = *s.sheet();
  Affine m = I.view * t;
  float fw = static_cast<float>(sheet.frameWidth()), fh = static_cast<float>(sheet.frameHeight());
  if (!Impl::onScreen(boxOf(0, 0, fw, fh, m), I.outW, I.outH)) return;
  Impl::Entry& e = I.want(I.sheetKey(sheet), sheet.file(), &sheet);
  if (!I.ready(e)) {
    placeholder(r_, 0, 0, fw, fh, m, alpha);
    return;
  }
  int index = s.sheetFrame() - 1;
  if (index < 0 || index >= static_cast<int>(e.frames.size())) return;
  const Impl::FrameTex& f = e.frames[static_cast<size_t>(index)];
  if (!f.t.tex) return;
  // The sprite's size is the whole frame; only its visible part is stored, at its offset.
  float d = e.density;
  float x0 = f.ox / d, y0 = f.oy / d;
  SDL_Rect src{0, 0, f.t.w, f.t.h};
  I.quad(f.t, src, x0, y0, x0 + f.t.w / d, y0 + f.t.h / d, m, toSdl(s.fill, alpha), &e);
}

void Renderer::drawRect(float w, float h, float radius, const Affine& t, float alpha, const Color& fill,
                        const Color& stroke, float strokeWidth) {
  if (!r_) return;
  Impl& I = *impl_;
  Affine m = I.view * t;
  SDL_Color fc = toSdl(fill, alpha);
  SDL_Color sc = toSdl(stroke, alpha);
  const bool stroked = strokeWidth > 0 && sc.a > 0;
  bool plain = radius <= 0 && axisAligned(m);
  float unit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));  // pixels per local unit
  float feather = unit > 0 ? 1.0f / unit : 0;
  if (plain && fc.a > 0) {
    float ax, ay, bx, by;
    m.apply(0, 0, ax, ay);
    m.apply(w, h, bx, by);
    SDL_FRect rc{std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay)};
    countArea(rc.x, rc.y, rc.x + rc.w, rc.y + rc.h, I.outW, I.outH);
    if (fc.a < 255 && I.target) {
      // A veil: blended straight into the target, on the very pixels SDL's fill would cover.
      SDL_Rect area{static_cast<int>(rc.x), static_cast<int>(rc.y), std::max(static_cast<int>(rc.w), 1),
                    std::max(static_cast<int>(rc.h), 1)};
      if (I.directArea(area))
        blend::fill(I.targetAt(area.x, area.y), I.target->pitch, area.w, area.h, I.targetColour(fc), fc.a,
                    blend::Rule::FillRect);
    } else {
      // Opaque fills need no blending, which the software renderer does pixel by pixel.
      SDL_SetRenderDrawBlendMode(r_, fc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r_, fc.r, fc.g, fc.b, fc.a);
      SDL_RenderFillRectF(r_, &rc);
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
  }
  // The outlines as triangles: the fill (rounded or turned), its feathered edge, and the stroke.
  const float pxRadius = radius * unit;
  const int fillSeg = radius > 0 ? std::clamp(static_cast<int>(pxRadius / 2), 2, 16) : 1;
  const int strokeSeg = radius > 0 ? std::clamp(static_cast<int>((radius + strokeWidth) * unit / 2), 2, 16) : 1;
  auto shape = [&] {
    if (!plain && fc.a > 0) {
      SDL_Color clear{fc.r, fc.g, fc.b, 0};
      auto edge = roundedOutline(0, 0, w, h, radius, 0, fillSeg);
      fillPolygon(r_, edge, m, fc);
      // A pixel-wide band fading out smooths curved and slanted edges.
      if (strokeWidth <= 0)
        fillRing(r_, roundedOutline(0, 0, w, h, radius, feather, fillSeg), edge, m, fc, &clear);
    }
    if (stroked) {
      // The stroke is centred on the edge, half inside and half outside.
      auto outer = roundedOutline(0, 0, w, h, radius, strokeWidth / 2, strokeSeg);
      fillRing(r_, outer, roundedOutline(0, 0, w, h, radius, -strokeWidth / 2, strokeSeg), m, sc);
      if (!plain) {
        SDL_Color sclear{sc.r, sc.g, sc.b, 0};
        fillRing(r_, roundedOutline(0, 0, w, h, radius, strokeWidth / 2 + feather, strokeSeg), outer, m, sc,
                 &sclear);
      }
    }
  };
  if (plain && !stroked) return;
  // A large upright rounded fill: SDL's triangles blend through a scratch surface each, so only the
  // border is left to them (clipped to it) and the inside, one colour, is blended straight into the
  // target as SDL would have blended it.
  SDL_Rect inside{0, 0, 0, 0};
  if (I.target && !plain && fc.a > 0 && axisAligned(m)) {
    PixelBox b = boxOf(0, 0, w, h, m);
    const float corner = pxRadius + 2, side = (stroked ? strokeWidth / 2 * unit : 0) + 2;
    auto box = [](float x0, float y0, float x1, float y1) {
      SDL_Rect rc{static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), 0, 0};
      rc.w = std::max(0, static_cast<int>(std::floor(x1)) - rc.x);
      rc.h = std::max(0, static_cast<int>(std::floor(y1)) - rc.y);
      return rc;
    };
    SDL_Rect wide = box(b.minX + std::max(corner, side), b.minY + side, b.maxX - std::max(corner, side), b.maxY - side);
    SDL_Rect tall = box(b.minX + side, b.minY + std::max(corner, side), b.maxX - side, b.maxY - std::max(corner, side));
    inside = wide.w * wide.h >= tall.w * tall.h ? wide : tall;
    if (inside.w * inside.h < 64 * 64) inside = SDL_Rect{0, 0, 0, 0};
  }
  if (inside.w <= 0) {
    shape();
    return;
  }
  const bool hadClip = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
  SDL_Rect saved{0, 0, I.outW, I.outH};
  if (hadClip) SDL_RenderGetClipRect(r_, &saved);
  PixelBox b = boxOf(0, 0, w, h, m);
  const int grow = static_cast<int>(std::ceil((stroked ? strokeWidth : 0) * unit + 2 * feather * unit)) + 2;
  const int bx0 = static_cast<int>(std::floor(b.minX)) - grow, by0 = static_cast<int>(std::floor(b.minY)) - grow;
  const int bx1 = static_cast<int>(std::ceil(b.maxX)) + grow, by1 = static_cast<int>(std::ceil(b.maxY)) + grow;
  const SDL_Rect strips[4] = {{bx0, by0, bx1 - bx0, inside.y - by0},
                              {bx0, inside.y + inside.h, bx1 - bx0, by1 - (inside.y + inside.h)},
                              {bx0, inside.y, inside.x - bx0, inside.h},
                              {inside.x + inside.w, inside.y, bx1 - (inside.x + inside.w), inside.h}};
  for (const SDL_Rect& strip : strips) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&strip, &saved, &part)) continue;
    SDL_RenderSetClipRect(r_, &part);
    shape();
  }
  SDL_RenderSetClipRect(r_, hadClip ? &saved : nullptr);
  SDL_Rect area = inside;
  // The triangles' scratch surfaces are ARGB8888, blended onto the target by SDL's per-pixel blit.
  const blend::Rule rule = I.target->format->format == SDL_PIXELFORMAT_XRGB8888 ? blend::Rule::BlitSameOrder
                                                                                 : blend::Rule::BlitSwapped;
  if (I.directArea(area))
    blend::fill(I.targetAt(area.x, area.y), I.target->pitch, area.w, area.h, I.targetColour(fc), fc.a, rule);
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
      }
      it = impl_->texts.emplace(key, tx).first;
    }
    const Impl::Tex& tx = it->second;
    if (!tx.tex) continue;
    // Drawn at its own pixel size under an even upright scale: a font size a fraction of a pixel
    // off the one asked for would otherwise scale every letter each frame. A hair more than that
    // size keeps the last pixel when the position is cut to whole pixels.
    const bool upright = axisAligned(m) && m.a > 0 && m.d > 0 && std::fabs(m.a - m.d) < 1e-3f * m.a &&
                         std::fabs(text.fontSize() * unit - static_cast<float>(px)) <= 0.51f;
    float toLocal = upright ? 1.0f / m.a : text.fontSize() / static_cast<float>(px);
    const float hair = upright ? 0.01f / m.a : 0.0f;
    float lw = tx.w * toLocal, lh = tx.h * toLocal;
    float left = text.align == TextAlign::Left    ? 0
                 : text.align == TextAlign::Right ? text.width - lw
                                                  : (text.width - lw) / 2;
    SDL_Rect src{0, 0, tx.w, tx.h};
    for (const Pass& p : passes) {
      Color c = p.c;
      if (p.dy != 0) c.a *= text.fill.a;
      impl_->quad(tx, src, left, top + p.dy, left + lw + hair, top + p.dy + lh + hair, m, toSdl(c, alpha));
    }
  }
}


namespace {

// Whether the renderer draws through a graphics driver that rasterises on the processor.
bool rasterisesInSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;  // "opengl" and "opengles2"
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const auto* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, soft)) return true;
  return false;
}

}  // namespace

// No graphics device at all: then the only driver there could be rasterises in software, and
// making its context alone takes longer than the whole first frame should.
bool noGraphicsDevice() {
#ifdef __linux__
  struct stat st;
  return ::stat("/dev/dri", &st) != 0;
#else
  return false;
#endif
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = driver != nullptr;
  // SDL's software renderer asked for by name is made as the window's own below: else it would draw
  // into a texture of another renderer standing in for the window's framebuffer, and asked for with
  // vertical sync, wait for that renderer's at every frame.
  const bool softwareChosen = chosen && SDL_strcasecmp(driver, "software") == 0;
  SDL_Renderer* r = nullptr;
  if (!softwareChosen && (chosen || !noGraphicsDevice()))
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r && !chosen && rasterisesInSoftware(r)) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) {
    // Straight into the window's own framebuffer, not through a texture of another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return r;
}

}  // namespace pv
