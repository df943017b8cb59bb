#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/level_record.h"
#include "tools/levelcheck/level_targets.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/recipe_maker.h"

namespace levelgen {

// What one level adds to each set-wide count, keyed "<language>:<count>".
using Tally = std::map<std::string, int>;

struct Candidate {
  levelcheck::Grid grid;
  std::vector<levelcheck::Tile> hints;
  Tally tally;
};

// A built level that keeps every rule and its rows of the level tables exactly, with what it
// adds to the set-wide counts; none, with the reason, otherwise.
std::optional<Candidate> judge(const LevelBrief& brief, const BuiltLevel& built,
                               const levelcheck::LevelTargets& targets, std::string* why);

levelcheck::LevelRecord recordOf(const LevelBrief& brief, levelcheck::Language language,
                                 const levelcheck::Grid& grid,
                                 const std::vector<levelcheck::Tile>& hints,
                                 const levelcheck::LevelTargets& targets);

// A set-wide count as a sum of tallies: exactly the target, or at least it.
struct SetGoal {
  std::string key;
  int target = 0;
  bool atLeast = false;
};

std::vector<SetGoal> setGoals(levelcheck::Language language,
                              const levelcheck::LevelTargets& targets);

}  // namespace levelgen
