// The more-hints dialog over a level, drawn offscreen by the window's renderer: the pictures are
// kept under the build tree (tests/platform/renders) for a person to look at.
#include <gtest/gtest.h>

#include "shell/more_hints.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/wordsearch/word_search_test.h"

namespace {

class HintsRender : public WordSearchTest {
 protected:
  void SetUp() override { useHeadlessDrivers(); }
  // Opens the dialog on the first Arabic level at `ms` of virtual time; the start-up's
  // interstitial is loaded from 200 ms.
  void openDialogAt(double ms) {
    startGame();
    game().wait(ms);
    openLanguageSelect();
    openLevel(Language::Arabic, 1);
    for (int k : {1, 2, 3}) ASSERT_TRUE(game().tapName("W" + std::to_string(k)));
    ASSERT_TRUE(more_hints::shown(root()));
  }
  runtime::DisplayObject& part(const char* name) { return GameRoot::child(*root().mor_help, name); }
  // The colour of the topmost opaque box that covers a symbol's left middle: its face.
  static std::uint32_t faceOf(const runtime::DisplayObject& o) {
    std::uint32_t face = 0;
    for (const runtime::Shape& s : o.def()->lookAt(1)->shapes)
      if (s.fill.a == 255 && s.kind == runtime::Shape::Kind::Rect && s.y <= o.height() / 2 &&
          s.y + s.h >= o.height() / 2 && s.x <= 4)
        face = s.fill.rgb();
    return face;
  }
  // A point inside the face, clear of the captions.
  static std::uint32_t faceShown(const OffscreenStage& stage, const runtime::DisplayObject& o) {
    return stage.at(o.stageX() + 6, o.stageY() + o.height() / 2);
  }
};

TEST_F(HintsRender, TheDialogShowsYesNoAndTheNoticeWhileNoAdvertIsReady) {
  openDialogAt(0);
  OffscreenStage stage(game().rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("more_hints_dialog_no_advert");
  for (const char* name : {"YES", "NO", "SymbolNoADS"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(near(faceShown(stage, part(name)), faceOf(part(name)), 12))
        << hex(faceShown(stage, part(name)));
  }
  EXPECT_FALSE(near(faceOf(part("YES")), faceOf(part("NO")), 40)) << "yes and no look apart";
}

TEST_F(HintsRender, WithAnAdvertReadyTheNoticeIsNotDrawn) {
  openDialogAt(1000);
  OffscreenStage stage(game().rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("more_hints_dialog");
  EXPECT_FALSE(near(faceShown(stage, part("SymbolNoADS")), faceOf(part("SymbolNoADS")), 12));
  EXPECT_TRUE(near(faceShown(stage, part("YES")), faceOf(part("YES")), 12));
}

// The card takes the clues' place: the board, the clock, the hint counter and the rest of the
// bottom bar are drawn pixel for pixel as without it, and the answers stand on its face.
TEST_F(HintsRender, ItsCardLeavesTheBoardTheClockAndTheCounterInSight) {
  openDialogAt(0);
  OffscreenStage stage(game().rt().assets(), 480, 800);
  root().mor_help->setVisible(false);
  stage.draw(root());
  const std::vector<std::uint32_t> without = stage.pixels();
  root().mor_help->setVisible(true);
  stage.draw(root());
  EXPECT_EQ(stage.changedIn(without, root().EX, root().EY, 7 * 64, 10 * 64), 0u) << "the board";
  for (const char* name : {"timeTextField", "S_H", "LEATR", "Back_button"}) {
    const runtime::DisplayObject& c = root().control(name);
    EXPECT_EQ(stage.changedIn(without, c.stageX(), c.stageY(), c.width(), c.height()), 0u) << name;
  }
  const runtime::DisplayObject& card = *root().mor_help;
  std::uint32_t face = 0;
  for (const runtime::Shape& s : card.def()->lookAt(1)->shapes)
    if (s.kind == runtime::Shape::Kind::Rect && s.x == card.boxX() && s.y == card.boxY() &&
        s.w == card.width() && s.h == card.height())
      face = s.fill.rgb();
  for (const char* name : {"YES", "NO", "SymbolNoADS"}) {
    SCOPED_TRACE(name);
    const runtime::DisplayObject& answer = part(name);
    double middle = answer.stageY() + answer.height() / 2;
    for (double x : {answer.stageX() - 3, answer.stageX() + answer.width() + 3})
      EXPECT_TRUE(near(stage.at(x, middle), face, 6)) << hex(stage.at(x, middle)) << " at " << x;
  }
}

}  // namespace
