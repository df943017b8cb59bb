// The crossword's screens drawn as the window draws them, only what changed since the last
// frame, must be the very pictures a whole redraw makes: the stage list, a grid with its clue
// pictures drawn around their origin, a solved word back on the grid, a selected run, the answer
// screen mid-typing, and the Back key.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_fixture.h"
#include "tests/platform/redraw_check.h"

namespace {

class CrosswordPartialRedraw : public CrosswordFixture {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    startGame();
    check_ = std::make_unique<RedrawCheck>(game(), 540, 960);
  }
  long differ(const std::string& name) {
    check_->play(3);
    return check_->differFromWholeRedraw("crossword_partial_" + name);
  }
  std::unique_ptr<RedrawCheck> check_;
};

TEST_F(CrosswordPartialRedraw, EveryScreenMatchesAWholeRedraw) {
  ASSERT_NO_FATAL_FAILURE(openStageList());
  EXPECT_EQ(differ("stage_list"), 0);
  ASSERT_NO_FATAL_FAILURE(openStage(1));
  EXPECT_EQ(differ("grid"), 0);
  ASSERT_NO_FATAL_FAILURE(solve(0));
  EXPECT_EQ(differ("solved"), 0);
  ASSERT_NO_FATAL_FAILURE(selectRun(84, 85));
  EXPECT_EQ(differ("answer"), 0);
  ASSERT_NO_FATAL_FAILURE(typeLetters({"ت", "ف"}));
  EXPECT_EQ(differ("typing"), 0);
  game().key(runtime::DeviceKey::Back);
  EXPECT_EQ(differ("back"), 0) << where();
}

}  // namespace
