#pragma once

#include <optional>
#include <set>
#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/level_facts.h"

namespace levelcheck {

// One of the eight straight directions, as a step of columns and rows.
struct LineDirection {
  int cols = 0;
  int rows = 0;
  const char* name = "";
};

// A straight run of tiles that spells an unwanted word, or does once its one filler tile draws
// the letter the word needs there.
struct UnwantedLine {
  Word word;
  Tile start;
  LineDirection direction;
  std::optional<Tile> filler;
};

// Lines lying on a tracing of one of the level's own words (ARSE in ARSENAL) are not counted:
// the word itself shows those letters. A word shorter than four letters counts only when every
// letter of its line is fixed.
std::vector<UnwantedLine> unwantedLines(const Grid& grid, const std::set<Letter>& fillerSet,
                                        const std::vector<Word>& unwanted, const LevelFacts& facts);
// The same on the given tracings of the level's words, for a grid still being laid.
std::vector<UnwantedLine> unwantedLines(const Grid& grid, const std::set<Letter>& fillerSet,
                                        const std::vector<Word>& unwanted,
                                        const std::vector<Path>& ownTracings);

}  // namespace levelcheck
