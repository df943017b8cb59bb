// A level list with done items, drawn offscreen by the window's renderer: the picture is kept
// under the build tree (tests/platform/renders) for a person to look at.
#include <gtest/gtest.h>

#include "tests/platform/offscreen_stage.h"
#include "tests/wordsearch/list_test.h"

namespace {

constexpr std::uint32_t kGreen = 0x1FF700;

class LevelListRender : public ListTest {
 protected:
  void SetUp() override { useHeadlessDrivers(); }
  // The colour of a symbol's first filled shape in a state: its face.
  std::uint32_t faceOf(const runtime::DisplayObject& o, int state) {
    for (const runtime::Shape& s : o.def()->lookAt(state)->shapes)
      if (s.fill.a == 255) return s.fill.rgb();
    return 0;
  }
  // Whether some point of the box shows the colour.
  static bool shows(const OffscreenStage& stage, const runtime::DisplayObject& o,
                    std::uint32_t colour) {
    for (double y = o.stageY(); y < o.stageY() + o.height(); y += 1)
      for (double x = o.stageX(); x < o.stageX() + o.width(); x += 1)
        if (near(stage.at(x, y), colour, 12)) return true;
    return false;
  }
};

TEST_F(LevelListRender, DoneItemsShowTheirMarkAndGreenTimeAndLockedOnesAreWashedOut) {
  start();
  seedProgress({{1, "00", "48"}, {2, "03", "07"}});
  openList(Language::Arabic);
  OffscreenStage stage(game().rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("level_list_arabic_two_done");

  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(shows(stage, doneMark(n), faceOf(doneMark(n), 2))) << "the done mark";
    EXPECT_TRUE(shows(stage, timeText(n), kGreen)) << "the green time";
  }
  runtime::DisplayObject& open = GameRoot::child(strip(), "Button_P3");
  runtime::DisplayObject& locked = GameRoot::child(strip(), "Button_P4");
  std::uint32_t card = faceOf(open, 1);
  EXPECT_TRUE(near(stage.at(open.stageX() + 120, open.stageY() + 110), card))
      << hex(stage.at(open.stageX() + 120, open.stageY() + 110));
  EXPECT_FALSE(near(stage.at(locked.stageX() + 120, locked.stageY() + 110), card, 40))
      << "a locked item is washed out";
  EXPECT_FALSE(shows(stage, timeText(3), kGreen));
}

}  // namespace
