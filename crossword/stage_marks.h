#pragma once

#include <cstdint>

#include "runtime/value.h"

// How solved cells score: the rules that the scoring of a word and the stage list share.
namespace crossword {

constexpr std::int32_t kPassed = 2, kComplete = 3;  // a stage's status; none before it passes
constexpr double kPassMark = 75;                    // a stage passes above this, not at it
constexpr std::int32_t kFullMark = 100;

// The solved share of a stage's letter cells as a whole percent, cut toward zero after the
// division (29 of 50 cells is 57, not 58).
inline std::int32_t markOf(std::int32_t solved, std::int32_t cells) {
  return runtime::toInt32(static_cast<double>(solved) / cells * 100);
}

}  // namespace crossword
