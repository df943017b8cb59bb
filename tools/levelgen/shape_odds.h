#pragma once

#include <optional>
#include <vector>

#include "tools/levelcheck/language.h"
#include "tools/levelcheck/level_targets.h"
#include "tools/levelgen/level_recipe.h"
#include "tools/levelgen/random.h"

namespace levelgen {

// How often each shape is asked of a word, after the set-wide counts of the language.
struct ShapeOdds {
  std::vector<std::pair<ShapeWish, double>> entries;
  double freeWeight = 0.0;  // weight of asking for no shape at all

  // Scales the weight of every entry the test picks out.
  template <typename Test>
  void scale(Test test, double factor) {
    for (auto& [wish, weight] : entries) {
      if (test(wish)) weight *= factor;
    }
  }
};

// French levels 1 to 20 and 21 to 40 have counts of their own; firstLevel picks the half.
ShapeOdds shapeOdds(levelcheck::Language language, const levelcheck::LevelTargets& targets,
                    int firstLevel);

// A shape that a word of this length can take; none asks for any shape.
std::optional<ShapeWish> drawShape(const ShapeOdds& odds, int length, bool mustBend,
                                   Random& random);

}  // namespace levelgen
