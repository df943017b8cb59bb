/*
 * Draws a white halo whose alpha fades with distance from a rounded box's edge, outwards or, with
 * `inner`, inwards. The surface has a margin of `blur` pixels around the box. The caller owns it,
 * and gets null for sizes out of range or when SDL cannot create it.
 */
#include "platform/sdl/draw/glow.h"

#include <algorithm>
#include <cmath>

namespace sdl {

SDL_Surface* haloSurface(int w, int h, int blur, double strength, bool inner, int radius) {
  if (w <= 0 || h <= 0 || blur <= 0 || w > 8192 || h > 8192 || blur > 512) return nullptr;
  const int sw = w + 2 * blur, sh = h + 2 * blur;
  const double reach = blur / 2.0;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const double r = std::clamp(static_cast<double>(radius), 0.0, std::min(w, h) / 2.0);
  SDL_LockSurface(s);
  for (int py = 0; py < sh; ++py) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
    for (int px = 0; px < sw; ++px) {
      // Signed distance from the rounded box's edge: outward positive, inward negative.
      double cx = px + 0.5 - blur - w / 2.0, cy = py + 0.5 - blur - h / 2.0;
      double qx = std::fabs(cx) - (w / 2.0 - r), qy = std::fabs(cy) - (h / 2.0 - r);
      // With w = h = 100 and r = 10, cx = 53 and cy = 0 give qx = 13, qy = -40 and edge = 13 + 0 -
      // 10 = 3.
      double edge =
          std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
      // -1 marks the side that stays clear, as the test below needs d >= 0.
      double d = inner ? (edge > 0 ? -1 : -edge) : (edge > 0 ? edge : -1);
      double a = 0;
      if (d >= 0 && d < reach) {
        double t = d / reach;
        // With blur 20, d = 5 gives t = 0.5 and 0.9375 of the strength: alpha 239 at strength 1.
        a = std::clamp(strength * (1 - t * t * t * t), 0.0, 1.0);
      }
      Uint8 alpha = static_cast<Uint8>(std::lround(a * 255));
      row[px] = SDL_MapRGBA(s->format, 255, 255, 255, alpha);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace sdl
