#pragma once

// Where stage n's grid stands in "Crossword_puzzle": the second twenty stand one position further
// on, and are reached only by their labels.
inline int stagePosition(int n) {
  return n <= 20 ? 40 + 10 * n : 41 + 10 * n;
}
