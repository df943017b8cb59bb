#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/candidate.h"
#include "tools/levelgen/level_pool.h"
#include "tools/levelgen/random.h"

namespace levelgen {

struct Selection {
  std::vector<int> choice;  // per pool, the candidate taken
  Tally sums;
  int distance = 0;  // how far the sums are from the goals, summed over the goals
};

// One candidate per pool, chosen so that the summed tallies meet the goals as nearly as they can;
// the search starts from an earlier choice when one is given, and never ends worse than it.
Selection selectCandidates(const std::vector<LevelPool>& pools, const std::vector<SetGoal>& goals,
                           Random& random, int restarts, const Selection* earlier = nullptr);

// The goals the sums miss, in words: "key: target T, actual A".
std::vector<std::string> missedGoals(const Tally& sums, const std::vector<SetGoal>& goals);

}  // namespace levelgen
