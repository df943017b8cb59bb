// A stage's grid: its boxes, the selection of a run by a finger, its growth and its hand-off.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_test.h"

namespace {

// Cells are numbered row by row, ten to a row, so a step along a row changes the index by 1 and a
// step down a column by 10. The tests drive the grid with presses, moves and releases, and read
// the result from ArraySelect, Direction and the state of the boxes: 1 normal, 2 selected, 3
// solved.
class RunSelectionTest : public CrosswordTest {
 protected:
  void openGrid(int stage = fixture_stages::kPlay) {
    start();
    openUpTo(40);
    openList();
    openStage(stage);
  }
  std::string direction() { return root().Direction.toString(); }
};

// The boxes are compared in step with the fixture's cells, so a wrong order fails as well as a
// wrong place. Cell 57, for example, is column 7 of row 5 and belongs at x = 40 + 45 * 7 = 355 and
// y = 150 + 45 * 5 = 375.
TEST_F(RunSelectionTest, TheGridHasOneBoxPerLetterCellFortyFivePixelsApart) {
  openGrid();
  const auto& cells = fixture_stages::playCells();
  ASSERT_EQ(root().Arraycharacter.size(), cells.size());
  auto it = cells.begin();
  for (const runtime::GraphicPtr& b : root().Arraycharacter) {
    int index = it->first;
    SCOPED_TRACE(index);
    EXPECT_EQ(b->symbolName(), "CharacterBox");
    EXPECT_EQ(b->attached("NU").toNumber(), index) << "in ascending cell index";
    EXPECT_EQ(b->attached("TEX").toString(), it->second);
    EXPECT_EQ(b->x(), 40 + 45 * (index % 10));
    EXPECT_EQ(b->y(), 150 + 45 * (index / 10));
    EXPECT_EQ(b->state(), 1);
    EXPECT_EQ(GameRoot::childText(*b, "TEXT").text(), "");
    EXPECT_TRUE(root().isShown(b.get()));
    ++it;
  }
  EXPECT_TRUE(rt().screen().has(runtime::EventType::Release, {"fl_charact_UP"}));
  // H and D count entries from 1, the fixture's list from 0, hence k + 1.
  for (std::size_t k = 0; k < fixture_stages::playEntries().size(); ++k) {
    EXPECT_EQ(root().H[k + 1].toNumber(), fixture_stages::playEntries()[k].head);
    EXPECT_EQ(root().D[k + 1].toString(), fixture_stages::playEntries()[k].direction);
  }
}

TEST_F(RunSelectionTest, AReleasedSelectionGrowsToItsWholeRunInHandOffOrder) {
  struct Case {
    const char* what;
    std::vector<int> touched;
    std::vector<int> handedOn;  // ArraySelect, from the word's last letter to its first
    int head;
    const char* direction;
  };
  // A row is handed on in ascending index and a column in descending, yet the head is the smallest
  // index in both: 32 for the row 32 to 36, 34 for the column 64 to 34. The row 0 to 9 has to stop
  // at 9 although cell 10 exists, as the case {10, 20} shows; growing by index alone would run on
  // into the next row.
  const Case cases[] = {
      {"two of five, rightwards", {33, 34}, {32, 33, 34, 35, 36}, 32, "H"},
      {"two of five, leftwards", {35, 34}, {32, 33, 34, 35, 36}, 32, "H"},
      {"a step left of the first adds nothing but the growth covers it",
       {33, 34, 32},
       {32, 33, 34, 35, 36},
       32,
       "H"},
      {"down a column", {44, 54}, {64, 54, 44, 34}, 34, "V"},
      {"up a column", {54, 44}, {64, 54, 44, 34}, 34, "V"},
      {"a whole row from its start", {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, "H"},
      {"a whole row from its middle", {5, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, "H"},
      {"a whole row up to its last cell, not into the next row",
       {7, 8},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       0,
       "H"},
      {"up into the top row", {10, 20}, {20, 10, 0}, 0, "V"},
      {"a row's last cell and the one below", {9, 19}, {19, 9}, 9, "V"},
      {"into the bottom row", {99, 89}, {99, 89}, 89, "V"},
      {"a run at a row's start in the bottom row", {91, 92}, {90, 91, 92}, 90, "H"},
      {"a run at a row's end", {58, 57}, {57, 58, 59}, 57, "H"},
      {"two cells", {72, 71}, {71, 72}, 71, "H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the game anew, so no direction or selection is left from the case before.
    openGrid();
    log().clear();
    select(c.touched);
    EXPECT_EQ(cellsOf(root().ArraySelect), c.handedOn);
    EXPECT_EQ(root().Head_Select, c.head);
    EXPECT_EQ(direction(), c.direction);
    for (int index : c.handedOn) EXPECT_EQ(boxState(index), 2) << index;
    // The release clears the working state at once, while ArraySelect stays for the answer screen.
    // 1001 and 1000 lie outside the cell indices 0 to 99, so neither can be taken for a box.
    EXPECT_TRUE(root().ArrayAddSelect.empty());
    EXPECT_FALSE(root().Selection);
    EXPECT_EQ(root().Noldcharacter, 1001);
    EXPECT_EQ(root().Nnewcharacter, 1000);
    // The two waits enclose the delay: still on the grid after 14 ms, on the answer screen after
    // 15.
    game().wait(14);
    EXPECT_EQ(root().currentLabel(), "C1");
    game().wait(1);
    EXPECT_EQ(root().currentLabel(), "ANSER") << "15 ms after the release";
    EXPECT_EQ(cellsOf(root().ArraySelect), c.handedOn);
    // With the grid left, its release listener and its boxes must be gone, though the selected
    // ones are still held in ArraySelect.
    EXPECT_FALSE(rt().screen().has(runtime::EventType::Release, {"fl_charact_UP"}));
    for (const auto& b : root().Arraycharacter) EXPECT_FALSE(root().isShown(b.get()));
  }
}

// Before the release the boxes stand in the order they were touched, and nothing has grown yet.
// Every box the finger newly enters plays the step sound, even one that is refused; a step back
// plays the back sound first. So 32, 33, 34, 33 gives four step sounds with one back sound before
// the last.
TEST_F(RunSelectionTest, OnlyTheNextNeighbourAlongTheDirectionJoinsAndAStepBackUndoes) {
  const std::string kStep = "Button_Sound", kBack = "Button_RE_Sound";
  struct Case {
    const char* what;
    std::vector<int> path;  // the press, then one move onto each later box
    std::vector<int> selected;
    const char* direction;    // "" when no second box ever set one
    std::vector<int> normal;  // boxes the path touched that are back in state 1
    std::vector<std::string> sounds;
  };
  // Cells 19 and 20 differ by 1 but lie in different rows, so they are no neighbours. Going back
  // to the first box frees the direction again: 34, 35, 34, 44 ends as a column although it began
  // as a row.
  const Case cases[] = {
      {"diagonals only", {33, 44, 35}, {33}, "", {44, 35}, {kStep, kStep, kStep}},
      {"from a row's last cell onto the next row's first",
       {19, 20},
       {19},
       "",
       {20},
       {kStep, kStep}},
      {"staying on the pressed box", {33, 33}, {33}, "", {}, {kStep}},
      {"three, then back onto the second",
       {32, 33, 34, 33},
       {32, 33},
       "H",
       {34},
       {kStep, kStep, kStep, kBack, kStep}},
      {"back to the first, then down",
       {34, 35, 34, 44},
       {34, 44},
       "V",
       {35},
       {kStep, kStep, kBack, kStep, kStep}},
      {"across the direction", {33, 34, 44}, {33, 34}, "H", {44}, {kStep, kStep, kStep}},
      {"a jump of two", {32, 34}, {32}, "", {34}, {kStep, kStep}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openGrid();
    log().clear();
    game().press(cell(c.path.front()));
    // Starts at 1 because the press has already touched the first box.
    for (std::size_t k = 1; k < c.path.size(); ++k) game().move(cell(c.path[k]));
    EXPECT_TRUE(root().Selection);
    EXPECT_EQ(cellsOf(root().ArraySelect), c.selected);
    // No second box means Direction was never set; undefined is mapped to an empty string so it
    // compares with the table.
    EXPECT_EQ(root().Direction.isUndefined() ? "" : direction(), c.direction);
    for (int index : c.selected) EXPECT_EQ(boxState(index), 2) << index;
    for (int index : c.normal) EXPECT_EQ(boxState(index), 1) << index;
    EXPECT_EQ(sounds(), c.sounds);
  }
}

TEST_F(RunSelectionTest, AOneBoxReleaseUndoesTheSelectionAndKeepsTheOldDirection) {
  openGrid();
  // Sets the direction to V by a complete selection. The 20 ms wait outlasts the hand-off's 15, so
  // Ret_1 then leads back from the answer screen.
  select({44, 54});
  game().wait(20);
  tapName("Ret_1");
  ASSERT_EQ(root().currentLabel(), "C1");
  ASSERT_EQ(direction(), "V");
  log().clear();
  select({33});
  EXPECT_EQ(boxState(33), 1);
  EXPECT_TRUE(root().ArraySelect.empty());
  EXPECT_FALSE(root().Selection);
  EXPECT_EQ(direction(), "V") << "a one-box selection sets no direction";
  // No hand-off may be pending; the wait of 100 ms then confirms that no answer opens late.
  EXPECT_FALSE(root().Pause_Timer->running());
  game().wait(100);
  EXPECT_EQ(root().currentLabel(), "C1");
  // A release with nothing selected changes nothing.
  game().tap({240, 700});
  EXPECT_EQ(root().currentLabel(), "C1");
  // The one sound is from the press on cell 33: neither its release nor the tap on nothing adds
  // another.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_Sound"}));
}

// Open on a box marks a solved cell and stays true through the selection; state 2 only covers
// state 3 while the finger is down. That is how the answer screen knows to show the word filled in
// and to take neither tiles nor hints.
TEST_F(RunSelectionTest, SolvedBoxesAreSelectedLikeAnyAndHandedOnSolved) {
  start();
  // Stored before the list and the stage open, so that the grid is built with these cells solved.
  seedSolved(1, {32, 33, 34, 35, 36, 44});
  openList();
  openStage(1);
  for (int index : {32, 33, 34, 35, 36, 44}) {
    EXPECT_EQ(boxState(index), 3) << index;
    EXPECT_EQ(GameRoot::childText(*box(index), "TEXT").text(), letterAt(index));
    EXPECT_TRUE(box(index)->attached("Open").strictEquals(true));
  }
  EXPECT_EQ(boxState(54), 1);
  EXPECT_TRUE(box(54)->attached("Open").isUndefined());

  game().press(cell(33));
  EXPECT_EQ(boxState(33), 2);
  game().move(cell(34));
  EXPECT_EQ(boxState(34), 2);
  // A one-box release on a solved box puts it back to solved; so does every release.
  game().release(cell(34));
  for (int index : {32, 33, 34, 35, 36, 44}) EXPECT_EQ(boxState(index), 3) << index;
  log().clear();
  game().wait(20);
  ASSERT_EQ(root().currentLabel(), "ANSER") << "a run solved before still opens its answer";
  for (const auto& b : root().ArraySelect) EXPECT_TRUE(b->attached("Open").strictEquals(true));
  // Slots follow the reading order from the right: slot 0 holds the letter of cell 36, the last
  // box in ArraySelect.
  EXPECT_EQ(slotTexts(), (std::vector<std::string>{"ع", "ظ", "ط", "ض", "ص"}));
  EXPECT_FALSE(root().control("Arrwo_Or").visible());
  EXPECT_TRUE(sounds().empty());
  tapHint();
  tapTile(root().ArrayWrite.front()->attached("TEX").toString());
  EXPECT_EQ(slotTexts(), (std::vector<std::string>{"ع", "ظ", "ط", "ض", "ص"}));
  // Five slots are filled, so the count of letters stands at its end and the tapped tile had
  // nowhere to go.
  EXPECT_EQ(root().Current_C, 5);
  EXPECT_EQ(root().Help_Cross, 3) << "no hint is spent";
  game().wait(5000);
  EXPECT_EQ(root().currentLabel(), "ANSER") << "only the back button leaves";
}

TEST_F(RunSelectionTest, TheBackButtonLeavesOnThePressInStagesOneAndTwentyOneOnlyOnTheClick) {
  struct Case {
    std::vector<int> stages;  // visited in this order; the last one's back button is tested
    bool onPress;
  };
  // The pairs {1, 3} and {3, 1} show that the stage now open decides, not one visited earlier in
  // the same game.
  const Case cases[] = {{{1}, true}, {{21}, true}, {{3}, false}, {{1, 3}, false}, {{3, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stages.back());
    start();
    openUpTo(40);
    openList();
    for (int s : c.stages) {
      openStage(s);
      if (s != c.stages.back()) tapName("Ret_2");
    }
    app::Point back = *game().centreOf("Ret_2");
    game().press(back);
    EXPECT_EQ(where() == "Crossword_puzzle/1", c.onPress);
    // Where the press has already left, this release falls on the list and must not open anything
    // there.
    game().release(back);
    EXPECT_EQ(where(), "Crossword_puzzle/1");
    EXPECT_FALSE(rt().screen().has(runtime::EventType::Release, {"fl_charact_UP"}));
    EXPECT_TRUE(root().Arraycharacter.empty()) << "the list makes the engine anew";
  }
}

// The 15 ms between release and answer screen are a state of their own: a second drag is ignored
// and cannot replace the run on its way, but the back button still works and cancels the hand-off.
TEST_F(RunSelectionTest, TheGridTakesNoNewSelectionWhileItHandsOneOn) {
  openGrid(fixture_stages::kFewer);
  select({0, 1});
  game().press(cell(44));
  game().move(cell(45));
  game().release(cell(45));
  EXPECT_EQ(boxState(44), 1);
  EXPECT_EQ(cellsOf(root().ArraySelect), (std::vector<int>{0, 1}));
  game().wait(15);
  ASSERT_EQ(root().currentLabel(), "ANSER");
  EXPECT_EQ(cellsOf(root().ArraySelect), (std::vector<int>{0, 1}));
  EXPECT_EQ(root().Question_number, 1);

  // The back button in that moment: the list, and no answer screen after it.
  tapName("Ret_1");
  select({44, 45});
  tapName("Ret_2");
  // Far longer than the 15 ms, so a hand-off that was still pending would have shown itself.
  game().wait(100);
  EXPECT_EQ(where(), "Crossword_puzzle/1");
}

TEST_F(RunSelectionTest, BackFromTheAnswerTheGridIsBuiltAnewWithTheWordJustSolved) {
  openGrid();
  // The copied pointers keep the old boxes alive, so a new box cannot reuse an old address and
  // look like the same one.
  std::vector<runtime::GraphicPtr> before = root().Arraycharacter;
  solve(32, 33);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the old size.
  ASSERT_EQ(root().Arraycharacter.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k)
    EXPECT_NE(root().Arraycharacter[k], before[k]) << "every box is new";
  for (int index : {32, 33, 34, 35, 36}) {
    EXPECT_EQ(boxState(index), 3) << index;
    EXPECT_EQ(GameRoot::childText(*box(index), "TEXT").text(), letterAt(index));
  }
  EXPECT_EQ(boxState(44), 1);
  EXPECT_TRUE(rt().screen().has(runtime::EventType::Release, {"fl_charact_UP"}));
  EXPECT_TRUE(root().ArraySelect.empty());
}

}  // namespace

namespace {

// The press began on a cell, so the release over Ret_2 is no click of that button. It ends the
// selection as a release anywhere else does, and the answer opens after the usual 15 ms.
TEST_F(RunSelectionTest, ADragThatEndsOnTheBackButtonEndsTheSelectionAndStaysOnTheGrid) {
  openGrid(fixture_stages::kFewer);
  app::Point back = *game().centreOf("Ret_2");
  game().press(cell(0));
  game().move(cell(1));
  game().move(back);
  game().release(back);
  EXPECT_EQ(root().currentLabel(), "C3");
  EXPECT_EQ(cellsOf(root().ArraySelect), (std::vector<int>{0, 1}));
  game().wait(15);
  EXPECT_EQ(root().currentLabel(), "ANSER");
}

}  // namespace
