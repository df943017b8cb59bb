#include "platform/sdl/draw/blitter.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sdl {

namespace {

using Pixel = std::uint32_t;

// Rows are worked on in pieces of this many pixels. A loop of a known count is one that the
// compiler turns into vector code at -O2 as well; the last piece of a row is worked on in a copy.
constexpr int kPiece = 64;
constexpr int kPieceBytes = kPiece * 4;

// x / 255, rounded down as SDL's integer division does, for x up to 255 * 255.
constexpr Pixel div255(Pixel x) {
  return (x + 1 + (x >> 8)) >> 8;
}
constexpr std::uint16_t div255(std::uint16_t x) {
  return static_cast<std::uint16_t>((x + 1 + (x >> 8)) >> 8);
}
constexpr std::uint16_t times(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint16_t>(a * b);
}

constexpr Pixel channel(Pixel p, int shift) {
  return (p >> shift) & 0xFF;
}

constexpr Pixel pack(Pixel a, Pixel r, Pixel g, Pixel b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// A byte of every channel, in the order of a pixel's bytes in memory: blue, green, red, alpha.
using Bytes = std::array<std::uint8_t, 4>;

// The same four bytes for every pixel of a piece.
std::array<std::uint8_t, kPieceBytes> repeated(Bytes bytes) {
  std::array<std::uint8_t, kPieceBytes> all{};
  for (int i = 0; i < kPieceBytes; ++i) all[static_cast<std::size_t>(i)] = bytes[i % 4];
  return all;
}

// Without modulation SDL blends with its MMX blitter: a pixel with no alpha leaves the target as
// it is, an opaque one replaces it, and the rest are mixed with the target, each term rounded
// down by a shift, alpha mixing with 255 for the source's weight.
inline Pixel mixed(Pixel s, Pixel d) {
  const Pixel a = s >> 24, na = 255 - a;
  auto mix = [&](int shift, Pixel weight) {
    return ((channel(s, shift) * weight) >> 8) + ((channel(d, shift) * na) >> 8);
  };
  return pack(mix(24, 255), mix(16, a), mix(8, a), mix(0, a));
}

inline void blendPixel(Pixel& to, Pixel s) {
  const Pixel a = s >> 24;
  if (a == 0) return;
  to = a == 255 ? s : mixed(s, to);
}

// A run of pixels seen through, neither clear nor opaque.
void mixRun(Pixel* to, const Pixel* from, int n) {
  for (int i = 0; i < n; ++i) to[i] = mixed(from[i], to[i]);
}

// Calls `each(kind, offset, count)` for the runs of a row that fall in the n pixels from x on,
// offsets counted from x.
template <class Each>
void eachRun(const AlphaRuns& runs, int y, int x, int n, Each each) {
  const AlphaRuns::Run *r = runs.begin(y), *last = runs.end(y);
  while (r != last && r->end <= x) ++r;
  for (int at = x, stop = x + n; r != last && at < stop; ++r) {
    const int end = std::min<int>(r->end, stop);
    each(r->kind, at - x, end - at);
    at = end;
  }
}

// With modulation SDL's generic blitter scales the source by the modulation, premultiplies it by
// its alpha unless opaque, then adds the target's share, every product divided by 255. Dividing
// an opaque pixel by 255 after multiplying it by 255 leaves it as it is, and a clear one leaves
// the target as it is, so one sum serves every pixel: per byte, with the source alpha after
// modulation as the weight of the colours and 255 as that of the alpha, which is modulated too.
struct Modulated {
  std::array<std::uint8_t, kPieceBytes> mod;
  std::uint8_t alphaMod;
  bool redLow;  // the source is ABGR8888
};

void blendPiece(std::uint8_t* __restrict to, const Pixel* __restrict from, const Modulated& m) {
  alignas(16) Pixel source[kPiece], weight[kPiece], rest[kPiece];
  for (int i = 0; i < kPiece; ++i) {
    const Pixel p = from[i];
    source[i] = m.redLow ? (p & 0xFF00FF00) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16) : p;
    const Pixel a = div255((p >> 24) * m.alphaMod);
    weight[i] = (a * 0x010101) | 0xFF000000;
    rest[i] = (255 - a) * 0x01010101;
  }
  const auto* s = reinterpret_cast<const std::uint8_t*>(source);
  const auto* w = reinterpret_cast<const std::uint8_t*>(weight);
  const auto* r = reinterpret_cast<const std::uint8_t*>(rest);
  for (int j = 0; j < kPieceBytes; ++j)
    to[j] = static_cast<std::uint8_t>(div255(times(div255(times(s[j], m.mod[j])), w[j])) +
                                      div255(times(r[j], to[j])));
}

void blendRowModulated(Pixel* to, const Pixel* from, int n, const Modulated& m) {
  int i = 0;
  for (; i + kPiece <= n; i += kPiece)
    blendPiece(reinterpret_cast<std::uint8_t*>(to + i), from + i, m);
  if (i == n) return;
  Pixel target[kPiece]{}, source[kPiece]{};
  std::copy(to + i, to + n, target);
  std::copy(from + i, from + n, source);
  blendPiece(reinterpret_cast<std::uint8_t*>(target), source, m);
  std::copy(target, target + (n - i), to + i);
}

// SDL premultiplies the colour once, then keeps (255 - alpha) / 255 of the target, alpha as well.
void fillPiece(std::uint8_t* to, const std::array<std::uint8_t, kPieceBytes>& colour,
               std::uint8_t rest) {
  for (int j = 0; j < kPieceBytes; ++j)
    to[j] = static_cast<std::uint8_t>(div255(times(rest, to[j])) + colour[j]);
}

}  // namespace

