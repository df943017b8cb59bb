#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/draw/renderer.h"
#include "platform/sdl/window/libraries.h"

namespace runtime {
class Root;
}
namespace sdl {
class SimulatedAdverts;
}

// SDL with no display: the dummy video driver and no sound device, for tests in this process.
void useHeadlessDrivers();

// The window's renderer drawing into a picture of the given size with the software renderer,
// as the window would draw the stage into a window of that size.
class OffscreenStage {
 public:
  // As the window draws, with its own blits where they serve; or with SDL drawing every step.
  enum class Drawing { AsTheWindow, BySdlAlone };
  OffscreenStage(const runtime::AssetLibrary& assets, int width, int height,
                 Drawing drawing = Drawing::AsTheWindow);
  ~OffscreenStage();

  // Draws the whole stage.
  void draw(runtime::Root& root, const sdl::SimulatedAdverts* adverts = nullptr);
  // Draws only what changed since the last frame, as the window does; returns the share of the
  // picture drawn again.
  double drawChanged(runtime::Root& root, const sdl::SimulatedAdverts* adverts = nullptr);
  // Every pixel of the picture, row by row.
  std::vector<std::uint32_t> pixels() const;
  // The colour (0xRRGGBB) drawn at a point of the stage.
  std::uint32_t at(double stageX, double stageY) const;
  // How many different colours the picture holds.
  std::size_t colours() const;
  // How many pixels of a box of the stage differ from an earlier picture of this one (pixels()).
  std::size_t changedIn(const std::vector<std::uint32_t>& earlier, double x, double y, double w,
                        double h) const;
  // Writes the picture under the build tree's render folder; returns its path.
  std::filesystem::path save(const std::string& name) const;
  sdl::Renderer& renderer() { return *renderer_; }

 private:
  sdl::Libraries libraries_;
  SDL_Surface* surface_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<sdl::Renderer> renderer_;
  double scale_, offsetX_, offsetY_;
};

// Sets the banner up as the start-up step does: the adaptive size at the bottom centre, loaded
// and shown; it is visible once the handover and the load have passed.
void showBanner(sdl::SimulatedAdverts& ads);

// Whether two colours differ by at most `tolerance` in each channel.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 6);
std::string hex(std::uint32_t rgb);
