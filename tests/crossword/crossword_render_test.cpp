// The crossword's three screens drawn offscreen by the window's renderer, as a player reaches
// them: the pictures are kept under the build tree (tests/platform/renders) for a person to look
// at, and the checks read them where a child would look.
#include <gtest/gtest.h>

#include <set>

#include "app/content.h"
#include "platform/sdl/adverts/adverts.h"
#include "tests/crossword/crossword_fixture.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/support/stage_runs.h"

namespace {

constexpr std::uint32_t kDoneGreen = 0x1FF700;
constexpr std::uint32_t kStarGold = 0xF8C630;

class CrosswordRender : public CrosswordFixture {
 protected:
  void SetUp() override { useHeadlessDrivers(); }
  // The face of a symbol's look in a state: its largest opaque rectangle or ellipse, the last
  // of equals (a shadow comes before the face it lies under).
  static std::uint32_t faceOf(const runtime::DisplayObject& o, int state) {
    std::uint32_t face = 0;
    double area = 0;
    for (const runtime::Shape& s : o.def()->lookAt(state)->shapes)
      if (s.kind != runtime::Shape::Kind::Text && s.fill.a == 255 && s.w * s.h >= area) {
        face = s.fill.rgb();
        area = s.w * s.h;
      }
    return face;
  }
  // The points of an object's box, every other pixel, that show a colour.
  static int pointsOf(const OffscreenStage& stage, const runtime::DisplayObject& o,
                      std::uint32_t colour, int tolerance = 12) {
    int n = 0;
    double x0 = o.stageX() + o.boxX(), y0 = o.stageY() + o.boxY();
    for (double y = y0; y < y0 + o.height(); y += 2)
      for (double x = x0; x < x0 + o.width(); x += 2)
        if (near(stage.at(x, y), colour, tolerance)) ++n;
    return n;
  }
  // Points inside the box, every other pixel, that differ from the face they stand on: what is
  // written there.
  static int inkOn(const OffscreenStage& stage, const runtime::DisplayObject& o, std::uint32_t face,
                   int tolerance = 60) {
    int n = 0;
    double x0 = o.stageX() + o.boxX() + 6, y0 = o.stageY() + o.boxY() + 6;
    for (double y = y0; y < y0 + o.height() - 12; y += 2)
      for (double x = x0; x < x0 + o.width() - 12; x += 2)
        if (!near(stage.at(x, y), face, tolerance)) ++n;
    return n;
  }
  static bool onStage(const runtime::DisplayObject& o) {
    double x = o.stageX() + o.boxX(), y = o.stageY() + o.boxY();
    return x >= 0 && y >= 0 && x + o.width() <= 480 && y + o.height() <= 800;
  }
};

TEST_F(CrosswordRender, TheStageListShowsStarsDoneStagesAndALockedOneBesideTheBanner) {
  startGame();
  seedMarks({{1, 100}, {2, 78}, {3, 35}});
  seedStatuses({{1, 3}, {2, 2}});
  ASSERT_NO_FATAL_FAILURE(openStageList());
  sdl::SimulatedAdverts ads(rt());
  showBanner(ads);
  game().wait(sdl::SimulatedAdverts::kHandoverMs + sdl::SimulatedAdverts::kLoadMs + 50);
  ASSERT_TRUE(ads.bannerVisible());
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root(), &ads);
  stage.save("crossword_stage_list");

