/*
 * Runs the game binary as a child process once per signal, sends the signal after the first frame,
 * and looks for the same text in the child's output and in a log under a throwaway home folder.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/child_process.h"

// An end of the window that no one asked for leaves a line that says why, on standard error and
// in the log beside the stores.
namespace {

struct Ending {
  int signal;
  const char* line;
};

class WindowEndTest : public ::testing::TestWithParam<Ending> {};

TEST_P(WindowEndTest, LeavesALineOnStandardErrorAndInTheLog) {
  // The signal number and process id give each case its own folder, even when test processes run
  // at once.
  auto home =
      std::filesystem::path(::testing::TempDir()) /
      ("kalima-end-" + std::to_string(GetParam().signal) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  Child game({KALIMA_GAME_BINARY}, {{"HOME", home.string()},
                                    {"XDG_DATA_HOME", ""},
                                    {"SDL_VIDEODRIVER", "offscreen"},
                                    {"SDL_AUDIODRIVER", "dummy"}});
  // A failure here returns before the signal is sent and skips the clean-up at the end, leaving
  // the folder behind.
  ASSERT_TRUE(game.waitFor("first frame presented", 20)) << game.output();
  ::kill(game.pid(), GetParam().signal);
  EXPECT_NE(game.waitExit(20), 0);
  EXPECT_NE(game.output().find(GetParam().line), std::string::npos) << game.output();
  // A log that cannot be opened leaves the text empty, so the search below finds nothing and the
  // test fails.
  std::ifstream log(home / ".local/share/kalima/kalima-end.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find(GetParam().line), std::string::npos) << text.str();
  std::filesystem::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowEndTest,
                         ::testing::Values(Ending{SIGTERM, "kalima ended: signal SIGTERM"},
                                           Ending{SIGSEGV, "kalima ended: signal SIGSEGV"}));

}  // namespace
