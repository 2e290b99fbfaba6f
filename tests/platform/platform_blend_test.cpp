// The renderer blends some things into the software renderer's surface itself; each must give the
// very bytes SDL's own blending gives, or screenshots would change where nothing should.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/renderer_blend.h"

namespace {

// Owns one 32-bit SDL surface and frees it at the end of its scope. It is handed on by reference:
// a copy would hold the same pointer, and the surface would be freed twice.
struct Surface {
  SDL_Surface* s;
  Surface(int w, int h, std::uint32_t format) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
  ~Surface() { SDL_FreeSurface(s); }
  // The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
  // before the cast to whole pixels.
  std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }
};

// Random colours (their alpha too), with runs of fully opaque and fully clear pixels.
void scramble(const Surface& t, std::mt19937& rng, bool alphaRuns) {
  for (int y = 0; y < t.s->h; ++y)
    for (int x = 0; x < t.s->w; ++x) {
      // One number is drawn per pixel whatever alphaRuns says, so the flag does not shift the
      // random sequence.
      std::uint32_t p = rng();
      if (alphaRuns && (x / 7) % 3 == 1) p |= 0xFF000000u;
      // Where the runs overlap, clear wins because it comes last: x 7 to 13 is made opaque, then x
      // 10 to 14 is cleared, leaving 7 to 9 opaque. The colour bits stay random under alpha 0.
      if (alphaRuns && (x / 5) % 4 == 2) p &= 0x00FFFFFFu;
      t.row(y)[x] = p;
    }
}

// The colour bytes only: the unused top byte of a target without alpha is never read.
void expectSameColours(const Surface& a, const Surface& b, const char* what) {
  // A failed ASSERT leaves only this helper, so one bad surface reports its first differing pixel
  // and the calling test goes on to the next case.
  for (int y = 0; y < a.s->h; ++y)
    for (int x = 0; x < a.s->w; ++x)
      ASSERT_EQ(a.row(y)[x] & 0xFFFFFFu, b.row(y)[x] & 0xFFFFFFu) << what << " at " << x << "," << y;
}

// The order matters: the picture tests pair these by index with source formats of the same channel
// order.
const std::uint32_t kTargets[] = {SDL_PIXELFORMAT_XBGR8888, SDL_PIXELFORMAT_XRGB8888};

TEST(Blend, FillsMatchSdlsBlendedRectangles) {
  std::mt19937 rng(7);
  for (std::uint32_t format : kTargets) {
    for (int a : {1, 2, 64, 127, 128, 200, 254, 255}) {
      Surface sdl(67, 5, format), ours(67, 5, format);
      scramble(sdl, rng, false);
      // Both surfaces must start from the same pixels, so the copy is made before either side
      // blends.
      SDL_BlitSurface(sdl.s, nullptr, ours.s, nullptr);
      // Braces evaluate left to right, so a seed gives the same red, green and blue on every run.
      SDL_Color c{static_cast<Uint8>(rng()), static_cast<Uint8>(rng()), static_cast<Uint8>(rng()), static_cast<Uint8>(a)};
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.s);
      // Without this the renderer would overwrite the surface, as drawing does not blend by
      // default.
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, nullptr);
      // Render commands can be queued; the flush gets the rectangle into the pixels before they
      // are compared.
      SDL_RenderFlush(r);
      SDL_DestroyRenderer(r);
      // The colour goes in the target's own channel order with the alpha apart: red 0x11, green
      // 0x22, blue 0x33 is 0x332211 for XBGR8888 and 0x112233 for XRGB8888.
      pv::blend::fill(ours.row(0), ours.s->pitch, 67, 5, SDL_MapRGB(ours.s->format, c.r, c.g, c.b) & 0xFFFFFF, a,
                      pv::blend::Rule::FillRect);
      expectSameColours(sdl, ours, SDL_GetPixelFormatName(format));
    }
  }
}

