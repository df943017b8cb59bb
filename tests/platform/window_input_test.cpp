// The window's event loop with the real game, under SDL's dummy video driver: mouse and touch
// as the one finger, keys as device keys, real-time timers, and no drawing while idle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/window/window_game.h"
#include "tests/platform/offscreen_stage.h"

namespace {

constexpr int kMainMenu = 2, kLanguageSelect = 3;
// The middle of the main menu's word-search button.
constexpr int kSearchX = 240, kSearchY = 302;

class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    home_ = std::filesystem::temp_directory_path() /
            ("kalima-window-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(home_);
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_DATA_HOME", "", 1);
    game_ = std::make_unique<app::WindowGame>(
        sdl::WindowOptions{"kalima", windowWidth(), 800, sdl::RendererChoice::Software});
    game_->start();
    pumpUntil([&] { return game_->root().currentGlobal() == kMainMenu; });
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(home_);
  }

  // The window's width; the stage is 480 wide, with bars beside it in a wider window.
  virtual int windowWidth() const { return 480; }
  app::WindowGame& game() { return *game_; }
  // Turns the loop until the condition holds, for at most a few seconds of real time.
  template <class F>
  bool pumpUntil(F condition, double ms = 3000) {
    double end = game_->window().now() + ms;
    while (!condition()) {
      if (game_->window().now() > end || !game_->window().pump(10)) return condition();
    }
    return true;
  }
  bool pumpFor(double ms) {
    double end = game_->window().now() + ms;
    bool open = true;
    while (open && game_->window().now() < end) open = game_->window().pump(5);
    return open;
  }
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void click(int x, int y) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
  }
  void finger(Uint32 type, double x, double y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = static_cast<float>(x / windowWidth());
    e.tfinger.y = static_cast<float>(y / 800);
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }

 private:
  std::filesystem::path home_;
  std::unique_ptr<app::WindowGame> game_;
};

TEST(DeviceKeys, KeyboardKeysStandForTheDeviceKeys) {
  const std::pair<SDL_Keycode, runtime::DeviceKey> table[] = {
      {SDLK_ESCAPE, runtime::DeviceKey::Back},      {SDLK_AC_BACK, runtime::DeviceKey::Back},
      {SDLK_F1, runtime::DeviceKey::Menu},          {SDLK_MENU, runtime::DeviceKey::Menu},
      {SDLK_APPLICATION, runtime::DeviceKey::Menu}, {SDLK_a, runtime::DeviceKey::Other},
      {SDLK_RETURN, runtime::DeviceKey::Other},     {SDLK_F2, runtime::DeviceKey::Other},
      {SDLK_BACKSPACE, runtime::DeviceKey::Other},
  };
  for (auto [sym, key] : table) EXPECT_EQ(sdl::deviceKeyOf(sym), key) << SDL_GetKeyName(sym);
}

TEST_F(WindowInputTest, AMouseClickOnTheWordSearchButtonOpensTheLanguageSelect) {
  click(kSearchX, kSearchY);
  EXPECT_TRUE(pumpUntil([&] { return game().root().currentGlobal() == kLanguageSelect; }));
}

// 700 pixels wide: the stage stands in the middle, 110 pixels from the window's left edge. The
// point is near the word-search button's right end, which a point not moved by the bar misses.
class WideWindowInputTest : public WindowInputTest {
 protected:
  int windowWidth() const override { return 700; }
  static constexpr int kButtonEndX = 110 + 380;
};

TEST_F(WideWindowInputTest, AClickLandsWhereTheStageIsShownBesideItsBars) {
  click(kButtonEndX, kSearchY);
  EXPECT_TRUE(pumpUntil([&] { return game().root().currentGlobal() == kLanguageSelect; }));
}

TEST_F(WideWindowInputTest, ATouchLandsWhereTheStageIsShownBesideItsBars) {
  finger(SDL_FINGERDOWN, kButtonEndX, kSearchY);
  finger(SDL_FINGERUP, kButtonEndX, kSearchY);
  EXPECT_TRUE(pumpUntil([&] { return game().root().currentGlobal() == kLanguageSelect; }));
}

TEST_F(WindowInputTest, ATouchIsTheSameFinger) {
  finger(SDL_FINGERDOWN, kSearchX, kSearchY);
  finger(SDL_FINGERUP, kSearchX, kSearchY);
  EXPECT_TRUE(pumpUntil([&] { return game().root().currentGlobal() == kLanguageSelect; }));
}

TEST_F(WindowInputTest, ThePointerMovesOnlyWhileTheFingerIsDown) {
  int moves = 0;
  game().rt().screen().on(runtime::EventType::Move, {"test"}, [&](runtime::Event&) { ++moves; });
  mouse(SDL_MOUSEMOTION, 100, 100);
  pumpFor(30);
  EXPECT_EQ(moves, 0);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 600);
  mouse(SDL_MOUSEMOTION, 110, 610);
  mouse(SDL_MOUSEMOTION, 120, 620);
  mouse(SDL_MOUSEBUTTONUP, 120, 620);
  mouse(SDL_MOUSEMOTION, 130, 630);
  pumpFor(30);
  EXPECT_EQ(moves, 2);
}