std::optional<Pixels> pixelsOf(SDL_Surface* surface) {
  if (!surface || SDL_MUSTLOCK(surface)) return std::nullopt;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return std::nullopt;
  return Pixels{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w,
                surface->h};
}

void fill(const Pixels& to, const SDL_Rect& area, SDL_Color color) {
  const Pixel p = pack(color.a, color.r, color.g, color.b);
  for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(to.row(y) + area.x, area.w, p);
}

void fillBlended(const Pixels& to, const SDL_Rect& area, SDL_Color color) {
  const std::uint8_t a = color.a, rest = static_cast<std::uint8_t>(255 - a);
  const auto colour = repeated({static_cast<std::uint8_t>(div255(times(color.b, a))),
                                static_cast<std::uint8_t>(div255(times(color.g, a))),
                                static_cast<std::uint8_t>(div255(times(color.r, a))), a});
  for (int y = area.y; y < area.y + area.h; ++y) {
    Pixel* row = to.row(y) + area.x;
    int x = 0;
    for (; x + kPiece <= area.w; x += kPiece)
      fillPiece(reinterpret_cast<std::uint8_t*>(row + x), colour, rest);
    if (x == area.w) continue;
    Pixel piece[kPiece]{};
    std::copy(row + x, row + area.w, piece);
    fillPiece(reinterpret_cast<std::uint8_t*>(piece), colour, rest);
    std::copy(piece, piece + (area.w - x), row + x);
  }
}

void copy(const Pixels& to, const SDL_Rect& area, const Pixels& from, SDL_Point at) {
  const std::size_t bytes = static_cast<std::size_t>(area.w) * sizeof(Pixel);
  for (int y = 0; y < area.h; ++y)
    std::memcpy(to.row(area.y + y) + area.x, from.row(at.y + y) + at.x, bytes);
}

bool copyBlended(const Pixels& to, const SDL_Rect& area, const Pixels& from, SDL_Point at,
                 SDL_Color mod) {
  const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
  if (plain && from.redLow) return false;
  Modulated m{};
  if (!plain) m = {repeated({mod.b, mod.g, mod.r, mod.a}), mod.a, from.redLow};
  const AlphaRuns* runs = from.runs && !from.runs->empty() ? from.runs : nullptr;
  for (int y = 0; y < area.h; ++y) {
    Pixel* target = to.row(area.y + y) + area.x;
    const Pixel* source = from.row(at.y + y) + at.x;
    if (!runs) {
      if (plain)
        for (int x = 0; x < area.w; ++x) blendPixel(target[x], source[x]);
      else
        blendRowModulated(target, source, area.w, m);
    } else if (plain) {
      eachRun(*runs, at.y + y, at.x, area.w, [&](AlphaRuns::Kind kind, int i, int n) {
        if (kind == AlphaRuns::Kind::Opaque)
          std::memcpy(target + i, source + i, static_cast<std::size_t>(n) * sizeof(Pixel));
        else if (kind == AlphaRuns::Kind::Mixed)
          mixRun(target + i, source + i, n);
      });
    } else {
      // Clear pixels leave the target as it is; the others are mixed in spans between them.
      int start = -1, stop = 0;
      auto mixSpan = [&] {
        if (start >= 0) blendRowModulated(target + start, source + start, stop - start, m);
        start = -1;
      };
      eachRun(*runs, at.y + y, at.x, area.w, [&](AlphaRuns::Kind kind, int i, int n) {
        if (kind == AlphaRuns::Kind::Clear) {
          mixSpan();
          return;
        }
        if (start < 0) start = i;
        stop = i + n;
      });
      mixSpan();
    }
  }
  return true;
}

AlphaRuns::AlphaRuns(const Pixels& pixels) {
  if (pixels.w > 0xFFFF) return;
  starts_.reserve(static_cast<std::size_t>(pixels.h) + 1);
  for (int y = 0; y < pixels.h; ++y) {
    starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const Pixel* row = pixels.row(y);
    for (int x = 0; x < pixels.w; ++x) {
      const Pixel a = row[x] >> 24;
      const Kind kind = a == 0 ? Kind::Clear : a == 255 ? Kind::Opaque : Kind::Mixed;
      if (runs_.size() > starts_.back() && runs_.back().kind == kind)
        ++runs_.back().end;
      else
        runs_.push_back({static_cast<std::uint16_t>(x + 1), kind});
    }
  }
  starts_.push_back(static_cast<std::uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
}

}  // namespace sdl
