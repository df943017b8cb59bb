// The real game binary in a real X window: Xvfb for the display, xdotool for the mouse as a
// person's would move it, `import` for screenshots, and the window closed as a window manager
// closes it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/content.h"
#include "runtime/root.h"
#include "runtime/runtime.h"
#include "shell/game_root.h"
#include "tests/platform/child_process.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/platform/picture_difference.h"
#include "tests/platform/virtual_display.h"
#include "tests/support/stage_runs.h"

// Last: Xlib's macros (None, Status, Bool) would break the headers above.
#include <X11/Xlib.h>

namespace {

// Asks the window to close, as a window manager does when a person clicks its close button.
bool closeWindow(const std::string& display, unsigned long window) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  Status ok = XSendEvent(d, window, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return ok != 0;
}

// The bank tiles of the answer screen: where each of the 14 stands in a window of the stage's size.
constexpr int kTileX = 15, kTileY = 525, kTileW = 60, kTileH = 80;
int tileX(int k) {
  return kTileX + 65 * (k % 7);
}
int tileY(int k) {
  return kTileY + 90 * (k / 7);
}

// Which bank tile shows each letter of a word, read from a picture of the window as a person
// reads it: every tile against a tile of that letter drawn by the same renderer. Each tile serves
// one letter, so a repeated letter takes two.
std::vector<int> tilesShowing(const std::filesystem::path& window,
                              const std::vector<std::string>& letters) {
  SDL_Surface* loaded = IMG_Load(window.c_str());
  SDL_Surface* shot =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  std::vector<int> found;
  if (!shot || shot->w != 480 || shot->h != 800) {
    SDL_FreeSurface(shot);
    return found;
  }
  auto pixel = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  runtime::Runtime rt(app::assets(), runtime::Services{}, 1);
  auto root = std::make_shared<runtime::Root>(rt);
  rt.setRoot(root);
  OffscreenStage stage(app::assets(), 480, 800);
  std::vector<bool> taken(14, false);
  for (const std::string& letter : letters) {
    runtime::GraphicPtr tile = rt.createGraphic("TileWrite");
    GameRoot::childText(*tile, "TEXT").setText(letter);
    tile->moveTo(kTileX, kTileY);
    root->add(tile);
    stage.draw(*root);
    root->remove(tile.get());
    long best = -1;
    int bestTile = -1;
    for (int k = 0; k < 14; ++k) {
      if (taken[static_cast<std::size_t>(k)]) continue;
      long d = 0;
      for (int y = 0; y < kTileH; ++y)
        for (int x = 0; x < kTileW; ++x) {
          std::uint32_t a = pixel(tileX(k) + x, tileY(k) + y), b = stage.at(kTileX + x, kTileY + y);
          for (int shift : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> shift) & 0xFF) -
                          static_cast<int>((b >> shift) & 0xFF));
        }
      if (best < 0 || d < best) best = d, bestTile = k;
    }
    taken[static_cast<std::size_t>(bestTile)] = true;
    found.push_back(bestTile);
  }
  SDL_FreeSurface(shot);
  return found;
}

class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    // A folder of each test's own: CTest may run them at once.
    work_ = std::filesystem::path(KALIMA_RENDER_DIR) / "smoke" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_ / "home");
    // A screen of the stage's size: the game's first window fills it, and the points below are
    // the stage's own.
    screen_ = std::make_unique<VirtualDisplay>("480x800");
    ASSERT_TRUE(screen_->started()) << "Xvfb did not start";
    display_ = screen_->name();
  }
  std::string x(const std::string& command) { return screen_->x(command); }
  std::filesystem::path shot(const std::string& name, const std::string& window = "root") {
    auto file = work_ / (name + ".png");
    x("import -window " + window + " " + file.string());
    return file;
  }
  // Starts the game on fresh stores and waits for its window; returns the window's id.
  unsigned long startGame(std::unique_ptr<Child>& game) {
    game = std::make_unique<Child>(std::vector<std::string>{KALIMA_GAME_BINARY},
                                   Child::Env{{"DISPLAY", display_},
                                              {"HOME", (work_ / "home").string()},
                                              {"XDG_DATA_HOME", ""},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"KALIMA_RENDERER", ""}});
    if (!game->waitFor("first frame presented", 20)) return 0;
    std::string ids = x("xdotool search --sync --name '^kalima$'");
    return ids.empty() ? 0 : std::stoul(ids);
  }

  std::filesystem::path work_;
  std::unique_ptr<VirtualDisplay> screen_;
  std::string display_;
};

// Whether Linux offers this machine a graphics card, as a render node.
bool graphicsCardHere() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

