#pragma once

#include <map>
#include <string>
#include <vector>

#include "crossword/stage_book.h"

// Small stages that each show one thing the engine must get right, in place of the shipped
// records. Every stage 1..40 has a record; those not named below are the two-cell stage.
namespace fixture_stages {

using Cells = std::map<int, std::string>;  // cell index -> letter; every other cell is "#"

// Stage 1, the grid the selection, lookup and answer tests play on (31 cells):
//   row 0: a whole row of ten (0..9), heading a column run 0, 10, 20 at cell 0
//   cells 9, 19: a two-cell column run at the row's end; 19 and 20 end and start two rows
//   row 3: a five-cell run 32..36; 34 heads the column run 34, 44, 54, 64
//   row 5: 57, 58, 59, ending at the row's end, with a repeated letter
//   row 7: the two-cell run 71, 72;  89, 99: a column run into the bottom row
//   row 9: 90, 91, 92, whose first letter (in 92) is outside the bank's filler letters
inline const Cells& playCells() {
  static const Cells cells = {
      {0, "ا"},  {1, "ب"},  {2, "ت"},  {3, "ث"},  {4, "ج"},  {5, "ح"},  {6, "خ"},  {7, "د"},
      {8, "ذ"},  {9, "ر"},  {10, "ز"}, {19, "ش"}, {20, "س"}, {32, "ص"}, {33, "ض"}, {34, "ط"},
      {35, "ظ"}, {36, "ع"}, {44, "غ"}, {54, "ف"}, {64, "ق"}, {57, "ك"}, {58, "ك"}, {59, "ل"},
      {71, "م"}, {72, "ن"}, {89, "ه"}, {99, "و"}, {90, "ي"}, {91, "ة"}, {92, "ء"},
  };
  return cells;
}

// The entries of stage 1, 1-based in this order: 0 across before 0 down, so only the direction
// tells them apart.
inline const std::vector<crossword::StageEntry>& playEntries() {
  static const std::vector<crossword::StageEntry> entries = {
      {0, "H"},  {0, "V"},  {9, "V"},  {32, "H"}, {34, "V"},
      {57, "H"}, {71, "H"}, {89, "V"}, {90, "H"},
  };
  return entries;
}

// Full rows of ten at these rows, each letter of the filler set in turn.
inline Cells fullRows(const std::vector<int>& rows) {
  static const char* letters[] = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                  "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف"};
  Cells cells;
  int n = 0;
  for (int row : rows)
    for (int c = 0; c < 10; ++c) cells[row * 10 + c] = letters[n++ % 20];
  return cells;
}

inline std::vector<std::vector<std::string>> grid(const Cells& cells) {
  std::vector<std::vector<std::string>> map(10, std::vector<std::string>(10, "#"));
  for (const auto& [cell, letter] : cells)
    map[static_cast<std::size_t>(cell / 10)][static_cast<std::size_t>(cell % 10)] = letter;
  return map;
}

inline crossword::StageRecord record(int stage, const Cells& cells,
                                     std::vector<crossword::StageEntry> entries) {
  crossword::StageRecord r;
  r.Stag = stage;
  r.MAP_Crossword = grid(cells);
  r.entries = std::move(entries);
  r.backOnPress = stage == 1 || stage == 21;
  return r;
}

constexpr int kPlay = 1;
// Stage 3 has fewer entries than stage 1: its run 57..59 has only an entry that names no run
// ("HV"), so only what stage 1 left in entry 6 matches it, and its run 66, 67 matches nothing.
constexpr int kFewer = 3;
// Stage 4: the run headed at cell 0 has no entry, so only entry 40's start values could match.
constexpr int kNoEntryAtZero = 4;
constexpr int kCells44 = 5;  // rows 0, 2, 4, 6 and the runs 80, 81 and 84, 85
constexpr int kCells50 = 6;  // rows 0, 2, 4, 6, 8

inline Cells cells44() {
  Cells c = fullRows({0, 2, 4, 6});
  c[80] = "ك", c[81] = "ل", c[84] = "م", c[85] = "ن";
  return c;
}

inline crossword::StageBook book() {
  crossword::StageBook b;
  for (int s = 1; s <= 40; ++s) b.add(record(s, {{44, "ب"}, {45, "أ"}}, {{44, "H"}}));
  b.add(record(kPlay, playCells(), playEntries()));
  b.add(record(kFewer,
               {{0, "ن"},
                {1, "ا"},
                {44, "ب"},
                {45, "ت"},
                {57, "ر"},
                {58, "ا"},
                {59, "ج"},
                {66, "ح"},
                {67, "ب"}},
               {{0, "H"}, {44, "H"}, {57, "HV"}}));
  b.add(record(kNoEntryAtZero, {{0, "م"}, {1, "ي"}, {50, "ل"}, {51, "ف"}}, {{50, "H"}}));
  b.add(record(kCells44, cells44(),
               {{0, "H"}, {20, "H"}, {40, "H"}, {60, "H"}, {80, "H"}, {84, "H"}}));
  b.add(record(kCells50, fullRows({0, 2, 4, 6, 8}),
               {{0, "H"}, {20, "H"}, {40, "H"}, {60, "H"}, {80, "H"}}));
  return b;
}

}  // namespace fixture_stages
