/*
 * Plays the first Arabic level from a replay script and checks what was shown and stored, then
 * makes a second run to see that the result is remembered. The data folder is all that passes from
 * the first run to the second, so it must stay in place until both are done.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/replay_run.h"

namespace {

using nlohmann::json;

TEST(ArabicLevelReplayTest, LevelOneIsPlayedStoredAndRemembered) {
  std::string data = freshDataFolder("arabic-level-one-stores");

  ReplayRun play = ReplayRun::ofFile("arabic_level_one.replay", "--data-dir " + data);
  // Stops the test here on a failed run, whose events would not be worth checking.
  ASSERT_EQ(play.status, 0) << play.errors;
  for (const json& e : play.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
  bool result = false;
  for (const json& s : play.events("screen")) result = result || s["label"] == "eee";
  EXPECT_TRUE(result) << "the eighth word opens the result screen";

  auto flushes = play.events("flush");
  std::vector<std::string> order;
  for (const json& f : flushes) order.push_back(f["store"]);
  // Only asks that repe1 was flushed at some point, not where it came among the flushes.
  EXPECT_NE(std::find(order.begin(), order.end(), "repe1"), order.end());
  auto stores = play.events("store");
  ASSERT_EQ(stores.size(), 2u);
  EXPECT_EQ(stores[0]["data"]["MySoCHEK"][1], 2);
  // The entry for level 1 holds "00" and "02", which the list shows as 00:02 after the restart;
  // the entry for level 2 is still all zeros.
  EXPECT_EQ(stores[1]["data"]["MySoTime"][1], json::array({0, "00", "02", 0}));
  EXPECT_EQ(stores[1]["data"]["MySoTime"][2], json::array({0, 0, 0, 0}));
  EXPECT_EQ(play.events("screen").back()["label"], "CH_MAIN") << "B_2 returns to the Arabic list";

  ReplayRun again = ReplayRun::ofFile("arabic_list_after_restart.replay", "--data-dir " + data);
  ASSERT_EQ(again.status, 0) << again.errors;
  for (const json& e : again.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
  auto display = again.events("display");
  ASSERT_EQ(display.size(), 1u);
  const json& objects = display[0]["objects"];
  const json* done = findShown(objects, "E_1");
  const json* open = findShown(objects, "Lock_2");
  const json* locked = findShown(objects, "Lock_3");
  const json* time = findShown(objects, "TEXT1");
  // All four pointers are tested before the lines below dereference them.
  ASSERT_TRUE(done && open && locked && time);
  EXPECT_EQ((*done)["state"], 2);
  // Finishing level 1 has opened level 2, while level 3 stays locked in state 1.
  EXPECT_EQ((*open)["state"], 2);
  EXPECT_EQ((*locked)["state"], 1);
  EXPECT_EQ((*time)["text"], "00:02");
  std::filesystem::remove_all(data);
}

}  // namespace
