// Makes the game's library sounds: short, distinct and soft on the ear, so that a player hears
// at once whether a word was found or missed.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "synth.h"
#include "wav_file.h"

using sounds::Note;

namespace {

// Frequencies of the notes used, in Hz.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5, E6 = 1318.5,
                 G6 = 1568.0;

const std::vector<double> kBell = {1.0, 0.0, 0.35, 0.0, 0.12};
const std::vector<double> kWarm = {1.0, 0.4, 0.15};
const std::vector<double> kHollow = {1.0, 0.0, 0.3, 0.0, 0.15, 0.0, 0.08};

std::map<std::string, std::vector<Note>> library() {
  return {
      // A word found: a bright two-note chime.
      {"Bell",
       {{.start = 0, .length = 0.5, .freq = E6, .gain = 0.35, .decay = 5, .harmonics = kBell},
        {.start = 0.08, .length = 0.6, .freq = G6, .gain = 0.3, .decay = 5, .harmonics = kBell}}},
      // A word missed: a low tone that sinks.
      {"F_Bell",
       {{.start = 0,
         .length = 0.4,
         .freq = 330,
         .endFreq = 220,
         .gain = 0.45,
         .decay = 4,
         .harmonics = kWarm}}},
      // A letter joins the selection: a light, high tick.
      {"Button_Sound",
       {{.start = 0, .length = 0.07, .freq = 1400, .gain = 0.4, .decay = 30, .harmonics = kWarm}}},
      // A letter leaves the selection: the same tick, lower and falling.
      {"Button_RE_Sound",
       {{.start = 0,
         .length = 0.08,
         .freq = 900,
         .endFreq = 600,
         .gain = 0.4,
         .decay = 28,
         .harmonics = kWarm}}},
      // A stage opens or a tile is placed: a wooden knock.
      {"Teck_02",
       {{.start = 0,
         .length = 0.09,
         .freq = 520,
         .gain = 0.55,
         .decay = 35,
         .harmonics = kHollow,
         .noise = 0.35}}},
      // A crossword word is right: a rising arpeggio.
      {"Word_is_correct",
       {{.start = 0, .length = 0.3, .freq = C5, .gain = 0.3, .decay = 6, .harmonics = kBell},
        {.start = 0.09, .length = 0.3, .freq = E5, .gain = 0.3, .decay = 6, .harmonics = kBell},
        {.start = 0.18, .length = 0.3, .freq = G5, .gain = 0.3, .decay = 6, .harmonics = kBell},
        {.start = 0.27, .length = 0.45, .freq = C6, .gain = 0.32, .decay = 4, .harmonics = kBell}}},
      // A stage is passed: a short fanfare.
      {"Word_R",
       {{.start = 0, .length = 0.25, .freq = G5, .gain = 0.3, .decay = 5, .harmonics = kWarm},
        {.start = 0.15, .length = 0.25, .freq = C6, .gain = 0.3, .decay = 5, .harmonics = kWarm},
        {.start = 0.3, .length = 0.7, .freq = E6, .gain = 0.3, .decay = 2.5, .harmonics = kWarm},
        {.start = 0.3, .length = 0.7, .freq = C6, .gain = 0.2, .decay = 2.5, .harmonics = kWarm}}},
      // A crossword word is wrong: two dull buzzes.
      {"False_Sound",
       {{.start = 0, .length = 0.16, .freq = 196, .gain = 0.4, .decay = 4, .harmonics = kHollow},
        {.start = 0.18,
         .length = 0.26,
         .freq = 165,
         .gain = 0.4,
         .decay = 4,
         .harmonics = kHollow}}},
      // A level or stage is complete: a little tune that ends on a held chord.
      {"Good_End",
       {{.start = 0, .length = 0.3, .freq = C5, .gain = 0.28, .decay = 4, .harmonics = kBell},
        {.start = 0.16, .length = 0.3, .freq = E5, .gain = 0.28, .decay = 4, .harmonics = kBell},
        {.start = 0.32, .length = 0.3, .freq = G5, .gain = 0.28, .decay = 4, .harmonics = kBell},
        {.start = 0.48, .length = 0.3, .freq = A5, .gain = 0.28, .decay = 4, .harmonics = kBell},
        {.start = 0.64, .length = 0.9, .freq = C6, .gain = 0.3, .decay = 2, .harmonics = kBell},
        {.start = 0.64, .length = 0.9, .freq = G5, .gain = 0.2, .decay = 2, .harmonics = kBell},
        {.start = 0.64, .length = 0.9, .freq = E5, .gain = 0.2, .decay = 2, .harmonics = kBell}}},
      // A level starts or a hint is given: a shimmering rise.
      {"HELPE_sound",
       {{.start = 0,
         .length = 0.55,
         .freq = 700,
         .endFreq = 1600,
         .gain = 0.3,
         .decay = 3,
         .harmonics = kBell,
         .vibrato = 0.3},
        {.start = 0.1,
         .length = 0.5,
         .freq = 1050,
         .endFreq = 2400,
         .gain = 0.18,
         .decay = 3,
         .harmonics = kBell,
         .vibrato = 0.3}}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kalima-sounds FOLDER\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& [name, notes] : library()) {
    auto file = folder / (name + ".wav");
    if (!sounds::writeWav(file, sounds::render(notes))) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
