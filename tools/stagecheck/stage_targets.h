#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "crossword/stage_rules.h"

namespace stagecheck {

// A row or column filled by one ten-letter run, and the entry that names it.
struct WholeLine {
  bool row = true;
  int index = 0;
  int entry = 0;
};

using crossword::PinnedEntry;
using crossword::SpecialLetter;

// The facts of one stage as the stage table gives them.
struct StageTarget {
  int stage = 0;
  int letterCells = 0;
  int entries = 0;
  int runsH = 0, runsV = 0;
  int runMin = 0, runMax = 0;
  int crossingCells = 0;
  int twoLetterRuns = 0;
  bool backOnPress = false;
  std::vector<WholeLine> wholeLines;
  std::vector<PinnedEntry> headsAtCell0;  // head 0
  std::vector<int> emptyRows, emptyColumns;
  std::vector<SpecialLetter> specials;
  std::vector<PinnedEntry> unnamed;  // entries that name no run
  std::vector<PinnedEntry> known;    // entries named beside them
};

// tools/stagecheck/crossword-targets.json: one row per stage, in stage order.
std::vector<StageTarget> readStageTargets(const std::filesystem::path& path);

}  // namespace stagecheck
