#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "runtime/display.h"

namespace sdl {

// A decoded picture as the window draws it: an SDL surface that the picture owns. The renderer
// makes its texture when the picture is first drawn.
class SurfacePicture : public runtime::Picture {
 public:
  explicit SurfacePicture(SDL_Surface* surface) : surface_(surface) {}
  ~SurfacePicture() override { SDL_FreeSurface(surface_); }
  SurfacePicture(const SurfacePicture&) = delete;
  SurfacePicture& operator=(const SurfacePicture&) = delete;

  int width() const override { return surface_->w; }
  int height() const override { return surface_->h; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

// Decodes PNG, JPEG, GIF or SVG bytes; null when they are not a picture SDL_image can read.
std::shared_ptr<SurfacePicture> decodePicture(std::string_view bytes);

}  // namespace sdl
