/*
 * Renders struck notes into samples by summing sine partials and filtered noise. render mixes
 * every note into one growing buffer through addNote, with one Noise running on across the notes,
 * then limits and fades the whole mix.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "wav_file.h"

namespace sounds {

namespace {

// A fixed noise source, so that the files come out the same on every run.
class Noise {
 public:
  double next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits fill a double's precision, giving [0, 1), which is then stretched to [-1,
    // 1).
    return static_cast<double>(state_ >> 11) * 0x1.0p-53 * 2 - 1;
  }

 private:
  std::uint64_t state_ = 0x6b616c696d61ULL;
};

void addNote(std::vector<double>& out, const Note& n, Noise& noise) {
  const auto first = static_cast<std::size_t>(n.start * kSampleRate);
  const auto count = static_cast<std::size_t>(n.length * kSampleRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  const double attack = 0.004;
  double phase = 0, lowpass = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double progress = t / n.length;
    // The glide moves by equal ratios in equal times, as pitch is heard: from 400 to 1600 Hz it
    // passes 800 halfway.
    double freq = n.endFreq > 0 ? n.freq * std::pow(n.endFreq / n.freq, progress) : n.freq;
    if (n.vibrato > 0)
      freq *= std::pow(2.0, n.vibrato * std::sin(2 * std::numbers::pi * 6 * t) / 12);
    // Phase is summed step by step so that the wave stays continuous while the frequency changes.
    phase += 2 * std::numbers::pi * freq / kSampleRate;
    double tone = 0;
    for (std::size_t h = 0; h < n.harmonics.size(); ++h)
      tone += n.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    lowpass += 0.25 * (noise.next() - lowpass);
    // The last factor brings the note down to zero at its end, however slow the decay.
    double envelope = std::min(1.0, t / attack) * std::exp(-n.decay * t) * (1 - progress);
    out[first + i] += n.gain * envelope * ((1 - n.noise) * tone + n.noise * lowpass * 3);
  }
}

}  // namespace

std::vector<double> render(const std::vector<Note>& notes) {
  std::vector<double> out;
  Noise noise;
  for (const Note& n : notes) addNote(out, n, noise);
  for (double& s : out) s = std::tanh(s * 1.2) / std::tanh(1.2);
  // 220 samples, about 5 ms, or the whole sound if shorter; the final sample becomes zero.
  const std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 200);
  for (std::size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  return out;
}

}  // namespace sounds
