#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/sdl/draw/hash.h"
#include "platform/sdl/draw/textures.h"

namespace sdl {

// Pixel rectangles are met by the hundred thousand a frame: SDL's functions, out of line, cost
// more than these tests.
inline bool touches(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

// The part that two rectangles share, as SDL_IntersectRect; false, and an empty one, when none.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (!touches(a, b)) {
    out = {};
    return false;
  }
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  out = {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
  return true;
}

inline bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

inline SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// One drawing step in target pixels. Equal steps draw equal pixels.
struct Step {
  enum class Kind { Fill, Copy, Turned, Skewed };
  Kind kind = Kind::Fill;
  TexturePtr texture;
  SDL_Rect dst{};  // Fill and Copy
  SDL_Rect src{};  // Copy: the part of the texture; empty for all of it
  SDL_Color color{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_FRect turnedDst{};
  double angle = 0;
  std::array<SDL_Vertex, 4> corners{};  // Skewed
  SDL_Rect clip{};                      // empty: none
  SDL_Rect bounds{};                    // every pixel the step may change
  // Whether the step lands on whole pixels, so that clipping it to a rectangle leaves the pixels
  // inside as the unclipped step draws them: true of fills and of copies at the texture's own
  // size, not of scaled or turned ones.
  bool pixelAligned = true;

  // Whether every pixel of its destination comes from it alone, whatever lay there before.
  bool opaque() const {
    return (kind == Kind::Fill || kind == Kind::Copy) && blend == SDL_BLENDMODE_NONE;
  }
  // An occluder: opaque and unclipped, it hides whatever lies wholly inside its destination.
  bool occludes() const { return opaque() && SDL_RectEmpty(&clip); }

  bool operator==(const Step& o) const {
    return kind == o.kind && texture == o.texture && SDL_RectEquals(&dst, &o.dst) &&
           SDL_RectEquals(&src, &o.src) && std::memcmp(&color, &o.color, sizeof color) == 0 &&
           blend == o.blend && std::memcmp(&turnedDst, &o.turnedDst, sizeof turnedDst) == 0 &&
           angle == o.angle && std::memcmp(corners.data(), o.corners.data(), sizeof corners) == 0 &&
           SDL_RectEquals(&clip, &o.clip);
  }
  std::uint64_t hash() const {
    Hash h;
    h.mix(kind);
    h.mix(texture.get());
    h.mix(dst);
    h.mix(src);
    h.mix(color);
    h.mix(angle);
    h.mix(turnedDst);
    return h.value();
  }
};

}  // namespace sdl
