/*
 * Decodes image bytes into a picture that owns its surface; empty input, more bytes than an int
 * counts, and failed decoding give null.
 */
#include "platform/sdl/draw/picture.h"

#include <SDL_image.h>

namespace sdl {

std::shared_ptr<SurfacePicture> decodePicture(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // The 1 makes SDL_image close rw, even on failure.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_shared<SurfacePicture>(surface);
}

}  // namespace sdl
