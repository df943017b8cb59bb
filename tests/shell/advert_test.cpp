/*
 * Drives the banner and the interstitial through the game's root object and reads the outcome from
 * the event log. The tests mostly start the game, wait until the delayed banner hand-over or
 * interstitial load is through, clear the log and then act, so that the expected lists hold just
 * what the action caused. Wait panels and stars are created by hand, because their state actions
 * are what ask for adverts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game_test.h"

namespace {

// Compared as a whole string with the traced text, so the leading space counts.
constexpr const char* kNoAd = " no ad present to change visibility of!";

class AdvertTest : public GameTest {
 protected:
  int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
  // Shows a wait panel as a screen would: made, added, its state-1 action run.
  runtime::GraphicPtr showWaitPanel() {
    auto panel = rt().createGraphic("SymbolWiteP_1121");
    root().add(panel);
    rt().runStartActions(*panel);
    return panel;
  }
};

TEST_F(AdvertTest, BannerCallsBeforeTheHandOverOnlyTrace) {
  startGame();
  EXPECT_EQ(count(traces(), kNoAd), 2) << "the start-up step and the main menu hide the banner";
  log().clear();
  root().AdMob_setVisibility_T();
  EXPECT_EQ(traces(), (std::vector<std::string>{kNoAd}));
  EXPECT_TRUE(adOps().empty());
}

TEST_F(AdvertTest, TheFirstWaitPanelShowsNoAdvertAndLaterOnesShowOneOnTheCoin) {
  startGame();
  game().wait(1000);  // banner handed over, interstitial loaded
  ASSERT_TRUE(game().platform().adverts().interstitialLoaded());
  log().clear();
  auto first = showWaitPanel();
  EXPECT_EQ(first->stateLabel(), "EXitPanelWait");
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(root().waitPanelSi, 1);
  EXPECT_EQ(count(adOps(), "interstitial.show"), 0);
  EXPECT_EQ(adOps().back(), "banner.show");
  root().remove(first.get());

  // The log is cleared in each round, so one "interstitial.show" marks a round in which the coin
  // chose the advert. Both outcomes must come up at least 9 times in 40; a fair coin gives about
  // 20.
  int withAdvert = 0, without = 0;
  for (int showing = 0; showing < 40; ++showing) {
    // An advert left up by the round before has to go first, since its dismissal starts the reload
    // that this round needs. If the last round showed none, there is nothing to close and the
    // result is ignored.
    game().platform().dismissInterstitial();
    game().wait(300);  // the reload completes
    log().clear();
    auto panel = showWaitPanel();
    if (count(adOps(), "interstitial.show") == 1) {
      ++withAdvert;
      EXPECT_EQ(panel->state(), 2) << "the waiting animation plays from startWait";
      EXPECT_TRUE(panel->playing());
    } else {
      ++without;
      EXPECT_EQ(panel->stateLabel(), "EXitPanelWait");
    }
    EXPECT_EQ(adOps().back(), "banner.show");
    root().remove(panel.get());
  }
  EXPECT_GT(withAdvert, 8);
  EXPECT_GT(without, 8);
}

TEST_F(AdvertTest, AShowingWithTheInterstitialNotLoadedAsksForOneAndShowsNone) {
  startGame();
  game().wait(1000);
  showWaitPanel();
  root().AdMob_showPending();  // the player sees the advert...
  // Must come before the dismissal, which starts the reload at once; set later, the load could
  // still succeed.
  game().platform().adverts().setLoadsFail(true);
  game().platform().dismissInterstitial();  // ...and the reload after it fails
  game().wait(300);
  ASSERT_FALSE(game().platform().adverts().interstitialLoaded());
  log().clear();
  showWaitPanel();
  EXPECT_EQ(count(adOps(), "interstitial.load"), 1);
  EXPECT_EQ(count(adOps(), "interstitial.show"), 0);
  EXPECT_EQ(root().waitPanelSi, 1) << "the probe set it to 0 and the showing back to 1";
}

TEST_F(AdvertTest, ShowingWhileStillLoadingSendsAnotherLoadAndStopsNoSound) {
  startGame();
  log().clear();
  // There is no wait after the start, so the interstitial is not ready yet. The call then ends in
  // another load, and the sounds play on because no advert covers the game.
  root().AdMob_showPending();
  EXPECT_EQ(traces(), (std::vector<std::string>{"showInterstitial"}));
  EXPECT_EQ(adOps(), (std::vector<std::string>{"interstitial.loaded", "interstitial.load"}));
  EXPECT_TRUE(events("stop_all_sounds").empty());
}

TEST_F(AdvertTest, ALoadedInterstitialShowsAfterAllSoundsStopAndReloadsWhenDismissed) {
  startGame();
  game().wait(300);
  log().clear();
  root().AdMob_showPending();
  // soundsStarted() lists a stop of all sounds as the entry "(stop all)", so this also proves that
  // no new sound began.
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"(stop all)"}));
  EXPECT_TRUE(game().platform().adverts().interstitialShown());
  log().clear();
  ASSERT_TRUE(game().platform().dismissInterstitial());
  EXPECT_EQ(adOps(), (std::vector<std::string>{"interstitial.dismissed", "interstitial.load"}));
}

TEST_F(AdvertTest, TheInterstitialTakesEveryPressUntilItsCloseButtonIsTapped) {
  startGame();
  game().wait(300);
  root().AdMob_showPending();
  ASSERT_TRUE(game().platform().adverts().interstitialShown());
  // tapName returns true even though the advert swallows the tap, so the unchanged screen label is
  // the real check. The same tap works at the end of the test, once the advert is closed.
  ASSERT_TRUE(game().tapName("Search_for_words"));
  EXPECT_EQ(where(), "Start/1") << "the tap went through the advert";
  simulated::Box close = simulated::Adverts::closeButtonBox();
  // The press lands inside the close button and the release outside it; both have to be on the
  // button to close the advert.
  game().press({close.x + 5, close.y + 5});
  game().release({240, 400});
  EXPECT_TRUE(game().platform().adverts().interstitialShown())
      << "a press released away from the close button closes nothing";
  game().tap({close.x + close.w / 2, close.y + close.h / 2});
  EXPECT_FALSE(game().platform().adverts().interstitialShown());
  ASSERT_TRUE(game().tapName("Search_for_words"));
  EXPECT_EQ(where(), "Scene A/1");
}

TEST_F(AdvertTest, ThreeStarsAskForTheInterstitialThreeTimesInOneFrame73FramesOn) {
  startGame();
  game().wait(300);
  std::vector<runtime::GraphicPtr> stars;
  for (int k = 0; k < 3; ++k) {
    auto star = rt().createGraphic("star_487");
    root().add(star);
    rt().runStartActions(*star);
    stars.push_back(star);
  }
  // All three are started together after their state-1 actions have run, which keeps them in step.
  // A frame moves a playing clip on by one state, so 72 frames lead from state 2 to 74, and the
  // 73rd reaches the state that asks for the advert.
  for (auto& star : stars) star->playFrom(2);
  log().clear();
  game().frames(72);
  EXPECT_EQ(count(traces(), "showInterstitial"), 0);
  game().frames(1);
  auto shows = log().of("trace");
  ASSERT_EQ(count(traces(), "showInterstitial"), 3);
  double t = shows.front()["t"].get<double>();
  // Equal timestamps on all the traces show that the three requests fell into the same frame.
  for (const auto& e : shows) EXPECT_EQ(e["t"].get<double>(), t);
  EXPECT_EQ(count(adOps(), "interstitial.show"), 1) << "the first call shows it, the others load";
  game().frames(60);
  for (auto& star : stars) {
    EXPECT_EQ(star->state(), 1) << "a star plays to its end, wraps and stops";
    EXPECT_FALSE(star->playing());
  }
}

TEST_F(AdvertTest, WithoutTheServiceNothingIsSetUpAndEverythingStillRuns) {
  headless::Options options;
  options.ads = headless::AdMode::None;
  startGame(options);
  EXPECT_TRUE(adOps().empty());
  EXPECT_EQ(root()._interstitial, nullptr);
  // With no advert service both calls must return without touching the null interstitial, and the
  // probe leaves waitPanelSi at 0. The wait panel still counts its showing and sets it to 1.
  root().AdMob_showPending();
  root().AdMob_isReady1();
  EXPECT_EQ(root().waitPanelSi, 0);
  auto panel = showWaitPanel();
  EXPECT_EQ(root().waitPanelSi, 1);
}

TEST_F(AdvertTest, BannerOnlyDevicesNeverMakeAnInterstitial) {
  headless::Options options;
  options.ads = headless::AdMode::NoInterstitial;
  startGame(options);
  game().wait(1000);
  // The list is exact even after a full second, so a late interstitial operation would fail it
  // too.
  EXPECT_EQ(adOps(), (std::vector<std::string>{"setup", "banner.create", "banner.handover",
                                               "banner.load", "banner.show"}));
  EXPECT_EQ(root()._interstitial, nullptr);
}

TEST_F(AdvertTest, AdBreakScreensShowTheBannerAndAskForAnInterstitial) {
  startGame();
  game().wait(1000);
  log().clear();
  root().switchTo(156, std::string("Scene F"));
  // The switch asks for a load but shows nothing: an "interstitial.show" would make the list
  // longer.
  EXPECT_EQ(adOps(), (std::vector<std::string>{"banner.show", "interstitial.load"}));
}

}  // namespace
