// The stage list: stars, locks and done marks from the stores, and the stage buttons' tap.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_test.h"

namespace {

// Caption colour expected on a done stage. A stage that is not done may have any colour but this
// one.
constexpr std::uint32_t kGreen = 0x1FF700;

class StageListTest : public CrosswordTest {
 protected:
  // True while the list's release listener is on the screen. The tests read it to tell whether the
  // list still answers taps or has taken its handlers away.
  bool armed() { return rt().screen().has(runtime::EventType::Release, {"remov_Crossword"}); }
  std::uint32_t captionColour(int n) {
    return GameRoot::childText(strip(), "TEXT" + std::to_string(n)).textColor();
  }
};

// Each star limit is tried from both sides: 30 gives none and 31 one, 70 one and 71 two, 99 two
// and 100 three. Stars come from the mark and the done look from the status. Stages 7 and 8 share
// the mark 75 and both show two stars, but only stage 8 has a status and is done.
TEST_F(StageListTest, StarsDoneMarksAndLocksFollowTheStoredMarksAndStatuses) {
  struct Case {
    int stage;
    runtime::Value mark;  // undefined: none stored
    int status;           // 0: none stored
    int stars;
    bool done;
  };
  const Case cases[] = {
      {1, 30, 0, 0, false}, {2, 31, 0, 1, false},  {3, 70, 0, 1, false}, {4, 71, 0, 2, false},
      {5, 99, 0, 2, false}, {6, 100, 0, 3, false}, {7, 75, 0, 2, false}, {8, 75, 2, 2, true},
      {9, 100, 3, 3, true}, {10, {}, 0, 0, false}, {11, 0, 0, 0, false}, {40, 80, 2, 2, true},
  };
  start();
  std::map<int, runtime::Value> marks;
  std::map<int, int> statuses;
  for (const Case& c : cases) {
    // An undefined mark stays out of the map, so stage 10 covers a missing entry while stage 11
    // covers a stored 0. Both must show no stars.
    if (!c.mark.isUndefined()) marks[c.stage] = c.mark;
    if (c.status) statuses[c.stage] = c.status;
  }
  seedMarks(marks);
  seedStatuses(statuses);
  openList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(stars(c.stage), c.stars);
    for (int k = 1; k <= c.stars; ++k) EXPECT_EQ(star(c.stage, k).state(), 2) << k;
    EXPECT_EQ(item("E_", c.stage).state(), c.done ? 2 : 1);
    EXPECT_EQ(captionColour(c.stage) == kGreen, c.done);
    // A lock follows the stage before it, not its own stage. Stage 8 is done, so Lock_9 is open,
    // yet Lock_8 stays shut because stage 7 is not done. Stage 40 is left out because its follower
    // would be number 41.
    if (c.stage < 40) {
      EXPECT_EQ(item("Lock_", c.stage + 1).state(), c.done ? 2 : 1);
    }
  }
  EXPECT_EQ(item("Lock_", 1).state(), 2) << "stage 1 is always open";
  EXPECT_EQ(item("Lock_", 12).state(), 1);
  EXPECT_TRUE(log().of("failure").empty());
}

// Travel is the straight line from press to release with its fraction cut off. For 3 and 3 that is
// 4.24, cut to 4, which still opens the stage; 3 and 4 give exactly 5 and do not. The sign of a
// move makes no difference.
TEST_F(StageListTest, ATapOpensAStageOnlyWithLessThanFivePixelsOfTravelAndAnOpenLock) {
  struct Case {
    const char* what;
    int stage;
    double dx, dy;
    bool opens;
  };
  const Case cases[] = {
      {"still", 1, 0, 0, true},          {"dx 3, dy 3: 4 after truncation", 1, 3, 3, true},
      {"dx 3, dy 4: 5", 1, 3, 4, false}, {"dx -4, dy 3: 5", 1, -4, 3, false},
      {"locked", 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    openList();
    // Cleared after the list has opened, so that the sounds checked below come from the tap alone.
    log().clear();
    tapStage(c.stage, c.dx, c.dy);
    if (c.opens) {
      EXPECT_EQ(where(), "Crossword_puzzle/50");
      EXPECT_EQ(sounds(), (std::vector<std::string>{"Teck_02"}));
      EXPECT_FALSE(bannerShown());
    } else {
      EXPECT_EQ(where(), "Crossword_puzzle/1");
      EXPECT_TRUE(sounds().empty());
      EXPECT_TRUE(bannerShown());
      EXPECT_TRUE(armed());
      // A refused tap must leave the list's own release listener in place and must not bring in
      // this other one.
      EXPECT_EQ(rt().screen().has(runtime::EventType::Release, {"fl_charact_UP"}), false);
    }
  }
}

TEST_F(StageListTest, AFingerThatScrollsAndComesBackBeforeItsReleaseStillOpensTheStage) {
  start();
  // At the top of its drag range, so that the drag's start does not move it.
  store("ReperBLC").set("BLC", 100);
  openList();
  app::Point p = buttonCentre(1);
  game().press(p);
  EXPECT_EQ(root().tempy_Crossword, p.y) << "the press height is kept";
  // The finger ends 120 above the press. The drag counts from the fourth move, at 80 above, so
  // only the last two moves shift the strip, by 40.
  for (int k = 1; k <= 6; ++k) game().move({p.x, p.y - 20 * k});
  EXPECT_EQ(strip().y(), 100 - 40) << "the strip follows the finger from the fourth move";
  game().move({p.x + 1, p.y + 2});
  game().release({p.x + 1, p.y + 2});
  // Only the end points count: 1 across and 2 down give 2.24, cut to 2, although the finger had
  // been 120 away in between.
  EXPECT_EQ(root().distance_Crossword, 2);
  EXPECT_EQ(where(), "Crossword_puzzle/50");
}

TEST_F(StageListTest, EachStageButtonOpensItsGridWithItsOwnBannerAndSound) {
  struct Case {
    int stage;
    int position;
    bool banner;
    bool sound;
  };
  // Positions run in tens with one extra step after stage 20: stage 20 is at 40 + 200 = 240, stage
  // 21 at 41 + 210 = 251. Rows with an unusual banner or sound come in pairs 20 stages apart: 2
  // and 22 keep the banner, 14 and 34 are silent.
  const Case cases[] = {
      {1, 50, false, true},    {2, 60, true, true},     {3, 70, false, true},
      {14, 180, false, false}, {20, 240, false, true},  {21, 251, false, true},
      {22, 261, true, true},   {34, 381, false, false}, {40, 441, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    start();
    openUpTo(40);
    openList();
    // Without a banner on the list, the rows that expect none after the tap would prove nothing.
    ASSERT_TRUE(bannerShown());
    // Set to the opposite of what is expected below, so that the check sees a real reset.
    root().Selection = true;
    log().clear();
    openStage(c.stage);
    EXPECT_EQ(where(), "Crossword_puzzle/" + std::to_string(c.position));
    EXPECT_EQ(bannerShown(), c.banner);
    EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"Teck_02"} : std::vector<std::string>{});
    EXPECT_FALSE(armed());
    EXPECT_FALSE(rt().screen().has(runtime::EventType::Move, {"mov_Crossword"}));
    EXPECT_FALSE(root().Selection);
    EXPECT_EQ(root().Noldcharacter, 1001);
    EXPECT_EQ(root().Nnewcharacter, 1000);
    EXPECT_EQ(root().theFramAndScence, 0);
    EXPECT_EQ(root().outPro, 1);
    EXPECT_TRUE(root().ArraySelect.empty());
    // Counts the letters of the record's map, where "#" marks a cell without one. The grid must
    // hold one character for each.
    std::size_t cells = 0;
    for (const auto& row : record().MAP_Crossword)
      cells += std::count_if(row.begin(), row.end(),
                             [](const std::string& letter) { return letter != "#"; });
    EXPECT_EQ(root().Arraycharacter.size(), cells);
  }
}

