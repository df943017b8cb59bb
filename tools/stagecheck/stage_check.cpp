/*
 * Checks one crossword stage record against the general stage rules, its row in the stage table,
 * the word list and the clue pictures, and gathers failures instead of stopping at the first.
 * readStageInput loads the record and its words; checkStage then runs the general rules and goes
 * on to the figures, words and pictures only if the grid has the right number of rows and the
 * table has a row for the stage. The checks share one Report, which appends to the returned list.
 * Entries are numbered from 1, and 0 marks a failure of the whole stage.
 */
#include "tools/stagecheck/stage_check.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "crossword/stage_file.h"
#include "crossword/stage_rules.h"
#include "runtime/data_files.h"
#include "runtime/utf8.h"
#include "tools/stagecheck/clue_catalogue.h"

namespace stagecheck {

using nlohmann::json;

namespace {

// Stamps each failure with the file and stage of the input. It keeps references only, so the input
// and the list must outlive it.
class Report {
 public:
  Report(const StageInput& input, std::vector<Failure>& out) : input_(input), out_(out) {}

  void fail(int entry, const std::string& rule) {
    out_.push_back({input_.file, input_.record.Stag, entry, rule});
  }

  void figure(const std::string& what, int found, int wanted) {
    if (found != wanted)
      fail(0, what + ": " + std::to_string(found) + ", the table says " + std::to_string(wanted));
  }

