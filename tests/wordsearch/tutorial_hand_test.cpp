/*
 * Follows the fade of the tutorial hand, from the click that starts it to the frame on which it
 * stops, and across leaving and reopening the level. Each test starts on Arabic level 1 with a
 * fresh hand. The tests advance the game frame by frame and read the hand's opacity, and they take
 * a registered frame listener as the sign that a fade is running.
 */
#include <gtest/gtest.h>

#include "tests/wordsearch/word_search_test.h"

namespace {

// The hand of the first Arabic level and its fade, a tenth of full opacity per displayed frame.
class TutorialHandTest : public WordSearchTest {
 protected:
  void SetUp() override {
    startGame();
    openLanguageSelect();
    openLevel(Language::Arabic, 1);
  }
  // Looked up anew on each call, because reopening the level shows a fresh hand.
  runtime::DisplayObject& hand() { return root().control("hand_help"); }
  void tapHand() { ASSERT_TRUE(game().tapName("hand_help")); }
  // Asks for any frame listener, not the hand's own, so it is only meaningful while nothing else
  // on the level listens for frames.
  bool fading() { return root().rt().frames().hasAny(runtime::EventType::Frame); }
  // Frames until the fade has unregistered itself, at most `limit`.
  int framesToEnd(int limit = 30) {
    // A result equal to the limit can mean that the fade is still running.
    int n = 0;
    while (fading() && n < limit) {
      game().frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(TutorialHandTest, AClickFadesTheHandATenthAFrameUntilItCannotBeSeen) {
  EXPECT_EQ(hand().alpha(), 1);
  EXPECT_FALSE(fading());
  tapHand();
  EXPECT_EQ(hand().alpha(), 1) << "the click itself only starts the fade";
  game().frames(1);
  EXPECT_NEAR(hand().alpha(), 0.9, 1e-9);
  game().frames(4);
  EXPECT_NEAR(hand().alpha(), 0.5, 1e-9);
  // Five frames have passed and left 0.5, so five more steps of a tenth remain.
  int rest = framesToEnd();
  EXPECT_EQ(hand().alpha(), 0);
  EXPECT_EQ(5 + rest, 10) << "the comparison with 0 ends the fade on its tenth frame";
  EXPECT_TRUE(hand().visible()) << "nothing hides or removes the hand";
  double faded = hand().alpha();
  game().frames(5);
  EXPECT_EQ(hand().alpha(), faded);
}

TEST_F(TutorialHandTest, ClicksDuringTheFadeChangeNeitherItsSpeedNorItsEnd) {
  tapHand();
  game().frames(3);
  tapHand();
  tapHand();
  // The fourth step takes 0.7 to 0.6. If the two extra clicks had added fades of their own, this
  // one frame would have taken off 0.3.
  game().frames(1);
  EXPECT_NEAR(hand().alpha(), 0.6, 1e-9);
  int rest = framesToEnd();
  EXPECT_EQ(4 + rest, 10);
}

TEST_F(TutorialHandTest, AClickOnTheFadedHandTakesOneMoreStepAndStops) {
  tapHand();
  framesToEnd();
  double faded = hand().alpha();
  // The hand still takes clicks at opacity 0. The new fade subtracts before it compares, so it
  // ends after one frame at about -0.1.
  tapHand();
  EXPECT_EQ(framesToEnd(), 1);
  EXPECT_NEAR(hand().alpha(), faded - 0.1, 1e-9);
}

TEST_F(TutorialHandTest, ReenteringTheLevelShowsTheHandAgainWhetherItFadedOrWasFading) {
  // Three frames leave the level in the middle of the fade; twenty go past its ten-frame end.
  for (int framesBeforeLeaving : {3, 20}) {
    SCOPED_TRACE(framesBeforeLeaving);
    tapHand();
    game().frames(framesBeforeLeaving);
    ASSERT_TRUE(game().tapName("Back_button"));
    openLevel(Language::Arabic, 1);
    EXPECT_EQ(hand().alpha(), 1);
    game().frames(5);
    EXPECT_EQ(hand().alpha(), 1) << "the earlier fade ended with its screen";
    EXPECT_FALSE(fading());
  }
}

TEST_F(TutorialHandTest, AFadeCutShortByLeavingDoesNotReachTheNextHand) {
  tapHand();
  game().frames(2);
  ASSERT_TRUE(game().tapName("Back_button"));
  openLevel(Language::Arabic, 1);  // no frame in between
  tapHand();
  // A leftover fade working on the new hand as well would bring it to 0 in fewer frames.
  EXPECT_GE(framesToEnd(), 10) << "the new hand fades from full opacity";
  EXPECT_LE(hand().alpha(), 1e-9);
}

TEST_F(TutorialHandTest, DragsHintsAndTheClockLeaveTheHandAlone) {
  findWord(1);
  ASSERT_TRUE(game().tapName("W2"));
  game().wait(5000);
  EXPECT_EQ(hand().alpha(), 1);
  EXPECT_FALSE(fading());
}

TEST_F(TutorialHandTest, OnlyTheFirstArabicLevelHasAHand) {
  for (auto [lang, n] :
       {std::pair{Language::Arabic, 2}, {Language::English, 1}, {Language::French, 1}}) {
    openLevel(lang, n);
    EXPECT_EQ(root().placed("hand_help"), nullptr);
  }
}

}  // namespace
