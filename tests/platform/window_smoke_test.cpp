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

#include "tests/platform/child_process.h"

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

// The share of pixels that differ between two screenshots.
double difference(const std::filesystem::path& a, const std::filesystem::path& b) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  double share = -1;
  if (sa && sb) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
    if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
      long differ = 0;
      for (int y = 0; y < ca->h; ++y) {
        auto* ra = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ca->pixels) + y * ca->pitch);
        auto* rb = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cb->pixels) + y * cb->pitch);
        for (int x = 0; x < ca->w; ++x) differ += ra[x] != rb[x];
      }
      share = static_cast<double>(differ) / (ca->w * ca->h);
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return share;
}

class WindowSmokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    work_ = std::filesystem::path(KALIMA_RENDER_DIR) / "smoke";
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_ / "home");
    // Xvfb picks a free display and writes its number on the descriptor it is given.
    xvfb_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                             "0", "540x960x24", "-nolisten", "tcp"},
                                    std::vector<std::pair<std::string, std::string>>{}, 3);
    ASSERT_TRUE(xvfb_->waitFor("\n", 20)) << "Xvfb did not start";
    display_ = ":" + xvfb_->output().substr(0, xvfb_->output().find('\n'));
  }
  void TearDown() override {
    if (xvfb_) xvfb_->terminate();
  }
  std::string x(const std::string& command) { return run("DISPLAY=" + display_ + " " + command); }
  std::filesystem::path shot(const std::string& name) {
    auto file = work_ / (name + ".png");
    x("import -window root " + file.string());
    return file;
  }

  std::filesystem::path work_;
  std::unique_ptr<Child> xvfb_;
  std::string display_;
};

TEST_F(WindowSmokeTest, TheGameOpensOnTheMainMenuTakesAClickAndQuitsWhenClosed) {
  Child game({KALIMA_GAME_BINARY}, {{"DISPLAY", display_},
                                    {"HOME", (work_ / "home").string()},
                                    {"XDG_DATA_HOME", ""},
                                    {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_TRUE(game.waitFor("screen Start/1 (global 2)", 20)) << game.output();
  ASSERT_TRUE(game.waitFor("first frame presented", 20)) << game.output();
  std::string ids = x("xdotool search --sync --name '^kalima$'");
  ASSERT_FALSE(ids.empty()) << "no window named kalima";
  unsigned long window = std::stoul(ids);
  // Past the banner's hand-over, so that the two screenshots differ by the switch alone.
  ASSERT_TRUE(game.waitFor("ad banner.show", 10)) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto menu = shot("main_menu");

  x("xdotool mousemove --window " + std::to_string(window) + " 240 302 click 1");
  ASSERT_TRUE(game.waitFor("screen Scene A/1 (global 3)", 10)) << game.output();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto language = shot("language_select");
  EXPECT_GT(difference(menu, language), 0.05) << "the screen did not change";

  ASSERT_TRUE(closeWindow(display_, window));
  EXPECT_EQ(game.waitExit(10), 0) << game.output();
  EXPECT_TRUE(std::filesystem::exists(work_ / "home/.local/share/kalima"))
      << "the stores' folder is not under the home folder";
}

}  // namespace
