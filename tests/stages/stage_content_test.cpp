// The committed crossword content: each stage passes the checker, the catalogue holds exactly the
// game's pictures, and the word list is one a dictionary would sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/content.h"
#include "crossword/stage_book.h"
#include "crossword/stage_rules.h"
#include "runtime/utf8.h"
#include "tests/stages/committed_stages.h"

namespace {

class StageContent : public ::testing::TestWithParam<int> {};

TEST_P(StageContent, PassesTheChecker) {
  stagecheck::StageInput input;
  auto failures = stagecheck::readStageInput(stageFile(GetParam()), input);
  // The checker runs only on a record that was read without failures, so a read error is reported
  // by itself.
  if (failures.empty()) failures = stagecheck::checkStage(input, committedSources());
  std::ostringstream text;
  stagecheck::printFailures(text, failures);
  EXPECT_TRUE(failures.empty()) << text.str();
  // The number inside the record must agree with the one in its file name: stage_07.json has to
  // hold Stag 7.
  EXPECT_EQ(input.record.Stag, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Stages, StageContent, ::testing::Range(1, 41),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Stage" + std::to_string(p.param);
                         });

TEST(StageCatalogue, HoldsThe512PicturesAndShipsNoOtherFile) {
  const auto& catalogue = committedSources().catalogue;
  // The set starts with stage 1's picture 0, which the loop below would not add because it counts
  // entries from 1.
  std::set<std::string> expected = {crossword::cluePictureName(1, 0)};
  for (const auto& t : committedSources().targets)
    for (int k = 1; k <= t.entries; ++k) expected.insert(crossword::cluePictureName(t.stage, k));
  std::set<std::string> names;
  std::set<std::string> used;
  // Names and files are gathered apart: the names are compared with the targets, the files with
  // what lies in the folder.
  for (const auto& [name, file] : catalogue) names.insert(name), used.insert(file);
  EXPECT_EQ(names, expected);
  // The fixed count catches a catalogue and targets that changed together, which the comparison
  // above would accept. With picture 0 taken off, the targets' entries add up to 511.
  EXPECT_EQ(names.size(), 512u);
  std::set<std::string> shipped;
  for (const auto& e :
       std::filesystem::directory_iterator(committedSources().assets / "pictures/clues"))
    if (e.path().extension() == ".svg")
      shipped.insert("pictures/clues/" + e.path().filename().string());
  EXPECT_EQ(shipped, used) << "every shipped picture is one of the game's, and every one is there";
  EXPECT_TRUE(
      std::filesystem::exists(committedSources().assets / "pictures/clues/LICENSE-GRAPHICS"));
}

// The game makes each class a symbol drawn around its origin, which the answer screen places at
// (240, 250): the picture stays clear of the arrow and the slots below y 440.
TEST(StageCatalogue, EveryClassIsASymbolDrawnAroundItsOrigin) {
  const runtime::AssetLibrary& assets = app::assets();
  for (const auto& [name, file] : committedSources().catalogue) {
    SCOPED_TRACE(name);
    const runtime::SymbolDef* def = assets.symbol(name);
    ASSERT_NE(def, nullptr);
    // The box has to be centred on the origin: a symbol 200 wide needs its left edge at -100.
    EXPECT_DOUBLE_EQ(def->boxX, -def->width / 2);
    EXPECT_DOUBLE_EQ(def->boxY, -def->height / 2);
    // With the box centred, this keeps the height under 380, since 250 plus half of 380 is exactly
    // 440.
    EXPECT_LT(250 + def->boxY + def->height, 440);
    EXPECT_FALSE(def->mouseEnabled);
    ASSERT_EQ(def->looks.size(), 1u);
    ASSERT_EQ(def->looks[0].shapes.size(), 1u);
    EXPECT_EQ(def->looks[0].shapes[0].picture, file);
  }
}

TEST(FillerLetters, AreTheArabicWordSearchsFillerSetInItsOrder) {
  const levels::LevelBook& book = app::levelBook();
  for (int n = 1; n <= 40; ++n) {
    // The level has to exist before the next line dereferences it, hence the fatal check.
    ASSERT_NE(book.level(Language::Arabic, n), nullptr) << n;
    EXPECT_EQ(book.level(Language::Arabic, n)->alphabet, crossword::fillerLetters()) << n;
  }
  EXPECT_EQ(book.hiddenBoard().alphabet, crossword::fillerLetters());
}

TEST(PictureWordList, SpellsEachWordInGridLettersWithOnePictureEach) {
  const auto& words = committedSources().words;
  std::set<std::string> letters(crossword::fillerLetters().begin(),
                                crossword::fillerLetters().end());
  // Hamza, alef with madda, alef maksura and yeh with hamza may stand in words although they are
  // checked apart from the fillers.
  for (const char* special : {"\u0621", "\u0622", "\u0649", "\u0626"}) letters.insert(special);
  std::set<std::string> grids, pictures;
  std::map<std::size_t, int> byLength;
  for (const auto& w : words) {
    SCOPED_TRACE(w.gloss);
    std::string joined = w.written;
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, w.grid) << "the grid spelling is the written word without its blank";
    auto cps = runtime::splitCodePoints(w.grid);
    for (const auto& cp : cps) EXPECT_TRUE(letters.count(cp)) << "\"" << cp << "\" in " << w.grid;
    // A reverse search from position 0 can match only at the very start, so this tests for a
    // prefix; the same two letters further inside a word are allowed.
    EXPECT_NE(w.grid.rfind("\u0627\u0644", 0), 0u) << w.grid << " carries the article";
    EXPECT_TRUE(grids.insert(w.grid).second) << w.grid << " twice";
    EXPECT_TRUE(pictures.insert(w.picture).second) << w.picture << " shows two words";
    // Length is counted in code points, not bytes: a three-letter Arabic word takes six bytes in
    // UTF-8 but counts as 3.
    ++byLength[cps.size()];
  }
  // A length that no word has reads as 0 from the map, so it fails here like a length with too few
  // words.
  for (std::size_t n = 2; n <= 10; ++n) EXPECT_GE(byLength[n], 5) << n << "-letter words";
}

}  // namespace
