#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/language.h"
#include "tools/levelcheck/level_facts.h"
#include "tools/levelcheck/level_record.h"
#include "tools/levelcheck/level_targets.h"

namespace levelcheck {

// A rule or a table fact that a record breaks; level 0 stands for the whole file.
struct Failure {
  Language language = Language::Arabic;
  int level = 0;
  std::string rule;
  std::string detail;
};

std::string describe(const Failure& failure);

struct CheckedLevel {
  const LevelRecord* record = nullptr;
  const LevelTarget* target = nullptr;
  std::optional<LevelFacts> facts;  // none when the record is too broken to trace words on
};

struct CheckedFile {
  Language language = Language::Arabic;
  std::vector<CheckedLevel> levels;
  std::vector<Failure> failures;
};

// Every rule of one record, and its facts against its row of the level table.
std::vector<Failure> checkLevel(Language language, const std::vector<Word>& fillerSet,
                                const LevelRecord& record, const LevelTarget& target,
                                const LevelTargets& targets, std::optional<LevelFacts>* factsOut);

CheckedFile checkLevelFile(const LevelFile& file, const LevelTargets& targets);

// The English and French records that are one and the same level, and those that must differ.
std::vector<Failure> checkSharedRecords(const LevelFile& english, const LevelFile& french,
                                        const LevelTargets& targets);

}  // namespace levelcheck
