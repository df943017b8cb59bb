#pragma once

#include <optional>
#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/random.h"

namespace levelgen {

struct BuiltLevel {
  levelcheck::Grid grid;
  std::vector<levelcheck::Tile> hints;
};

struct BuildLimits {
  int nodes = 400;         // word layings tried before the attempt gives up
  int optionsPerWord = 5;  // layings kept for one word at one point of the search
  int walkSteps = 300;     // tiles tried by one walk
};

// One try at laying the recipe's words; none when this try found no way.
std::optional<BuiltLevel> buildLevel(const LevelRecipe& recipe, Random& random,
                                     const BuildLimits& limits);

}  // namespace levelgen
