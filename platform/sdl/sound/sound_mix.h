#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdl {

// A sound as the device plays it: 16-bit mono samples at the device's rate.
using Samples = std::vector<std::int16_t>;

// One playback: the sound and how far it has got. An empty voice plays nothing.
struct Voice {
  const Samples* sound = nullptr;
  std::size_t at = 0;
  bool busy() const { return sound != nullptr; }
};

constexpr std::size_t kVoices = 16;
using Voices = std::array<Voice, kVoices>;

// Fills `out` with the sum of every busy voice, clipped once to the 16-bit range, moves the voices
// on, and frees those that reached their end. `sum` is room to add in, kept between calls so that
// the audio thread does not allocate. Returns how many voices are still busy.
std::size_t mixVoices(Voices& voices, std::int16_t* out, std::size_t samples,
                      std::vector<std::int32_t>& sum);

}  // namespace sdl
