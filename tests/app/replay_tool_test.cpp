/*
 * Checks the replay program itself: how it logs a run, and that it ends with status 0 after a good
 * script, 1 after a failed expectation and 2 for a script or option it cannot take. Each test
 * feeds one or more short scripts through ReplayRun; events are picked out of the log by name,
 * while messages about bad scripts are read from standard error.
 */
#include <gtest/gtest.h>

#include "tests/app/replay_run.h"

namespace {

TEST(ReplayToolTest, StartUpIsLoggedAndTheScriptEndsWithStatusZero) {
  ReplayRun run = ReplayRun::ofFile("startup.replay");
  ASSERT_EQ(run.status, 0) << run.errors;
  auto ads = run.events("ad");
  ASSERT_GE(ads.size(), 4u);
  EXPECT_EQ(ads[0]["op"], "setup");
  EXPECT_EQ(run.events("trace")[1]["text"], "loadInterstitial");
  auto screens = run.events("screen");
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[1]["scene"], "Start");
  EXPECT_EQ(screens[1]["pos"], 1);
  EXPECT_EQ(screens[1]["global"], 2);
  EXPECT_TRUE(screens[1]["label"].is_null());
  // The time is checked inside the loop, so the flag is what fails the test when no handover was
  // logged.
  bool handover = false;
  for (const auto& a : ads)
    if (a["op"] == "banner.handover") {
      handover = true;
      EXPECT_EQ(a["t"], 500);
    }
  EXPECT_TRUE(handover);
  for (const auto& e : run.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
}

TEST(ReplayToolTest, ScriptsThatCannotRunExitTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"wait 10\njump 1 2\n", "line 2"},
      {"# note\n\ntap 10 ten\n", "line 3"},
      {"key home\n", "line 1"},
      {"drag 1 2 3\n", "line 1"},
      {"expect outPro {not json\n", "line 1"},
      {"wait 5\ntap-name NoSuchControl\n", "line 2"},
      {"dump noSuchField\n", "line 1"},
      {"trace 1;2\n", "line 1"},
  };
  for (const Case& c : cases) {
    ReplayRun run = ReplayRun::of(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.errors.find(c.line), std::string::npos) << c.script << run.errors;
  }
}

TEST(ReplayToolTest, AFailedExpectationIsLoggedAndTheRunGoesOn) {
  // outPro is 1 at the start, so wanting 0 fails; the dump on the next line shows that the script
  // was carried on to its end.
  ReplayRun run = ReplayRun::of("expect outPro 0\ndump outPro language\n");
  EXPECT_EQ(run.status, 1);
  auto expects = run.events("expect");
  ASSERT_EQ(expects.size(), 1u);
  EXPECT_EQ(expects[0]["want"], 0);
  EXPECT_EQ(expects[0]["got"], 1);
  EXPECT_FALSE(expects[0]["ok"].get<bool>());
  ASSERT_EQ(run.events("fields").size(), 1u);
  EXPECT_EQ(run.events("fields")[0]["values"]["language"], "");
}

TEST(ReplayToolTest, TheSameSeedAndScriptGiveTheSameLog) {
  const char* script = "wait 700\ntap-name Search_for_words\nwait 300\ndump color\n";
  ReplayRun a = ReplayRun::of(script, "--seed 42");
  ReplayRun b = ReplayRun::of(script, "--seed 42");
  EXPECT_EQ(a.log, b.log);
}

TEST(ReplayToolTest, TheDisplayAndStoresAreLogged) {
  ReplayRun run = ReplayRun::of("display\nstore repe1\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  auto display = run.events("display");
  ASSERT_EQ(display.size(), 1u);
  bool found = false;
  for (const auto& o : display[0]["objects"])
    if (o["name"] == "Search_for_words") {
      found = true;
      EXPECT_EQ(o["gx"], 80);
      EXPECT_TRUE(o["visible"].get<bool>());
    }
  EXPECT_TRUE(found);
  ASSERT_EQ(run.events("store").size(), 1u);
  EXPECT_EQ(run.events("store")[0]["name"], "repe1");
}

TEST(ReplayToolTest, WithoutAdvertsTheGameStartsTheSame) {
  ReplayRun run = ReplayRun::of("wait 600\n", "--ads none");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.events("ad").empty());
  // As many screens as StartUpIsLoggedAndTheScriptEndsWithStatusZero expects with adverts.
  EXPECT_EQ(run.events("screen").size(), 2u);
}

TEST(ReplayToolTest, BadOptionsExitTwo) {
  for (const char* options : {"--ads sometimes", "--size 480", "--seed many", "--bogus"}) {
    // The script is a good one, so status 2 can come from the option alone.
    ReplayRun run = ReplayRun::of("wait 1\n", options);
    EXPECT_EQ(run.status, 2) << options;
  }
}

}  // namespace
