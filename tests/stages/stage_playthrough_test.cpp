// Every shipped stage played through as a player would: opened from its scrolled list, each run
// selected by two of its boxes, its clue picture checked, its answer typed from the bank, then
// three stars on the list and the next stage open.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/content.h"
#include "crossword/stage_rules.h"
#include "runtime/utf8.h"
#include "tests/stages/stage_driver.h"
#include "tests/support/game_test.h"

namespace {

class StagePlaythrough : public GameTest {
 protected:
  runtime::DisplayObject& item(const std::string& name) {
    return GameRoot::child(root().control("bl_Crossword"), name);
  }

  void tapTile(const std::string& letter) {
    for (const runtime::GraphicPtr& tile : root().ArrayWrite)
      if (tile->visible() && tile->state() == 1 &&
          GameRoot::childText(*tile, "TEXT").text() == letter) {
        game().tap({tile->stageX() + tile->width() / 2, tile->stageY() + tile->height() / 2});
        return;
      }
    FAIL() << "no free tile shows " << letter;
  }

  std::set<std::string> shown;  // the clue pictures the stage's selections showed

  // Selects the run by its first two boxes, checks its picture and types what is missing.
  void playRun(const crossword::StageRecord& record, const crossword::GridRun& run) {
    int s = record.Stag;
    auto entry = std::find_if(record.entries.begin(), record.entries.end(), [&](const auto& e) {
      return e.head == run.head && e.direction == run.direction;
    });
    ASSERT_NE(entry, record.entries.end());
    int k = static_cast<int>(entry - record.entries.begin()) + 1;
    ASSERT_NO_FATAL_FAILURE(selectRun(game(), run));
    ASSERT_TRUE(root().displaypicture);
    EXPECT_EQ(root().displaypicture->symbolName(), crossword::cluePictureName(s, k));
    shown.insert(root().displaypicture->symbolName());
    EXPECT_EQ(root().Question_number, k);

    std::vector<std::string> letters =
        runtime::splitCodePoints(crossword::runWord(record.MAP_Crossword, run));
    ASSERT_EQ(root().ArrayRequired_word.size(), letters.size());
    // Slots stand left to right and the word reads from the right: the last slot takes the
    // first letter. Letters of cells solved before are in their slots already.
    std::vector<std::string> missing;
    const auto& slots = root().ArrayRequired_word;
    for (std::size_t i = slots.size(); i-- > 0;)
      if (!slots[i]->attached("Open").truthy()) missing.push_back(letters[slots.size() - 1 - i]);
    if (missing.empty()) {
      // Its cells were all solved by the runs that cross it: nothing to type, back at once.
      tapName("Ret_1");
      game().wait(40);
    } else {
      for (const std::string& letter : missing) ASSERT_NO_FATAL_FAILURE(tapTile(letter));
      game().wait(static_cast<double>(letters.size()) * 100 + 2700);
    }
    ASSERT_EQ(root().currentLabel(), "C" + std::to_string(s)) << "back on the grid";
  }
};

TEST_F(StagePlaythrough, EveryStageReachesAHundredFromItsListAndOpensTheNext) {
  startGame();
  tapName("Crossword");
  game().wait(40);
  for (int s = 1; s <= crossword::kStageCount; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const crossword::StageRecord* record = app::stageBook().stage(s);
    ASSERT_NE(record, nullptr);
    ASSERT_NO_FATAL_FAILURE(openStageFromList(game(), s));
    for (const crossword::GridRun& run : crossword::gridRuns(record->MAP_Crossword)) {
      SCOPED_TRACE(run.direction + " run at " + std::to_string(run.head));
      ASSERT_NO_FATAL_FAILURE(playRun(*record, run));
    }
    for (const runtime::GraphicPtr& box : root().Arraycharacter) EXPECT_EQ(box->state(), 3);
    // Stages 21 and 31 hold an entry that names no run: no selection showed its picture.
    for (const crossword::PinnedEntry& unnamed : crossword::stageAllowance(s).unnamed)
      EXPECT_FALSE(shown.count(crossword::cluePictureName(s, unnamed.entry)));
    shown.clear();
    tapName("Ret_2");
    game().wait(40);
    ASSERT_EQ(root().currentLabel(), "Start Cross");
    runtime::DisplayObject& button = item("Button_P" + std::to_string(s));
    for (const char* star : {"star_1", "star_2", "star_3"})
      EXPECT_EQ(GameRoot::child(button, star).asGraphic()->state(), 2) << star;
    EXPECT_EQ(item("E_" + std::to_string(s)).asGraphic()->state(), 2);
    if (s < crossword::kStageCount) {
      EXPECT_EQ(item("Lock_" + std::to_string(s + 1)).asGraphic()->state(), 2);
    }
  }
}

}  // namespace
