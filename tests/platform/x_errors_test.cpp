// The window's rule on X errors, in the state that ended a cleanly closed game: the server's
// answer about a window that is gone read only as SDL quits.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/platform/child_process.h"
#include "tests/platform/virtual_display.h"

namespace {

struct Request {
  const char* what;
  int status;
  const char* said;
};

void PrintTo(const Request& request, std::ostream* out) {
  *out << request.what;
}

class XErrorsTest : public ::testing::TestWithParam<Request> {};

TEST_P(XErrorsTest, OnlyAnEventForAWindowThatIsGoneIsLeftAlone) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  VirtualDisplay screen("540x960");
  ASSERT_TRUE(screen.started()) << "Xvfb did not start";
  Child probe({KALIMA_X_ERROR_PROBE, GetParam().what},
              {{"DISPLAY", screen.name()}, {"SDL_VIDEODRIVER", "x11"}});
  EXPECT_EQ(probe.waitExit(20), GetParam().status) << probe.output();
  EXPECT_NE(probe.output().find(GetParam().said), std::string::npos) << probe.output();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, XErrorsTest,
    ::testing::Values(Request{"send", 0,
                              "window an X event for a window that is gone is left alone"},
                      Request{"map", 1, "X Error of failed request:  BadWindow"}),
    [](const auto& request) { return std::string(request.param.what); });

}  // namespace
