/*
 * Drives the level lists of the three languages through touches and keys, and checks what their
 * forty items show for given progress and where each control leads. Progress goes into the stores
 * after start() and before openList(), so that the list is built from it. openList() also sets
 * lang_, by which lock(), doneMark() and timeText() choose the strip and child names, so a test
 * that reaches another language's list by a different route must set lang_ itself. Expected looks
 * come from one small model, expected(), compared with items(), which reads the live list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/wordsearch/list_test.h"

namespace {

using app::Point;
using runtime::DeviceKey;
using runtime::EventType;

constexpr std::uint32_t kGreen = 0x1FF700;
const Language kLanguages[] = {Language::Arabic, Language::English, Language::French};

class LevelListTest : public ListTest {
 protected:
  // Read from the symbol's definition instead of the field on stage, so recolouring a shown time
  // cannot change the expected value. Item 1's symbol stands for all forty.
  std::uint32_t editorColour() {
    return game().rt().assets().symbol(timeText(1).symbolName())->text.color.rgb();
  }

  // What a list shows of each item.
  struct Item {
    // 1 is locked, 2 is open.
    int lock;
    // 1 is not done, 2 is done.
    int done;
    std::string time;
    bool green;
    bool operator==(const Item&) const = default;
  };
  // Reads the list that lang_ names, which must be the one on stage. Item n lands at index n - 1.
  std::vector<Item> items() {
    std::vector<Item> out;
    for (int n = 1; n <= 40; ++n)
      out.push_back({lock(n).state(), doneMark(n).state(), timeText(n).text(),
                     timeText(n).textColor() == kGreen});
    return out;
  }
  // Items as progress with these levels of the language done (at 01:05) should show them.
  static std::vector<Item> expected(const std::vector<int>& done) {
    // Starts from a list without any win, then applies each done level to it. With {3}, item 3
    // gets its mark and time and item 4 opens, but items 2 and 3 keep their locks, because only a
    // win on the level before opens an item.
    std::vector<Item> out(40, Item{1, 1, "0:0", false});
    // The first item is open whatever the progress.
    out[0].lock = 2;
    for (int n : done) {
      out[n - 1].done = 2;
      out[n - 1].time = "01:05";
      out[n - 1].green = true;
      // Level 40 has no follower, and out[40] would lie past the end.
      if (n < 40) out[n].lock = 2;
    }
    return out;
  }
};

TEST_F(LevelListTest, EmptyProgressShowsZeroTimesAndOnlyTheFirstItemOpen) {
  for (Language lang : kLanguages) {
    SCOPED_TRACE(languageInfo(lang).code);
    start();
    openList(lang);
    game().frames(5);  // locks and marks hold their states
    EXPECT_EQ(items(), expected({}));
    // The green flag in items() only rules out one colour; this holds every time to the exact
    // colour of its symbol.
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(timeText(n).textColor(), editorColour()) << n;
    EXPECT_TRUE(failures().empty());
  }
}

TEST_F(LevelListTest, ADoneLevelShowsItsMarkAndGreenTimeAndOpensOnlyTheNextOfItsLanguage) {
  struct Case {
    Language lang;
    std::vector<int> done;
  };
  // Levels 39 and 40 test the end of a list, and levels 1 and 40 the borders between languages:
  // Arabic 40 is slot 40 and English 1 is slot 41, so a slot read one too far would show in the
  // wrong list. {1, 2, 5} leaves a gap, which must open 2, 3 and 6 but not 4 or 5.
  const Case cases[] = {
      {Language::Arabic, {1}},      {Language::Arabic, {3}},       {Language::Arabic, {39}},
      {Language::Arabic, {40}},     {Language::Arabic, {1, 2, 5}}, {Language::English, {1}},
      {Language::English, {3, 40}}, {Language::French, {1}},       {Language::French, {40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(languageInfo(c.lang).code) + " " + std::to_string(c.done.front()));
    std::vector<Win> wins;
    // Progress slots run through all the languages: English level 3 is stored at 3 + 40 = 43.
    for (int n : c.done) wins.push_back({n + languageInfo(c.lang).slotOffset, "01", "05"});
    // Each win is looked at from all three lists, since the two other languages must still look as
    // if nothing had been won.
    for (Language shown : kLanguages) {
      SCOPED_TRACE(std::string("list ") + languageInfo(shown).code);
      start();
      seedProgress(wins);
      openList(shown);
      EXPECT_EQ(items(), expected(shown == c.lang ? c.done : std::vector<int>{}));
    }
  }
}

TEST_F(LevelListTest, OnlyTheValueTwoMeansDone) {
  // Values near to a win's 2 but not equal to it: a truth test or a "greater than 1" test would
  // take some of them for done.
  for (runtime::Value value : {runtime::Value(1), runtime::Value(3), runtime::Value(true)}) {
    SCOPED_TRACE(value.toString());
    start();
    // Writes a full set of time rows, so that the done store replaced below is the only unusual
    // input.
    seedProgress({});
    // Index 0 is a filler, so the value lands in slot 1, Arabic level 1.
    runtime::Array done = runtime::Array::of({0, value});
    store("repe1").set("MySoCHEK", done);
    openList(Language::Arabic);
    EXPECT_EQ(items(), expected({}));
  }
}

// A time store cut short, as a damaged file might leave it, still gives a working list.
TEST_F(LevelListTest, ATimeStoreWithoutSomeRowsShowsThemAsNeverWon) {
  start();
  seedProgress({{1, "02", "15"}});
  // Replaces the 120 seeded rows with slots 0 and 1 only. The done store keeps its win on level 1,
  // which is why item 2 is still expected to be open.
  store("repe2").set("MySoTime", runtime::Array::of({0, runtime::Array::of({0, "02", "15", 0})}));
  openList(Language::Arabic);
  EXPECT_EQ(timeText(1).text(), "02:15");
  for (int n = 2; n <= 40; ++n) EXPECT_EQ(timeText(n).text(), "0:0") << n;
  EXPECT_EQ(lock(2).state(), 2);
  EXPECT_TRUE(failures().empty());
  // Goes on to use the list, as one that draws correctly could still have dead buttons.
  ASSERT_TRUE(game().tapName("Button_P2"));
  EXPECT_EQ(where(), "Scene A/30");
}

// A row of another shape than a win writes is damage, even where it would hold a time.
TEST_F(LevelListTest, ATimeRowOfAnotherShapeShowsAsNeverWon) {
  using runtime::Array;
  start();
  // A win writes {0, minutes, seconds, 0} with the two middle entries as text. Slots 1 to 3 are
  // too short to hold a time, slot 4 has both parts but lacks the closing 0, and slot 5 has the
  // right length but numbers in place of texts.
  store("repe2").set("MySoTime", Array::of({0, Array::of({}), Array::of({0}), Array::of({0, "03"}),
                                            Array::of({0, "04", "05"}), Array::of({0, 4, 5, 0})}));
  openList(Language::Arabic);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(timeText(n).text(), "0:0") << n;
  EXPECT_TRUE(failures().empty());
}

TEST_F(LevelListTest, ALevelButtonOpensAnOpenItemOnATapAndNothingElse) {
  struct Case {
    const char* label;
    int item;
    double travel;  // from press to release, along the item
    bool opens;
  };
  // The limit between a tap and a drag lies between 4 and 5 pixels, so both sides of it are tried.
  // The win on level 1 opens item 2 and leaves item 3 locked.
  const Case cases[] = {
      {"open item, tap", 2, 0, true},
      {"open item, 4 pixels", 2, 4, true},
      {"open item, dragged 5 pixels", 2, 5, false},
      {"open item, dragged 30 pixels", 1, 30, false},
      {"locked item, tap", 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    start();
    seedProgress({{1, "00", "30"}});
    openList(Language::Arabic);
    // Cleared first, so that a 2 afterwards can only come from opening the level.
    root().theFramAndScence = 0;
    auto centre = *game().centreOf("Button_P" + std::to_string(c.item));
    log().clear();
    // The travel is split about the centre: 5 pixels means a press 2.5 to the left and a release
    // 2.5 to the right. No moves are sent between, so the outcome rests on the two end points.
    touch({centre.x - c.travel / 2, centre.y}, {}, {centre.x + c.travel / 2, centre.y});
    if (c.opens) {
      EXPECT_EQ(where(), "Scene A/" + std::to_string(levelPosition(Language::Arabic, c.item)));
      EXPECT_EQ(root().theFramAndScence, 2);
      EXPECT_FALSE(bannerShown());
      // The strip's listeners belong to the screen, not to the list, so opening a level has to
      // take them off.
      EXPECT_FALSE(game().rt().screen().has(EventType::Release, {"remov"}));
      EXPECT_FALSE(game().rt().screen().has(EventType::Move, {"mov"}));
    } else {
      EXPECT_EQ(where(), "Scene A/4");
      EXPECT_EQ(root().theFramAndScence, 0);
      EXPECT_TRUE(bannerShown());
      // A refused touch must leave the list ready for the next one.
      EXPECT_TRUE(armed());
      EXPECT_TRUE(sounds().empty());
    }
  }
}

TEST_F(LevelListTest, EachLevelButtonOpensItsOwnLevelInItsOwnScene) {
  struct Case {
    Language lang;
    int item;
  };
  for (const Case& c : {Case{Language::Arabic, 40}, Case{Language::English, 40},
                        Case{Language::French, 40}, Case{Language::French, 1}}) {
    SCOPED_TRACE(std::string(languageInfo(c.lang).code) + std::to_string(c.item));
    start();
    std::vector<Win> wins;
    // Winning levels 1 to 39 is what opens item 40.
    for (int n = 1; n < 40; ++n) wins.push_back({n + languageInfo(c.lang).slotOffset, "00", "09"});
    seedProgress(wins);
    openList(c.lang);
    // Item 40 lies at the far end of the strip, so the strip is dragged up before the tap.
    if (c.item == 40) dragStrip(kMargin, -20000);
    ASSERT_TRUE(game().tapName("Button_P" + std::to_string(c.item)));
    EXPECT_EQ(where(), std::string(languageInfo(c.lang).scene) + "/" +
                           std::to_string(levelPosition(c.lang, c.item)));
    // LEVEL counts across languages: English 40 gives 80, French 1 gives 81 and French 40 gives
    // 120.
    EXPECT_EQ(root().LEVEL, c.item + languageInfo(c.lang).slotOffset);
  }
}

TEST_F(LevelListTest, EntryWiresTheExitButtonOnlyOnTheEnglishAndFrenchListsAndShowsTheBanner) {
  for (Language lang : kLanguages) {
    SCOPED_TRACE(languageInfo(lang).code);
    start();
    openLanguageSelect();
    root().outPro = 7;  // whatever the lists find
    log().clear();
    // Tapped here directly instead of through openList(), which would walk to the language select
    // screen again after outPro was set.
    ASSERT_TRUE(game().tapName(names(lang).button));
    bool arabic = lang == Language::Arabic;
    EXPECT_EQ(root().outPro, arabic ? 0 : 7);
    runtime::DisplayObject* exit = root().placed("exit_btn");
    if (arabic) {
      EXPECT_EQ(exit, nullptr);
    } else {
      ASSERT_NE(exit, nullptr);
      EXPECT_TRUE(exit->has(EventType::Press, {"fl_CloseWindow"}));
    }
    ASSERT_NE(root().placed("waitPanelS"), nullptr);
    EXPECT_EQ(root().placed("waitPanelS")->symbolName(), "SymbolWiteP_1121");
    auto ops = adOps();
    // Guards the index below, which would wrap round with fewer than two entries.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[ops.size() - 2], "banner.show");
    EXPECT_EQ(ops.back(), "interstitial.load");
    EXPECT_TRUE(bannerShown());
  }
}

TEST_F(LevelListTest, HelpAndBackButtonsDisarmTheListAndLeave) {
  struct Case {
    Language lang;
    const char* button;
    std::string lands;
    std::int32_t framAndScene;  // theFramAndScence afterwards, having been 2
  };
  const Case cases[] = {
      {Language::Arabic, "button_5", "Scene help/1", 2},
      {Language::English, "button_E", "Scene help2/1", 2},
      {Language::French, "button_F", "Scene help2/1", 2},
      {Language::Arabic, "button_6", "Scene A/1", 0},
      {Language::English, "button_E6", "Scene A/1", 0},
      {Language::French, "button_F6", "Scene A/1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    start();
    openList(c.lang);
    touch(kMargin, {{10, 401}}, {10, 401});  // leaves the move listener counting
    // Starting from 2 tells the buttons apart: help leaves the value alone, while back resets it
    // to 0.
    root().theFramAndScence = 2;
    ASSERT_TRUE(game().tapName(c.button));
    EXPECT_EQ(where(), c.lands);
    EXPECT_EQ(root().theFramAndScence, c.framAndScene);
    EXPECT_FALSE(armed());
    // All three names are checked for each list, so a listener left under another language's name
    // is noticed too.
    for (const char* name : {"mov", "mov_E", "mov_F"})
      EXPECT_FALSE(game().rt().screen().has(EventType::Move, {name})) << name;
  }
}

TEST_F(LevelListTest, LeavingALevelByItsBackButtonStoresNothingAndTheListLooksTheSame) {
  for (Language lang : kLanguages) {
    SCOPED_TRACE(languageInfo(lang).code);
    start();
    int offset = languageInfo(lang).slotOffset;
    seedProgress({{1 + offset, "01", "05"}});
    openList(lang);
    auto before = items();
    // From here on, a flush in the log belongs to the visit to the level, not to the set-up.
    log().clear();
    level_ = 2;
    ASSERT_TRUE(game().tapName("Button_P2"));
    ASSERT_EQ(where(),
              std::string(languageInfo(lang).scene) + "/" + std::to_string(levelPosition(lang, 2)));
    // Gives the attempt a found word and some time on the clock, so there is something that
    // leaving could wrongly store.
    findWord(1);
    game().wait(3000);
    ASSERT_TRUE(game().tapName("Back_button"));
    ASSERT_EQ(where(), std::string(languageInfo(lang).scene) + "/4");
    EXPECT_EQ(items(), before);
    EXPECT_EQ(flushesOf("repe1"), 0);
    EXPECT_EQ(flushesOf("repe2"), 0);
  }
}

TEST_F(LevelListTest, WinningALevelAgainShowsTheLastTimeEvenWhenSlower) {
  start();
  openList(Language::Arabic);
  auto win = [&](double ms) {
    ASSERT_TRUE(game().tapName("Button_P1"));
    game().wait(ms);
    finishLevel();
    ASSERT_EQ(where(), "Scene A/361");
    ASSERT_TRUE(game().tapName("B_2"));
    ASSERT_EQ(where(), "Scene A/4");
    closeAdvert();
  };
  win(3000);
  std::string first = timeText(1).text();
  EXPECT_NE(first, "0:0");
  EXPECT_EQ(doneMark(1).state(), 2);
  EXPECT_EQ(lock(2).state(), 2);
  // Slower than the first win, so keeping the best time would fail the checks below.
  win(95000);
  std::string second = timeText(1).text();
  EXPECT_NE(second, first);
  EXPECT_GT(second, first) << "mm:ss texts order as the times do";
  // Row 1 is Arabic level 1; its entries 1 and 2 are the minutes and seconds that the list joins
  // with a colon.
  runtime::Value row = store("repe2").get("MySoTime").asArray().get(1);
  EXPECT_EQ(second, row.asArray().get(1).toString() + ":" + row.asArray().get(2).toString());
  EXPECT_EQ(timeText(1).textColor(), kGreen);
}

TEST_F(LevelListTest, FrenchHelpLeadsToTheSharedSlideshowAndAnEnglishWinThereStaysEnglish) {
  start();
  openList(Language::French);
  ASSERT_TRUE(game().tapName("button_F"));
  EXPECT_EQ(where(), "Scene help2/1");
  root().switchTo("CHE_MAIN", std::string("Scene E"));  // the slideshow's way out
  ASSERT_EQ(where(), "Scene E/4");
  // The scene is English now, but the language is still the one set on the French path.
  EXPECT_EQ(root().language, "F");
  // openList() left this at French, while the level about to be played is English.
  lang_ = Language::English;
  ASSERT_TRUE(game().tapName("Button_P1"));
  finishLevel();
  ASSERT_EQ(where(), "Scene A/361");
  // The win belongs to the level played: slot 41 is English level 1, slot 81 French level 1.
  EXPECT_TRUE(root().CHEK.get(41).looseEquals(2));
  EXPECT_FALSE(root().CHEK.get(81).looseEquals(2));
  ASSERT_TRUE(game().tapName("B_2"));
  EXPECT_EQ(where(), "Scene F/4");
  // Set back before items(), which would otherwise look for the English strip in the French scene.
  lang_ = Language::French;
  EXPECT_EQ(items(), expected({}));
}

TEST_F(LevelListTest, TheDeviceKeyLeavesOnlyTheArabicList) {
  for (Language lang : kLanguages) {
    SCOPED_TRACE(languageInfo(lang).code);
    start();
    openList(lang);
    // The key counts as handled on every list, even where it leads nowhere.
    EXPECT_TRUE(game().key(DeviceKey::Back)) << "the key never closes the game";
    if (lang == Language::Arabic) {
      EXPECT_EQ(where(), "Scene A/1");
      EXPECT_FALSE(armed());
    } else {
      EXPECT_EQ(where(), std::string(languageInfo(lang).scene) + "/4");
      EXPECT_TRUE(armed());
    }
  }
}

}  // namespace
