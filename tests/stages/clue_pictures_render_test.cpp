// Every shipped clue picture as the window draws it: nanosvg reads it and paints a picture, not
// a blank (nanosvg draws no text, clip paths or masks).
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/sdl/draw/vector_art.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/stages/committed_stages.h"

namespace {

TEST(CluePictures, EveryShippedPictureRasterisesToAPicture) {
  useHeadlessDrivers();
  std::set<std::string> files;
  // Names that share a file collapse into one entry here, so each file is rasterised once.
  for (const auto& [name, file] : committedSources().catalogue) files.insert(file);
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::ifstream in(committedSources().assets / file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string svg = bytes.str();
    // The search runs on the raw text, so the open tag "<text" also catches longer names such as
    // textPath; a match is reported and the picture is still rasterised.
    for (const char* unsupported : {"<text", "<clipPath", "<mask", "<image", "<filter"})
      EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
    SDL_Surface* surface = sdl::rasterise(svg, 120, 120);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    ASSERT_NE(rgba, nullptr);
    int painted = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        // The pitch counts bytes and a pixel takes four: with a pitch of 480, row 2 starts at
        // index 240.
        std::uint32_t p = static_cast<const std::uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x];
        std::uint8_t r, g, b, a;
        SDL_GetRGBA(p, rgba->format, &r, &g, &b, &a);
        // Only pixels more than half opaque count, and alpha stays out of the packed colour, so
        // opacity alone never makes a second colour.
        if (a > 128) ++painted, colours.insert((r << 16) | (g << 8) | b);
      }
    SDL_FreeSurface(rgba);
    EXPECT_GT(painted, 120 * 120 / 10) << "a tenth of its square at least is painted";
    EXPECT_GE(colours.size(), 2u);
  }
}

}  // namespace