TEST_F(WindowInputTest, TheBackKeyQuitsOnlyWhenTheGameDoesNotCancelIt) {
  key(SDLK_ESCAPE);
  key(SDLK_F1);
  key(SDLK_x);
  EXPECT_TRUE(pumpFor(50)) << "the main menu cancels the Back key's default";
  EXPECT_FALSE(game().rt().quitting());

  game().rt().application().off(runtime::EventType::KeyDown, {"onKeyDown1"});
  key(SDLK_F1);
  EXPECT_TRUE(pumpFor(30)) << "the Menu key never closes the game";
  key(SDLK_AC_BACK);
  EXPECT_FALSE(pumpFor(100));
  EXPECT_TRUE(game().rt().quitting());
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(pumpFor(100));
}

TEST_F(WindowInputTest, TheInterstitialKeepsClicksFromTheGameUntilItIsClosed) {
  // The start-up step loaded the interstitial; the game shows it as the wait panel would.
  ASSERT_TRUE(pumpUntil(
      [&] { return game().root()._interstitial && game().root()._interstitial->isLoaded(); }));
  game().root().AdMob_showPending();
  ASSERT_TRUE(game().adverts().interstitialVisible());

  click(kSearchX, kSearchY);
  pumpFor(100);
  EXPECT_EQ(game().root().currentGlobal(), kMainMenu) << "the click went through the advert";

  sdl::Box close = sdl::SimulatedAdverts::closeButtonBox();
  click(static_cast<int>(close.x + close.w / 2), static_cast<int>(close.y + close.h / 2));
  pumpFor(50);
  EXPECT_FALSE(game().adverts().interstitialVisible());

  click(kSearchX, kSearchY);
  EXPECT_TRUE(pumpUntil([&] { return game().root().currentGlobal() == kLanguageSelect; }));
}

TEST_F(WindowInputTest, TheInterstitialTakesEveryKeyAndTheBackKeyClosesIt) {
  ASSERT_TRUE(pumpUntil(
      [&] { return game().root()._interstitial && game().root()._interstitial->isLoaded(); }));
  // Without the game's own handler a Back key that reached the game would close it.
  game().rt().application().off(runtime::EventType::KeyDown, {"onKeyDown1"});
  int keys = 0;
  game().rt().application().on(runtime::EventType::KeyDown, {"test"},
                               [&](runtime::Event&) { ++keys; });
  game().root().AdMob_showPending();
  ASSERT_TRUE(game().adverts().interstitialVisible());

  key(SDLK_F1);
  key(SDLK_x);
  EXPECT_TRUE(pumpFor(50));
  EXPECT_TRUE(game().adverts().interstitialVisible());
  key(SDLK_ESCAPE);
  EXPECT_TRUE(pumpFor(50)) << "the Back key closed the game behind the advert";
  EXPECT_FALSE(game().adverts().interstitialVisible());
  EXPECT_EQ(keys, 0) << "a key reached the game through the advert";
}

TEST_F(WindowInputTest, ATimerStartedByAHandlerCountsFromItsEvent) {
  // The loop sleeps while nothing is due; a key then starts a timer.
  auto timer = game().rt().createTimer(120, 1);
  double started = 0, completed = 0;
  timer->on(runtime::EventType::Complete, {"test"},
            [&](runtime::Event&) { completed = game().window().now(); });
  game().rt().application().on(runtime::EventType::KeyDown, {"test"}, [&](runtime::Event&) {
    started = game().window().now();
    timer->start();
  });
  pumpFor(400);
  key(SDLK_x);
  ASSERT_TRUE(pumpUntil([&] { return completed > 0; }));
  EXPECT_GE(completed - started, 115);
  EXPECT_LT(completed - started, 200);
}

TEST_F(WindowInputTest, AnIdleGameDrawsNothing) {
  // Once the banner is in and the screen's clips have played, the main menu has nothing to do.
  pumpFor(sdl::SimulatedAdverts::kHandoverMs + sdl::SimulatedAdverts::kLoadMs + 100);
  ASSERT_TRUE(pumpUntil([&] { return !game().rt().wantsFrames(); }, 6000));
  pumpFor(50);
  std::uint64_t drawn = game().window().presentedFrames();
  mouse(SDL_MOUSEMOTION, 10, 10);
  pumpFor(300);
  EXPECT_EQ(game().window().presentedFrames(), drawn);

  // A clip that plays out of sight runs frames but changes nothing to draw.
  auto hidden = game().rt().createGraphic("star_487");
  hidden->setVisible(false);
  game().root().add(hidden);
  pumpFor(300);
  EXPECT_TRUE(game().rt().wantsFrames());
  EXPECT_EQ(game().window().presentedFrames(), drawn);

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  pumpFor(30);
  EXPECT_EQ(game().window().presentedFrames(), drawn + 1);
}

}  // namespace
