// The window's simulated advert service: its timing, its callbacks on the event thread, and the
// touches that its adverts keep from the game.
#include <gtest/gtest.h>

#include "platform/sdl/adverts/adverts.h"
#include "tests/support/game_test.h"

namespace {

using sdl::SimulatedAdverts;

// Each test builds its own SimulatedAdverts on the started game's runtime. Nothing the service
// posts can run until wait() moves that game's clock on, so a check made before a wait sees only
// what the call itself did.
class AdvertsTest : public GameTest {
 protected:
  void SetUp() override { startGame(); }
  // The headless game's clock drives the service's posted tasks.
  void wait(double ms) { game().wait(ms); }
};

TEST_F(AdvertsTest, BannerIsHandedOverAfterStartAndShowsOnceLoaded) {
  SimulatedAdverts ads(rt());
  std::shared_ptr<runtime::BannerView> view;
  ads.createBannerView([&](std::shared_ptr<runtime::BannerView> v) { view = v; });
  EXPECT_EQ(view, nullptr) << "the hand-over must come later, on the event thread";
  // kHandoverMs is a moment on the runtime's clock, not a span from this call, so the time already
  // spent starting the game is taken off. This wait ends 1 ms before the hand-over and the next
  // ends 1 ms after it.
  wait(SimulatedAdverts::kHandoverMs - rt().now() - 1);
  EXPECT_EQ(view, nullptr);
  wait(2);
  ASSERT_NE(view, nullptr);

  view->show();
  EXPECT_FALSE(ads.bannerVisible()) << "a banner with no advert loaded shows nothing";
  view->load(runtime::AdRequest{});
  wait(SimulatedAdverts::kLoadMs + 1);
  // No second show() is made: the one that came before the load is remembered and takes effect
  // when the advert arrives.
  EXPECT_TRUE(ads.bannerVisible());
  view->hide();
  EXPECT_FALSE(ads.bannerVisible());
  view->show();
  EXPECT_TRUE(ads.bannerVisible());
}

TEST_F(AdvertsTest, InterstitialLoadsShowsAndIsDismissedWithCallbacksOnTheEventThread) {
  SimulatedAdverts ads(rt());
  auto ad = ads.createInterstitial();
  int shown = 0, failed = 0, dismissed = 0;
  ad->onShown([&] { ++shown; });
  ad->onFailedToShow([&] { ++failed; });
  ad->onDismissed([&] { ++dismissed; });

  // Showing before any load takes the failure path: nothing appears, and onFailedToShow is posted
  // for the next wait.
  ad->show();
  EXPECT_FALSE(ads.interstitialVisible());
  EXPECT_EQ(failed, 0) << "callbacks come later, never inside the call";
  wait(1);
  EXPECT_EQ(failed, 1);

  ad->load(runtime::AdRequest{});
  // The two waits straddle the load time, ending at kLoadMs - 1 and then kLoadMs + 1.
  wait(SimulatedAdverts::kLoadMs - 1);
  EXPECT_FALSE(ad->isLoaded());
  wait(2);
  EXPECT_TRUE(ad->isLoaded());

  ad->show();
  EXPECT_TRUE(ads.interstitialVisible());
  EXPECT_FALSE(ad->isLoaded()) << "a shown advert is used up";
  wait(1);
  EXPECT_EQ(shown, 1);
  // A load while it is up completes only into the next advert, not this one.
  ad->load(runtime::AdRequest{});
  wait(SimulatedAdverts::kLoadMs + 1);
  EXPECT_FALSE(ad->isLoaded());

  EXPECT_TRUE(ads.dismiss());
  EXPECT_FALSE(ads.interstitialVisible());
  // The advert leaves the screen within dismiss(), but onDismissed is posted like the other
  // callbacks and needs the clock to move.
  EXPECT_EQ(dismissed, 0);
  wait(1);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(ads.dismiss()) << "nothing is shown to dismiss";
}

TEST_F(AdvertsTest, TouchesOnAnAdvertStayWithIt) {
  SimulatedAdverts ads(rt());
  std::shared_ptr<runtime::BannerView> view;
  ads.createBannerView([&](std::shared_ptr<runtime::BannerView> v) {
    view = v;
    v->load(runtime::AdRequest{});
    v->show();
  });
  auto ad = ads.createInterstitial();
  ad->load(runtime::AdRequest{});
  // The banner's load starts only at its hand-over, so both times add up before it can show; the
  // interstitial, loading since its creation, is ready by then too.
  wait(SimulatedAdverts::kHandoverMs + SimulatedAdverts::kLoadMs + 10);

  sdl::Box banner = ads.bannerBox();
  EXPECT_TRUE(ads.takesPress(banner.x + 100, banner.y + 10));
  EXPECT_FALSE(ads.takesPress(240, 300)) << "the banner takes only its own strip";
  view->hide();
  EXPECT_FALSE(ads.takesPress(banner.x + 100, banner.y + 10));

  ad->show();
  EXPECT_TRUE(ads.takesPress(240, 300)) << "the interstitial covers the whole game";
  sdl::Box close = SimulatedAdverts::closeButtonBox();
  const double cx = close.x + close.w / 2, cy = close.y + close.h / 2;
  // The first pair of coordinates is where the finger went down and the second where it was
  // lifted. Both must lie on the close button to dismiss the advert.
  ads.releaseTaken(240, 300, 240, 300);
  EXPECT_TRUE(ads.interstitialVisible()) << "a tap beside the close button closes nothing";
  ads.releaseTaken(cx, cy, 240, 300);
  EXPECT_TRUE(ads.interstitialVisible())
      << "a finger that slid off the close button closes nothing";
  ads.releaseTaken(cx, cy, cx, cy);
  EXPECT_FALSE(ads.interstitialVisible());
}

TEST_F(AdvertsTest, TheBannerStandsWhereItsSizeAndAlignmentPutIt) {
  using V = runtime::AdVerticalAlign;
  using H = runtime::AdHorizontalAlign;
  struct Case {
    bool adaptive;
    V v;
    H h;
    sdl::Box box;
  };
  // The boxes are in a stage 480 wide and 800 high. A plain banner of 320 by 50 is centred at x =
  // (480 - 320) / 2 = 80, ends at the right from x = 160, and stands in the middle at y = (800 -
  // 50) / 2 = 375.
  const Case cases[] = {
      {true, V::Bottom, H::Centre, {0, 740, 480, 60}},
      {false, V::Bottom, H::Centre, {80, 750, 320, 50}},
      {false, V::Top, H::Left, {0, 0, 320, 50}},
      {false, V::Middle, H::Right, {160, 375, 320, 50}},
  };
  for (const Case& c : cases) {
    SimulatedAdverts ads(rt());
    // The banner is neither loaded nor shown here; its box follows from size and alignment alone.
    ads.createBannerView([&](std::shared_ptr<runtime::BannerView> v) {
      if (c.adaptive) v->setAdaptiveSize();
      v->align(c.v, c.h);
    });
    wait(SimulatedAdverts::kHandoverMs);
    sdl::Box b = ads.bannerBox();
    EXPECT_EQ(b.x, c.box.x);
    EXPECT_EQ(b.y, c.box.y);
    EXPECT_EQ(b.w, c.box.w);
    EXPECT_EQ(b.h, c.box.h);
  }
}

TEST_F(AdvertsTest, EveryCallIsLogged) {
  SimulatedAdverts ads(rt());
  // Clearing after the service is built leaves just the four calls below to compare.
  log().clear();
  ads.setup(runtime::AdNetwork::AdMob);
  auto ad = ads.createInterstitial();
  ad->load(runtime::AdRequest{});
  ad->show();
  // No wait comes before this check, so each call must write its entry as it is made.
  EXPECT_EQ(adOps(), (std::vector<std::string>{"setup", "interstitial.create", "interstitial.load",
                                               "interstitial.show"}));
  EXPECT_FALSE(events("ad").back()["ok"].get<bool>()) << "showing an advert not loaded fails";
}

}  // namespace