 private:
  const StageInput& input_;
  std::vector<Failure>& out_;
};

// Joins line numbers for a message: 0 and 3 give "0, 3", an empty list gives "none".
std::string lines(const std::vector<int>& v) {
  std::string s;
  for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
  return s.empty() ? "none" : s;
}

// The grid's own figures, counted afresh from its cells.
void checkFigures(const StageInput& in, const StageTarget& t, Report& report) {
  const auto& grid = in.record.MAP_Crossword;
  const auto runs = crossword::gridRuns(grid);
  // Indexes without a bounds check, which is why checkStage tests the number of rows before it
  // calls this function.
  auto letter = [&](int r, int c) {
    return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != "#";
  };
  int cells = 0;
  std::vector<int> emptyRows, emptyColumns;
  for (int i = 0; i < crossword::kGridSide; ++i) {
    bool row = false, column = false;
    for (int k = 0; k < crossword::kGridSide; ++k) {
      // Swapping the indexes lets one pass test row i and column i together; cells are counted by
      // row only, so each counts once.
      cells += letter(i, k);
      row |= letter(i, k);
      column |= letter(k, i);
    }
    if (!row) emptyRows.push_back(i);
    if (!column) emptyColumns.push_back(i);
  }
  std::set<int> across, down;
  // 99 is a start value above any run length; with no runs at all, 0 is reported in its place.
  int h = 0, v = 0, two = 0, shortest = 99, longest = 0;
  for (const auto& run : runs) {
    bool isH = run.direction == "H";
    (isH ? h : v) += 1;
    // Sets of cell numbers, one for each direction; a cell found in both is a crossing.
    for (int x : run.cells) (isH ? across : down).insert(x);
    int n = static_cast<int>(run.cells.size());
    two += n == 2;
    shortest = std::min(shortest, n);
    longest = std::max(longest, n);
  }
  int crossing = static_cast<int>(
      std::count_if(across.begin(), across.end(), [&](int x) { return down.count(x) > 0; }));
  report.figure("letter cells", cells, t.letterCells);
  report.figure("entries", static_cast<int>(in.record.entries.size()), t.entries);
  report.figure("row runs", h, t.runsH);
  report.figure("column runs", v, t.runsV);
  report.figure("runs of two letters", two, t.twoLetterRuns);
  report.figure("crossing cells", crossing, t.crossingCells);
  report.figure("the shortest run", runs.empty() ? 0 : shortest, t.runMin);
  report.figure("the longest run", longest, t.runMax);
  if (emptyRows != t.emptyRows)
    report.fail(
        0, "rows without a letter: " + lines(emptyRows) + ", the table says " + lines(t.emptyRows));
  if (emptyColumns != t.emptyColumns)
    report.fail(0, "columns without a letter: " + lines(emptyColumns) + ", the table says " +
                       lines(t.emptyColumns));
  if (in.record.backOnPress != t.backOnPress)
    report.fail(
        0, std::string("the back button must leave on the ") + (t.backOnPress ? "press" : "click"));

  std::map<std::string, int> specials;
  const auto& filler = crossword::fillerLetters();
  for (const auto& row : grid)
    for (const auto& c : row)
      if (c != "#" && std::find(filler.begin(), filler.end(), c) == filler.end()) ++specials[c];
  for (const auto& s : t.specials) {
    // A listed letter that the grid lacks reads as 0 here and is reported as such. Erasing each
    // listed letter leaves only the unlisted ones for the next loop.
    report.figure("cells of \"" + s.letter + "\"", specials[s.letter], s.cells);
    specials.erase(s.letter);
  }
  for (const auto& [c, n] : specials)
    report.fail(0, "\"" + c + "\" stands in " + std::to_string(n) +
                       " cell(s) but the table lists no such letter here");

  // Entries the table pins: whole lines, heads at cell 0, those that name no run and those
  // named beside them.
  auto entryIs = [&](int k, int head, const std::string& direction, const std::string& what) {
    // An entry number outside the record is reported rather than used as an index.
    if (k < 1 || k > static_cast<int>(in.record.entries.size())) {
      report.fail(k, "is missing; the table has it as " + what);
      return;
    }
    const auto& e = in.record.entries[static_cast<std::size_t>(k - 1)];
    if (e.head != head || e.direction != direction)
      report.fail(k, "is head " + std::to_string(e.head) + " \"" + e.direction +
                         "\"; the table has it as " + what);
  };
  std::set<int> whole;
  for (const auto& line : t.wholeLines) {
    // Cells are numbered row by row, so on a side of ten row 3 starts at cell 30 and column 3 at
    // cell 3.
    int head = line.row ? line.index * crossword::kGridSide : line.index;
    std::string d = line.row ? "H" : "V";
    // Rows and columns share one set, with 100 added to keep columns apart: row 3 is 3, column 3
    // is 103.
    whole.insert(line.row ? line.index : 100 + line.index);
    entryIs(
        line.entry, head, d,
        std::string("the whole ") + (line.row ? "row " : "column ") + std::to_string(line.index));
    // The entry may be right while the grid is not, so the line itself is tested too.
    bool full = std::any_of(runs.begin(), runs.end(), [&](const crossword::GridRun& r) {
      return r.head == head && r.direction == d && r.cells.size() == crossword::kGridSide;
    });
    if (!full)
      report.fail(0, std::string("the ") + (line.row ? "row " : "column ") +
                         std::to_string(line.index) + " must be one run of ten letters");
  }
  // The reverse test: a full line in the grid must be in the table. A full column starts in the
  // top row, so its head is its column number, and % 100 takes the offset off again for the
  // message.
  for (const auto& r : runs)
    if (r.cells.size() == crossword::kGridSide) {
      bool row = r.direction == "H";
      int index = row ? r.head / crossword::kGridSide : 100 + r.head;
      if (!whole.count(index))
        report.fail(0, std::string("the ") + (row ? "row " : "column ") +
                           std::to_string(index % 100) +
                           " is a whole line of letters, which the table does not list");
    }
  std::set<int> atZero;
  for (const auto& p : t.headsAtCell0) {
    entryIs(p.entry, 0, p.direction, "the entry that starts at cell 0 (\"" + p.direction + "\")");
    atZero.insert(p.entry);
  }
  // Likewise in reverse: no other entry may start at cell 0.
  for (std::size_t k = 0; k < in.record.entries.size(); ++k)
    if (in.record.entries[k].head == 0 && !atZero.count(static_cast<int>(k + 1)))
      report.fail(static_cast<int>(k + 1), "starts at cell 0, which the table does not list");
  for (const auto& p : t.unnamed)
    entryIs(p.entry, p.head, p.direction,
            "head " + std::to_string(p.head) + " \"" + p.direction + "\", naming no run");
  for (const auto& p : t.known)
    entryIs(p.entry, p.head, p.direction,
            "head " + std::to_string(p.head) + " \"" + p.direction + "\"");
  int unnamedCount = 0;
  for (const auto& e : in.record.entries)
    unnamedCount += std::none_of(runs.begin(), runs.end(), [&](const crossword::GridRun& r) {
      return r.head == e.head && r.direction == e.direction;
    });
  report.figure("entries that name no run", unnamedCount, static_cast<int>(t.unnamed.size()));
}

// Every run is a word of the list in the game's reading direction, and is its entry's word.
void checkWords(const StageInput& in, const CheckSources& sources, Report& report) {
  std::set<std::string> listed;
  for (const auto& w : sources.words) listed.insert(w.grid);
  const auto& grid = in.record.MAP_Crossword;
  const auto runs = crossword::gridRuns(grid);
  // Runs are read from the grid without regard to entries, so a run that no entry names is checked
  // as well.
  for (const auto& r : runs) {
    std::string word = crossword::runWord(grid, r);
    std::string where = "the " + r.direction + " run headed at cell " + std::to_string(r.head);
    if (!listed.count(word)) report.fail(0, where + " spells \"" + word + "\", not a listed word");
  }
  std::set<std::string> seen;
  for (std::size_t k = 0; k < in.record.entries.size(); ++k) {
    int entry = static_cast<int>(k + 1);
    const auto& e = in.record.entries[k];
    // A missing word counts as empty and so fails as unlisted, unless the list itself holds an
    // empty one.
    const std::string word = k < in.words.size() ? in.words[k] : "";
    if (!listed.count(word)) report.fail(entry, "its word \"" + word + "\" is not a listed word");
    // insert reports false for a word already seen, so the failure falls on the later entry.
    if (!seen.insert(word).second)
      report.fail(entry, "its word \"" + word + "\" is an answer of the stage already");
    // An entry that names no run passes through silently here; checkFigures counts those.
    for (const auto& r : runs)
      if (r.head == e.head && r.direction == e.direction && crossword::runWord(grid, r) != word)
        report.fail(entry,
                    "its run spells \"" + crossword::runWord(grid, r) + "\", not \"" + word + "\"");
  }
}

// Each entry's picture is the picture of its word, and the file is there.
void checkPictures(const StageInput& in, const CheckSources& sources, Report& report) {
  auto fileThere = [&](const std::string& path) {
    // With an error code the test does not throw on a file system error, and the picture counts as
    // missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(sources.assets / path, ec);
  };
  for (std::size_t k = 0; k < in.record.entries.size(); ++k) {
    int entry = static_cast<int>(k + 1);
    std::string name = crossword::cluePictureName(in.record.Stag, entry);
    auto it = sources.catalogue.find(name);
    if (it == sources.catalogue.end()) {
      report.fail(entry, "the catalogue has no picture " + name);
      // Without a catalogue path there is neither a file nor a match to test.
      continue;
    }
    if (!fileThere(it->second))
      report.fail(entry, "the picture file " + it->second + " is missing");
    const std::string word = k < in.words.size() ? in.words[k] : "";
    // A word outside the list matches nothing here and is left to checkWords.
    for (const auto& w : sources.words)
      if (w.grid == word && it->second != cluePicturePath(w.picture))
        report.fail(entry, name + " is " + it->second + ", not the picture of \"" + word + "\"");
  }
  // Tested for every stage, whatever its number, since all stages share this picture.
  auto shared = sources.catalogue.find(crossword::cluePictureName(1, 0));
  if (shared == sources.catalogue.end() || !fileThere(shared->second))
    report.fail(0, "the shared picture PPS1P0 is missing");
}

}  // namespace

std::vector<Failure> readStageInput(const std::filesystem::path& file, StageInput& out) {
  out.file = file.string();
  try {
    out.record = crossword::readStageForm(file);
    json j = runtime::readJsonFile(file);
    out.words.clear();
    // Absent words are kept as empty strings, so words[k] stays beside entries[k] of the record.
    for (const json& e : j.at("entries")) out.words.push_back(e.value("word", ""));
  } catch (const std::exception& e) {
    // Stage and entry are 0 because neither is known, and printFailures then leaves both out. The
    // input may be partly filled at this point.
    return {{file.string(), 0, 0, e.what()}};
  }
  return {};
}

std::vector<Failure> checkStage(const StageInput& input, const CheckSources& sources) {
  std::vector<Failure> out;
  Report report(input, out);
  // Runs before any early return, so these failures are kept even when the later checks are
  // skipped.
  for (const auto& broken : crossword::brokenStageRules(input.record))
    report.fail(broken.entry, broken.rule);
  // The later checks index the grid by its fixed side and cannot run on another number of rows.
  if (input.record.MAP_Crossword.size() != crossword::kGridSide) return out;
  auto t = std::find_if(sources.targets.begin(), sources.targets.end(),
                        [&](const StageTarget& x) { return x.stage == input.record.Stag; });
  if (t == sources.targets.end()) {
    report.fail(0, "the stage table has no row for this stage");
    return out;
  }
  checkFigures(input, *t, report);
  checkWords(input, sources, report);
  checkPictures(input, sources, report);
  return out;
}

std::map<std::string, std::string> readCatalogue(const std::filesystem::path& file) {
  // Exceptions are left to the caller, unlike in readStageInput: without a catalogue no stage can
  // be checked.
  json j = runtime::readJsonFile(file);
  return j.at("pictures").get<std::map<std::string, std::string>>();
}

void printFailures(std::ostream& out, const std::vector<Failure>& failures) {
  for (const auto& f : failures) {
    out << f.file << ": ";
    if (f.stage > 0) out << "stage " << f.stage << ": ";
    if (f.entry > 0) out << "entry " << f.entry << ": ";
    out << f.rule << "\n";
  }
}

}  // namespace stagecheck
