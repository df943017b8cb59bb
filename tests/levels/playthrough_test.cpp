// Every shipped level played through as a player would: opened from its list (scrolled to it),
// each word traced from its first letter and its clue glowing in its colour, far from the other
// words' colours, the result screen reached, and the next level open.
#include <gtest/gtest.h>

#include "app/content.h"
#include "tests/support/colour_difference.h"
#include "tests/support/game_test.h"
#include "tools/levelcheck/text.h"
#include "tools/levelcheck/tracing.h"

namespace {

struct Strip {
  const char* name;
  const char* button;
  const char* lock;
};

Strip stripOf(Language lang) {
  switch (lang) {
    case Language::Arabic:
      return {"bl", "BU_a", "Lock_"};
    case Language::English:
      return {"bl_E", "BU_e", "Lock_E_"};
    case Language::French:
      return {"bl_F", "BU_f", "Lock_F_"};
  }
  return {};
}

levelcheck::Grid gridOf(const levels::LevelRecord& record) {
  levelcheck::Grid grid;
  // The record is indexed row first, while a tile names its column first. Each entry must hold at
  // least one character, as only its first is taken.
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 7; ++c)
      grid.set({c, r}, levelcheck::decodeUtf8(record.MAP[r][c]).value().front());
  return grid;
}

class PlaythroughTest : public GameTest, public ::testing::WithParamInterface<Language> {
 protected:
  runtime::DisplayObject& item(const Strip& strip, const std::string& name) {
    return GameRoot::child(root().control(strip.name), name);
  }
  // The face of a tile in a drag colour.
  std::uint32_t tileColour(int colour) {
    // The square at 0, 0 stands for the others: its definition is looked at on the frame numbered
    // by the colour, and the fill of the first shape there is the answer.
    return root().SquareVector[0][0].Square->def()->lookAt(colour)->shapes.front().fill.rgb();
  }
  // Drags the list until the item stands well inside the screen, as a finger would.
  void scrollTo(const Strip& strip, int n) {
    for (int tries = 0; tries < 20; ++tries) {
      runtime::DisplayObject& button = item(strip, "Button_P" + std::to_string(n));
      double centre = button.stageY() + button.height() / 2;
      if (centre > 140 && centre < 680) return;
      // One drag covers at most 400: with the centre at 1000, the wanted shift of -600 becomes
      // -400, and if the list follows the finger the next try finds the item at 600, inside the
      // bounds. The position is read anew on each try.
      double shift = std::clamp(400 - centre, -400.0, 400.0);
      game().press({40, 400});
      for (int k = 1; k <= 6; ++k) game().move({40, 400 + shift * k / 6});
      game().release({40, 400 + shift});
    }
    FAIL() << "the list does not bring item " << n << " into view";
  }
};

TEST_P(PlaythroughTest, EveryLevelCanBeFinishedFromItsListAndOpensTheNext) {
  const Language lang = GetParam();
  const Strip strip = stripOf(lang);
  const LanguageInfo& info = languageInfo(lang);
  startGame();
  tapName("Search_for_words");
  game().wait(20);
  tapName(strip.button);
  // The levels are played in order within one game, because finishing one opens the next. Each
  // round ends back on the list, where the following one starts.
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE(std::string(info.fileCode) + " level " + std::to_string(n));
    const levels::LevelRecord* record = app::levelBook().level(lang, n);
    ASSERT_NE(record, nullptr);
    scrollTo(strip, n);
    ASSERT_EQ(item(strip, strip.lock + std::to_string(n)).asGraphic()->state(), 2);
    tapName("Button_P" + std::to_string(n));
    // The game counts levels on across the languages: with an offset of 40, level 1 is played as
    // 41.
    ASSERT_EQ(root().LEVEL, n + info.slotOffset);
    levelcheck::Grid grid = gridOf(*record);
    std::vector<std::uint32_t> glows;
    for (std::size_t k = 0; k < 8; ++k) {
      auto word = levelcheck::decodeUtf8(record->MY_WORD[k]).value();
      // The search starts at the tile the record gives for this word, and the first path found is
      // the one the finger follows.
      auto tracings = levelcheck::tracingsFrom(grid, word, {record->A[k], record->B[k]}, 1);
      ASSERT_FALSE(tracings.paths.empty()) << "word " << k + 1;
      std::vector<std::pair<int, int>> tiles;
      for (const levelcheck::Tile& t : tracings.paths.front()) tiles.emplace_back(t.col, t.row);
      // Held: the last word leaves the level screen, and its clue with it.
      runtime::DisplayPtr clue = root().control("W" + std::to_string(k + 1)).shared_from_this();
      game().trace(tiles);
      // The count of found words must rise by one with each trace. Stopping here keeps one miss
      // from showing up as failures of the later words.
      ASSERT_EQ(root().correct, static_cast<int>(k) + 1) << "word " << k + 1 << " is found";
      const runtime::Glow& glow = clue->filters().at(0);
      EXPECT_EQ(glow.color, tileColour(root().color)) << "word " << k + 1 << " glows as its tiles";
      glows.push_back(glow.color);
    }
    // Each of the 28 pairs is compared once, after the last word, because only then are all eight
    // glows known.
    for (std::size_t k = 0; k < 8; ++k)
      for (std::size_t j = k + 1; j < 8; ++j)
        EXPECT_GE(colourDifference(glows[k], glows[j]), 20)
            << "words " << k + 1 << " and " << j + 1 << " look alike: " << std::hex << glows[k]
            << " and " << glows[j];
    ASSERT_EQ(root().currentLabel(), "eee");
    // The finished mark is looked up by the offset number, so equal level numbers in two languages
    // do not share a mark when their offsets differ.
    EXPECT_TRUE(root().CHEK.get(static_cast<std::size_t>(n + info.slotOffset)).looseEquals(2));
    game().wait(3000);
    closeAdvert();
    tapName("B_2");
    ASSERT_EQ(root().currentLabel(), info.listLabel);
    closeAdvert();
    // Level 40 ends the list and has no next lock to look at.
    if (n < 40) {
      EXPECT_EQ(item(strip, strip.lock + std::to_string(n + 1)).asGraphic()->state(), 2)
          << "the next level opens";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, PlaythroughTest,
                         ::testing::Values(Language::Arabic, Language::English, Language::French),
                         [](const auto& param) {
                           return std::string(languageInfo(param.param).fileCode);
                         });

}  // namespace
