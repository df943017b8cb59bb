#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/level_targets.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/random.h"
#include "tools/levelgen/shape_odds.h"

namespace levelgen {

// What one level must be: its words and its rows of the level tables.
struct LevelBrief {
  levelcheck::Language language = levelcheck::Language::Arabic;
  int level = 0;
  std::vector<Word> words;
  const levelcheck::LevelTarget* target = nullptr;
  const levelcheck::LevelTarget* french = nullptr;  // an English level shared with French
};

struct RecipeOdds {
  ShapeOdds shapes;
  double shapeWish = 0.85;  // chance that a word is asked for a shape at all
  double extraTwin = 0.3;   // chance of one more word with a second tracing
  double extraCopy = 0.3;   // chance of one more word with a copy of its first letter
  double hintInside = 0;    // chance that a word crosses first where a hint tile ends inside it
};

// A recipe drawn at random within what the tables fix; none with a reason when the words cannot
// make the structures the tables ask for.
struct RecipeResult {
  std::optional<LevelRecipe> recipe;
  std::string problem;
};

RecipeResult makeRecipe(const LevelBrief& brief, const levelcheck::LevelTargets& targets,
                        const RecipeOdds& odds, Random& random);

}  // namespace levelgen