TEST_F(WindowSmokeTest, TheGameOpensOnTheMainMenuTakesAClickAndQuitsWhenClosed) {
  std::unique_ptr<Child> started;
  unsigned long window = startGame(started);
  Child& game = *started;
  ASSERT_NE(window, 0u) << "no window named kalima\n" << game.output();
  ASSERT_TRUE(game.waitFor("screen Start/1 (global 2)", 1)) << game.output();
  if (!graphicsCardHere()) {
    EXPECT_NE(game.output().find("window renderer software (no graphics card)"), std::string::npos)
        << game.output();
  }
  // Past the banner's hand-over, so that the two screenshots differ by the switch alone.
  ASSERT_TRUE(game.waitFor("ad banner.show", 10)) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto menu = shot("main_menu");

  x("xdotool mousemove --window " + std::to_string(window) + " 240 302 click 1");
  ASSERT_TRUE(game.waitFor("screen Scene A/1 (global 3)", 10)) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto language = shot("language_select");
  EXPECT_GT(pictureDifference(menu, language), 0.05) << "the screen did not change";

  ASSERT_TRUE(closeWindow(display_, window));
  EXPECT_EQ(game.waitExit(10), 0) << game.output();
  EXPECT_TRUE(std::filesystem::exists(work_ / "home/.local/share/kalima"))
      << "the stores' folder is not under the home folder";
}

TEST_F(WindowSmokeTest, AStageOfTheCrosswordOpensAndTakesAWordTypedFromItsTiles) {
  std::unique_ptr<Child> started;
  unsigned long window = startGame(started);
  Child& game = *started;
  ASSERT_NE(window, 0u) << "no window named kalima\n" << game.output();
  std::string id = std::to_string(window);
  auto click = [&](int px, int py) {
    x("xdotool mousemove --window " + id + " " + std::to_string(px) + " " + std::to_string(py) +
      " click 1");
  };
  click(240, 416);
  ASSERT_TRUE(game.waitFor("screen Crossword_puzzle/1 ", 10)) << game.output();
  click(240, 196);
  ASSERT_TRUE(game.waitFor("screen Crossword_puzzle/50 ", 10)) << game.output();

  // The first across word of stage 1: a drag over two of its cells selects its whole run.
  const crossword::StageRecord& record = *app::stageBook().stage(1);
  const crossword::StageEntry* entry = stage_runs::firstEntry(record, "H", 2);
  ASSERT_TRUE(entry);
  std::vector<int> run = stage_runs::cellsOf(record, *entry);
  auto cell = [](int index) {
    return std::to_string(40 + 45 * (index % 10) - 3) + " " +
           std::to_string(150 + 45 * (index / 10) + 21);
  };
  x("xdotool mousemove --window " + id + " " + cell(run[0]) + " mousedown 1 mousemove --window " +
    id + " " + cell(run[1]) + " mouseup 1");
  ASSERT_TRUE(game.waitFor("screen Crossword_puzzle/563 ", 10)) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto answer = shot("crossword_answer", id);
  std::vector<int> tiles = tilesShowing(answer, stage_runs::wordOf(record, *entry));
  ASSERT_EQ(tiles.size(), run.size()) << "the window's picture is not of the stage's size";
  for (int k : tiles) click(tileX(k) + kTileW / 2, tileY(k) + kTileH / 2);
  ASSERT_TRUE(game.waitFor("sound Word_is_correct", 10)) << game.output();
  EXPECT_EQ(game.output().find("sound False_Sound"), std::string::npos) << game.output();
  EXPECT_TRUE(game.waitFor("flush Rapor1", 5)) << "the mark is stored\n" << game.output();
  // Back on the grid, which shows the word in its cells: the grid's second entry.
  auto entries = [&] {
    std::size_t n = 0;
    for (auto at = game.output().find("label C1"); at != std::string::npos;
         at = game.output().find("label C1", at + 1))
      ++n;
    return n;
  };
  for (int wait = 0; wait < 100 && entries() < 2; ++wait) game.waitFor("\x01", 0.1);
  ASSERT_EQ(entries(), 2u) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  shot("crossword_grid_after_a_word", id);

  ASSERT_TRUE(closeWindow(display_, window));
  EXPECT_EQ(game.waitExit(10), 0) << game.output();
}

// The command line wins over the environment, and "auto" leaves the choice to SDL, which here
// takes its GL renderer on Mesa.
TEST_F(WindowSmokeTest, TheRendererIsForcedByTheCommandLineOrTheEnvironment) {
  struct Case {
    std::vector<std::string> argv;
    std::string variable;
    std::string logged;
  };
  const Case cases[] = {
      {{KALIMA_GAME_BINARY, "--renderer", "software"},
       "auto",
       "window renderer software (asked for)"},
      {{KALIMA_GAME_BINARY}, "software", "window renderer software (asked for)"},
      {{KALIMA_GAME_BINARY}, "auto", "(SDL's choice)"},
  };
  for (const Case& c : cases) {
    Child game(c.argv, {{"DISPLAY", display_},
                        {"HOME", (work_ / "home").string()},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"KALIMA_RENDERER", c.variable}});
    EXPECT_TRUE(game.waitFor("first frame presented", 20)) << game.output();
    EXPECT_NE(game.output().find(c.logged), std::string::npos) << game.output();
  }
}

}  // namespace
