/*
 * Finds the runs of letters in a grid and checks a stage record against the rules of a playable
 * stage. gridRuns derives the runs from the letters alone, and brokenStageRules compares them with
 * the authored entries, so that each run has exactly one entry and each entry names a run.
 * stageAllowance supplies what differs between stages: special letters, entry limits, the back
 * button and the entries that name no run. Breaks are collected in a list, and describe turns one
 * into text for an error message.
 */
#include "crossword/stage_rules.h"

#include <algorithm>
#include <map>

namespace crossword {

namespace {

using Grid = std::vector<std::vector<std::string>>;

const std::string kHamza = "\u0621", kAlefMadda = "\u0622", kAlefMaksura = "\u0649",
                  kYehHamza = "\u0626";

// A position outside the grid counts as no letter, so neighbour tests at the border need no bounds
// checks of their own.
bool isLetter(const Grid& grid, int row, int column) {
  if (row < 0 || row >= kGridSide || column < 0 || column >= kGridSide) return false;
  return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != "#";
}

// Cell 34 is row 3, column 4. There is no range check, so the grid must already be known to be
// square.
const std::string& cellAt(const Grid& grid, int cell) {
  return grid[static_cast<std::size_t>(cell / kGridSide)]
             [static_cast<std::size_t>(cell % kGridSide)];
}

bool isSquare(const Grid& grid) {
  if (grid.size() != kGridSide) return false;
  return std::all_of(grid.begin(), grid.end(),
                     [](const std::vector<std::string>& row) { return row.size() == kGridSide; });
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

}  // namespace

// Scans the ten rows and then the ten columns, cutting each line at its empty cells. Letters in
// columns 3 to 5 of row 2 give an H run with head 23 and cells 23, 24, 25. The grid must be 10 by
// 10.
std::vector<GridRun> gridRuns(const Grid& grid) {
  std::vector<GridRun> runs;
  for (int across = 0; across < 2; ++across) {
    bool h = across == 0;
    for (int line = 0; line < kGridSide; ++line) {
      int i = 0;
      while (i < kGridSide) {
        // Both helpers take a position along the line, so one loop serves rows and columns.
        auto cell = [&](int k) { return h ? line * kGridSide + k : k * kGridSide + line; };
        auto letter = [&](int k) { return h ? isLetter(grid, line, k) : isLetter(grid, k, line); };
        if (!letter(i)) {
          ++i;
          continue;
        }
        GridRun run;
        run.direction = h ? "H" : "V";
        while (i < kGridSide && letter(i)) run.cells.push_back(cell(i++));
        run.head = run.cells.front();
        // A lone letter in this direction is no run; it normally belongs to a run that crosses the
        // line.
        if (run.cells.size() >= 2) runs.push_back(std::move(run));
      }
    }
  }
  // All H runs come before the V runs, each group by head. One cell can head a run in both
  // directions, so a head alone does not identify a run.
  std::stable_sort(runs.begin(), runs.end(), [](const GridRun& a, const GridRun& b) {
    return a.direction != b.direction ? a.direction < b.direction : a.head < b.head;
  });
  return runs;
}

std::string runWord(const Grid& grid, const GridRun& run) {
  std::string word;
  // Arabic is read from right to left, while cells are held by rising index, so an across run 23,
  // 24, 25 is spelled from 25 to 23. Columns are read downward as stored.
  if (run.direction == "H")
    for (auto it = run.cells.rbegin(); it != run.cells.rend(); ++it) word += cellAt(grid, *it);
  else
    for (int cell : run.cells) word += cellAt(grid, cell);
  return word;
}

// Built on the first call and kept for the whole run of the program, so the returned reference
// stays valid. The stage rules and the stage list's alphabet2 share this one set.
const std::vector<std::string>& fillerLetters() {
  static const std::vector<std::string> letters = {
      "\u0627", "\u0623", "\u0625", "\u0628", "\u062A", "\u062B", "\u062C", "\u062D",
      "\u062E", "\u062F", "\u0630", "\u0631", "\u0632", "\u0633", "\u0634", "\u0635",
      "\u0636", "\u0637", "\u0638", "\u0639", "\u063A", "\u0641", "\u0642", "\u0643",
      "\u0644", "\u0645", "\u0646", "\u0647", "\u0648", "\u064A", "\u0629"};
  return letters;
}

StageAllowance stageAllowance(int stage) {
  // The eight letters outside the filler set in stages 1 to 20 and the six in 21 to 40, and the
  // two entries that name no run.
  static const std::map<int, std::vector<SpecialLetter>> specials = {
      {3, {{kHamza, 1}}},        {6, {{kHamza, 2}}},     {8, {{kAlefMadda, 1}, {kAlefMaksura, 1}}},
      {9, {{kAlefMaksura, 1}}},  {11, {{kHamza, 1}}},    {12, {{kAlefMaksura, 1}}},
      {27, {{kHamza, 1}}},       {29, {{kYehHamza, 1}}}, {30, {{kYehHamza, 1}}},
      {31, {{kAlefMaksura, 1}}}, {40, {{kHamza, 2}}},
  };
  static const std::map<int, std::vector<PinnedEntry>> unnamed = {
      {21, {{11, 34, "V"}}},
      {31, {{4, 3, "HV"}}},
  };
  StageAllowance a;
  if (auto it = specials.find(stage); it != specials.end()) a.specials = it->second;
  if (auto it = unnamed.find(stage); it != unnamed.end()) a.unnamed = it->second;
  // Stages up to 20 keep the default limits of StageAllowance.
  if (stage > 20) a.minEntries = 11, a.maxEntries = 15;
  a.backOnPress = stage == 1 || stage == 21;
  return a;
}

// Returns every broken rule and not just the first, in the order of the checks; an empty list
// means that the record passes. Only a bad stage number or a misshapen grid ends the check early,
// because the later checks depend on both.
std::vector<RuleBreak> brokenStageRules(const StageRecord& record) {
  std::vector<RuleBreak> out;
  // Entry 0 marks a break that belongs to the stage as a whole, and describe then names no entry.
  auto fail = [&](int entry, std::string rule) { out.push_back({entry, std::move(rule)}); };
  const Grid& grid = record.MAP_Crossword;
  if (record.Stag < 1 || record.Stag > kStageCount) {
    fail(0, "the stage number must be 1 to 40");
    return out;
  }
  if (!isSquare(grid)) {
    fail(0, "the grid must have 10 rows of 10 cells");
    return out;
  }
  StageAllowance allowed = stageAllowance(record.Stag);
  if (record.backOnPress != allowed.backOnPress)
    fail(0, std::string("the back button must leave on the ") +
                (allowed.backOnPress ? "press" : "click"));

  const auto& filler = fillerLetters();
  // Counts the cells of each permitted special letter, to be compared with the exact number after
  // the loop.
  std::map<std::string, int> specialCells;
  for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
    const std::string& c = cellAt(grid, cell);
    if (c == "#" || std::find(filler.begin(), filler.end(), c) != filler.end()) continue;
    auto special = std::find_if(allowed.specials.begin(), allowed.specials.end(),
                                [&](const SpecialLetter& s) { return s.letter == c; });
    if (special == allowed.specials.end())
      fail(0, "cell " + std::to_string(cell) + " holds " + quoted(c) +
                  ", which is neither a filler letter nor a letter this stage may hold");
    else
      ++specialCells[c];
  }
  // The count must match exactly, so too few is a break as well as too many. A letter that never
  // occurred reads as 0 here, as the map creates the missing count.
  for (const SpecialLetter& s : allowed.specials)
    if (specialCells[s.letter] != s.cells)
      fail(0, quoted(s.letter) + " must stand in " + std::to_string(s.cells) + " cell(s), not " +
                  std::to_string(specialCells[s.letter]));

