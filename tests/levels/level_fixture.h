#pragma once

#include <string>
#include <vector>

#include "tools/levelcheck/level_record.h"
#include "tools/levelcheck/level_rules.h"
#include "tools/levelcheck/level_targets.h"

namespace levelfixture {

// The committed level data of the project.
std::string dataPath(const std::string& file);
const levelcheck::LevelTargets& targets();

// A grid written as ten rows of seven letters, '#' for a filler tile; ASCII only, which is
// enough for English fixtures.
levelcheck::Grid gridOf(const std::vector<std::string>& rows);
levelcheck::Word word(const std::string& utf8);

struct Fixture {
  levelcheck::Language language = levelcheck::Language::English;
  levelcheck::LevelRecord record;
  levelcheck::LevelTarget target;

  std::vector<levelcheck::Failure> check(
      std::optional<levelcheck::LevelFacts>* facts = nullptr) const;
  void setTile(int col, int row, const std::string& letter);
};

// An English level of eight three-letter words in straight rows, which keeps every rule.
Fixture cleanEnglishLevel();

bool hasRule(const std::vector<levelcheck::Failure>& failures, const std::string& rule);
std::string describeAll(const std::vector<levelcheck::Failure>& failures);

}  // namespace levelfixture
