// Where the first window opens, for screens and window managers that Xvfb does not have: desktop
// panels, title bars and a second screen.
#include <gtest/gtest.h>

#include "platform/sdl/window/window_place.h"

namespace {

struct Case {
  const char* what;
  SDL_Rect usable;
  sdl::Borders borders;
  SDL_Rect place;
};

TEST(WindowPlace, TheLargestOfTheStagesProportionsWhoseFrameFitsCentred) {
  const Case cases[] = {
      {"a wide screen: as tall as it is", {0, 0, 1280, 720}, {}, {424, 0, 432, 720}},
      {"a phone's screen: as wide as it is", {0, 0, 1080, 1920}, {}, {0, 60, 1080, 1800}},
      {"the stage's own size", {0, 0, 480, 800}, {}, {0, 0, 480, 800}},
      {"below a panel, with a title bar", {0, 27, 1280, 693}, {30, 0, 0, 0}, {441, 57, 397, 663}},
      {"a frame on every side", {0, 0, 540, 960}, {24, 2, 2, 2}, {2, 44, 536, 893}},
      {"a second screen", {1920, 0, 1080, 1920}, {}, {1920, 60, 1080, 1800}},
  };
  for (const Case& c : cases) {
    SDL_Rect got = sdl::fittedPlace(c.usable, 480, 800, c.borders);
    EXPECT_EQ(got.x, c.place.x) << c.what;
    EXPECT_EQ(got.y, c.place.y) << c.what;
    EXPECT_EQ(got.w, c.place.w) << c.what;
    EXPECT_EQ(got.h, c.place.h) << c.what;
  }
}

}  // namespace
