#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "runtime/symbols.h"

namespace sdl {

struct Bounds {
  double x = 0, y = 0, w = 0, h = 0;
};

// The box that rectangles and ellipses cover, strokes included.
Bounds boundsOf(const std::vector<const runtime::Shape*>& shapes);
// The shapes as an SVG document of that box, so that nanosvg (in SDL_image) draws them with
// smooth edges at any size.
std::string svgOf(const std::vector<const runtime::Shape*>& shapes, const Bounds& box);
// Rasterises SVG text at that pixel size; null on failure.
SDL_Surface* rasterise(const std::string& svg, int width, int height);

}  // namespace sdl
