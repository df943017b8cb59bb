#include "platform/sdl/draw/vector_art.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/draw/hash.h"

namespace sdl {

namespace {

// Signed distance from the shape's outline, in the shape's units: negative inside.
double distance(const runtime::Shape& s, double px, double py) {
  double hx = s.w / 2, hy = s.h / 2;
  double x = std::fabs(px - (s.x + hx)), y = std::fabs(py - (s.y + hy));
  if (s.kind == runtime::Shape::Kind::Ellipse) {
    if (hx <= 0 || hy <= 0) return 1e9;
    // The ellipse's implicit value over its gradient: close to the true distance near the edge,
    // which is all that smoothing needs.
    double k0 = std::hypot(x / hx, y / hy), k1 = std::hypot(x / (hx * hx), y / (hy * hy));
    if (k1 == 0) return -std::min(hx, hy);
    return k0 * (k0 - 1) / k1;
  }
  double r = std::clamp(s.radius, 0.0, std::min(hx, hy));
  double qx = x - (hx - r), qy = y - (hy - r);
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// How much of a pixel, one unit wide about its centre, lies in the range [from, to] of distances.
double overlap(double from, double to) {
  return std::clamp(std::min(to, 0.5) - std::max(from, -0.5), 0.0, 1.0);
}

struct Premultiplied {
  std::uint8_t r, g, b, a;
};

void paint(Premultiplied& p, const runtime::Color& c, double cover) {
  double a = c.a / 255.0 * cover;
  if (a <= 0) return;
  double keep = 1 - a;
  p.r = static_cast<std::uint8_t>(std::lround(c.r * a + p.r * keep));
  p.g = static_cast<std::uint8_t>(std::lround(c.g * a + p.g * keep));
  p.b = static_cast<std::uint8_t>(std::lround(c.b * a + p.b * keep));
  p.a = static_cast<std::uint8_t>(std::lround(255 * a + p.a * keep));
}

}  // namespace

Bounds boundsOf(const std::vector<const runtime::Shape*>& shapes) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (const runtime::Shape* s : shapes) {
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

std::uint64_t contentKey(const std::vector<const runtime::Shape*>& shapes) {
  Hash hash;
  for (const runtime::Shape* s : shapes) {
    hash.mix(s->kind);
    for (double v : {s->x, s->y, s->w, s->h, s->strokeWidth, s->radius}) hash.mix(v);
    for (const runtime::Color& c : {s->fill, s->stroke}) hash.mix(c);
  }
  return hash.value();
}

SDL_Surface* rasterise(const std::vector<const runtime::Shape*>& shapes, const Bounds& box,
                       int width, int height, double unit) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || unit <= 0) return nullptr;
  std::vector<Premultiplied> pixels(static_cast<std::size_t>(width) * height, {0, 0, 0, 0});
  for (const runtime::Shape* s : shapes) {
    bool stroked = s->stroke.a && s->strokeWidth > 0;
    double half = stroked ? s->strokeWidth / 2 : 0;
    // Only the pixels the shape and its stroke can reach, one more for the smoothing.
    int px0 = std::max(0, static_cast<int>(std::floor((s->x - half - box.x) * unit)) - 1);
    int py0 = std::max(0, static_cast<int>(std::floor((s->y - half - box.y) * unit)) - 1);
    int px1 = std::min(width, static_cast<int>(std::ceil((s->x + s->w + half - box.x) * unit)) + 1);
    int py1 =
        std::min(height, static_cast<int>(std::ceil((s->y + s->h + half - box.y) * unit)) + 1);
    double halfStroke = half * unit;
    for (int py = py0; py < py1; ++py) {
      double y = box.y + (py + 0.5) / unit;
      Premultiplied* row = pixels.data() + static_cast<std::size_t>(py) * width;
      for (int px = px0; px < px1; ++px) {
        double d = distance(*s, box.x + (px + 0.5) / unit, y) * unit;
        if (s->fill.a) paint(row[px], s->fill, overlap(-1e9, -d));
        if (stroked) paint(row[px], s->stroke, overlap(d - halfStroke, d + halfStroke));
      }
    }
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int py = 0; py < height; ++py) {
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + py * surface->pitch);
    const Premultiplied* in = pixels.data() + static_cast<std::size_t>(py) * width;
    for (int px = 0; px < width; ++px) {
      const Premultiplied& p = in[px];
      // The window blends straight alpha.
      Uint32 a = p.a;
      Uint32 r = a ? std::min<Uint32>(255, (p.r * 255u + a / 2) / a) : 0;
      Uint32 g = a ? std::min<Uint32>(255, (p.g * 255u + a / 2) / a) : 0;
      Uint32 b = a ? std::min<Uint32>(255, (p.b * 255u + a / 2) / a) : 0;
      out[px] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return surface;
}

SDL_Surface* rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

}  // namespace sdl
