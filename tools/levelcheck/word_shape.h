#pragma once

#include <cstddef>
#include <optional>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"
#include "tools/levelcheck/level_facts.h"

namespace levelcheck {

// The shape of a word as the set-wide counts see it. Arabic and English look at every tracing
// from the hint tile; French at the one tracing of the counted combination.
struct WordShape {
  bool traceable = false;
  int bends = 0;
  std::optional<Step> straight;
  bool everyTracingAgainstReading = false;
  bool everyTracingUpward = false;
  bool traceableReadingAndDownward = false;
  bool leftOrUpStep = false;  // French only
  bool turnsBack = false;     // French only
};

// Arabic reads leftward, English and French rightward.
Step readingStep(Language language);
WordShape shapeOf(const LevelFacts& facts, std::size_t word, Language language);

}  // namespace levelcheck
