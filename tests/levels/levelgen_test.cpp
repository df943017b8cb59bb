/*
 * Grows levels with the generator and holds them against the level checker. The helpers join a
 * word list, the table target and the shape odds into a brief and grow a small pool from a seed.
 * The tests then ask that a seed repeats its layouts, that kept layouts pass the check, that no
 * unwanted line is laid, that committed records survive planning, and that a recipe plans the
 * second tracings the table implies.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "committed_levels.h"
#include "level_fixture.h"
#include "tools/levelcheck/level_facts.h"
#include "tools/levelcheck/unwanted_lines.h"
#include "tools/levelcheck/unwanted_words.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_pool.h"
#include "tools/levelgen/level_set_plan.h"
#include "tools/levelgen/word_lists.h"

namespace {

using levelcheck::Language;
using levelgen::LevelBrief;
using levelgen::LevelPool;

const levelgen::WordList& wordList(Language language) {
  static std::vector<levelgen::WordList> lists = [] {
    std::vector<levelgen::WordList> loaded;
    for (Language each : levelcheck::kLanguages) {
      loaded.push_back(levelgen::readWordList(std::string(KALIMA_WORD_LISTS) + "/" +
                                              std::string(levelcheck::codeOf(each)) + ".json"));
    }
    return loaded;
  }();
  // The lists are loaded in the order of kLanguages but picked by the enum's value, so the two
  // orders must agree. They are read once and the vector is not changed afterwards, which keeps
  // the returned reference valid.
  return lists[static_cast<std::size_t>(language)];
}

LevelBrief briefOf(Language language, int level) {
  LevelBrief brief;
  brief.language = language;
  brief.level = level;
  brief.target = levelfixture::targets().find(language, level);
  // The level must be in the word list, as the result of find is followed directly.
  brief.words = wordList(language).find(level)->words;
  return brief;
}

LevelPool poolOf(Language language, int level, std::uint64_t seed) {
  LevelPool pool;
  pool.brief = briefOf(language, level);
  levelgen::RecipeOdds odds;
  odds.shapes = levelgen::shapeOdds(language, levelfixture::targets(), level);
  levelgen::PoolLimits limits;
  limits.wanted = 3;
  limits.tries = 400;
  levelgen::growPool(pool, levelfixture::targets(), odds, seed, 0, limits);
  return pool;
}

TEST(LevelGenerator, TheSameSeedLaysTheSameLevels) {
  auto first = poolOf(Language::English, 1, 7);
  auto again = poolOf(Language::English, 1, 7);
  // Two empty pools would also be equal, so the comparison means something only when there is a
  // candidate.
  ASSERT_FALSE(first.candidates.empty());
  ASSERT_EQ(first.candidates.size(), again.candidates.size());
  for (std::size_t i = 0; i < first.candidates.size(); ++i) {
    EXPECT_EQ(first.candidates[i].grid, again.candidates[i].grid);
    EXPECT_EQ(first.candidates[i].hints, again.candidates[i].hints);
  }
  // A different seed has to show in the result; if the seed were ignored, the loop above would
  // pass as well.
  auto other = poolOf(Language::English, 1, 8);
  ASSERT_FALSE(other.candidates.empty());
  EXPECT_NE(first.candidates[0].grid, other.candidates[0].grid);
}

// Every layout the generator keeps passes the checker as a record.
TEST(LevelGenerator, KeptLayoutsKeepEveryRule) {
  for (auto [language, level] : {std::pair{Language::Arabic, 25}, std::pair{Language::French, 22},
                                 std::pair{Language::English, 37}}) {
    auto pool = poolOf(language, level, 3);
    ASSERT_FALSE(pool.candidates.empty()) << levelcheck::nameOf(language) << " level " << level;
    for (const auto& candidate : pool.candidates) {
      auto record = levelgen::recordOf(pool.brief, language, candidate.grid, candidate.hints,
                                       levelfixture::targets());
      // The check runs against the brief's own target, so a layout must match the table's counts
      // as well as trace its words.
      auto failures =
          levelcheck::checkLevel(language, levelfixture::targets().fillerSet(language), record,
                                 *pool.brief.target, levelfixture::targets(), nullptr);
      EXPECT_TRUE(failures.empty()) << levelfixture::describeAll(failures);
    }
  }
}

// A layout that shows an unwanted word is searched past while the words are laid, not handed on
// to be thrown away: English level 2's letters spell one on most layouts laid at random.
TEST(LevelGenerator, LaysNoLineOfAnUnwantedWord) {
  LevelBrief brief = briefOf(Language::English, 2);
  levelgen::RecipeOdds odds;
  odds.shapes = levelgen::shapeOdds(Language::English, levelfixture::targets(), 2);
  std::set<levelcheck::Letter> fillerSet;
  for (const auto& letter : levelfixture::targets().fillerSet(Language::English)) {
    fillerSet.insert(letter.front());
  }
  int built = 0;
  for (std::uint64_t attempt = 0; attempt < 25; ++attempt) {
    // Each attempt seeds its own random source with its number, so a failing one can be repeated
    // alone from the message. An attempt that ends without a recipe or a level is skipped.
    levelgen::Random random(attempt);
    auto recipe = levelgen::makeRecipe(brief, levelfixture::targets(), odds, random);
    if (!recipe.recipe) continue;
    auto level = levelgen::buildLevel(*recipe.recipe, random, levelgen::BuildLimits{});
    if (!level) continue;
    ++built;
    auto facts = levelcheck::analyseLevel(level->grid, brief.words, level->hints);
    EXPECT_TRUE(levelcheck::unwantedLines(level->grid, fillerSet,
                                          levelcheck::unwantedWords(Language::English), facts)
                    .empty())
        << "attempt " << attempt;
  }
  // Keeps the test from passing on skipped attempts: at least 9 of the 25 must give a level.
  EXPECT_GT(built, 8);
}

// Levels whose committed records keep every rule come out of the generator unchanged, so that
// making a few levels anew leaves the others as they are.
TEST(LevelGenerator, KeepsCommittedRecordsThatKeepEveryRule) {
  const auto& committed = levelfixture::CommittedLevels::get();
  const levelcheck::LevelFile* arabic = nullptr;
  for (const auto& file : committed.files) {
    if (file.language == Language::Arabic) arabic = &file;
  }
  ASSERT_NE(arabic, nullptr);
  std::ostringstream log;
  auto plan = levelgen::planLevelSet(Language::Arabic, {wordList(Language::Arabic)},
                                     levelfixture::targets(), 5, log, {*arabic});
  EXPECT_TRUE(plan.problems.empty());
  for (const auto& pool : plan.pools) EXPECT_TRUE(pool.kept) << "level " << pool.brief.level;
  // Comparing the written text covers each field that goes into the file, not just the grids.
  EXPECT_EQ(levelcheck::levelFileText(
                levelgen::levelFileOf(plan, Language::Arabic, levelfixture::targets())),
            levelcheck::levelFileText(*arabic));
}

struct Plan {
  const char* name;
  Language language;
  int level;
  int freeCopies;    // second copies of letters that are new fixed letters
  int sharedCopies;  // second copies beside a crossing, over a letter of another word
};

class RecipeOfALevel : public testing::TestWithParam<Plan> {};

// The table's filler, crossed and idle counts fix how many second tracings a level needs.
TEST_P(RecipeOfALevel, PlansTheSecondTracingsTheTableImplies) {
  levelgen::RecipeOdds odds;
  // With no extra twins added by chance, those that remain must follow from the table, so exact
  // counts can be expected.
  odds.extraTwin = 0;
  odds.shapes = levelgen::shapeOdds(GetParam().language, levelfixture::targets(), GetParam().level);
  levelgen::Random random(11);
  auto result = levelgen::makeRecipe(briefOf(GetParam().language, GetParam().level),
                                     levelfixture::targets(), odds, random);
  ASSERT_TRUE(result.recipe) << result.problem;
  int freeCopies = 0;
  int sharedCopies = 0;
  for (const auto& twin : result.recipe->twins) {
    // A twin counts as free when neither flag is set and as shared when both are; one with a
    // single flag set is in neither count.
    freeCopies += !twin.covered && !twin.mainShared ? 1 : 0;
    sharedCopies += twin.covered && twin.mainShared ? 1 : 0;
  }
  EXPECT_EQ(freeCopies, GetParam().freeCopies);
  EXPECT_EQ(sharedCopies, GetParam().sharedCopies);
}

// A free copy adds a fixed letter, so level 21, with one tile more than its words fill, needs one,
// and level 36, with two more, needs two. Level 12 has one tile less and needs a shared copy. On
// level 25 a tile on three words explains the difference, and no copy is needed.
const Plan kPlans[] = {
    {"PlainLevel", Language::Arabic, 1, 0, 0},
    {"OneTileMoreThanTheWordsFill", Language::Arabic, 21, 1, 0},
    {"TwoTilesMore", Language::Arabic, 36, 2, 0},
    {"OneTileLess", Language::Arabic, 12, 0, 1},
    {"TileOnThreeWordsAccountsForTheDifference", Language::Arabic, 25, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Tables, RecipeOfALevel, testing::ValuesIn(kPlans),
                         [](const testing::TestParamInfo<Plan>& case_) {
                           return std::string(case_.param.name);
                         });

}  // namespace
