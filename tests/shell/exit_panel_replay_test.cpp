/*
 * Replays a recorded session that opens the exit panel twice, answering no and then yes, and
 * checks that the log ends with the single quit event.
 */
#include <gtest/gtest.h>

#include "tests/app/replay_run.h"

namespace {

TEST(ExitPanelReplayTest, NoClosesThePanelAndYesEndsTheRunWithQuit) {
  ReplayRun run = ReplayRun::ofFile("exit_panel.replay");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_FALSE(run.log.empty());
  EXPECT_EQ(run.log.back()["ev"], "quit");
  EXPECT_EQ(run.events("quit").size(), 1u);
  EXPECT_EQ(run.events("stop_all_sounds").size(), 2u) << "the panel was opened twice";
  EXPECT_EQ(run.events("screen").size(), 2u) << "the panel never leaves the main menu";
  EXPECT_TRUE(run.events("failure").empty());
}

}  // namespace
