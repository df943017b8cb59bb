// The window's own blits against SDL's software renderer: every step they draw must leave the
// very pixels that SDL leaves, on both targets that the window meets (ARGB8888 pictures in
// memory, RGB888 window surfaces, whose top byte no screen reads), over every source alpha.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/sdl/draw/blitter.h"
#include "platform/sdl/draw/textures.h"
#include "tests/platform/offscreen_stage.h"

namespace {

constexpr int kW = 256, kH = 48;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t next(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8 | seed << 24;
}

std::uint32_t& at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// Every alpha along a row, clear and opaque runs among them as rasters have; colours at random,
// the extremes of a channel on some rows.
SurfacePtr source(Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format), SDL_FreeSurface);
  std::uint32_t seed = 7;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      std::uint32_t alpha = y % 3 == 0   ? static_cast<std::uint32_t>(x)
                            : y % 3 == 1 ? (x / 16 % 2 ? 255u : 0u)
                                         : (x * 7 + y) % 256;
      std::uint32_t colour = y % 8 == 5 ? 0xFFFFFF : y % 8 == 6 ? 0 : next(seed) & 0xFFFFFF;
      at(s.get(), x, y) = alpha << 24 | colour;
    }
  return s;
}

// What the target held before: any colour, any top byte.
SurfacePtr target(Uint32 format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format), SDL_FreeSurface);
  std::uint32_t seed = 99;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) at(s.get(), x, y) = next(seed);
  return s;
}

enum class Op { Fill, Copy, Blend };

struct Case {
  const char* name;
  Op op;
  SDL_Color colour;  // of a fill; a copy's modulation
  Uint32 from = SDL_PIXELFORMAT_ARGB8888;
  SDL_Rect clip{};  // empty: none
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

std::string describe(std::uint32_t p) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", p);
  return text;
}

class BlitterMatchesSdl : public ::testing::TestWithParam<std::tuple<Case, Uint32>> {
 protected:
  static void SetUpTestSuite() {
    useHeadlessDrivers();
    SDL_Init(SDL_INIT_VIDEO);
  }
};

// Draws a case's step with the blitter into `surface`, reading the texture's pixels by their runs
// of alpha as the window does, or pixel by pixel.
void drawByBlitter(const Case& c, SDL_Surface* surface, SDL_Texture* texture, const SDL_Rect& area,
                   SDL_Point start, bool byRuns) {
  std::optional<sdl::Pixels> to = sdl::pixelsOf(surface);
  std::optional<sdl::Pixels> from = sdl::pixelsOf(texture);
  ASSERT_TRUE(to && from && from->runs);
  if (!byRuns) from->runs = nullptr;
  switch (c.op) {
    case Op::Fill:
      if (c.colour.a == 255)
        sdl::fill(*to, area, c.colour);
      else
        sdl::fillBlended(*to, area, c.colour);
      break;
    case Op::Copy:
      sdl::copy(*to, area, *from, start);
      break;
    case Op::Blend:
      ASSERT_TRUE(sdl::copyBlended(*to, area, *from, start, c.colour));
      break;
  }
}

