#pragma once

#include <SDL.h>

namespace sdl {

// A white halo around (or, inner, inside) a box of w by h pixels with corners rounded by
// `radius`, fading out over `reach` pixels: the glow filter's look, to be tinted with its colour.
// The box starts at (reach, reach) of the surface. Null when the sizes are not drawable.
SDL_Surface* haloSurface(int w, int h, int reach, double strength, bool inner, int radius = 0);

}  // namespace sdl
