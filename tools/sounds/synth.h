#pragma once

#include <vector>

namespace sounds {

// One struck note: a few harmonics under an exponential decay, with a short attack so that it
// starts without a click.
struct Note {
  double start = 0;     // seconds from the start of the sound
  double length = 0.3;  // seconds until it has faded out
  double freq = 440;    // Hz at the start
  double endFreq = 0;   // Hz at the end for a glide; 0 for none
  double gain = 0.5;
  double decay = 6;                       // larger fades faster
  std::vector<double> harmonics = {1.0};  // amplitude of partial 1, 2, 3...
  double vibrato = 0;                     // depth in semitones, at 6 Hz
  double noise = 0;                       // share of a filtered noise burst, for knocks
};

// Mixes the notes into samples, softly limited to [-1, 1], with a short fade at the end.
std::vector<double> render(const std::vector<Note>& notes);

}  // namespace sounds
