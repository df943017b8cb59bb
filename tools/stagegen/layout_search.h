#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/stagecheck/picture_words.h"
#include "tools/stagecheck/stage_targets.h"

namespace stagegen {

// One answer laid on the grid: its word, its head (smallest cell index) and direction.
struct Placement {
  int word = 0;  // index into the word list
  bool across = true;
  int head = 0;
};

// A finished stage: the grid (row by row, "#" for no cell) and its answers, in no set order.
struct Layout {
  std::vector<std::vector<std::string>> grid;
  std::vector<Placement> answers;
  long nodes = 0;  // search steps it took
};

// Lays words of the list on the 10x10 grid so that every run is one of them and the stage's
// figures hold. usage counts how often each word stands in stages already laid, so that the
// answers spread over the stages. Deterministic for a seed; throws when the budget runs out.
Layout searchLayout(const stagecheck::StageTarget& target,
                    const std::vector<stagecheck::PictureWord>& words,
                    const std::vector<int>& usage, std::uint64_t seed);

}  // namespace stagegen
