// The game binary's first window on X screens of a few sizes, as the X server reports it: the
// largest of the stage's proportions that fits, centred, with its title and banner in sight.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/platform/child_process.h"
#include "tests/platform/virtual_display.h"

namespace {

// A screen's size as width x height, and the place and size that the game's window must have on
// it.
struct Screen {
  const char* size;
  int x, y, width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.size;
}

// A value of xwininfo's report, such as "Width".
int reported(const std::string& info, const std::string& name) {
  // The colon keeps a name from matching where it is only the start of a longer one. A name that
  // is not in the report gives -1, which no expected value equals.
  std::size_t at = info.find(name + ":");
  if (at == std::string::npos) return -1;
  std::istringstream value(info.substr(at + name.size() + 1));
  int n = -1;
  value >> n;
  return n;
}

class FirstWindowTest : public ::testing::TestWithParam<Screen> {};

TEST_P(FirstWindowTest, FitsTheScreenCentredInTheStagesProportions) {
  for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "import"})
    if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
  std::filesystem::path work =
      std::filesystem::path(KALIMA_RENDER_DIR) / "first_window" / GetParam().size;
  // Each run starts with an empty home folder, so nothing kept from an earlier run can affect the
  // window.
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work / "home");
  VirtualDisplay screen(GetParam().size);
  ASSERT_TRUE(screen.started()) << "Xvfb did not start";
  Child game({KALIMA_GAME_BINARY}, {{"DISPLAY", screen.name()},
                                    {"HOME", (work / "home").string()},
                                    {"XDG_DATA_HOME", ""},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"KALIMA_RENDERER", ""}});
  // The log line tells that the game is up with its banner; only then is the window looked for and
  // measured.
  ASSERT_TRUE(game.waitFor("ad banner.show", 20)) << game.output();
  // The pattern is anchored at both ends, so only a window titled exactly so is found.
  std::string id = screen.x("xdotool search --sync --name '^kalima$'");
  ASSERT_FALSE(id.empty()) << game.output();
  std::string info = screen.x("xwininfo -id " + id);
  EXPECT_EQ(reported(info, "Absolute upper-left X"), GetParam().x) << info;
  EXPECT_EQ(reported(info, "Absolute upper-left Y"), GetParam().y) << info;
  EXPECT_EQ(reported(info, "Width"), GetParam().width) << info;
  EXPECT_EQ(reported(info, "Height"), GetParam().height) << info;
  screen.x("import -window root " + (work / "screen.png").string());
}

// The stage's proportions are 3 to 5. On 1280x720 the height limits: 720 * 3 / 5 = 432 wide, at x
// = (1280 - 432) / 2 = 424. On 540x960 the width limits: 540 * 5 / 3 = 900 high, at y = (960 -
// 900) / 2 = 30.
INSTANTIATE_TEST_SUITE_P(Screens, FirstWindowTest,
                         ::testing::Values(Screen{"1280x720", 424, 0, 432, 720},
                                           Screen{"540x960", 0, 30, 540, 900},
                                           Screen{"1080x1920", 0, 60, 1080, 1800}),
                         [](const auto& screen) { return std::string(screen.param.size); });

}  // namespace
