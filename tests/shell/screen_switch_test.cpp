/*
 * Follows the root from screen to screen and checks what a switch runs again, what it leaves in
 * place and where it lands. Screens are identified by their global position, read from the root or
 * counted in the logged screen events. Most steps go through the game's own buttons and keys,
 * while one test calls the root directly to skip a level's teardown.
 */
#include <gtest/gtest.h>

#include "tests/support/game_test.h"

namespace {

// How the root's screens follow one another in the game itself.
class ScreenSwitchTest : public GameTest {
 protected:
  void SetUp() override {
    startGame();
    game().wait(600);
  }
  void openLanguageSelect() {
    tapName("Search_for_words");
    game().wait(20);
  }
  // Adds the comparison's result as 0 or 1, so two entries of the same screen since the last clear
  // give 2.
  int screensEntered(int global) {
    int n = 0;
    for (const auto& s : events("screen")) n += s["global"] == global;
    return n;
  }
};

TEST_F(ScreenSwitchTest, TheMainMenuIsEnteredAgainFromEitherBackButtonWithOneKeyHandler) {
  const char* ways[] = {"RETER", "RETERN"};
  for (const char* back : ways) {
    SCOPED_TRACE(back);
    if (std::string(back) == "RETER")
      openLanguageSelect();
    else
      tapName("Crossword");
    // Cleared after the way out, so only the return to the menu is counted.
    log().clear();
    tapName(back);
    EXPECT_EQ(root().currentGlobal(), 2);
    EXPECT_EQ(screensEntered(2), 1) << "the main menu's entry action runs again";
  }
  // Every screen so far registered the key handler again; one key press still acts once.
  openLanguageSelect();
  tapName("BU_a");
  log().clear();
  game().key(runtime::DeviceKey::Back);
  EXPECT_EQ(screensEntered(3), 1);
  // A handler registered twice would stop the sounds twice, so the count must be exactly 1.
  EXPECT_EQ(events("stop_all_sounds").size(), 1u);
}

TEST_F(ScreenSwitchTest, TheListsBackButtonAndTheDeviceKeyReachTheSameLanguageSelect) {
  openLanguageSelect();
  tapName("BU_a");
  tapName("button_6");
  EXPECT_EQ(root().currentGlobal(), 3);
  EXPECT_EQ(root().currentLabel(), "Start Search");
  tapName("BU_a");
  closeAdvert();
  game().key(runtime::DeviceKey::Back);
  EXPECT_EQ(root().currentGlobal(), 3);
}

TEST_F(ScreenSwitchTest, WholeScreenListenersAndCodeMadeTilesOutliveTheirScreen) {
  int releases = 0;
  rt().screen().on(runtime::EventType::Release, {"left behind"},
                   [&](runtime::Event&) { ++releases; });
  openLanguageSelect();
  tapName("BU_e");
  tapName("Button_P1");
  // The first button of the English list opens level 41, not level 1.
  ASSERT_EQ(root().LEVEL, 41);
  // Leaving the level without its teardown, as no handler of the game does.
  root().switchTo("CHE_MAIN");
  auto& tile = *root().SquareVector[0][0].Square;
  EXPECT_TRUE(root().isShown(&tile)) << "a tile that nobody removed stays shown";
  // Tiles made by code are children of the root but not placed controls, so leftover tiles make
  // the first count larger.
  EXPECT_GT(root().children().size(), root().placedControls().size());
  EXPECT_EQ(root().children().back().get(), root().SquareVector[6][9].Square.get())
      << "above the next screen's own controls";
  // Taps made on the way here may have been counted already, so only the difference over the next
  // tap is checked.
  int before = releases;
  game().tap({240, 400});
  EXPECT_EQ(releases, before + 1) << "a whole-screen listener keeps running on later screens";
}

TEST_F(ScreenSwitchTest, HelpSlidesCarryNoLabelAndAdvanceOneByOne) {
  openLanguageSelect();
  tapName("BU_a");
  tapName("button_5");
  EXPECT_EQ(root().currentGlobal(), 1136);
  EXPECT_FALSE(root().playing()) << "playing from slide 1 stops there";
  EXPECT_EQ(root().currentLabel(), std::nullopt);
  // Six steps lead from 1136 to 1142; the seventh, made apart, reaches 1143, the eighth slide.
  for (int k = 0; k < 6; ++k) root().advance();
  EXPECT_EQ(root().currentGlobal(), 1142);
  root().advance();
  EXPECT_EQ(root().currentGlobal(), 1143);
  EXPECT_FALSE(root().playing());
}

}  // namespace
