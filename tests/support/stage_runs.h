#pragma once

#include <string>
#include <vector>

#include "crossword/stage_book.h"

// The runs of a stage record as a player finds them on its grid, for tests that play a shipped
// stage without knowing its words.
namespace stage_runs {

// The cells of an entry's run, from its head along its row ("H") or down its column ("V"), up to
// a cell with no letter or the grid's edge.
inline std::vector<int> cellsOf(const crossword::StageRecord& record,
                                const crossword::StageEntry& entry) {
  const int step = entry.direction == "H" ? 1 : 10;
  std::vector<int> cells;
  for (int cell = entry.head; cell < 100; cell += step) {
    if (step == 1 && cell / 10 != entry.head / 10) break;
    if (record.MAP_Crossword[static_cast<std::size_t>(cell / 10)]
                            [static_cast<std::size_t>(cell % 10)] == "#")
      break;
    cells.push_back(cell);
  }
  return cells;
}

// The run's letters in reading order: an across word reads from its right end.
inline std::vector<std::string> wordOf(const crossword::StageRecord& record,
                                       const crossword::StageEntry& entry) {
  std::vector<std::string> letters;
  for (int cell : cellsOf(record, entry))
    letters.push_back(record.MAP_Crossword[static_cast<std::size_t>(cell / 10)]
                                          [static_cast<std::size_t>(cell % 10)]);
  if (entry.direction == "H") return {letters.rbegin(), letters.rend()};
  return letters;
}

// The first entry of a direction with at least that many letters; null when there is none.
inline const crossword::StageEntry* firstEntry(const crossword::StageRecord& record,
                                               const std::string& direction, std::size_t letters) {
  for (const crossword::StageEntry& e : record.entries)
    if (e.direction == direction && cellsOf(record, e).size() >= letters) return &e;
  return nullptr;
}

}  // namespace stage_runs
