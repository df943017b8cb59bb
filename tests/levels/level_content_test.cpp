/*
 * Turns the shared check report into separate test results, so that a broken rule shows up under
 * the level or language it belongs to. The checking is done once, when the report is first asked
 * for; the tests only filter its failures. Those with a level number go to that level's test,
 * those with level 0 to the test of the language's whole set, and the set-wide counts have a test
 * of their own.
 */
#include <gtest/gtest.h>

#include "committed_levels.h"
#include "tools/levelcheck/text.h"

namespace {

using levelcheck::Language;
using levelfixture::CommittedLevels;

struct LevelCase {
  Language language;
  int level;
};

// googletest finds this by the argument's type and uses it to print a case, so it must stay in the
// namespace of LevelCase.
void PrintTo(const LevelCase& case_, std::ostream* out) {
  *out << levelcheck::nameOf(case_.language) << " level " << case_.level;
}

// Built from the expected number of levels and not from the records found, so a missing record
// gives a failing test instead of no test.
std::vector<LevelCase> everyLevel() {
  std::vector<LevelCase> cases;
  for (Language language : levelcheck::kLanguages) {
    for (int level = 1; level <= levelcheck::kLevelsPerLanguage; ++level) {
      cases.push_back({language, level});
    }
  }
  return cases;
}

class CommittedLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(CommittedLevel, KeepsEveryRuleAndItsTableRow) {
  const auto& committed = CommittedLevels::get();
  auto [language, level] = GetParam();
  const auto* checked = committed.level(language, level);
  ASSERT_NE(checked, nullptr) << levelcheck::nameOf(language) << " level " << level
                              << " has no record";
  // Not fatal, so the failures recorded for the level are still listed below.
  EXPECT_TRUE(checked->facts.has_value()) << "its words could not be traced at all";
  for (const levelcheck::Failure& failure : committed.report.failures) {
    if (failure.language == language && failure.level == level) {
      ADD_FAILURE() << levelcheck::describe(failure);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedLevel, testing::ValuesIn(everyLevel()),
                         [](const testing::TestParamInfo<LevelCase>& case_) {
                           return std::string(levelcheck::nameOf(case_.param.language)) + "_" +
                                  std::to_string(case_.param.level);
                         });

class CommittedFile : public testing::TestWithParam<Language> {};

TEST_P(CommittedFile, KeepsTheRulesOfTheWholeSet) {
  for (const levelcheck::Failure& failure : CommittedLevels::get().report.failures) {
    if (failure.language == GetParam() && failure.level == 0) {
      ADD_FAILURE() << levelcheck::describe(failure);
    }
  }
}

TEST_P(CommittedFile, MeetsEverySetWideCount) {
  for (const auto& [language, counts] : CommittedLevels::get().report.counts) {
    if (language != GetParam()) continue;
    // Each count is a separate expectation, so one run shows all the counts that miss their
    // target.
    for (const levelcheck::SetCount& count : counts) {
      EXPECT_TRUE(count.met()) << count.name << ": target " << count.target << ", actual "
                               << count.actual;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CommittedFile, testing::ValuesIn(levelcheck::kLanguages),
                         [](const testing::TestParamInfo<Language>& case_) {
                           return std::string(levelcheck::nameOf(case_.param));
                         });

}  // namespace
