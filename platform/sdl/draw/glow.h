#pragma once

#include <SDL.h>

namespace sdl {

// A white halo around (or, inner, inside) a box of w by h pixels with corners rounded by
// `radius`, for a glow blurred over `blur` pixels: the glow filter's look, to be tinted with its
// colour. It reaches half the blur beyond the edge, as a box blur that wide spreads an edge over
// half its width on either side, and at the edge it is as opaque as `strength` (1 and more:
// wholly), so that a glow of strength 1 reads as a rim of its colour. The box starts at
// (blur, blur) of the surface. Null when the sizes are not drawable.
SDL_Surface* haloSurface(int w, int h, int blur, double strength, bool inner, int radius = 0);

}  // namespace sdl
