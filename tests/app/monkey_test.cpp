#include <gtest/gtest.h>

#include <string>

#include "app/monkey/monkey.h"

namespace {

std::string told(const monkey::Report& r) {
  if (!r.fault) return "";
  std::string out = "fault in " + r.fault->in + ": " + r.fault->what + "\nreplay with\n  " +
                    r.failing->commandLine() + "\n";
  for (const std::string& line : r.failing->script) out += line + "\n";
  return out;
}

// A bounded run, the same every time; `scripts/monkey` runs it at length with other seeds.
TEST(Monkey, ThreeThousandRandomCommandsShowNoFault) {
  monkey::Settings settings;
  settings.seed = 20261230;
  settings.events = 3000;
  settings.eventsPerGame = 1000;
  monkey::Report report = monkey::run(settings);
  EXPECT_FALSE(report.fault) << "seed " << settings.seed << "\n" << told(report);
  EXPECT_EQ(report.events, 3000);
}

// A fault at the end of a long game is given by the commands that bring it about, and the game's
// seed; here a tap on a name that no screen shows, after noise that plays no part in it.
TEST(Monkey, AFaultIsGivenByTheShortestScriptThatShowsIt) {
  monkey::Episode episode;
  episode.seed = 7;
  episode.script = {"tap-name Search_for_words",
                    "wait 20",
                    "tap 10 10",
                    "key back",
                    "tap-name BU_e",
                    "wait 300",
                    "frames 4",
                    "tap-name NoSuchControl"};
  auto fault = monkey::replayEpisode(episode);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->in, "script");
  monkey::Episode shortest = monkey::shrink(episode, *fault);
  EXPECT_EQ(shortest.script, std::vector<std::string>{"tap-name NoSuchControl"});
  EXPECT_EQ(shortest.seed, 7u);
  EXPECT_EQ(monkey::replayEpisode(shortest), fault);
}

}  // namespace
