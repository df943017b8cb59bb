#pragma once

#include <string>
#include <vector>

#include "crossword/stage_book.h"

namespace crossword {

constexpr int kGridSide = 10;
constexpr int kStageCount = 40;

// A straight run of two or more letter cells, as far as it goes in its row or column.
struct GridRun {
  int head = 0;            // its smallest cell index
  std::string direction;   // "H" or "V"
  std::vector<int> cells;  // ascending cell index
};

// Every run of the grid: the row runs first, then the column runs, each by head.
std::vector<GridRun> gridRuns(const std::vector<std::vector<std::string>>& grid);

// The run's answer in the order the game reads it: "H" from its rightmost cell, "V" from the top.
std::string runWord(const std::vector<std::vector<std::string>>& grid, const GridRun& run);

// The crossword's 31 filler letters, the Arabic word search's filler set in its order: what a
// cell holds besides "#" and a stage's few special letters, and what the letter bank draws its
// extra letters from.
const std::vector<std::string>& fillerLetters();

// A letter outside the filler set that one stage's grid holds, and in how many cells.
struct SpecialLetter {
  std::string letter;
  int cells = 0;
};

// An entry fixed by its number, head and direction.
struct PinnedEntry {
  int entry = 0;
  int head = 0;
  std::string direction;
};

// What a stage may hold beyond the common rules.
struct StageAllowance {
  std::vector<SpecialLetter> specials;
  std::vector<PinnedEntry> unnamed;  // entries that name no run
  int minEntries = 10, maxEntries = 14;
  bool backOnPress = false;
};
StageAllowance stageAllowance(int stage);

// One rule that a record breaks; entry is 0 when the rule is about the whole grid.
struct RuleBreak {
  int entry = 0;
  std::string rule;
};

// The rules that every stage record satisfies, all of them checked: an empty result means the
// record may be played.
std::vector<RuleBreak> brokenStageRules(const StageRecord& record);

// "stage s: entry k: rule", for messages.
std::string describe(const StageRecord& record, const RuleBreak& broken);

}  // namespace crossword