TEST_P(BlitterMatchesSdl, LeavesTheSamePixels) {
  const auto& [c, format] = GetParam();
  SurfacePtr bySdl = target(format);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl.get());
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SurfacePtr pixels = source(c.from);
  std::shared_ptr<SDL_Texture> texture = sdl::textureOf(renderer, pixels.get());
  ASSERT_NE(texture, nullptr);

  // The step as the window's renderer has SDL draw it, over all of the target but a margin.
  const SDL_Rect dst{3, 2, kW - 6, kH - 4}, src{2, 1, kW - 6, kH - 4};
  if (!SDL_RectEmpty(&c.clip)) SDL_RenderSetClipRect(renderer, &c.clip);
  if (c.op == Op::Fill) {
    SDL_SetRenderDrawBlendMode(renderer,
                               c.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRect(renderer, &dst);
  } else {
    SDL_SetTextureBlendMode(texture.get(),
                            c.op == Op::Copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture.get(), c.colour.a);
    SDL_SetTextureColorMod(texture.get(), c.colour.r, c.colour.g, c.colour.b);
    SDL_RenderCopy(renderer, texture.get(), &src, &dst);
  }
  SDL_RenderPresent(renderer);

  SDL_Rect area = dst;
  if (!SDL_RectEmpty(&c.clip)) SDL_IntersectRect(&dst, &c.clip, &area);
  const SDL_Point start{src.x + area.x - dst.x, src.y + area.y - dst.y};
  // A window surface's top byte is not compared: no screen shows it, and SDL fills it as it
  // happens to.
  const std::uint32_t shown = format == SDL_PIXELFORMAT_RGB888 ? 0xFFFFFF : 0xFFFFFFFF;
  for (bool byRuns : {true, false}) {
    SCOPED_TRACE(byRuns ? "by runs" : "pixel by pixel");
    SurfacePtr byBlitter = target(format);
    drawByBlitter(c, byBlitter.get(), texture.get(), area, start, byRuns);
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        std::uint32_t a = at(bySdl.get(), x, y) & shown, b = at(byBlitter.get(), x, y) & shown;
        if (a != b && ++differ <= 5)
          ADD_FAILURE() << "at " << x << "," << y << ": SDL " << describe(a) << ", blitter "
                        << describe(b) << ", source "
                        << describe(at(pixels.get(), start.x + x - area.x, start.y + y - area.y));
      }
    EXPECT_EQ(differ, 0);
  }
  // Before the renderer, which would destroy the texture without what textureOf keeps beside it.
  texture.reset();
  SDL_DestroyRenderer(renderer);
}

const Case kCases[] = {
    {"OpaqueFill", Op::Fill, {12, 200, 99, 255}},
    {"FillSeenThrough", Op::Fill, {250, 20, 140, 77}},
    {"FillBarelySeen", Op::Fill, {255, 255, 255, 1}},
    {"FillNearlyOpaque", Op::Fill, {0, 90, 255, 254}},
    {"ClippedFill", Op::Fill, {40, 50, 60, 128}, SDL_PIXELFORMAT_ARGB8888, {50, 5, 100, 20}},
    {"CopyWithoutBlending", Op::Copy, {255, 255, 255, 255}},
    {"Blend", Op::Blend, {255, 255, 255, 255}},
    {"ClippedBlend", Op::Blend, {255, 255, 255, 255}, SDL_PIXELFORMAT_ARGB8888, {61, 7, 70, 30}},
    {"BlendFaded", Op::Blend, {255, 255, 255, 128}},
    {"BlendBarelyShown", Op::Blend, {255, 255, 255, 1}},
    {"BlendNearlyOpaque", Op::Blend, {255, 255, 255, 254}},
    {"BlendTinted", Op::Blend, {200, 30, 255, 255}},
    {"BlendTintedAndFaded", Op::Blend, {10, 250, 128, 90}},
    {"BlendHaloFaded", Op::Blend, {255, 255, 255, 128}, SDL_PIXELFORMAT_ABGR8888},
    {"BlendHaloTinted", Op::Blend, {255, 214, 0, 200}, SDL_PIXELFORMAT_ABGR8888},
    {"ClippedHalo", Op::Blend, {90, 90, 255, 60}, SDL_PIXELFORMAT_ABGR8888, {0, 10, 130, 12}},
};

INSTANTIATE_TEST_SUITE_P(Steps, BlitterMatchesSdl,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(SDL_PIXELFORMAT_ARGB8888,
                                                              SDL_PIXELFORMAT_RGB888)),
                         [](const auto& step) {
                           return std::string(std::get<0>(step.param).name) +
                                  (std::get<1>(step.param) == SDL_PIXELFORMAT_RGB888 ? "OnWindow"
                                                                                     : "");
                         });

// A source that SDL mixes in another way is left to SDL.
TEST(Blitter, LeavesAnUnmodulatedHaloToSdl) {
  SurfacePtr halo = source(SDL_PIXELFORMAT_ABGR8888), to = target(SDL_PIXELFORMAT_ARGB8888);
  sdl::Pixels from{static_cast<std::uint8_t*>(halo->pixels), halo->pitch, kW, kH, true};
  const SurfacePtr before = target(SDL_PIXELFORMAT_ARGB8888);
  EXPECT_FALSE(sdl::copyBlended(*sdl::pixelsOf(to.get()), {0, 0, kW, kH}, from, {0, 0},
                                {255, 255, 255, 255}));
  EXPECT_EQ(std::memcmp(to->pixels, before->pixels, static_cast<std::size_t>(to->pitch) * kH), 0);
}

}  // namespace