TEST(Blend, OneColourBlitsMatchSdlsAlphaBlits) {
  // What SDL's triangles do: one colour in an ARGB8888 scratch surface, blitted with its alpha.
  std::mt19937 rng(11);
  for (std::uint32_t format : kTargets) {
    // The scratch surface is ARGB8888, so red and blue keep their places on XRGB8888 and change
    // places on XBGR8888. The rule follows that, since the results must match to the bit.
    const pv::blend::Rule rule =
        format == SDL_PIXELFORMAT_XRGB8888 ? pv::blend::Rule::BlitSameOrder : pv::blend::Rule::BlitSwapped;
    for (int a : {1, 3, 100, 128, 129, 250, 254, 255}) {
      Surface sdl(33, 4, format), ours(33, 4, format), colour(33, 4, SDL_PIXELFORMAT_ARGB8888);
      scramble(sdl, rng, false);
      SDL_BlitSurface(sdl.s, nullptr, ours.s, nullptr);
      SDL_Color c{static_cast<Uint8>(rng()), static_cast<Uint8>(rng()), static_cast<Uint8>(rng()), static_cast<Uint8>(a)};
      // Filling stores the pixel as it is, alpha included; the blending happens in the blit below.
      SDL_FillRect(colour.s, nullptr, SDL_MapRGBA(colour.s->format, c.r, c.g, c.b, c.a));
      SDL_SetSurfaceBlendMode(colour.s, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(colour.s, nullptr, sdl.s, nullptr);
      pv::blend::fill(ours.row(0), ours.s->pitch, 33, 4, SDL_MapRGB(ours.s->format, c.r, c.g, c.b) & 0xFFFFFF, a, rule);
      expectSameColours(sdl, ours, SDL_GetPixelFormatName(format));
    }
  }
}

TEST(Blend, PictureBlitsMatchSdlsAlphaBlits) {
  std::mt19937 rng(13);
  const std::uint32_t pictures[] = {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888};
  for (int i = 0; i < 2; ++i) {
    Surface sdl(131, 9, kTargets[i]), ours(131, 9, kTargets[i]), picture(131, 9, pictures[i]);
    scramble(sdl, rng, false);
    scramble(picture, rng, true);
    SDL_BlitSurface(sdl.s, nullptr, ours.s, nullptr);
    SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.s, nullptr, sdl.s, nullptr);
    // No format is passed, which works because picture and target share one channel order.
    pv::blend::blit(picture.row(0), picture.s->pitch, ours.row(0), ours.s->pitch, 131, 9);
    expectSameColours(sdl, ours, SDL_GetPixelFormatName(kTargets[i]));
  }
}

TEST(Blend, TintedAndFadingPictureBlitsMatchSdls) {
  std::mt19937 rng(17);
  const std::uint32_t pictures[] = {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888};
  struct Mod {
    Uint8 r, g, b, a;
  };
  for (int i = 0; i < 2; ++i) {
    // In turn: a fade alone, a tint alone, both together, and a picture faded out completely.
    for (Mod m : {Mod{255, 255, 255, 128}, Mod{200, 90, 255, 255}, Mod{17, 250, 3, 40}, Mod{255, 255, 255, 0}}) {
      Surface sdl(71, 6, kTargets[i]), ours(71, 6, kTargets[i]), picture(71, 6, pictures[i]);
      scramble(sdl, rng, false);
      scramble(picture, rng, true);
      SDL_BlitSurface(sdl.s, nullptr, ours.s, nullptr);
      SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(picture.s, m.r, m.g, m.b);
      SDL_SetSurfaceAlphaMod(picture.s, m.a);
      SDL_BlitSurface(picture.s, nullptr, sdl.s, nullptr);
      // The tint is packed like a target pixel: 200, 90, 255 becomes 0xFF5AC8 for XBGR8888 and
      // 0xC85AFF for XRGB8888.
      pv::blend::blitModulated(picture.row(0), picture.s->pitch, ours.row(0), ours.s->pitch, 71, 6,
                               SDL_MapRGB(ours.s->format, m.r, m.g, m.b) & 0xFFFFFF, m.a);
      expectSameColours(sdl, ours, SDL_GetPixelFormatName(kTargets[i]));
    }
  }
}

}  // namespace
