#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/levelcheck/level_record.h"
#include "tools/levelcheck/level_targets.h"
#include "tools/levelgen/level_pool.h"
#include "tools/levelgen/set_selection.h"
#include "tools/levelgen/word_lists.h"

namespace levelgen {

// The levels made together: Arabic alone, or English and French at once, since ten levels are
// one record in both.
struct LevelSetPlan {
  std::vector<levelcheck::Language> languages;
  std::vector<LevelPool> pools;
  std::vector<SetGoal> goals;
  Selection selection;
  std::vector<std::string> problems;  // what kept a level from being made at all
};

// A level whose record in `kept` still keeps every rule stays as it is; the others are made anew.
LevelSetPlan planLevelSet(levelcheck::Language language, const std::vector<WordList>& lists,
                          const levelcheck::LevelTargets& targets, std::uint64_t seed,
                          std::ostream& log, const std::vector<levelcheck::LevelFile>& kept = {});

// The record file of one language from the chosen candidates.
levelcheck::LevelFile levelFileOf(const LevelSetPlan& plan, levelcheck::Language language,
                                  const levelcheck::LevelTargets& targets);

}  // namespace levelgen
