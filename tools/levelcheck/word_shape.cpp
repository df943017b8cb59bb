/*
 * Summarises how a level's word bends and which ways it steps, relative to the reading direction
 * of its language. French is judged on the single counted path, other languages on the word's
 * tracings taken together. A word without a usable path gets the default shape.
 */
#include "tools/levelcheck/word_shape.h"

namespace levelcheck {

Step readingStep(Language language) {
  return language == Language::Arabic ? Step::Left : Step::Right;
}

WordShape shapeOf(const LevelFacts& facts, std::size_t word, Language language) {
  WordShape shape;
  const WordFacts& wordFacts = facts.words[word];
  Step reading = readingStep(language);
  StepMask readingAndDown = static_cast<StepMask>(maskOf(reading) | maskOf(Step::Down));
  if (language == Language::French) {
    const Path* path = facts.countedPath(word);
    if (!path) return shape;
    StepMask steps = stepsOf(*path);
    shape.traceable = true;
    shape.bends = bendsOf(*path);
    shape.straight = straightDirection(*path);
    // One path stands for all tracings here, so a single step against the reading direction is
    // enough.
    shape.everyTracingAgainstReading = (steps & maskOf(opposite(reading))) != 0;
    shape.everyTracingUpward = (steps & maskOf(Step::Up)) != 0;
    // True when no step falls outside the two allowed directions: right and down pass, while one
    // step left or up fails.
    shape.traceableReadingAndDownward = (steps & static_cast<StepMask>(~readingAndDown)) == 0;
    shape.leftOrUpStep = (steps & (maskOf(Step::Left) | maskOf(Step::Up))) != 0;
    shape.turnsBack = turnsBack(*path);
    return shape;
  }
  if (!wordFacts.traceable()) return shape;
  shape.traceable = true;
  shape.bends = wordFacts.fewestBends();
  shape.straight = wordFacts.straight();
  shape.everyTracingAgainstReading = wordFacts.everyTracingSteps(opposite(reading));
  shape.everyTracingUpward = wordFacts.everyTracingSteps(Step::Up);
  shape.traceableReadingAndDownward = wordFacts.someTracingStepsOnly(readingAndDown);
  return shape;
}

}  // namespace levelcheck
