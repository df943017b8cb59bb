#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/symbols.h"

namespace sdl {

struct Bounds {
  double x = 0, y = 0, w = 0, h = 0;
};

// The box that rectangles and ellipses cover, strokes included.
Bounds boundsOf(const std::vector<const runtime::Shape*>& shapes);
// What the shapes look like, as one number: two groups with the same key draw the same raster.
std::uint64_t contentKey(const std::vector<const runtime::Shape*>& shapes);
// Rectangles (rounded or not) and ellipses, filled and then stroked in order as SVG paints them,
// drawn into a new surface of the box at `unit` pixels per unit of the box. Edges are smoothed by
// how much of each pixel the shape covers. Null when the size is empty or too large.
SDL_Surface* rasterise(const std::vector<const runtime::Shape*>& shapes, const Bounds& box,
                       int width, int height, double unit);
// An SVG document (a picture file) rasterised by nanosvg, in SDL_image, at that pixel size; null
// on failure.
SDL_Surface* rasterise(const std::string& svg, int width, int height);

}  // namespace sdl
