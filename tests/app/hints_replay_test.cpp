#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/replay_run.h"

namespace {

using nlohmann::json;

// The index of the first event at or after `from` that `match` accepts, or the log's size.
template <class F>
std::size_t next(const std::vector<json>& log, std::size_t from, F match) {
  for (std::size_t i = from; i < log.size(); ++i)
    if (match(log[i])) return i;
  return log.size();
}

auto isEv(const char* ev) {
  return [ev](const json& e) { return e["ev"] == ev; };
}

auto isAd(const char* op) {
  return [op](const json& e) { return e["ev"] == "ad" && e["op"] == op; };
}

TEST(HintsReplayTest, TheOfferAndTheBackKeyOnTheFirstArabicLevel) {
  ReplayRun run = ReplayRun::ofFile("hints_and_back_key.replay");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const auto& e : run.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
  const std::vector<json>& log = run.log;
  EXPECT_EQ(run.events("failure").size(), 0u);

  // The acceptance: all sounds stop, the loaded interstitial shows, five hints are granted;
  // the dismissal asks for the next advert.
  std::size_t shown = next(log, 0, isAd("interstitial.show"));
  ASSERT_LT(shown, log.size());
  ASSERT_GT(shown, 0u);
  EXPECT_TRUE(log[shown]["ok"].get<bool>());
  EXPECT_EQ(log[shown - 1]["ev"], "stop_all_sounds");
  std::size_t granted = next(log, shown, isEv("expect"));
  ASSERT_LT(granted, log.size());
  EXPECT_EQ(log[granted]["name"], "COU_HELP");
  EXPECT_EQ(log[granted]["got"], 5);
  std::size_t dismissed = next(log, shown, isAd("interstitial.dismissed"));
  ASSERT_LT(dismissed, log.size());
  EXPECT_LT(next(log, dismissed, isAd("interstitial.load")), log.size());

  // The first key, after the offer opened: nothing happens until the level's back button.
  std::size_t firstKey = next(log, dismissed, isEv("fields"));
  ASSERT_LT(firstKey, log.size());
  EXPECT_EQ(log[firstKey]["values"]["outPro"], 1);
  std::size_t list = next(log, firstKey, isEv("screen"));
  ASSERT_LT(list, log.size());
  EXPECT_EQ(log[list]["label"], "CH_MAIN");
  EXPECT_GT(next(log, firstKey, isEv("stop_all_sounds")), list);

  // The second key: LanguageSelect, all sounds stopped, nothing stored, no tile left.
  std::size_t secondKey = next(log, firstKey + 1, isEv("fields"));
  ASSERT_LT(secondKey, log.size());
  EXPECT_EQ(log[secondKey]["values"]["outPro"], 0);
  EXPECT_EQ(log[secondKey]["values"]["theFramAndScence"], 2);
  std::size_t select = next(log, secondKey, isEv("screen"));
  ASSERT_LT(select, log.size());
  EXPECT_EQ(log[select]["scene"], "Scene A");
  EXPECT_EQ(log[select]["pos"], 1);
  EXPECT_LT(next(log, select, isEv("stop_all_sounds")), log.size());
  EXPECT_EQ(next(log, secondKey, isEv("flush")), log.size()) << "nothing is stored";
  auto display = run.events("display");
  ASSERT_EQ(display.size(), 1u);
  for (const auto& o : display[0]["objects"]) EXPECT_NE(o["symbol"], "SQUARE") << o.dump();
}

}  // namespace
