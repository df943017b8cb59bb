// The game installed into a prefix of its own, as `cmake --install` puts it, started from there on
// a virtual X screen: it finds its assets and records in the prefix and shows its main menu as the
// game of the build tree does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/platform/child_process.h"
#include "tests/platform/picture_difference.h"
#include "tests/platform/virtual_display.h"

namespace {

namespace fs = std::filesystem;

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "import"})
      if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
    work_ = fs::path(KALIMA_RENDER_DIR) / "install";
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  // The game's main menu as this binary shows it on a screen of the stage's size; the log.
  std::string mainMenu(const fs::path& game, const fs::path& shot) {
    VirtualDisplay screen("480x800");
    if (!screen.started()) return "Xvfb did not start";
    fs::path home = work_ / (shot.stem().string() + "-home");
    fs::create_directories(home);
    Child run({game.string()}, {{"DISPLAY", screen.name()},
                                {"HOME", home.string()},
                                {"XDG_DATA_HOME", ""},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"KALIMA_RENDERER", ""}});
    // Past the banner's hand-over, so that both pictures show it.
    if (run.waitFor("screen Start/1 (global 2)", 20) && run.waitFor("ad banner.show", 10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      screen.x("import -window root " + shot.string());
    }
    return run.output();
  }

  fs::path work_;
};

TEST_F(InstallTest, TheInstalledGameFindsItsFilesInItsPrefixAndShowsItsMainMenu) {
  fs::path prefix = work_ / "prefix";
  Child install({KALIMA_CMAKE, "--install", KALIMA_BUILD_DIR, "--prefix", prefix.string()}, {}, 1);
  ASSERT_EQ(install.waitExit(120), 0) << install.output();
  for (const char* file :
       {"bin/kalima", "libexec/kalima/kalima-fetch", "share/kalima/assets/scenes.json",
        "share/kalima/levels/ar.json", "share/kalima/levels/hidden.json",
        "share/kalima/stages/stage_40.json", "share/applications/kalima.desktop",
        "share/icons/hicolor/scalable/apps/kalima.svg"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  if (onPath("desktop-file-validate")) {
    Child check({"desktop-file-validate", (prefix / "share/applications/kalima.desktop").string()},
                {}, 1);
    EXPECT_EQ(check.waitExit(20), 0) << check.output();
    EXPECT_EQ(check.output(), "") << "the desktop entry draws remarks";
  }

  std::string installed = mainMenu(prefix / "bin/kalima", work_ / "installed.png");
  EXPECT_NE(installed.find("assets are read from " + (prefix / "share/kalima/assets").string()),
            std::string::npos)
      << installed;
  EXPECT_EQ(installed.find("the web fetcher cannot be started"), std::string::npos) << installed;
  std::string built = mainMenu(KALIMA_GAME_BINARY, work_ / "built.png");
  double differ = pictureDifference(work_ / "installed.png", work_ / "built.png");
  EXPECT_GE(differ, 0) << "no main menu to compare\n" << installed << built;
  EXPECT_LT(differ, 0.01) << "the installed game's main menu differs from the build tree's";
}

}  // namespace
