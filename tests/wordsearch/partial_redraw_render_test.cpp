// The window draws only what changed since its last frame. Played through a level as the window
// would play it, one drawing per frame, the picture must be the very one a whole redraw makes:
// after a drag, a found word, a hint, the more-hints dialog and a screen switch.
#include <gtest/gtest.h>

#include "shell/more_hints.h"
#include "tests/platform/redraw_check.h"
#include "tests/wordsearch/word_search_test.h"

namespace {

struct Size {
  int width, height;
};

class PartialRedrawRender : public WordSearchTest, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    startGame();
    check_ = std::make_unique<RedrawCheck>(game(), GetParam().width, GetParam().height);
  }
  double play(int frames) { return check_->play(frames); }
  long differFromWholeRedraw(const std::string& name) {
    return check_->differFromWholeRedraw(name);
  }
  std::unique_ptr<RedrawCheck> check_;
};

TEST_P(PartialRedrawRender, EveryFrameMatchesAWholeRedraw) {
  const std::string size =
      std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  openLanguageSelect();
  openLevel(Language::Arabic, 1);
  play(10);
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_level"), 0) << "screen switch";

  const auto& paths = testlevels::of(lang_, level_).paths;
  const auto& first = paths.at(0);
  game().press(game().tileCentre(first[0].first, first[0].second));
  double most = play(1);
  for (std::size_t k = 1; k < first.size(); ++k) {
    game().move(game().tileCentre(first[k].first, first[k].second));
    most = std::max(most, play(1));
  }
  EXPECT_LT(most, 0.25) << "a drag frame draws again only around the tiles it changes";
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_drag"), 0) << "drag";

  const auto& last = first.back();
  game().release(game().tileCentre(last.first, last.second));
  play(30);
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_found"), 0) << "found word";

  ASSERT_TRUE(game().tapName("W2"));
  play(30);
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_hint"), 0) << "hint";

  for (const char* clue : {"W1", "W3"}) ASSERT_TRUE(game().tapName(clue));
  play(30);
  ASSERT_TRUE(more_hints::shown(root()));
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_dialog"), 0) << "dialog";

  ASSERT_TRUE(game().tapName("NO"));
  play(5);
  ASSERT_TRUE(game().tapName("Back_button"));
  play(30);
  EXPECT_EQ(differFromWholeRedraw("partial_" + size + "_list"), 0) << "back to the list";
}

// The stage's own size, a size that scales it by a fraction, and one with bars beside it.
INSTANTIATE_TEST_SUITE_P(WindowSizes, PartialRedrawRender,
                         ::testing::Values(Size{480, 800}, Size{540, 960}, Size{700, 900}),
                         [](const auto& size) {
                           return std::to_string(size.param.width) + "x" +
                                  std::to_string(size.param.height);
                         });

}  // namespace