  runtime::DisplayObject& strip = root().control("bl_Crossword");
  const int earned[] = {3, 2, 1, 0};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    runtime::DisplayObject& button = GameRoot::child(strip, "Button_P" + std::to_string(n));
    for (int k = 1; k <= 3; ++k) {
      runtime::DisplayObject& star = GameRoot::child(button, "star_" + std::to_string(k));
      EXPECT_EQ(pointsOf(stage, star, kStarGold, 30) > 40, k <= earned[n - 1]) << "star " << k;
    }
    runtime::Graphic& mark = GameRoot::childGraphic(strip, "E_" + std::to_string(n));
    EXPECT_EQ(pointsOf(stage, mark, faceOf(mark, 2)) > 100, n <= 2) << "the done mark";
    runtime::TextField& caption = GameRoot::childText(strip, "TEXT" + std::to_string(n));
    EXPECT_EQ(pointsOf(stage, caption, kDoneGreen, 40) > 20, n <= 2) << "the green caption";
    EXPECT_GT(inkOn(stage, caption, faceOf(button, 1)), 20) << "the caption is written";
  }
  // An open card shows its face beside the stars; a locked one is washed out there.
  for (int n : {3, 4}) {
    runtime::DisplayObject& card = GameRoot::child(strip, "Button_P" + std::to_string(n));
    std::uint32_t beside = stage.at(card.stageX() + 168, card.stageY() + 110);
    EXPECT_EQ(near(beside, faceOf(card, 1)), n == 3) << n << " " << hex(beside);
  }
  sdl::Box banner = ads.bannerBox();
  for (const char* name : {"RETERN", "button_E", "exit_btn"}) {
    runtime::DisplayObject& b = root().control(name);
    EXPECT_TRUE(onStage(b)) << name;
    EXPECT_LE(b.stageY() + b.height(), banner.y) << name << " lies under the banner";
    EXPECT_TRUE(near(stage.at(b.stageX() + 6, b.stageY() + b.height() / 2), faceOf(b, 1)))
        << name << " is covered";
  }
}

TEST_F(CrosswordRender, AStageGridShowsSolvedCellsAndASelectionOnTheBoard) {
  startGame();
  ASSERT_NO_FATAL_FAILURE(openStageList());
  ASSERT_NO_FATAL_FAILURE(openStage(1));
  ASSERT_NO_FATAL_FAILURE(solve(0));
  ASSERT_NO_FATAL_FAILURE(solve(1));
  // A finger on its way along the giraffe's row, not yet lifted.
  game().press(*game().cellCentre(35));
  game().move(*game().cellCentre(34));
  game().move(*game().cellCentre(33));
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("crossword_stage_grid");

  const std::set<int> solved = {14, 15, 16, 25, 35}, selected = {33, 34, 35};
  ASSERT_EQ(root().Arraycharacter.size(), static_cast<std::size_t>(cells()));
  for (const runtime::GraphicPtr& box : root().Arraycharacter) {
    int cell = runtime::toInt32(box->attached("NU"));
    SCOPED_TRACE("cell " + std::to_string(cell));
    int state = selected.count(cell) ? 2 : solved.count(cell) ? 3 : 1;
    EXPECT_EQ(box->state(), state);
    EXPECT_TRUE(onStage(*box));
    EXPECT_GT(pointsOf(stage, *box, faceOf(*box, state)), 250) << "its face";
    EXPECT_EQ(inkOn(stage, *box, faceOf(*box, state)) > 10, solved.count(cell) > 0) << "its letter";
  }
  const runtime::DisplayObject& back = root().control("Ret_2");
  EXPECT_TRUE(onStage(back));
  EXPECT_LT(back.stageY() + back.height(), 140);
  EXPECT_GT(inkOn(stage, back, faceOf(back, 1)), 20) << "the back button says what it does";
}

