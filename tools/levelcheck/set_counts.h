#pragma once

#include <string>
#include <vector>

#include "tools/levelcheck/level_rules.h"
#include "tools/levelcheck/level_targets.h"

namespace levelcheck {

// One set-wide figure that the rules state, beside what the records give.
struct SetCount {
  std::string name;
  std::string target;
  std::string actual;

  bool met() const { return target == actual; }
};

std::vector<SetCount> setCounts(const CheckedFile& file, const LevelTargets& targets);

}  // namespace levelcheck
