#include "platform/sdl/glow.h"

#include <algorithm>
#include <cmath>

namespace sdl {

SDL_Surface* haloSurface(int w, int h, int reach, double strength, bool inner) {
  if (w <= 0 || h <= 0 || reach <= 0 || w > 8192 || h > 8192 || reach > 512) return nullptr;
  const int sw = w + 2 * reach, sh = h + 2 * reach;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int py = 0; py < sh; ++py) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
    for (int px = 0; px < sw; ++px) {
      // Distance from the box's edge, outward (outer glow) or inward (inner glow).
      double cx = px + 0.5 - reach, cy = py + 0.5 - reach;
      double dx = std::max({0.0, -cx, cx - w}), dy = std::max({0.0, -cy, cy - h});
      double outside = std::hypot(dx, dy);
      double inside = std::min({cx, cy, w - cx, h - cy});
      double d = inner ? (outside > 0 ? -1 : inside) : (outside > 0 ? outside : -1);
      double a = 0;
      if (d >= 0 && d < reach) {
        double t = d / reach;
        a = std::clamp(strength * 0.5 * std::exp(-3 * t * t), 0.0, 1.0);
      }
      Uint8 alpha = static_cast<Uint8>(std::lround(a * 255));
      row[px] = SDL_MapRGBA(s->format, 255, 255, 255, alpha);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace sdl
