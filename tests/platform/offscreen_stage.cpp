/*
 * Draws the stage with the window's renderer into a surface in memory and reads the pixels back
 * for tests. The constructor works out the scale and offsets that at() and changedIn() use to turn
 * stage coordinates into pixels. Both ways of drawing end by presenting, so that SDL's queued
 * drawing has reached the surface before a reader looks at it.
 */
#include "tests/platform/offscreen_stage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/sdl/adverts/adverts.h"
#include "runtime/root.h"

// Must run before SDL starts its video and audio, which is when it reads these. Values already set
// are overwritten.
void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

OffscreenStage::OffscreenStage(const runtime::AssetLibrary& assets, int width, int height,
                               Drawing drawing)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      sdlRenderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
  // A missing surface also leaves the renderer null, so this one check covers both failures.
  if (!sdlRenderer_)
    throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  // Without the surface it draws into, the renderer leaves every step to SDL.
  renderer_ = std::make_unique<sdl::Renderer>(sdlRenderer_, assets, true,
                                              drawing == Drawing::AsTheWindow ? surface_ : nullptr);
  // The smaller ratio fits the whole stage in, and the space left over is split evenly. A stage of
  // 480 by 800 in a picture of 600 by 800 gets scale 1 and an offset of 60 on the left.
  scale_ = std::min(width / assets.stageWidth(), height / assets.stageHeight());
  offsetX_ = (width - assets.stageWidth() * scale_) / 2;
  offsetY_ = (height - assets.stageHeight() * scale_) / 2;
}

OffscreenStage::~OffscreenStage() {
  // The order matters: the window's renderer uses the SDL renderer, which in turn draws into the
  // surface. libraries_ is the first member and so is destroyed after all of them.
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenStage::draw(runtime::Root& root, const sdl::SimulatedAdverts* adverts) {
  renderer_->draw(root, adverts, true);
  SDL_RenderPresent(sdlRenderer_);
}

double OffscreenStage::drawChanged(runtime::Root& root, const sdl::SimulatedAdverts* adverts) {
  double drawn = 0;
  // Adds up the areas of the rectangles drawn again; an overlap would be counted twice.
  for (const SDL_Rect& r : renderer_->draw(root, adverts)) drawn += static_cast<double>(r.w) * r.h;
  SDL_RenderPresent(sdlRenderer_);
  return drawn / (static_cast<double>(surface_->w) * surface_->h);
}

std::vector<std::uint32_t> OffscreenStage::pixels() const {
  std::vector<std::uint32_t> all;
  for (int y = 0; y < surface_->h; ++y) {
    // Rows are found by the pitch but packed without padding, so pixel (x, y) is at y * width + x
    // in the result, as changedIn() expects.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
    all.insert(all.end(), row, row + surface_->w);
  }
  return all;
}

std::uint32_t OffscreenStage::at(double stageX, double stageY) const {
  int x = static_cast<int>(std::floor(offsetX_ + stageX * scale_));
  int y = static_cast<int>(std::floor(offsetY_ + stageY * scale_));
  // A point on the right or bottom edge, or beyond it, reads the nearest pixel of the picture.
  x = std::clamp(x, 0, surface_->w - 1);
  y = std::clamp(y, 0, surface_->h - 1);
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

std::size_t OffscreenStage::colours() const {
  std::set<std::uint32_t> seen;
  // Looks at every second pixel of every second row, so a colour found only between these is not
  // counted.
  for (int y = 0; y < surface_->h; y += 2) {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    for (int x = 0; x < surface_->w; x += 2)
      seen.insert(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF);
  }
  return seen.size();
}

std::size_t OffscreenStage::changedIn(const std::vector<std::uint32_t>& earlier, double x, double y,
                                      double w, double h) const {
  const std::vector<std::uint32_t> now = pixels();
  // The box is rounded outwards to whole pixels and cut to the picture; one wholly outside leaves
  // the loops empty and gives 0.
  int x0 = std::max(0, static_cast<int>(std::floor(offsetX_ + x * scale_)));
  int y0 = std::max(0, static_cast<int>(std::floor(offsetY_ + y * scale_)));
  int x1 = std::min(surface_->w, static_cast<int>(std::ceil(offsetX_ + (x + w) * scale_)));
  int y1 = std::min(surface_->h, static_cast<int>(std::ceil(offsetY_ + (y + h) * scale_)));
  std::size_t changed = 0;
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      // The same index serves both pictures, so the earlier one must have this picture's size. The
      // top byte, alpha, is left out of the comparison.
      std::size_t at = static_cast<std::size_t>(py) * static_cast<std::size_t>(surface_->w) +
                       static_cast<std::size_t>(px);
      changed += (now[at] & 0xFFFFFF) != (earlier[at] & 0xFFFFFF);
    }
  return changed;
}

std::filesystem::path OffscreenStage::save(const std::string& name) const {
  std::filesystem::path folder = KALIMA_RENDER_DIR;
  std::filesystem::create_directories(folder);
  auto file = folder / (name + ".png");
  IMG_SavePNG(surface_, file.c_str());
  return file;
}

void showBanner(sdl::SimulatedAdverts& ads) {
  // The view comes through a callback, and show() is asked for without waiting for the load to
  // end.
  ads.createBannerView([](std::shared_ptr<runtime::BannerView> view) {
    view->setAdaptiveSize();
    view->align(runtime::AdVerticalAlign::Bottom, runtime::AdHorizontalAlign::Centre);
    view->load(runtime::AdRequest{});
    view->show();
  });
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
  // Blue, green and red are compared one by one and the top byte is ignored. At a tolerance of 6,
  // 0x102030 is near 0x162030 but not 0x172030.
  for (int shift : {0, 8, 16}) {
    int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

std::string hex(std::uint32_t rgb) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}
