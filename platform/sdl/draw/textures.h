#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/sdl/draw/blitter.h"

namespace sdl {

using TexturePtr = std::shared_ptr<SDL_Texture>;

// A texture of the surface's pixels, blended by their alpha; the caller keeps the surface. On the
// software renderer an ARGB8888 or ABGR8888 surface gives a streaming texture of its format, whose
// pixels the window's own blits read with pixelsOf.
TexturePtr textureOf(SDL_Renderer* renderer, SDL_Surface* surface);

// The pixels of a texture that textureOf made readable; none for any other. The software
// renderer hands out the texture's own pixels, and unlocking it does nothing, so they stay valid
// as long as the texture.
std::optional<Pixels> pixelsOf(SDL_Texture* texture);

}  // namespace sdl
