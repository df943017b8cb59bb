/*
 * Pins down the rare shapes that certain committed levels are known to hold, so that a change to
 * the records cannot lose them unnoticed. Small factories build a check from word numbers and
 * counts, the table ties each check to one language and level, and a single parameterised test
 * finds the checked record and runs it. A last test goes through all records and compares the
 * letters on the grid with the filler letters of the language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "committed_levels.h"
#include "level_fixture.h"
#include "tools/levelcheck/text.h"

namespace {

using levelcheck::Language;
using levelcheck::LevelFacts;
using levelcheck::LevelRecord;
using levelcheck::Path;
using levelcheck::Step;
using levelcheck::Tile;
using levelcheck::TileSet;
using levelfixture::CommittedLevels;

using Check = std::function<void(const LevelRecord&, const LevelFacts&)>;

// The check gets the record as it was read and the facts worked out from it. The name becomes part
// of the test's name, so it must be unique and free of spaces.
struct EdgeCase {
  const char* name;
  Language language;
  int level;
  Check check;
};

// Tile sets and per-tile counts are indexed by an unsigned number, hence the cast.
std::size_t at(Tile tile) {
  return static_cast<std::size_t>(tile.index());
}

// Word numbers here and in the table count from 1 while the lists count from 0: word 5 is
// words[4].
Check twoLetterWord(int word) {
  return [word](const LevelRecord& record, const LevelFacts& facts) {
    const auto& w = facts.words[static_cast<std::size_t>(word - 1)];
    EXPECT_EQ(record.words[static_cast<std::size_t>(word - 1)].size(), 2U);
    // Fatal, because paths[0] below needs a tracing to exist. It leaves only this lambda, which is
    // the last thing the test calls.
    ASSERT_EQ(w.tracingCount(), 1);
    EXPECT_EQ(w.fromHint.paths[0].size(), 2U);
  };
}

// One tile is the first of two words and, whichever tracing is taken, a later tile of a third.
Check tileOnThreeWords(int first, int second, int third, int place) {
  // Captured by value, since the check runs long after this function has returned.
  return [=](const LevelRecord&, const LevelFacts& facts) {
    const auto& a = facts.words[static_cast<std::size_t>(first - 1)];
    const auto& b = facts.words[static_cast<std::size_t>(second - 1)];
    const auto& c = facts.words[static_cast<std::size_t>(third - 1)];
    EXPECT_EQ(a.hint, b.hint);
    ASSERT_TRUE(c.traceable());
    // All tracings must agree on the place. For (2, 3, 7, 5), each path of word 7 has at index 4
    // the tile on which words 2 and 3 start.
    for (const Path& path : c.fromHint.paths) {
      EXPECT_EQ(path[static_cast<std::size_t>(place - 1)], a.hint);
    }
    // The level must have no other tile on three words.
    ASSERT_EQ(facts.threeWordTiles.size(), 1U);
    EXPECT_EQ(facts.threeWordTiles[0], a.hint);
  };
}

// The facts hold pairs of indices from 0, so words 3 and 5 are expected as (2, 4), the only such
// pair of the level.
Check sharedFirstTile(int first, int second) {
  return [=](const LevelRecord&, const LevelFacts& facts) {
    ASSERT_EQ(facts.sharedFirstTiles.size(), 1U);
    EXPECT_EQ(facts.sharedFirstTiles[0], std::make_pair(first - 1, second - 1));
  };
}

// With its idle letters taken away every word can still be traced: no word needs them.
Check idleLetters(int count) {
  return [count](const LevelRecord& record, const LevelFacts& facts) {
    EXPECT_EQ(static_cast<int>(facts.idle.count()), count);
    auto grid = levelcheck::gridOf(record).value();
    for (int index = 0; index < levelcheck::kTiles; ++index) {
      // "#" carries no letter, so a tracing can no longer pass over the tile. The grid is a local
      // one; the shared record stays as it is.
      if (facts.idle[static_cast<std::size_t>(index)]) grid.set(Tile::at(index), U'#');
    }
    for (const auto& word : facts.words) {
      EXPECT_FALSE(levelcheck::tracingsFrom(grid, word.word, word.hint).paths.empty())
          << levelcheck::encodeUtf8(word.word) << " needs an idle letter";
    }
  };
}

// Of the idle letters, `spelling` lie on one run of the word from another tile, together with
// `others` tiles of other words.
Check idleLettersSpellAgain(int word, int spelling, int others) {
  return [=](const LevelRecord&, const LevelFacts& facts) {
    const auto& w = facts.words[static_cast<std::size_t>(word - 1)];
    bool found = false;
    for (const Path& run : w.elsewhere.paths) {
      int idle = 0;
      int onOthers = 0;
      for (Tile tile : run) {
        // A tile of the run is idle, or lies on other words but on no tracing of this one, or
        // counts for neither. With (8, 3, 3) a run needs three tiles of each of the first two
        // kinds.
        if (facts.idle[at(tile)]) {
          ++idle;
        } else if (!w.onSome[at(tile)] && facts.wordsOnSome[at(tile)] > 0) {
          ++onOthers;
        }
      }
      // Both numbers must fit the same run; matching one on one run and the other on the next is
      // not enough.
      found = found || (idle == spelling && onOthers == others);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(w.otherRun, levelcheck::OtherRunKind::SecondRun);
  };
}

Check letterOutsideFillerSet(char32_t letter, int word) {
  return [=](const LevelRecord& record, const LevelFacts& facts) {
    auto grid = levelcheck::gridOf(record).value();
    std::vector<Tile> tiles;
    for (int index = 0; index < levelcheck::kTiles; ++index) {
      if (grid.at(Tile::at(index)) == letter) tiles.push_back(Tile::at(index));
    }
    // The letter must stand on a single tile, which also makes tiles[0] valid.
    ASSERT_EQ(tiles.size(), 1U);
    // Every tracing of the word uses the tile, and as only one word in all touches it, that word
    // is this one.
    EXPECT_TRUE(facts.words[static_cast<std::size_t>(word - 1)].onEvery[at(tiles[0])]);
    EXPECT_EQ(facts.wordsOnSome[at(tiles[0])], 1);
  };
}

// Both cases look at word 2, index 1. Eleven letters make ten steps with nine joints between them,
// so nine bends mean a turn at every inner tile, and even the least bent tracing has that many.
Check nineBends(bool downAndRight) {
  return [=](const LevelRecord& record, const LevelFacts& facts) {
    EXPECT_EQ(record.words[1].size(), 11U);
    const auto& w = facts.words[1];
    ASSERT_TRUE(w.traceable());
    EXPECT_EQ(w.fewestBends(), 9);
    if (!downAndRight) return;
    // The facts may name no counted path, so the pointer is checked before the steps are compared.
    const Path* path = facts.countedPath(1);
    ASSERT_NE(path, nullptr);
    for (std::size_t i = 1; i < path->size(); ++i) {
      auto step = levelcheck::stepBetween((*path)[i - 1], (*path)[i]);
      EXPECT_TRUE(step == Step::Down || step == Step::Right);
    }
  };
}

const EdgeCase kEdgeCases[] = {
    {"ArabicTwoLetterWord", Language::Arabic, 35, twoLetterWord(5)},
    {"EnglishTwoLetterWord", Language::English, 25, twoLetterWord(7)},
    {"FrenchTwoLetterWordOfLevel25", Language::French, 25, twoLetterWord(7)},
    {"FrenchTwoLetterWordOfLevel38", Language::French, 38, twoLetterWord(1)},
    {"ArabicTileOnThreeWords", Language::Arabic, 25, tileOnThreeWords(2, 3, 7, 5)},
    {"EnglishTileOnThreeWords", Language::English, 27, tileOnThreeWords(3, 6, 5, 4)},
    {"FrenchTileOnThreeWords", Language::French, 27, tileOnThreeWords(3, 6, 5, 4)},
    {"ArabicSharedFirstTile", Language::Arabic, 36, sharedFirstTile(3, 5)},
    {"EnglishSharedFirstTile", Language::English, 10, sharedFirstTile(7, 8)},
    {"FrenchSharedFirstTile", Language::French, 17, sharedFirstTile(4, 5)},
    {"ArabicElevenIdleLetters", Language::Arabic, 19, idleLetters(11)},
    {"ArabicIdleLettersOfASecondRun", Language::Arabic, 34, idleLettersSpellAgain(8, 3, 3)},
    {"EnglishNineIdleLetters", Language::English, 34, idleLetters(9)},
    {"EnglishIdleLettersSpellWord3Again", Language::English, 34, idleLettersSpellAgain(3, 7, 0)},
    {"EnglishIdleLettersSpellWord4Again", Language::English, 37, idleLettersSpellAgain(4, 4, 1)},
    {"ArabicHamzaOfLevel7", Language::Arabic, 7, letterOutsideFillerSet(U'\u0621', 1)},
    {"ArabicYehWithHamzaOfLevel29", Language::Arabic, 29, letterOutsideFillerSet(U'\u0626', 6)},
    {"ArabicHamzaOfLevel31", Language::Arabic, 31, letterOutsideFillerSet(U'\u0621', 2)},
    {"EnglishElevenLettersNineBends", Language::English, 26, nineBends(false)},
    {"FrenchElevenLettersNineBendsDownAndRight", Language::French, 26, nineBends(true)},
};

class EdgeCaseOfALevel : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCaseOfALevel, HoldsInTheCommittedRecord) {
  const auto* checked = CommittedLevels::get().level(GetParam().language, GetParam().level);
  // These two stop the test before the record and the facts are dereferenced.
  ASSERT_NE(checked, nullptr);
  ASSERT_TRUE(checked->facts.has_value());
  GetParam().check(*checked->record, *checked->facts);
}

INSTANTIATE_TEST_SUITE_P(Records, EdgeCaseOfALevel, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& case_) {
                           return std::string(case_.param.name);
                         });

// The letters with hamza stand only where the Arabic table puts them, and no filler shows an
// accented French capital.
TEST(EdgeCases, LettersBeyondTheFillersStandOnlyOnTheirWords) {
  const auto& committed = CommittedLevels::get();
  for (const auto& file : committed.files) {
    auto fillers = levelfixture::targets().fillerSet(file.language);
    EXPECT_EQ(file.alphabet, fillers);
    for (const auto& letter : fillers) {
      // English and French fillers must be plain ASCII letters, which rules out accented capitals.
      EXPECT_TRUE(letter.front() < 0x80 || file.language == Language::Arabic);
    }
    for (const auto& record : file.levels) {
      auto grid = levelcheck::gridOf(record).value();
      const auto* checked = committed.level(file.language, record.level);
      for (int index = 0; index < levelcheck::kTiles; ++index) {
        Tile tile = Tile::at(index);
        // True for a tile that holds a letter no filler can have. Such a tile must lie on exactly
        // one word: on none it would be a stray, and on two it would be a crossing.
        bool beyond = grid.isFixed(tile) &&
                      std::none_of(fillers.begin(), fillers.end(),
                                   [&](const auto& f) { return f.front() == grid.at(tile); });
        if (beyond) {
          EXPECT_EQ(checked->facts->wordsOnSome[at(tile)], 1)
              << levelcheck::nameOf(file.language) << " level " << record.level;
        }
      }
    }
  }
}

}  // namespace
