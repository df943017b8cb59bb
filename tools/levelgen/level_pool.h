#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/levelgen/candidate.h"
#include "tools/levelgen/recipe_maker.h"

namespace levelgen {

// The layouts found for one level, each keeping every rule and the level's table rows.
struct LevelPool {
  LevelBrief brief;
  std::vector<Candidate> candidates;
  std::map<std::string, int> refusals;  // why tries failed, most common first when reported
  int tries = 0;
  bool kept = false;  // the committed record stays: its one candidate is never added to
};

struct PoolLimits {
  int wanted = 24;
  int tries = 6000;
};

// Adds up to `wanted` new layouts to the pool; the same seed and round give the same layouts.
void growPool(LevelPool& pool, const levelcheck::LevelTargets& targets, const RecipeOdds& odds,
              std::uint64_t seed, int round, const PoolLimits& limits);

// The pools of several levels at once, one thread per level at a time.
void growPools(std::vector<LevelPool>& pools, const levelcheck::LevelTargets& targets,
               const std::vector<RecipeOdds>& odds, std::uint64_t seed, int round,
               const PoolLimits& limits);

}  // namespace levelgen
