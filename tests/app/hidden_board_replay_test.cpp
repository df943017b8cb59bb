/*
 * Runs two parameterised suites through the replay program and reports each failure event it logs.
 * One suite takes script files, each paired with the label the run must end on; the other builds
 * its script from a language's button and expects 70 visible tiles before the back button leads to
 * that language's list.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/replay_run.h"

// Input that comes before the language select's hidden board is cleared, as fast as no finger
// could give it: every screen that follows is the one a slower player would have seen.
namespace {

using nlohmann::json;

std::string lastLabel(const ReplayRun& run) {
  // The last screen must carry a text label, as get throws on null; a run without screens gives an
  // empty string.
  auto screens = run.events("screen");
  return screens.empty() ? "" : screens.back()["label"].get<std::string>();
}

int shownTiles(const json& display) {
  int n = 0;
  // Just the top level of the display is counted; children are not entered.
  for (const auto& o : display["objects"])
    if (o["symbol"] == "SQUARE" && o["visible"] == true) ++n;
  return n;
}

struct Script {
  const char* file;
  const char* endsOn;
};

class HiddenBoardScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(HiddenBoardScriptTest, EndsWithoutFailure) {
  ReplayRun run = ReplayRun::ofFile(GetParam().file);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const auto& f : run.events("failure")) ADD_FAILURE() << f.dump();
  EXPECT_EQ(lastLabel(run), GetParam().endsOn);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HiddenBoardScriptTest,
    ::testing::Values(Script{"quick_return_to_language_select.replay", "Start Search"},
                      Script{"level_clock_after_back_key.replay", "Start Search"},
                      Script{"arabic_level_one_at_once.replay", "eee"}));

struct Language {
  const char* button;
  const char* list;
};

class LevelOpenedAtOnceTest : public ::testing::TestWithParam<Language> {};

TEST_P(LevelOpenedAtOnceTest, KeepsItsBoardAndItsBackButton) {
  // The taps follow each other with no wait between them. The display is logged after 100 frames
  // and before Back_button, so the tiles counted are the level's while the last label is the
  // list's.
  ReplayRun run =
      ReplayRun::of(std::string("tap-name Search_for_words\ntap-name ") + GetParam().button +
                    "\ntap-name Button_P1\nframes 100\ndisplay\ntap-name Back_button\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const auto& f : run.events("failure")) ADD_FAILURE() << f.dump();
  auto display = run.events("display");
  ASSERT_EQ(display.size(), 1u);
  EXPECT_EQ(shownTiles(display[0]), 70);
  EXPECT_EQ(lastLabel(run), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelOpenedAtOnceTest,
                         ::testing::Values(Language{"BU_a", "CH_MAIN"},
                                           Language{"BU_e", "CHE_MAIN"},
                                           Language{"BU_f", "F_MAIN"}));

}  // namespace
