/*
 * Checks what entering a level sets up: its letters, clues, hints, clock, handlers, scene position
 * and progress slot. The tests enter levels through openLevel(), often several in one running
 * game, so whatever one attempt leaves in the root is still there for the next entry to overwrite.
 * Expected values come from the level records where these hold them, and from literal tables
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/wordsearch/word_search_test.h"
#include "wordsearch/hint_tiles.h"

namespace {

using runtime::EventType;

class LevelScreenTest : public WordSearchTest {
 protected:
  void SetUp() override {
    startGame();
    openLanguageSelect();
  }
  // The lookup result is dereferenced without a check, so ask only for levels that have a record.
  const levels::LevelRecord& record(Language lang, int n) {
    return *root().levelBook().level(lang, n);
  }
  bool controlHas(const std::string& control, EventType type, const std::string& handler) {
    return root().control(control).has(type, {handler, nullptr});
  }
  // The glow a clue carries until its word is found. Glows are compared whole, so a change to any
  // field of the game's glow has to be made here too.
  runtime::Glow whiteGlow() {
    runtime::Glow g;
    g.color = 0xFFFFFF;
    g.alpha = 0.5;
    g.blurX = g.blurY = 7;
    g.strength = 12;
    g.quality = 8;
    g.angle = 0;
    return g;
  }
};

TEST_F(LevelScreenTest, AnEntryAfterAnAbandonedAttemptStartsTheLevelOver) {
  openLevel(Language::English, 1);
  // A copy, since the second entry writes new letters into the same MAP.
  std::vector<std::vector<std::string>> firstLetters = root().MAP;
  findWord(1);
  findWord(5);
  // Hints used, a tile left in its hint look and time on the clock: together with the two found
  // words, these are the leftovers that a fresh entry has to clear.
  root().HELP = 2;
  tile(3, 0).showAndStop("Help");
  game().wait(4000);
  ASSERT_TRUE(game().tapName("Back_button"));
  ASSERT_EQ(where(), "Scene E/4");

  openLevel(Language::English, 1);
  const levels::LevelRecord& r = record(Language::English, 1);
  // A found word's entry turns into "+", so equality with the record means all eight are open
  // again.
  EXPECT_EQ(root().MY_WORD, r.MY_WORD) << "no word found";
  EXPECT_EQ(root().correct, 0);
  EXPECT_EQ(root().HELP, 0);
  EXPECT_EQ(root().COU_HELP, 2);
  EXPECT_EQ(root().MY_CLOCK->currentCount(), 0);
  EXPECT_TRUE(root().MY_CLOCK->running());
  EXPECT_EQ(root().minutes.toNumber(), 0);
  EXPECT_EQ(root().seconds.toNumber(), 0);
  int newFillers = 0;
  for (std::size_t row = 0; row < 10; ++row) {
    for (std::size_t c = 0; c < 7; ++c) {
      // stateOf takes the column first, while MAP is indexed by row first.
      EXPECT_EQ(stateOf(static_cast<int>(c), static_cast<int>(row)), 1);
      // "#" in a record marks a cell to be filled with a drawn letter; every other cell is fixed
      // and must match exactly.
      if (r.MAP[row][c] != "#")
        EXPECT_EQ(root().MAP[row][c], r.MAP[row][c]) << "fixed letters stay";
      else if (root().MAP[row][c] != firstLetters[row][c])
        ++newFillers;
    }
  }
  // A newly drawn letter can equal the old one by chance, so the test asks for more than 20
  // changes instead of a change in every filler cell.
  EXPECT_GT(newFillers, 20) << "every entry draws its filler letters anew";
}

TEST_F(LevelScreenTest, EveryLevelStartsWithTheHintsOfALevelWhateverAnOfferGaveBefore) {
  openLevel(Language::Arabic, 1);
  root().COU_HELP = 5;  // an offer was accepted
  root().HELP = 1;
  openLevel(Language::Arabic, 2);
  EXPECT_EQ(root().COU_HELP, 2);
  EXPECT_EQ(root().HELP, 0);
}

TEST_F(LevelScreenTest, EveryLevelStartPutsTheWhiteGlowOnAllEightClues) {
  openLevel(Language::French, 1);
  findWord(3);
  // Makes sure there is a coloured glow to replace. The list holds exactly one glow, so the found
  // glow took the place of the white one and was not added to it.
  ASSERT_EQ(root().control("W3").filters(), std::vector<runtime::Glow>{foundGlow(root().color)});
  openLevel(Language::French, 2);
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(root().control("W" + std::to_string(k)).filters(),
              std::vector<runtime::Glow>{whiteGlow()})
        << k;
}

TEST_F(LevelScreenTest, TheCluesShowTheWordsAndCarryTheirTwoPressHandlers) {
  const std::pair<Language, const char*> backs[] = {{Language::Arabic, "fl_Back_button"},
                                                    {Language::English, "fl_Back_button_E"},
                                                    {Language::French, "fl_Back_button_F"}};
  for (const auto& [lang, back] : backs) {
    openLevel(lang, 1);
    const levels::LevelRecord& r = record(lang, 1);
    for (int k = 1; k <= 8; ++k) {
      std::string w = "W" + std::to_string(k);
      EXPECT_EQ(GameRoot::childText(root().control(w), "caption").text(), r.MY_WORD[k - 1]);
      // The first clue's handler does not follow the numbering of the rest: W1 has fl_MOR_HELP, W2
      // has f2_MOR_HELP.
      std::string more = k == 1 ? "fl_MOR_HELP" : "f" + std::to_string(k) + "_MOR_HELP";
      // Both handlers listen for the same press, so each is looked for separately; finding one
      // says nothing about the other.
      EXPECT_TRUE(controlHas(w, EventType::Press, more)) << w;
      EXPECT_TRUE(controlHas(w, EventType::Press, "f_W" + std::to_string(k))) << w;
    }
    EXPECT_TRUE(controlHas("Back_button", EventType::Click, back));
  }
}

TEST_F(LevelScreenTest, EachLevelOpensOnItsPositionAndWritesItsProgressSlot) {
  struct Case {
    Language lang;
    int n;
    const char* scene;
    int position;
    std::int32_t slot;
  };
  // Positions are written out because they follow no single step. Arabic 1 at 24 and Arabic 21 at
  // 164 are 7 apart per level, which would put level 40 at 297, as in English and French, yet
  // Arabic 40 is at 290. Slots do follow a rule: the level number plus 0, 40 or 80.
  const Case cases[] = {
      {Language::Arabic, 1, "Scene A", 24, 1},     {Language::Arabic, 21, "Scene A", 164, 21},
      {Language::Arabic, 40, "Scene A", 290, 40},  {Language::English, 1, "Scene E", 24, 41},
      {Language::English, 40, "Scene E", 297, 80}, {Language::French, 1, "Scene F", 24, 81},
      {Language::French, 40, "Scene F", 297, 120},
  };
  for (const Case& c : cases) {
    openLevel(c.lang, c.n);
    EXPECT_EQ(where(), std::string(c.scene) + "/" + std::to_string(c.position));
    EXPECT_EQ(root().LEVEL, c.slot) << c.scene << " level " << c.n;
    // The full grid, 7 columns by 10 rows.
    EXPECT_EQ(tilesShown(), 70);
  }
}

TEST_F(LevelScreenTest, EveryOrderOfTheSetUpWritesTheRecordsHintTiles) {
  const std::pair<Language, int> levels[] = {{Language::Arabic, 1},  {Language::Arabic, 21},
                                             {Language::Arabic, 22}, {Language::Arabic, 35},
                                             {Language::English, 2}, {Language::French, 1}};
  for (const auto& [lang, n] : levels) {
    openLevel(lang, n);
    const levels::LevelRecord& r = record(lang, n);
    for (int k = 1; k <= 8; ++k) {
      // A holds the columns and B the rows of the hint tiles. Words count from 1 and the record's
      // arrays from 0.
      EXPECT_EQ(hintColumn(root(), k), r.A[k - 1]) << "level " << n << " word " << k;
      EXPECT_EQ(hintRow(root(), k), r.B[k - 1]) << "level " << n << " word " << k;
    }
    EXPECT_EQ(root().HELP, 0);
    EXPECT_EQ(root().COU_HELP, 2);
  }
}

TEST_F(LevelScreenTest, EnglishLevelOneTracesItsSlotOnEveryEntryAndNoOtherLevelDoes) {
  // Counts over everything logged since the last clear, so a second entry brings the total to 2,
  // not to 1 again.
  auto tracesOf = [&](const char* text) {
    auto t = traces();
    return std::count(t.begin(), t.end(), text);
  };
  openLevel(Language::English, 1);
  EXPECT_EQ(tracesOf("41"), 1);
  openLevel(Language::English, 1);
  EXPECT_EQ(tracesOf("41"), 2);
  log().clear();
  openLevel(Language::English, 2);
  openLevel(Language::French, 1);
  openLevel(Language::Arabic, 1);
  // Slots of the three levels just opened, and 41 itself. Counts cannot be negative, so a sum of 0
  // means none of them was traced.
  EXPECT_EQ(tracesOf("42") + tracesOf("81") + tracesOf("1") + tracesOf("41"), 0);
}

TEST_F(LevelScreenTest, OnlyTheFirstArabicLevelShowsTheTutorialHandAtFullOpacity) {
  openLevel(Language::Arabic, 1);
  runtime::DisplayObject& hand = root().control("hand_help");
  EXPECT_EQ(hand.alpha(), 1);
  EXPECT_TRUE(hand.has(EventType::Click, {"fl_hand_help", nullptr}));
  // Includes the first levels of the other two languages, so being level 1 is not enough to show
  // the hand.
  for (auto [lang, n] : std::vector<std::pair<Language, int>>{
           {Language::Arabic, 2}, {Language::English, 1}, {Language::French, 1}}) {
    openLevel(lang, n);
    EXPECT_EQ(root().placed("hand_help"), nullptr);
  }
}

TEST_F(LevelScreenTest, ALevelWithoutARecordIsNotEnteredAndLeadsBackToItsList) {
  struct Case {
    Language lang;
    const char* list;
  };
  for (const Case& c : {Case{Language::Arabic, "Scene A/4"}, Case{Language::English, "Scene E/4"},
                        Case{Language::French, "Scene F/4"}}) {
    // Keeps one language's failures out of the check on the next.
    log().clear();
    openLevel(c.lang, 7);
    EXPECT_EQ(where(), c.list);
    // Being back on the list is not enough: no tiles, drawing listener or running clock may remain
    // from the level that was refused.
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_FALSE(game().rt().screen().has(EventType::Press, {"startDrawing", nullptr}));
    EXPECT_FALSE(root().MY_CLOCK->running());
    // Only failures reported from inside LevelScreen are ruled out; the log may hold others.
    for (const auto& f : log().of("failure")) EXPECT_NE(f["in"], "LevelScreen") << f.dump();
  }
}

}  // namespace