TEST_F(CrosswordRender, AnAnswerScreenMidTypingShowsThePictureTypedSlotsAndTheArrow) {
  // The first across word of four letters or more of the shipped first stage, with its picture.
  startShippedGame();
  const crossword::StageRecord& record = *app::stageBook().stage(1);
  const crossword::StageEntry* entry = stage_runs::firstEntry(record, "H", 4);
  ASSERT_TRUE(entry);
  std::vector<int> run = stage_runs::cellsOf(record, *entry);
  std::vector<std::string> word = stage_runs::wordOf(record, *entry);
  ASSERT_NO_FATAL_FAILURE(openStageList());
  ASSERT_NO_FATAL_FAILURE(openStage(1));
  ASSERT_NO_FATAL_FAILURE(selectRun(run[0], run[1]));
  ASSERT_NO_FATAL_FAILURE(typeLetters({word[0], word[1]}));
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("crossword_answer_mid_typing");

  const std::size_t slots = run.size();
  ASSERT_EQ(root().ArrayRequired_word.size(), slots);
  ASSERT_EQ(root().Current_C, 2);
  runtime::DisplayObject& picture = *root().displaypicture;
  EXPECT_GT(inkOn(stage, picture, 0xFFFFFF, 8), 1000) << "the picture";
  EXPECT_LT(picture.stageY() + picture.boxY() + picture.height(), 440);
  for (const runtime::GraphicPtr& slot : root().ArrayRequired_word) {
    int nu = runtime::toInt32(slot->attached("NU"));
    SCOPED_TRACE("slot " + std::to_string(nu));
    EXPECT_TRUE(onStage(*slot));
    EXPECT_EQ(inkOn(stage, *slot, faceOf(*slot, 1)) > 20, nu < 2) << "its letter";
  }
  // The arrow stands over the next slot and points at it.
  runtime::DisplayObject& arrow = root().control("Arrwo_Or");
  const runtime::GraphicPtr& next = root().ArrayRequired_word[slots - 1 - 2];
  EXPECT_EQ(arrow.stageX(), next->stageX());
  EXPECT_LE(arrow.stageY() + arrow.boxY() + arrow.height(), next->stageY());
  EXPECT_TRUE(near(stage.at(arrow.stageX(), arrow.stageY() - 16), 0xF2B134, 30))
      << hex(stage.at(arrow.stageX(), arrow.stageY() - 16));
  int hidden = 0;
  for (const runtime::GraphicPtr& tile : root().ArrayWrite) {
    EXPECT_TRUE(onStage(*tile));
    if (!tile->visible()) {
      ++hidden;
      continue;
    }
    EXPECT_GT(inkOn(stage, *tile, faceOf(*tile, 1)), 30) << "a free tile shows its letter";
  }
  EXPECT_EQ(hidden, 2) << "the two typed tiles leave the bank";
  for (const char* name : {"Ret_1", "btn_help", "S_H"}) {
    runtime::DisplayObject& c = root().control(name);
    EXPECT_TRUE(onStage(c)) << name;
    EXPECT_LE(c.stageY() + c.height(), 120) << name << " stands in the header";
  }
}

// The offer over an answer screen: its card leaves the picture, the slots and the header as they
// were, and the bank's first row; it lies over the lower half of the second.
TEST_F(CrosswordRender, TheOfferOverAnAnswerLeavesThePictureTheSlotsAndTheCounterInSight) {
  startShippedGame();
  rt().stores().open("repeHelpCrossword")->set("MySoHelp_Cross", 1);
  const crossword::StageRecord& record = *app::stageBook().stage(1);
  const crossword::StageEntry* entry = stage_runs::firstEntry(record, "H", 4);
  ASSERT_TRUE(entry);
  std::vector<int> run = stage_runs::cellsOf(record, *entry);
  ASSERT_NO_FATAL_FAILURE(openStageList());
  ASSERT_NO_FATAL_FAILURE(openStage(1));
  ASSERT_NO_FATAL_FAILURE(selectRun(run[0], run[1]));
  ASSERT_TRUE(game().tapName("btn_help"));
  ASSERT_TRUE(root().isShown(root().mor_help.get()));
  OffscreenStage stage(rt().assets(), 480, 800);
  root().mor_help->setVisible(false);
  stage.draw(root());
  const std::vector<std::uint32_t> without = stage.pixels();
  root().mor_help->setVisible(true);
  stage.draw(root());
  stage.save("crossword_answer_more_hints");

  auto unchanged = [&](const runtime::DisplayObject& o) {
    return stage.changedIn(without, o.stageX() + o.boxX(), o.stageY() + o.boxY(), o.width(),
                           o.height()) == 0;
  };
  EXPECT_TRUE(unchanged(*root().displaypicture)) << "the picture";
  for (const runtime::GraphicPtr& slot : root().ArrayRequired_word) EXPECT_TRUE(unchanged(*slot));
  for (const char* name : {"S_H", "btn_help", "Ret_1", "Arrwo_Or"})
    EXPECT_TRUE(unchanged(root().control(name))) << name;
  for (std::size_t k = 0; k < 7; ++k) EXPECT_TRUE(unchanged(*root().ArrayWrite[k])) << "tile " << k;
}

}  // namespace
