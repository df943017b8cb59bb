#pragma once

#include <cstddef>
#include <vector>

#include "tools/levelcheck/board.h"

namespace levelcheck {

// Runs that spell a word on the fixed letters: orthogonal steps, no tile twice, never over '#'.
struct Tracings {
  std::vector<Path> paths;
  bool cut = false;  // more runs exist than were kept
};

inline constexpr std::size_t kMostTracings = 512;

Tracings tracingsFrom(const Grid& grid, const Word& word, Tile start,
                      std::size_t most = kMostTracings);
// Every tracing of the word that starts anywhere but on the given tile.
Tracings tracingsElsewhere(const Grid& grid, const Word& word, Tile skipped,
                           std::size_t most = kMostTracings);

}  // namespace levelcheck
