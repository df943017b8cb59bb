/*
 * Tests the level checker by breaking levels on purpose. Many tests take a fixture level that
 * passes, alter the record or its table target, run the check and look for a failure by rule and
 * wording, so a change to a failure's text shows up here. Two tables of cases drive parameterised
 * tests, one for the rules in general and one for unwanted words. Further tests cover accented and
 * Arabic letters, records shared between English and French, the JSON form of a level file and the
 * counts over a set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "level_fixture.h"
#include "tools/levelcheck/level_check.h"
#include "tools/levelcheck/text.h"
#include "tools/levelcheck/unwanted_words.h"

namespace {

using levelcheck::Language;
using levelcheck::Tile;
using levelfixture::Fixture;
using levelfixture::word;

// Other tests alter this same level, so if this one fails, their failures may come from the
// fixture and not from what they change.
TEST(LevelRules, TheCleanFixtureKeepsEveryRule) {
  Fixture fixture = levelfixture::cleanEnglishLevel();
  auto failures = fixture.check();
  EXPECT_TRUE(failures.empty()) << levelfixture::describeAll(failures);
}

struct Fault {
  const char* name;
  std::function<void(Fixture&)> spoil;
  const char* rule;
  const char* says;  // part of the failure's wording
};

class LevelRuleFault : public testing::TestWithParam<Fault> {};

TEST_P(LevelRuleFault, IsReportedWithLevelAndRule) {
  Fixture fixture = levelfixture::cleanEnglishLevel();
  GetParam().spoil(fixture);
  auto failures = fixture.check();
  // Failures under other rules are passed over, because one change can break several: a Q in the
  // corner tile alters both the filler count and the idle letters. One failure of the expected
  // rule must hold the wording, but each of them must open with the language and level.
  bool found = false;
  for (const auto& failure : failures) {
    if (failure.rule != GetParam().rule) continue;
    std::string text = levelcheck::describe(failure);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("English level 1, ", 0), 0U) << text;
    found = found || text.find(GetParam().says) != std::string::npos;
  }
  EXPECT_TRUE(found) << "expected \"" << GetParam().says << "\" under rule " << GetParam().rule
                     << "; got:\n"
                     << levelfixture::describeAll(failures);
}

// Word numbers in the wordings count from 1 and the record's indexes from 0, so hints[1] belongs
// to word 2, DOG. Rows and columns count from 0 in both. An O at column 5, row 3 turns MAP into
// MOP, and the M under the hint then has no A beside it.
const Fault kFaults[] = {
    {"WordNotTraceable", [](Fixture& f) { f.setTile(5, 3, "O"); }, "tracing",
     "word 4 \"MAP\" cannot be traced from its hint tile"},
    {"HintTileOnAnotherLetter",
     [](Fixture& f) {
       f.record.hints[1] = Tile{5, 1};
     },
     "hint tile", "holds \"O\" instead of its first letter \"D\""},
    {"HintTileOutsideTheGrid",
     [](Fixture& f) {
       f.record.hints[2] = Tile{7, 2};
     },
     "hint tile", "outside the grid"},
    {"ExtraFixedLetterCountsAsNoFiller", [](Fixture& f) { f.setTile(6, 9, "Q"); }, "filler tiles",
     "46 filler tiles but the grid has 45"},
    {"ExtraFixedLetterIsIdle", [](Fixture& f) { f.setTile(6, 9, "Q"); }, "idle letters",
     "0 fixed letters on no word but the grid has 1"},
    {"CrossedTilesOfTheTable", [](Fixture& f) { f.target.crossedTiles = 1; }, "crossed tiles",
     "1 tiles on two or more words but the grid has 0"},
    {"SharedFirstTileOfTheTable",
     [](Fixture& f) {
       f.target.sharedFirstTile = {{1, 2}};
     },
     "shared first tile", "gives words 1 and 2 starting on one tile but the record has none"},
    {"WordLengthsOfTheTable", [](Fixture& f) { f.target.wordLengths[0] = 4; }, "word lengths",
     "gives 4, 3, 3"},
    {"SameWordTwice", [](Fixture& f) { f.record.words[7] = word("CAT"); }, "words",
     "words 1 and 8 are both \"CAT\""},
    {"WordReadBackwardsIsAnother", [](Fixture& f) { f.record.words[7] = word("TAC"); }, "backwards",
     "word 8 \"TAC\" is word 1 read backwards"},
    {"Palindrome", [](Fixture& f) { f.record.words[6] = word("JAJ"); }, "backwards",
     "reads the same backwards"},
    {"SevenWords", [](Fixture& f) { f.record.words.pop_back(); }, "words", "7 words instead of 8"},
    {"LetterOfAnotherLanguage", [](Fixture& f) { f.setTile(0, 9, "É"); }, "letters",
     "not a letter of this language"},
    {"ShortRow", [](Fixture& f) { f.record.map[3].pop_back(); }, "grid",
     "row 3 has 6 tiles instead of 7"},
    {"TwoLettersInATile", [](Fixture& f) { f.setTile(6, 8, "AB"); }, "grid",
     "not exactly one character"},
    {"NineRows", [](Fixture& f) { f.record.map.pop_back(); }, "grid", "9 rows instead of 10"},
    {"ProgressSlot", [](Fixture& f) { f.record.slot = 1; }, "progress slot",
     "LEVEL is 1 but must be 41"},
    {"Theme", [](Fixture& f) { f.record.theme = "fruits"; }, "theme",
     "the level table \"countries\""},
};

INSTANTIATE_TEST_SUITE_P(Faults, LevelRuleFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& case_) {
                           // googletest makes these part of the test names, so each must be unique
                           // and hold only letters, digits or underscores.
                           return case_.param.name;
                         });

// A French level: THÉ along the top row and ÉPI either from its last letter or on a row of its
// own.
Fixture frenchLevel(bool sharedAccent) {
  Fixture fixture = levelfixture::cleanEnglishLevel();
  fixture.language = Language::French;
  fixture.record.slot = 81;
  fixture.target.slot = 81;
  // THÉ takes the place of CAT, and the row of FLY is cleared because word 8 becomes ÉPI. Word 1
  // keeps its hint at column 0, row 0, where the T now stands.
  fixture.record.map[0] = {word("T"), word("H"), word("É"), word("#"),
                           word("#"), word("#"), word("#")};
  fixture.record.map[7] = std::vector<levelcheck::Word>(7, word("#"));
  fixture.record.words[0] = word("THÉ");
  fixture.record.words[7] = word("ÉPI");
  if (sharedAccent) {
    // The row now reads THÉPI, with the É at column 2 ending one word and starting the other. Six
    // other words of three letters and these five tiles make 23 letters, so the target needs 47
    // fillers and one crossed tile.
    fixture.setTile(3, 0, "P");
    fixture.setTile(4, 0, "I");
    fixture.record.hints[7] = Tile{2, 0};
    fixture.target.fillerTiles = 47;
    fixture.target.crossedTiles = 1;
  } else {
    fixture.setTile(0, 8, "É");
    fixture.setTile(1, 8, "P");
    fixture.setTile(2, 8, "I");
    fixture.record.hints[7] = Tile{0, 8};
  }
  // One entry for each accented letter in clue order: the É of THÉ, then the É of ÉPI, even when
  // both words use the same tile.
  fixture.target.accented = word("ÉÉ");
  return fixture;
}

TEST(LevelRules, AnAccentedTileOnOneWordEachIsClean) {
  auto failures = frenchLevel(false).check();
  EXPECT_TRUE(failures.empty()) << levelfixture::describeAll(failures);
}

TEST(LevelRules, AnAccentedTileOnTwoWordsIsAFault) {
  auto failures = frenchLevel(true).check();
  ASSERT_TRUE(levelfixture::hasRule(failures, "accented letters"))
      << levelfixture::describeAll(failures);
  EXPECT_NE(levelfixture::describeAll(failures).find("lies on 2 words; it must lie on exactly one"),
            std::string::npos);
}

TEST(LevelRules, AccentedLettersMustStandInClueOrder) {
  Fixture fixture = frenchLevel(false);
  // The words still hold two accented letters, so a target that lists one must break the rule.
  fixture.target.accented = word("É");
  EXPECT_TRUE(levelfixture::hasRule(fixture.check(), "accented letters"));
}

// Eight Arabic words laid leftward, each on a row of its own; the last holds hamza.
Fixture arabicLevel() {
  Fixture fixture;
  fixture.language = Language::Arabic;
  const char* words[] = {"بيت", "قلم", "شمس", "نور", "جبل", "ورد", "سمك", "ماء"};
  // Tiles not set below must count as filler: 24 are set, and the target expects the other 46.
  levelcheck::Grid grid;
  for (int k = 0; k < 8; ++k) {
    levelcheck::Word letters = word(words[k]);
    // The first letter is the rightmost one: even rows fill columns 6, 5, 4 and odd rows 2, 1, 0.
    // Rows 8 and 9 stay free for the unwanted word cases.
    int first = k % 2 == 0 ? 6 : 2;
    for (int i = 0; i < 3; ++i) grid.set(Tile{first - i, k}, letters[static_cast<std::size_t>(i)]);
    fixture.record.words.push_back(letters);
    fixture.record.hints[static_cast<std::size_t>(k)] = Tile{first, k};
  }
  fixture.record.level = 1;
  fixture.record.slot = 1;
  fixture.record.theme = "Arab countries";
  fixture.record.map = levelcheck::mapOf(grid);
  fixture.target.level = 1;
  fixture.target.slot = 1;
  fixture.target.theme = "Arab countries";
  fixture.target.fillerTiles = 46;
  fixture.target.wordLengths = {3, 3, 3, 3, 3, 3, 3, 3};
  // U+0621 is the hamza that ends word 8. The target has to name both the letter and the number of
  // its word, counted from 1.
  fixture.target.outsideFillerSet = {levelcheck::OutsideLetter{U'\u0621', 8}};
  return fixture;
}

TEST(LevelRules, HamzaWhereTheTableSaysIsClean) {
  auto failures = arabicLevel().check();
  EXPECT_TRUE(failures.empty()) << levelfixture::describeAll(failures);
}

TEST(LevelRules, HamzaInAWordTheTableDoesNotNameIsAFault) {
  Fixture fixture = arabicLevel();
  fixture.target.outsideFillerSet = {levelcheck::OutsideLetter{U'\u0621', 1}};
  auto failures = fixture.check();
  EXPECT_TRUE(levelfixture::hasRule(failures, "letters outside the filler set"))
      << levelfixture::describeAll(failures);
}

// The clean English level with a row of its free bottom rows written over.
void writeRow(Fixture& fixture, int row, const std::string& letters) {
  // One byte is taken for each column, so the letters must be ASCII and seven in number, with #
  // for a filler.
  for (int col = 0; col < levelcheck::kColumns; ++col) {
    fixture.setTile(col, row, letters.substr(static_cast<std::size_t>(col), 1));
  }
}

// The Arabic level with letters written leftward from the right end of a free bottom row.
void writeArabicRow(Fixture& fixture, int row, const std::vector<const char*>& letters) {
  // Three letters fill columns 6, 5 and 4. Columns further left keep what they had, unlike in
  // writeRow.
  for (std::size_t k = 0; k < letters.size(); ++k) {
    fixture.setTile(levelcheck::kColumns - 1 - static_cast<int>(k), row, letters[k]);
  }
}

struct UnwantedCase {
  const char* name;
  std::function<void(Fixture&)> spoil;
  const char* says;  // the failure's wording, or none when the rule must hold
  Fixture (*level)() = levelfixture::cleanEnglishLevel;
};

class UnwantedLineCase : public testing::TestWithParam<UnwantedCase> {};

TEST_P(UnwantedLineCase, IsFoundOnlyWhereTheGridCanShowIt) {
  Fixture fixture = GetParam().level();
  GetParam().spoil(fixture);
  // Other rules may fail here, because the cases add letters without adjusting the target's
  // counts. Failures of this rule are joined and compared as a whole, so a second unwanted line or
  // another start tile fails the case too.
  std::string found;
  for (const auto& failure : fixture.check()) {
    if (failure.rule == "unwanted words") found += levelcheck::describe(failure) + "\n";
  }
  if (GetParam().says) {
    EXPECT_EQ(found, std::string(levelcheck::nameOf(fixture.language)) +
                         " level 1, unwanted words: " + GetParam().says + "\n");
  } else {
    EXPECT_EQ(found, "");
  }
}

// A single filler can complete a word of four letters, but two cannot: R#PE leaves one gap, at
// column 1, while R##E leaves two.
const UnwantedCase kUnwantedCases[] = {
    {"OneFillerCompletesTheWord", [](Fixture& f) { writeRow(f, 8, "R#PE###"); },
     "\"RAPE\" reads rightward from column 0, row 8 when the filler at column 1, row 8 draws "
     "\"A\""},
    {"FixedLettersAloneReadBackwards", [](Fixture& f) { writeRow(f, 9, "###LANA"); },
     "the fixed letters spell \"ANAL\" leftward from column 6, row 9"},
    {"DiagonalThroughAWordsLetter",
     [](Fixture& f) {
       // The line runs from column 6, row 6 through column 5, row 7, which is the L of FLY, and
       // then over the two letters set here. A letter of a level word can therefore be part of an
       // unwanted line.
       f.setTile(4, 8, "U");
       f.setTile(3, 9, "T");
     },
     "\"SLUT\" reads down and leftward from column 6, row 6 when the filler at column 6, row 6 "
     "draws \"S\""},
    {"TwoFillersNeverCount", [](Fixture& f) { writeRow(f, 8, "R##E###"); }, nullptr},
    {"InsideALevelWord",
     [](Fixture& f) {
       // FLY gives way to a word of seven letters that starts at the left end of row 8. The
       // unwanted letters then lie wholly inside a level word and are not reported; the next case
       // lays the same row without that word and expects a report.
       writeRow(f, 7, "#######");
       writeRow(f, 8, "ARSENAL");
       f.record.words[7] = word("ARSENAL");
       f.record.hints[7] = Tile{0, 8};
     },
     nullptr},
    {"SameLettersOnNoLevelWord", [](Fixture& f) { writeRow(f, 8, "ARSENAL"); },
     "the fixed letters spell \"ARSE\" rightward from column 0, row 8"},
    {"ShortWordOnFixedLettersAlone",
     [](Fixture& f) {
       writeArabicRow(f, 8, {"ن", "ي", "ك"});
     },
     "the fixed letters spell \"نيك\" leftward from column 6, row 8", arabicLevel},
    {"ShortWordWithAFillerNeverCounts",
     [](Fixture& f) {
       // The filler at column 4, row 8 could complete the word of the case above, but a word of
       // three letters counts on fixed letters alone.
       writeArabicRow(f, 8, {"ن", "ي"});
     },
     nullptr, arabicLevel},
};

INSTANTIATE_TEST_SUITE_P(UnwantedWords, UnwantedLineCase, testing::ValuesIn(kUnwantedCases),
                         [](const testing::TestParamInfo<UnwantedCase>& case_) {
                           return case_.param.name;
                         });

TEST(UnwantedWords, EachListHoldsItsLanguagesLetters) {
  for (Language language : levelcheck::kLanguages) {
    auto filler = levelfixture::targets().fillerSet(language);
    auto beyond = levelfixture::targets().lettersBeyondFillerSet(language);
    const auto& words = levelcheck::unwantedWords(language);
    EXPECT_FALSE(words.empty());
    for (const auto& unwanted : words) {
      for (auto letter : unwanted) {
        // A listed word with a letter that grids do not use could never match, so its letters must
        // be in the filler set or among those known beyond it. Filler entries are words of one
        // letter, hence the Word made for the comparison.
        bool known =
            beyond.count(letter) != 0 ||
            std::find(filler.begin(), filler.end(), levelcheck::Word(1, letter)) != filler.end();
        EXPECT_TRUE(known) << levelcheck::encodeUtf8(unwanted) << " is not spelled as grids spell";
      }
    }
  }
}

levelcheck::LevelFile fileOf(Language language, std::vector<levelcheck::LevelRecord> records) {
  levelcheck::LevelFile file;
  file.language = language;
  file.alphabet = levelfixture::targets().fillerSet(language);
  file.levels = std::move(records);
  return file;
}

TEST(SharedRecords, AnEnglishLevelSharedWithFrenchMustBeTheSameRecord) {
  levelcheck::LevelRecord english = levelfixture::cleanEnglishLevel().record;
  english.level = 2;
  // Both files get the same record, which must pass before one tile is changed; otherwise the
  // failures below could have another cause.
  levelcheck::LevelRecord french = english;
  EXPECT_TRUE(levelcheck::checkSharedRecords(fileOf(Language::English, {english}),
                                             fileOf(Language::French, {french}),
                                             levelfixture::targets())
                  .empty());
  french.map[9][6] = word("Z");
  auto failures =
      levelcheck::checkSharedRecords(fileOf(Language::English, {english}),
                                     fileOf(Language::French, {french}), levelfixture::targets());
  // One difference is reported twice, once for each language, with English first.
  ASSERT_EQ(failures.size(), 2U);
  EXPECT_EQ(levelcheck::describe(failures[0]),
            "English level 2, records shared with French: the English and French records must "
            "have the same grid, words and hint tiles");
  EXPECT_EQ(failures[1].language, Language::French);
}

TEST(SharedRecords, NoOtherEnglishLevelSharesItsWordsWithAFrenchOne) {
  levelcheck::LevelRecord english = levelfixture::cleanEnglishLevel().record;
  english.level = 3;
  levelcheck::LevelRecord french = english;
  // The words match although the level numbers are 3 and 7, so the comparison must run across
  // levels and not just between equal numbers.
  french.level = 7;
  auto failures =
      levelcheck::checkSharedRecords(fileOf(Language::English, {english}),
                                     fileOf(Language::French, {french}), levelfixture::targets());
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_NE(failures[0].detail.find("French level 7"), std::string::npos);
}

TEST(RecordFile, ABrokenFileIsALoadErrorNamingIt) {
  auto path = std::filesystem::temp_directory_path() / "kalima-broken-level-file.json";
  // The unnamed stream closes at the end of this statement, so the text has reached the file
  // before it is read. The JSON breaks off inside its object.
  std::ofstream(path) << "{ \"language\": \"en\", ";
  try {
    levelcheck::readLevelFile(path);
    ADD_FAILURE() << "a broken file was read";
  } catch (const levelcheck::LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("kalima-broken-level-file.json"), std::string::npos);
  }
  std::filesystem::remove(path);
}

TEST(RecordFile, AMissingFieldIsAFailureOfThatLevel) {
  Fixture fixture = levelfixture::cleanEnglishLevel();
  auto json =
      nlohmann::json::parse(levelcheck::levelFileText(fileOf(Language::English, {fixture.record})));
  // Loading has to accept the gap without throwing and let the record carry it, so that the check
  // can report it with the level.
  json["levels"][0].erase("A3");
  auto file = levelcheck::levelFileFromJson(json, "test");
  fixture.record = file.levels.at(0);
  auto failures = fixture.check();
  ASSERT_TRUE(levelfixture::hasRule(failures, "record fields"));
  EXPECT_NE(levelfixture::describeAll(failures).find("A3 is missing"), std::string::npos);
}

TEST(RecordFile, WritingAndReadingGiveTheSameRecords) {
  auto file = fileOf(Language::Arabic, {arabicLevel().record});
  auto read =
      levelcheck::levelFileFromJson(nlohmann::json::parse(levelcheck::levelFileText(file)), "test");
  ASSERT_EQ(read.levels.size(), 1U);
  EXPECT_EQ(read.levels[0].map, file.levels[0].map);
  EXPECT_EQ(read.levels[0].words, file.levels[0].words);
  EXPECT_EQ(read.levels[0].hints, file.levels[0].hints);
  EXPECT_EQ(read.alphabet, file.alphabet);
}

TEST(SetCounts, StraightWordsAreCountedByDirection) {
  auto file = fileOf(Language::English, {levelfixture::cleanEnglishLevel().record});
  auto report = levelcheck::checkFiles({file}, levelfixture::targets());
  ASSERT_EQ(report.counts.size(), 1U);
  const auto& counts = report.counts[0].second;
  auto row = std::find_if(counts.begin(), counts.end(), [](const levelcheck::SetCount& count) {
    return count.name == "straight rightward words";
  });
  ASSERT_NE(row, counts.end());
  // The set holds only the clean level, whose eight words run rightward, so the count stops at 8
  // of the 18 wanted and the report cannot be clean.
  EXPECT_EQ(row->actual, "8");
  EXPECT_EQ(row->target, "18");
  EXPECT_FALSE(report.clean());
}

}  // namespace
