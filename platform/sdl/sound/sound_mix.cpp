/*
 * Adds the playing voices in 32 bits and clips at the end, so 30000 + 10000 - 15000 gives 25000
 * where clipping at each step would give 17767.
 */
#include "platform/sdl/sound/sound_mix.h"

#include <algorithm>
#include <limits>

namespace sdl {

std::size_t mixVoices(Voices& voices, std::int16_t* out, std::size_t samples,
                      std::vector<std::int32_t>& sum) {
  constexpr std::int32_t kLow = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHigh = std::numeric_limits<std::int16_t>::max();
  sum.assign(samples, 0);
  std::size_t busy = 0;
  for (Voice& voice : voices) {
    if (!voice.busy()) continue;
    const Samples& sound = *voice.sound;
    // The inner min stops the subtraction from wrapping when a voice stands past its sound's end;
    // n is then 0.
    std::size_t n = std::min(samples, sound.size() - std::min(voice.at, sound.size()));
    for (std::size_t i = 0; i < n; ++i) sum[i] += sound[voice.at + i];
    voice.at += n;
    if (voice.at >= sound.size())
      voice = Voice{};
    else
      ++busy;
  }
  for (std::size_t i = 0; i < samples; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(sum[i], kLow, kHigh));
  return busy;
}

}  // namespace sdl