TEST_F(StageListTest, BackFromAGridTheListShowsWhatWasJustSolved) {
  start();
  completeStageTwo();
  EXPECT_EQ(stars(2), 3);
  EXPECT_EQ(item("E_", 2).state(), 2);
  EXPECT_EQ(captionColour(2), kGreen);
  EXPECT_EQ(item("Lock_", 3).state(), 2);
  // Solving stage 2 opens stage 3 only; stage 4 waits for stage 3 to be done.
  EXPECT_EQ(item("Lock_", 4).state(), 1);
  EXPECT_TRUE(bannerShown());
}

TEST_F(StageListTest, TheHelpSlideshowReturnsToTheListWhereItWasLeft) {
  start();
  openList();
  // A drag that leaves the strip 300 higher: four moves in place start it.
  app::Point from{10, 400};
  game().press(from);
  for (int k = 0; k < 5; ++k) game().move(from);
  game().move({from.x, from.y - 300});
  game().release({from.x, from.y - 300});
  double left = strip().y();
  // Guards the checks at the end: a strip that had not moved would match there even if its place
  // were lost on the way.
  ASSERT_NE(left, 120);
  log().clear();
  tapName("button_E");
  EXPECT_EQ(where(), "Scene help3/1");
  EXPECT_EQ(log().of("flush").size(), 1u) << "the release on the help button stored the strip";
  EXPECT_FALSE(armed());
  tapName("ButtonHomee");
  ASSERT_EQ(where(), "Crossword_puzzle/1");
  EXPECT_EQ(strip().y(), left);
  EXPECT_EQ(stored("ReperBLC", "BLC").toNumber(), left);
}

TEST_F(StageListTest, TheListIgnoresTheDeviceKeysAndPlaysOnAfterTheExitPanelsNo) {
  start();
  openList();
  log().clear();
  EXPECT_TRUE(game().key(runtime::DeviceKey::Back)) << "the key never closes the game";
  EXPECT_TRUE(game().key(runtime::DeviceKey::Menu));
  EXPECT_EQ(where(), "Crossword_puzzle/1");
  EXPECT_TRUE(log().of("quit").empty());

  tapName("exit_btn");
  EXPECT_FALSE(bannerShown());
  game().frames(10);
  tapName("button_No");
  EXPECT_FALSE(root().control("ExitClipe").visible());
  EXPECT_EQ(where(), "Crossword_puzzle/1");
  EXPECT_FALSE(bannerShown());
  EXPECT_TRUE(armed());
  // Opening a stage shows that the list's listeners still work after the panel closes, not just
  // that they are registered.
  openStage(1);
  EXPECT_FALSE(bannerShown());
}

TEST_F(StageListTest, TheBackButtonLeavesForTheMainMenuWithTheListsHandlers) {
  start();
  openList();
  // A value other than 0, so that the check below shows the button resets it.
  root().theFramAndScence = 2;
  tapName("RETERN");
  EXPECT_EQ(where(), "Start/1");
  EXPECT_FALSE(armed());
  EXPECT_EQ(root().theFramAndScence, 0);
  EXPECT_FALSE(bannerShown());
}

}  // namespace
