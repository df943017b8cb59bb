/*
 * Checks the first moments of a run: the two opening screens, then the order in which the adverts
 * are set up and the banner appears.
 */
#include <gtest/gtest.h>

#include "tests/support/game_test.h"

namespace {

class StartupTest : public GameTest {};

TEST_F(StartupTest, StartupShowsForOneFrameThenTheMainMenuStops) {
  startGame();
  auto screens = events("screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0]["global"], 1);
  EXPECT_EQ(screens[0]["t"], 0);
  EXPECT_EQ(screens[1]["global"], 2);
  EXPECT_EQ(screens[1]["scene"], "Start");
  EXPECT_FALSE(root().playing());
  // Thirty more frames must add no screen event, which shows that the menu has really stopped.
  game().frames(30);
  EXPECT_EQ(events("screen").size(), 2u) << "the start-up step runs once per run";
}

TEST_F(StartupTest, AdvertsAreSetUpChildDirectedAndTheBannerArrivesLater) {
  startGame();
  EXPECT_TRUE(root().requestConfiguration.tagForChildDirectedTreatment);
  EXPECT_TRUE(root().requestConfiguration.tagForUnderAgeOfConsent);
  std::vector<std::string> before = adOps();
  EXPECT_EQ(before, (std::vector<std::string>{"setup", "banner.create", "interstitial.create",
                                              "interstitial.load"}));
  game().wait(1000);
  auto ops = adOps();
  // The log was not cleared, so the list still begins with the four operations checked above;
  // skipping them leaves those made during the wait.
  EXPECT_EQ(std::vector<std::string>(ops.begin() + 4, ops.end()),
            (std::vector<std::string>{"banner.handover", "banner.load", "banner.show"}));
  EXPECT_TRUE(game().platform().adverts().bannerShown())
      << "a banner handed over after the main menu shows over it";
}

}  // namespace
