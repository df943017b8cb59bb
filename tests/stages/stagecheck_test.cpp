// The checker and the game's loader on small breaks of a good record: each is named with its
// stage, entry and rule.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "crossword/stage_book.h"
#include "crossword/stage_rules.h"
#include "tests/stages/committed_stages.h"

namespace {

using Grid = std::vector<std::vector<std::string>>;

// The helper returns a value, so it can use EXPECT but not ASSERT, which needs a void function.
// Each call reads the file afresh, so a test may change what it gets.
stagecheck::StageInput goodStage() {
  stagecheck::StageInput input;
  EXPECT_TRUE(stagecheck::readStageInput(stageFile(1), input).empty());
  return input;
}

// A "#" cell whose four neighbours are "#" too.
int lonelyCell(const Grid& g) {
  // Positions outside the grid count as empty, so a cell on the edge or in a corner can qualify
  // too.
  auto empty = [&](int r, int c) {
    return r < 0 || r > 9 || c < 0 || c > 9 ||
           g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == "#";
  };
  // Cells are numbered row by row: 47 is row 4, column 7.
  for (int x = 0; x < 100; ++x) {
    int r = x / 10, c = x % 10;
    if (empty(r, c) && empty(r - 1, c) && empty(r + 1, c) && empty(r, c - 1) && empty(r, c + 1))
      return x;
  }
  return -1;
}

// Returns a reference into the record, so assigning to it changes the grid; x has to lie in 0..99.
std::string& cell(stagecheck::StageInput& in, int x) {
  return in.record
      .MAP_Crossword[static_cast<std::size_t>(x / 10)][static_cast<std::size_t>(x % 10)];
}

// One deliberate change to a good stage and the failure it must bring about. The change may touch
// the stage, the sources or both, and the test passes in copies.
struct Break {
  const char* name;
  std::function<void(stagecheck::StageInput&, stagecheck::CheckSources&)> apply;
  // Entries count from 1, so changing entries[1] is reported as entry 2; 0 goes with rules on the
  // stage as a whole.
  int entry;         // the entry the failure names, -1 for any
  const char* rule;  // a piece of its text
};

// The list is a static inside a function, so it is built on first call and is ready when the suite
// below asks for its size during static initialisation.
const std::vector<Break>& breaks() {
  static const std::vector<Break> list = {
      {"a lone letter cell",
       [](auto& in, auto&) { cell(in, lonelyCell(in.record.MAP_Crossword)) = "\u0628"; }, 0,
       "stands alone"},
      {"an unnamed run",
       [](auto& in, auto&) {
         // Entries and words run in parallel, so both lose their last element; dropping just one
         // would leave their lengths unequal.
         in.record.entries.pop_back();
         in.words.pop_back();
       },
       0, "has no entry"},
      {"two entries for one run",
       [](auto& in, auto&) { in.record.entries[1] = in.record.entries[0]; }, 2,
       "names the same run as entry 1"},
      {"an entry that names no run", [](auto& in, auto&) { in.record.entries[3].head = 99; }, 4,
       "names no run"},
      {"a wrong count of crossing cells",
       [](auto&, auto& sources) { ++sources.targets[0].crossingCells; }, 0, "crossing cells: 13"},
      {"a wrong count of letter cells",
       [](auto&, auto& sources) { --sources.targets[0].letterCells; }, 0, "letter cells: 44"},
      {"a row that should be empty",
       [](auto&, auto& sources) {
         sources.targets[0].emptyRows = {0, 9};
       },
       0, "rows without a letter"},
      {"a letter this stage may not hold",
       [](auto& in, auto&) {
         for (auto& row : in.record.MAP_Crossword)
           for (auto& c : row)
             if (c != "#") {
               // Only the first letter cell found is changed; the return leaves the whole lambda,
               // not just the inner loop.
               c = "\u0649";
               return;
             }
       },
       0, "neither a filler letter"},
      {"the back button's event", [](auto& in, auto&) { in.record.backOnPress = false; }, 0,
       "leave on the press"},
      {"a run that is no listed word", [](auto& in, auto&) { in.words[0] = "\u0628\u0628\u0628"; },
       1, "is not a listed word"},
      {"a picture of another word",
       [](auto&, auto& sources) { sources.catalogue["PPS1P3"] = sources.catalogue["PPS1P4"]; }, 3,
       "not the picture of"},
      {"a missing picture file",
       [](auto&, auto& sources) { sources.catalogue["PPS1P5"] = "pictures/clues/none.svg"; }, 5,
       "is missing"},
  };
  return list;
}

class CheckerBreaks : public ::testing::TestWithParam<std::size_t> {};

TEST(Checker, PassesTheGoodRecord) {
  auto failures = stagecheck::checkStage(goodStage(), committedSources());
  std::ostringstream text;
  stagecheck::printFailures(text, failures);
  EXPECT_TRUE(failures.empty()) << text.str();
}

TEST_P(CheckerBreaks, NamesStageEntryAndRule) {
  const Break& b = breaks()[GetParam()];
  SCOPED_TRACE(b.name);
  stagecheck::StageInput input = goodStage();
  // The sources are copied so that a break to the targets or the catalogue does not reach the
  // tests that run after it.
  stagecheck::CheckSources sources = committedSources();
  b.apply(input, sources);
  auto failures = stagecheck::checkStage(input, sources);
  std::ostringstream text;
  stagecheck::printFailures(text, failures);
  // One change may break several rules at once, so it is enough that one failure has the right
  // stage, entry and text; the others are ignored.
  bool found = std::any_of(failures.begin(), failures.end(), [&](const stagecheck::Failure& f) {
    return f.stage == 1 && (b.entry < 0 || f.entry == b.entry) &&
           f.rule.find(b.rule) != std::string::npos;
  });
  EXPECT_TRUE(found) << text.str();
}

// The parameter is an index into the list, and the trace in the test body adds the break's name to
// a failure.
INSTANTIATE_TEST_SUITE_P(Breaks, CheckerBreaks, ::testing::Range<std::size_t>(0, breaks().size()));

// The game's loader stops at the first broken rule with the file, stage, entry and rule.
TEST(StageLoader, RefusesABrokenRecordNamingItsFileStageEntryAndRule) {
  auto folder = std::filesystem::temp_directory_path() / "kalima_stage_loader_test";
  // Files left by an interrupted run would be loaded along with the new one, so the folder is
  // emptied first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ifstream in(stageFile(1));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // loader reads it.
  std::ofstream(folder / "stage_01.json") << text;
  EXPECT_NO_THROW(crossword::StageBook::load(folder));

  // Entry 2 names entry 1's run.
  auto first = text.find("{\"direction\"");
  auto second = text.find("{\"direction\"", first + 1);
  auto end = text.find('}', second);
  // Entry 1's text, without its closing brace, replaces entry 2's up to that entry's own brace, so
  // the JSON stays well formed and only the rule on runs is broken. This relies on entries holding
  // no nested braces.
  std::string broken =
      text.substr(0, second) + text.substr(first, text.find('}', first) - first) + text.substr(end);
  std::ofstream(folder / "stage_01.json") << broken;
  try {
    crossword::StageBook::load(folder);
    // This failure is not fatal, so the test still goes on to remove its folder.
    ADD_FAILURE() << "the broken record was loaded";
  } catch (const crossword::StageError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("stage_01.json: stage 1: entry 2: names the same run as entry 1"),
              std::string::npos)
        << message;
  }
  std::ofstream(folder / "stage_02.json") << text;
  EXPECT_THROW(crossword::StageBook::load(folder), crossword::StageError)
      << "a record in a file named for another stage";
  std::filesystem::remove_all(folder);
}

}  // namespace
