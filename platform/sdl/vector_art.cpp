/*
 * Turns a list of rectangles and ellipses into pixels by way of SVG text. boundsOf measures the
 * list, svgOf writes it with that box as the viewBox, and rasterise has SDL_image draw the text.
 * No state is kept between the calls, and shapes later in the list are painted over earlier ones.
 */
#include "platform/sdl/vector_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace sdl {

namespace {

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Starts with a space so that attributes can be appended to one another. Alpha goes into the
// opacity attribute: 128 is written as 0.502.
std::string paint(const char* what, const runtime::Color& c) {
  if (c.a == 0) return std::string(" ") + what + "=\"none\"";
  char buf[64];
  std::snprintf(buf, sizeof buf, " %s=\"#%02X%02X%02X\" %s-opacity=\"%.3f\"", what, c.r, c.g, c.b,
                what, c.a / 255.0);
  return buf;
}

}  // namespace

Bounds boundsOf(const std::vector<const runtime::Shape*>& shapes) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The first shape sets the box outright; growing it from the zeros would always take in the
  // origin.
  bool first = true;
  for (const runtime::Shape* s : shapes) {
    // SVG centres a stroke on the outline, so half lies outside: x 10, w 20 and a stroke of 4
    // cover 8 to 32.
    double half = s->stroke.a ? s->strokeWidth / 2 : 0;
    double sx0 = s->x - half, sy0 = s->y - half, sx1 = s->x + s->w + half, sy1 = s->y + s->h + half;
    if (first) {
      x0 = sx0, y0 = sy0, x1 = sx1, y1 = sy1;
      first = false;
    } else {
      x0 = std::min(x0, sx0), y0 = std::min(y0, sy0), x1 = std::max(x1, sx1),
      y1 = std::max(y1, sy1);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::string svgOf(const std::vector<const runtime::Shape*>& shapes, const Bounds& box) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(box.w) +
                    "\" height=\"" + num(box.h) + "\" viewBox=\"" + num(box.x) + " " + num(box.y) +
                    " " + num(box.w) + " " + num(box.h) + "\">";
  for (const runtime::Shape* s : shapes) {
    std::string style = paint("fill", s->fill) + paint("stroke", s->stroke);
    if (s->stroke.a) style += " stroke-width=\"" + num(s->strokeWidth) + "\"";
    if (s->kind == runtime::Shape::Kind::Ellipse) {
      svg += "<ellipse cx=\"" + num(s->x + s->w / 2) + "\" cy=\"" + num(s->y + s->h / 2) +
             "\" rx=\"" + num(s->w / 2) + "\" ry=\"" + num(s->h / 2) + "\"" + style + "/>";
    } else {
      // The radius stops at half the shorter side: 30 on a 40 by 20 rectangle becomes 10.
      double r = std::min({s->radius, s->w / 2, s->h / 2});
      svg += "<rect x=\"" + num(s->x) + "\" y=\"" + num(s->y) + "\" width=\"" + num(s->w) +
             "\" height=\"" + num(s->h) + "\"";
      if (r > 0) svg += " rx=\"" + num(r) + "\" ry=\"" + num(r) + "\"";
      svg += style + "/>";
    }
  }
  return svg + "</svg>";
}

SDL_Surface* rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
  // back.
  SDL_RWclose(rw);
  return surface;
}

}  // namespace sdl
