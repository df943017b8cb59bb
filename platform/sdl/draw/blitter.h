#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sdl {

class AlphaRuns;

// Rows of 32-bit pixels, alpha in the top byte and red, green and blue below it: ARGB8888, or
// RGB888, whose top byte no screen reads. A source may also be ABGR8888, red in the low byte.
struct Pixels {
  std::uint8_t* first = nullptr;
  int pitch = 0;  // bytes from one row to the next
  int w = 0, h = 0;
  bool redLow = false;              // ABGR8888
  const AlphaRuns* runs = nullptr;  // of a source, when known
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(first + static_cast<std::ptrdiff_t>(y) * pitch);
  }
};

// Where each row of a raster is clear, opaque or seen through, so that blending it skips, copies
// or mixes whole runs of pixels.
class AlphaRuns {
 public:
  enum class Kind : std::uint8_t { Clear, Opaque, Mixed };
  struct Run {
    std::uint16_t end;  // the pixel after the run
    Kind kind;
  };
  // Runs of every row; none at all for a raster wider than a run can tell.
  explicit AlphaRuns(const Pixels& pixels);
  bool empty() const { return starts_.empty(); }
  const Run* begin(int y) const { return runs_.data() + starts_[static_cast<std::size_t>(y)]; }
  const Run* end(int y) const { return runs_.data() + starts_[static_cast<std::size_t>(y) + 1]; }

 private:
  std::vector<std::uint32_t> starts_;  // where each row's runs begin, and where the last ends
  std::vector<Run> runs_;
};

// The pixels of a surface in one of those two formats; none for any other.
std::optional<Pixels> pixelsOf(SDL_Surface* surface);

// The common drawing steps of the window, done on its own pixels with the arithmetic of SDL 2's
// software renderer, so that a picture is the same whichever of the two drew each part: the same
// colours, and on an ARGB8888 target the same alpha. Each draws the pixels of `area`, which lies
// inside `to`; a copy reads `from` from `at` on, which the area's size fits in. The target and
// the source of a plain copy are ARGB8888 or RGB888.
//
// A rectangle of one opaque colour, as SDL_RenderFillRect without blending.
void fill(const Pixels& to, const SDL_Rect& area, SDL_Color color);
// A rectangle seen through, as SDL_RenderFillRect with SDL_BLENDMODE_BLEND.
void fillBlended(const Pixels& to, const SDL_Rect& area, SDL_Color color);
// Pixels as they are, as SDL_RenderCopy at the texture's size with SDL_BLENDMODE_NONE and no
// colour or alpha modulation.
void copy(const Pixels& to, const SDL_Rect& area, const Pixels& from, SDL_Point at);
// Pixels blended by their alpha, as SDL_RenderCopy at the texture's size with
// SDL_BLENDMODE_BLEND: `mod` is the texture's colour and alpha modulation. False, drawing
// nothing, for an ABGR8888 source without modulation, which SDL blends in another way.
bool copyBlended(const Pixels& to, const SDL_Rect& area, const Pixels& from, SDL_Point at,
                 SDL_Color mod);

}  // namespace sdl
