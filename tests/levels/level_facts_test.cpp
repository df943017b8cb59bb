/*
 * Tests the analysis of a level on small hand-made grids, where each expected tile and count can
 * be worked out by eye. Tiles are written as column and row from 0, and each word is given with
 * the tile it starts on. The first group adds letters to a clean grid to create a second run of a
 * word, the next builds one grid for each fact, and the last measures bends and directions on bare
 * paths without a grid.
 */
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "tools/levelcheck/level_facts.h"

namespace {

using levelcheck::analyseLevel;
using levelcheck::Language;
using levelcheck::OtherRunKind;
using levelcheck::Path;
using levelcheck::Step;
using levelcheck::Tile;
using levelfixture::gridOf;
using levelfixture::word;

std::vector<levelcheck::Word> words(std::initializer_list<const char*> list) {
  std::vector<levelcheck::Word> out;
  for (const char* w : list) out.push_back(word(w));
  return out;
}

// Eight words on rows 0 to 7, left and right in turn, so that each can be traced in one way only.
// The two empty rows leave room for a full second copy of a word.
const std::vector<std::string> kCleanRows = {
    "CAT####", "####DOG", "SUN####", "####MAP", "BOX####",
    "####HEN", "JAR####", "####FLY", "#######", "#######",
};
// First tiles in the order of kCleanWords; the two lists are matched by position, so {4, 1} is the
// D of DOG.
const std::vector<Tile> kCleanHints = {{0, 0}, {4, 1}, {0, 2}, {4, 3},
                                       {0, 4}, {4, 5}, {0, 6}, {4, 7}};
const auto kCleanWords = words({"CAT", "DOG", "SUN", "MAP", "BOX", "HEN", "JAR", "FLY"});

// The letters put on the clean grid, and in how many tiles the resulting run differs from the
// word's own.
struct Elsewhere {
  const char* name;
  std::vector<std::pair<Tile, char>> added;
  OtherRunKind kind;
  int differing;
};

class RunElsewhere : public testing::TestWithParam<Elsewhere> {};

// CAT lies on the top row; letters added around it give it a tracing from another tile.
TEST_P(RunElsewhere, IsFoundAndToldApart) {
  auto grid = gridOf(kCleanRows);
  for (auto [tile, letter] : GetParam().added)
    grid.set(tile, static_cast<levelcheck::Letter>(letter));
  auto facts = analyseLevel(grid, kCleanWords, kCleanHints);
  EXPECT_EQ(facts.words[0].otherRun, GetParam().kind);
  // The number of differing tiles is compared only when another run is expected.
  if (GetParam().kind != OtherRunKind::None) {
    EXPECT_EQ(facts.words[0].otherRunDiffering, GetParam().differing);
  }
  // The added letters must not give any of the other seven words a second run.
  for (std::size_t w = 1; w < facts.words.size(); ++w) {
    EXPECT_EQ(facts.words[w].otherRun, OtherRunKind::None) << "word " << w + 1;
  }
  // A run from another tile is not a tracing of the word: those start on its hint tile.
  EXPECT_EQ(facts.words[0].tracingCount(), 1);
}

// CAT lies on (0,0), (1,0), (2,0). A C at (1,1) touches the A and differs in one tile. With A at
// (2,1) and C at (3,1), only the T at (2,0) is shared, so two differ. The copy on row 9 differs in
// all three. A C at (3,0) touches only the T, so it starts no run.
const Elsewhere kElsewhere[] = {
    {"NothingAdded", {}, OtherRunKind::None, 0},
    {"CopyOfFirstLetterNextToSecond", {{{1, 1}, 'C'}}, OtherRunKind::FirstLetterCopy, 1},
    {"RunDifferingInTwoTiles", {{{2, 1}, 'A'}, {{3, 1}, 'C'}}, OtherRunKind::DifferingRun, 2},
    {"SecondCompleteRun",
     {{{0, 9}, 'C'}, {{1, 9}, 'A'}, {{2, 9}, 'T'}},
     OtherRunKind::SecondRun,
     3},
    {"CopyOfFirstLetterAwayFromTheSecond", {{{3, 0}, 'C'}}, OtherRunKind::None, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RunElsewhere, testing::ValuesIn(kElsewhere),
                         [](const auto& case_) { return case_.param.name; });

// HEN has a second N below its E; the word NO starts on that N.
TEST(LevelFacts, ATileOnOnlyOneTracingOfAWordIsNotCrossed) {
  auto grid = gridOf({"HEN####", "#NO####", "#######", "#######", "#######", "#######", "#######",
                      "#######", "#######", "#######"});
  auto facts = analyseLevel(grid, words({"HEN", "NO"}), {{0, 0}, {1, 1}});
  // Both tracings start with H and E, then end on the N at (2,0) or on the one at (1,1).
  EXPECT_EQ(facts.words[0].tracingCount(), 2);
  EXPECT_TRUE(facts.crossedTiles.empty());
  EXPECT_EQ(facts.tableCrossed(Language::English), 0);
  EXPECT_EQ(facts.tableIdle(Language::English), 0);
  // The French count takes HEN along the top row: through the N of NO it would leave the top
  // row's N on no word.
  ASSERT_NE(facts.countedPath(0), nullptr);
  EXPECT_EQ(facts.countedPath(0)->back(), (Tile{2, 0}));
  EXPECT_EQ(facts.tableIdle(Language::French), 0);
  EXPECT_EQ(facts.tableCrossed(Language::French), 0);
}

TEST(LevelFacts, TheFrenchCountLeavesTheUntakenTracingIdle) {
  auto grid = gridOf({"HEN####", "#N#####", "#######", "#######", "#######", "#######", "#######",
                      "#######", "#######", "#######"});
  // The English count calls a tile idle when no tracing uses it, and here both N tiles are used.
  // The French count follows one chosen tracing, so the other N is idle.
  auto facts = analyseLevel(grid, words({"HEN"}), {{0, 0}});
  EXPECT_EQ(facts.tableIdle(Language::English), 0);
  EXPECT_EQ(facts.tableIdle(Language::French), 1);
}

TEST(LevelFacts, AHintTileOnAnotherWordIsInsideIt) {
  auto grid = gridOf({"CAT####", "#X#####", "#E#####", "#######", "#######", "#######", "#######",
                      "#######", "#######", "#######"});
  // AXE runs down from the A of CAT. Its hint tile is therefore inside another word and crossed,
  // but not shared, as CAT starts elsewhere.
  auto facts = analyseLevel(grid, words({"CAT", "AXE"}), {{0, 0}, {1, 0}});
  ASSERT_EQ(facts.hintTilesInside.size(), 1U);
  EXPECT_EQ(facts.hintTilesInside[0], (Tile{1, 0}));
  EXPECT_EQ(facts.crossedTiles.size(), 1U);
  EXPECT_TRUE(facts.sharedFirstTiles.empty());
}

TEST(LevelFacts, WordsStartingOnOneTileShareIt) {
  auto grid = gridOf({"CAT####", "O######", "W######", "#######", "#######", "#######", "#######",
                      "#######", "#######", "#######"});
  // CAT goes right and COW down from the same C. That tile counts as crossed, yet not as inside a
  // word, because it is the start of both.
  auto facts = analyseLevel(grid, words({"CAT", "COW"}), {{0, 0}, {0, 0}});
  ASSERT_EQ(facts.sharedFirstTiles.size(), 1U);
  EXPECT_EQ(facts.sharedFirstTiles[0], std::make_pair(0, 1));
  EXPECT_TRUE(facts.hintTilesInside.empty());
  EXPECT_EQ(facts.crossedTiles.size(), 1U);
}

TEST(LevelFacts, AFillerTileNeverCarriesATracing) {
  auto grid = gridOf({"C#T####", "#######", "#######", "#######", "#######", "#######", "#######",
                      "#######", "#######", "#######"});
  // The word itself holds a "#", so it matches the row letter by letter; it must still be refused,
  // because the middle tile is a filler.
  auto facts = analyseLevel(grid, words({"C#T"}), {{0, 0}});
  EXPECT_FALSE(facts.words[0].traceable());
}

// A path and its expected measures. The straight direction is empty as soon as the path has a
// bend.
struct Shape {
  const char* name;
  Path path;
  int bends;
  std::optional<Step> straight;
  bool turnsBack;
};

class PathShape : public testing::TestWithParam<Shape> {};

TEST_P(PathShape, IsMeasured) {
  EXPECT_EQ(levelcheck::bendsOf(GetParam().path), GetParam().bends);
  EXPECT_EQ(levelcheck::straightDirection(GetParam().path), GetParam().straight);
  EXPECT_EQ(levelcheck::turnsBack(GetParam().path), GetParam().turnsBack);
}

// Odd steps go down and even ones right: (0,0), (0,1), (1,1), (1,2) and so on to (5,5). The ten
// steps change direction each time, which gives nine bends.
Path staircase() {
  Path path{{0, 0}};
  for (int i = 1; i < 11; ++i) {
    Tile last = path.back();
    path.push_back(i % 2 == 1 ? Tile{last.col, last.row + 1} : Tile{last.col + 1, last.row});
  }
  return path;
}

// Running left or up all the way is not turning back. The fourth path is: it goes right, then
// down, then left against its first step. The staircase never reverses, however often it bends.
const Shape kShapes[] = {
    {"Leftward", {{3, 0}, {2, 0}, {1, 0}}, 0, Step::Left, false},
    {"Upward", {{0, 3}, {0, 2}, {0, 1}, {0, 0}}, 0, Step::Up, false},
    {"OneBend", {{0, 0}, {1, 0}, {1, 1}}, 1, std::nullopt, false},
    {"TurnBackAlongTheNextRow", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, std::nullopt, true},
    {"ElevenLettersNineBends", staircase(), 9, std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Paths, PathShape, testing::ValuesIn(kShapes),
                         [](const auto& case_) { return case_.param.name; });

}  // namespace
