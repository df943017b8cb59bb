// Which entry a selected run is, and the clue picture the answer screen shows for it.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_test.h"

namespace {

// The tests open an answer by two cells of a run, then read Question_number and displaypicture
// from the root. Within one game they go back with Ret_1 before opening the next run, so whatever
// the root keeps between answers carries over.
class QuestionTest : public CrosswordTest {
 protected:
  void openGrid(int stage) {
    start();
    openUpTo(40);
    openList();
    openStage(stage);
  }
  std::string picture() { return root().displaypicture->symbolName(); }
  int picturesShown() {
    int n = 0;
    // rfind with position 0 can match only at the very start, so this is a prefix test; its bool
    // adds 0 or 1 to the count.
    for (const auto& child : root().children()) n += child->symbolName().rfind("PPS", 0) == 0;
    return n;
  }
  // The answer screen is built in full whatever the picture.
  void expectFullScreen(std::size_t letters) {
    EXPECT_EQ(root().ArrayRequired_word.size(), letters);
    EXPECT_EQ(root().ArrayWrite.size(), 14u);
    EXPECT_TRUE(root().control("Arrwo_Or").visible());
  }
};

TEST_F(QuestionTest, EveryRunShowsTheClueOfItsOwnEntryAboveTheScreensCentre) {
  struct Case {
    int from, to;
    int question;
    std::size_t letters;
  };
  // The two cells only start the selection, and letters is the length of the whole run. Cell 0
  // heads both entry 1 and entry 2, so {0, 1} and {0, 10} differ in direction alone. {19, 9} and
  // {91, 90} are dragged backwards and still find the entry by its head.
  const Case cases[] = {
      {0, 1, 1, 10},  {0, 10, 2, 3},  {19, 9, 3, 2},  {32, 33, 4, 5}, {34, 44, 5, 4},
      {57, 58, 6, 3}, {71, 72, 7, 2}, {89, 99, 8, 2}, {91, 90, 9, 3},
  };
  openGrid(fixture_stages::kPlay);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Cleared so that t[0] and t[1] below are the first two traces of this answer, not those of
    // the run before.
    log().clear();
    openAnswer(c.from, c.to);
    EXPECT_EQ(root().Question_number, c.question);
    EXPECT_EQ(picture(), "PPS1P" + std::to_string(c.question));
    EXPECT_TRUE(root().isShown(root().displaypicture.get()));
    EXPECT_EQ(root().displaypicture->x(), 240);
    EXPECT_EQ(root().displaypicture->y(), 250);
    EXPECT_EQ(picturesShown(), 1) << "never two clue pictures at once";
    auto t = traces();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0],
              "H= " + std::to_string(root().Head_Select) + " ; D= " + root().Direction.toString());
    EXPECT_EQ(t[1], "Question_number\t= " + std::to_string(c.question) + " / 1");
    expectFullScreen(c.letters);
    // The picture lies under the slots and the tiles.
    auto& kids = root().children();
    auto at = [&](const runtime::DisplayObject* o) {
      return std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == o; });
    };
    // Children are drawn in list order, so the smaller position is the one underneath.
    EXPECT_LT(at(root().displaypicture.get()), at(root().ArrayRequired_word.front().get()));
    tapName("Ret_1");
    EXPECT_FALSE(root().isShown(root().displaypicture.get()));
  }
}

TEST_F(QuestionTest, AStageWithFewerEntriesSeesWhatAnEarlierStageLeftAboveThem) {
  openGrid(fixture_stages::kPlay);
  tapName("Ret_2");
  openStage(fixture_stages::kFewer);
  EXPECT_EQ(root().H[6].toNumber(), 57) << "stage 1's entry 6 is still there";
  struct Step {
    int from, to;
    int question;
    const char* picture;
    std::size_t letters;
  };
  // The order of the steps is part of the test. The run 66-67 matches no entry and gives 6 right
  // after 57-58, but 1 right after 0-1, because an unmatched run leaves Question_number as it was.
  const Step steps[] = {
      {0, 1, 1, "PPS3P1", 2},   {44, 45, 2, "PPS3P2", 2},
      {57, 58, 6, "PPS1P0", 3},  // stage 1's entry 6, past stage 3's three pictures
      {66, 67, 6, "PPS1P0", 2},  // no entry: the last match stands
      {0, 1, 1, "PPS3P1", 2},   {67, 66, 1, "PPS3P1", 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + "-" + std::to_string(s.to));
    openAnswer(s.from, s.to);
    EXPECT_EQ(root().Question_number, s.question);
    EXPECT_EQ(picture(), s.picture);
    expectFullScreen(s.letters);
    tapName("Ret_1");
  }
  // Nothing but a new start resets the question.
  tapName("Ret_2");
  EXPECT_EQ(root().Question_number, 1);
}

// An entry matches only when head and direction both agree. Here a head of 0 without a direction
// must not catch the run at cell 0, so the number stays 0 until 50-51 matches entry 1.
TEST_F(QuestionTest, BeforeAnyMatchAnUnnamedRunShowsTheSharedPictureEvenAtCellZero) {
  openGrid(fixture_stages::kNoEntryAtZero);
  log().clear();
  openAnswer(0, 1);
  EXPECT_EQ(root().Question_number, 0) << "entry 40's head 0 has no direction";
  EXPECT_EQ(picture(), "PPS1P0");
  expectFullScreen(2);
  EXPECT_TRUE(traced("Question_number\t= 0 / 4"));
  tapName("Ret_1");
  openAnswer(50, 51);
  EXPECT_EQ(root().Question_number, 1);
  // A picture the assets lack is traced, and the shared one stands in.
  bool shipped = rt().assets().symbol("PPS4P1") != nullptr;
  EXPECT_EQ(picture(), shipped ? "PPS4P1" : "PPS1P0");
  EXPECT_EQ(traced("the clue picture PPS4P1 is missing; the shared picture stands in"), !shipped);
  expectFullScreen(2);
}

}  // namespace
