/*
 * Plays whole levels to their end, or leaves them by the back button, and checks the clock, the
 * stars, the result screen and what is stored. The wait before the last word sets the elapsed
 * seconds, from which the time text, the stars and the stored row follow. A win writes a done mark
 * to repe1, then a time row to repe2; leaving early writes neither.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/value_json.h"
#include "tests/wordsearch/word_search_test.h"

namespace {

using runtime::EventType;

class CompletionTest : public WordSearchTest {
 protected:
  void SetUp() override {
    startGame();
    openLanguageSelect();
  }
  // Plays a level to its end after this many whole seconds on the clock.
  void playLevel(Language lang, int n, int seconds) {
    openLevel(lang, n);
    // The clock ticks once for each 1000 ms waited, so 65 seconds give a count of exactly 65.
    game().wait(seconds * 1000.0);
    finishLevel();
  }
  std::string timeText() { return root().textControl("timeTextField").text(); }
  std::vector<int> starsShown() {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k) {
      runtime::Graphic& star = root().graphicControl("star_" + std::to_string(k));
      if (star.visible()) out.push_back(k);
    }
    return out;
  }
  nlohmann::json timeRow(int slot) {
    // A row is {0, minutes, seconds, 0}: two-digit strings after a win, as "01" and "05", and
    // plain zeros for a level not won yet.
    return runtime::toLogJson(stored("repe2", "MySoTime").asArray().get(slot));
  }
  std::vector<nlohmann::json> flushes() { return log().of("flush"); }
  void openDialog() {
    root().mor_help = game().rt().createGraphic("MORE_HELP");
    root().add(root().mor_help);
  }
};

TEST_F(CompletionTest, TheClockShowsWholeMinutesAndSecondsWithNoHoursAndStoresThemSo) {
  openLevel(Language::Arabic, 3);
  // The ticks are totals, so each wait covers just the difference to the one before. Whole hours
  // drop out of the text: 3665 ticks are 61 minutes and 5 seconds, shown as 01:05.
  const std::pair<int, const char*> ticks[] = {{1, "00:01"},   {59, "00:59"},   {60, "01:00"},
                                               {725, "12:05"}, {3599, "59:59"}, {3600, "00:00"},
                                               {3665, "01:05"}};
  int elapsed = 0;
  for (const auto& [tick, text] : ticks) {
    game().wait((tick - elapsed) * 1000.0);
    elapsed = tick;
    EXPECT_EQ(root().MY_CLOCK->currentCount(), tick);
    EXPECT_EQ(timeText(), text) << tick << " ticks";
  }
  finishLevel();
  ASSERT_EQ(where(), "Scene A/361");
  EXPECT_EQ(root().textControl("TEXTR").text(), "01:05");
  // MY_CLOCK_T keeps the full count. That is why no star shows although the text reads 01:05, a
  // time that would earn four.
  EXPECT_EQ(root().MY_CLOCK_T, 3665);
  EXPECT_TRUE(starsShown().empty());
  EXPECT_EQ(timeRow(3), (nlohmann::json{0, "01", "05", 0}));
}

// Before the first tick the clock reads 00:00, also after a slower level: a level won in its
// first second shows and stores that, on the result screen and later in the list.
TEST_F(CompletionTest, ALevelWonBeforeTheFirstTickTakesZeroTime) {
  openLevel(Language::Arabic, 3);
  EXPECT_EQ(timeText(), "00:00");
  finishLevel();
  EXPECT_EQ(timeRow(3), (nlohmann::json{0, "00", "00", 0}));
  // Leaves 01:05 behind, which the next level must not take over before its own first tick.
  playLevel(Language::Arabic, 1, 65);
  openLevel(Language::Arabic, 3);
  EXPECT_EQ(timeText(), "00:00");
  finishLevel();
  EXPECT_EQ(root().textControl("TEXTR").text(), "00:00");
  EXPECT_EQ(timeRow(3), (nlohmann::json{0, "00", "00", 0}));
}

TEST_F(CompletionTest, StarsFollowTheElapsedSecondsWithStrictBounds) {
  // The pairs stand on either side of the bounds: 59 seconds give five stars and 60 four, 599 one
  // and 600 none.
  const std::pair<int, int> cases[] = {{0, 5},   {59, 5},  {60, 4},  {119, 4}, {120, 3}, {179, 3},
                                       {180, 2}, {299, 2}, {300, 1}, {599, 1}, {600, 0}};
  for (const auto& [seconds, stars] : cases) {
    playLevel(Language::English, 2, seconds);
    ASSERT_EQ(where(), "Scene A/361");
    EXPECT_EQ(root().MY_CLOCK_T, seconds);
    std::vector<int> want;
    for (int k = 1; k <= stars; ++k) want.push_back(k);
    EXPECT_EQ(starsShown(), want) << seconds << " seconds";
    for (int k : want) {
      runtime::Graphic& star = root().graphicControl("star_" + std::to_string(k));
      EXPECT_EQ(star.state(), 2);
      EXPECT_TRUE(star.playing());
    }
    ASSERT_TRUE(game().tapName("B_2"));
  }
}

TEST_F(CompletionTest, ThreeStarsAskForTheInterstitialTogether73FramesAfterTheResultScreen) {
  playLevel(Language::English, 1, 150);
  log().clear();
  std::vector<int> asks;
  for (int frame = 1; frame <= 80; ++frame) {
    game().frames(1);
    auto t = traces();
    int n = static_cast<int>(std::count(t.begin(), t.end(), "showInterstitial"));
    // Packs frame and count into one number: 73 * 10 + 3 = 733. With the log cleared after each
    // frame, a call in another frame would add a second entry.
    if (n) asks.push_back(frame * 10 + n);
    log().clear();
  }
  EXPECT_EQ(asks, (std::vector<int>{733})) << "three calls, all in the 73rd frame";
}

TEST_F(CompletionTest, AWinStoresTheDoneMarkThenTheTimeAndAnotherWinOverwritesTheTime) {
  playLevel(Language::Arabic, 3, 65);
  // One win flushes twice, the done mark first. The zeros in slot 4 show that the time did not
  // spill into the next level's row.
  auto f = flushes();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0]["store"], "repe1");
  EXPECT_EQ(f[0]["data"]["MySoCHEK"][3], 2);
  EXPECT_EQ(f[1]["store"], "repe2");
  EXPECT_EQ(f[1]["data"]["MySoTime"][3], (nlohmann::json{0, "01", "05", 0}));
  EXPECT_EQ(timeRow(4), (nlohmann::json{0, 0, 0, 0}));

  ASSERT_TRUE(game().tapName("B_2"));
  log().clear();
  // 150 seconds are slower than the 65 before and still replace them, so the row turns from 01:05
  // to 02:30.
  playLevel(Language::Arabic, 3, 150);
  EXPECT_EQ(timeRow(3), (nlohmann::json{0, "02", "30", 0})) << "the last time, not the best";
  EXPECT_EQ(stored("repe1", "MySoCHEK").asArray().get(3).toNumber(), 2);
}

TEST_F(CompletionTest, AWinMarksOnlyItsOwnLanguagesSlot) {
  const std::pair<Language, std::size_t> cases[] = {{Language::English, 41},
                                                    {Language::French, 81}};
  for (const auto& [lang, slot] : cases) {
    SetUp();
    playLevel(lang, 1, 5);
    runtime::Array done = stored("repe1", "MySoCHEK").asArray();
    // Compares both ways: the level's own slot must hold 2 and the other 119 must not. Level 1 has
    // slot 41 in English and 81 in French, 40 slots apart.
    for (std::size_t n = 1; n <= 120; ++n)
      EXPECT_EQ(done.get(n).toNumber() == 2, n == slot) << "slot " << n;
  }
}

TEST_F(CompletionTest, TheBackButtonAbandonsTheLevelStoringNothing) {
  const std::pair<Language, const char*> cases[] = {{Language::Arabic, "Scene A/4"},
                                                    {Language::English, "Scene E/4"},
                                                    {Language::French, "Scene F/4"}};
  for (const auto& [lang, list] : cases) {
    openLevel(lang, 1);
    findWord(1);
    findWord(2);
    game().wait(3000);
    // A drag under way, by a finger of its own: the tap below is the player's one finger.
    app::Point drag = game().tileCentre(6, 9);
    // Pressed through the runtime, so the drag stays open while the tap uses the game's own
    // finger. The open drag has its move and release handlers on the screen, whose removal is
    // checked below.
    rt().press(drag.x, drag.y);
    log().clear();
    ASSERT_TRUE(game().tapName("Back_button"));
    EXPECT_EQ(where(), list);
    EXPECT_TRUE(flushes().empty());
    // Levels count from slot 1, so a length of 1 leaves room for slot 0 alone.
    EXPECT_EQ(root().CHEK.length(), 1u) << "no level is done";
    EXPECT_EQ(tilesShown(), 0);
    for (auto [type, name] :
         std::vector<std::pair<EventType, const char*>>{{EventType::Press, "startDrawing"},
                                                        {EventType::Move, "drawing"},
                                                        {EventType::Release, "stopDrawing"}})
      EXPECT_FALSE(game().rt().screen().has(type, {name, nullptr})) << name;
    EXPECT_FALSE(root().MY_CLOCK->running());
    EXPECT_EQ(root().theFramAndScence, 2);
    EXPECT_EQ(root().correct, 2) << "kept until the next level's set-up";
    closeAdvert();
  }
}

TEST_F(CompletionTest, EveryLanguageEndsOnTheOneResultScreenWhoseButtonFollowsTheChosenLanguage) {
  struct Case {
    Language played;
    const char* chosen;
    const char* back;
  };
  const Case cases[] = {{Language::Arabic, "A", "Scene A/4"},
                        {Language::English, "E", "Scene E/4"},
                        {Language::French, "F", "Scene F/4"},
                        {Language::English, "F", "Scene F/4"},
                        {Language::French, "", "Scene A/361"}};
  for (const Case& c : cases) {
    // The button goes by this value, not by the language played: English played with "F" chosen
    // leads to the French list. With none chosen the tap leads nowhere.
    root().language = c.chosen;
    playLevel(c.played, 1, 2);
    EXPECT_EQ(where(), "Scene A/361");
    ASSERT_TRUE(game().tapName("B_2"));
    EXPECT_EQ(where(), c.back) << "language \"" << c.chosen << "\"";
    closeAdvert();
    // Only the case with no language is still on the result screen here; it is moved off by hand.
    if (root().placed("B_2")) root().switchTo(1, std::string("Scene A"));
  }
}

TEST_F(CompletionTest, ADialogLeftOpenIsRemovedByTheResultScreenAndByTheBackButton) {
  openLevel(Language::English, 1);
  openDialog();
  finishLevel();
  ASSERT_EQ(where(), "Scene A/361");
  EXPECT_FALSE(root().isShown(root().mor_help.get()));

  ASSERT_TRUE(game().tapName("B_2"));
  openLevel(Language::English, 1);
  openDialog();
  ASSERT_TRUE(game().tapName("Back_button"));
  EXPECT_FALSE(root().isShown(root().mor_help.get()));
}

TEST_F(CompletionTest, NothingPausesTheClockWhileTheDialogIsOpen) {
  openLevel(Language::French, 1);
  openDialog();
  game().wait(7000);
  EXPECT_EQ(timeText(), "00:07");
}

TEST_F(CompletionTest, TheResultScreenShowsTheBannerAndAsksForTwoInterstitials) {
  game().wait(1000);  // the banner is handed over
  openLevel(Language::English, 1);
  game().wait(400);  // the interstitial's load completes
  // Both waits come before this, so the list below holds only the requests made by finishing the
  // level.
  log().clear();
  finishLevel();
  std::vector<std::string> ops;
  for (const auto& e : log().of("ad")) ops.push_back(e["op"].get<std::string>());
  EXPECT_EQ(ops,
            (std::vector<std::string>{"banner.show", "interstitial.load", "interstitial.load"}));
  EXPECT_TRUE(root().control("B_2").has(EventType::Click, {"fl_B_2", nullptr}));
  EXPECT_FALSE(root().playing());
}

}  // namespace
