#pragma once

#include <vector>

#include "tools/levelcheck/level_check.h"

namespace levelfixture {

// The three committed record files, read and checked once for all cases.
struct CommittedLevels {
  std::vector<levelcheck::LevelFile> files;
  levelcheck::CheckReport report;

  static const CommittedLevels& get();
  const levelcheck::CheckedLevel* level(levelcheck::Language language, int number) const;
};

}  // namespace levelfixture