  for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
    int r = cell / kGridSide, c = cell % kGridSide;
    if (!isLetter(grid, r, c)) continue;
    // A letter with no neighbour on any of its four sides lies in no run, so no entry could ever
    // cover it.
    bool alone = !isLetter(grid, r, c - 1) && !isLetter(grid, r, c + 1) &&
                 !isLetter(grid, r - 1, c) && !isLetter(grid, r + 1, c);
    if (alone) fail(0, "the letter cell " + std::to_string(cell) + " stands alone");
  }

  int n = static_cast<int>(record.entries.size());
  if (n < allowed.minEntries || n > allowed.maxEntries)
    fail(0, "the stage must have " + std::to_string(allowed.minEntries) + " to " +
                std::to_string(allowed.maxEntries) + " entries, not " + std::to_string(n));

  std::vector<GridRun> runs = gridRuns(grid);
  // Runs parallel to runs: 0 while no entry names the run, otherwise the number of the first entry
  // that does.
  std::vector<int> namedBy(runs.size(), 0);
  for (int k = 1; k <= n; ++k) {
    const StageEntry& e = record.entries[static_cast<std::size_t>(k - 1)];
    auto run = std::find_if(runs.begin(), runs.end(), [&](const GridRun& g) {
      return g.head == e.head && g.direction == e.direction;
    });
    // The exception covers one exact entry: in stage 21 only entry 11 with head 34 and direction V
    // may name no run, and the same pair as entry 10 is a break.
    bool departure =
        std::any_of(allowed.unnamed.begin(), allowed.unnamed.end(), [&](const PinnedEntry& u) {
          return u.entry == k && u.head == e.head && u.direction == e.direction;
        });
    if (run == runs.end()) {
      if (!departure)
        fail(k, "head " + std::to_string(e.head) + " " + quoted(e.direction) + " names no run");
      continue;
    }
    // An excepted entry that does meet a run is reported, yet it still claims that run below, so
    // the run is not also reported as lacking an entry.
    if (departure) fail(k, "must name no run, but a run stands there");
    int& first = namedBy[static_cast<std::size_t>(run - runs.begin())];
    if (first != 0)
      fail(k, "names the same run as entry " + std::to_string(first));
    else
      first = k;
  }
  // The exceptions are required, not just permitted. With 10 entries in stage 21, entry 11 is
  // reported as missing, and the continue keeps the index below inside the list.
  for (const PinnedEntry& u : allowed.unnamed) {
    if (u.entry > n) {
      fail(u.entry, "is missing: it must be head " + std::to_string(u.head) + " " +
                        quoted(u.direction) + ", naming no run");
      continue;
    }
    const StageEntry& e = record.entries[static_cast<std::size_t>(u.entry - 1)];
    if (e.head != u.head || e.direction != u.direction)
      fail(u.entry, "must be head " + std::to_string(u.head) + " " + quoted(u.direction) +
                        ", naming no run");
  }
  // This has to follow the whole entry loop, since a run counts as unnamed only when no entry has
  // claimed it.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (namedBy[i] == 0)
      fail(0, "the " + runs[i].direction + " run headed at cell " + std::to_string(runs[i].head) +
                  " has no entry");
    if (runs[i].cells.size() < 2 || runs[i].cells.size() > kGridSide)
      fail(namedBy[i], "runs must be 2 to 10 letters long");
  }
  return out;
}

// A break of entry 3 in stage 7 begins with "stage 7: entry 3: ", and one of the whole stage with
// "stage 7: " alone.
std::string describe(const StageRecord& record, const RuleBreak& broken) {
  std::string s = "stage " + std::to_string(record.Stag) + ": ";
  if (broken.entry > 0) s += "entry " + std::to_string(broken.entry) + ": ";
  return s + broken.rule;
}

}  // namespace crossword
