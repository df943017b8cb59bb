#pragma once

#include <iosfwd>
#include <utility>
#include <vector>

#include "tools/levelcheck/level_record.h"
#include "tools/levelcheck/level_rules.h"
#include "tools/levelcheck/level_targets.h"
#include "tools/levelcheck/set_counts.h"

namespace levelcheck {

// Everything the checker finds over a set of record files; the files must outlive it.
struct CheckReport {
  std::vector<CheckedFile> files;
  std::vector<Failure> failures;
  std::vector<std::pair<Language, std::vector<SetCount>>> counts;

  bool clean() const;
  const CheckedFile* file(Language language) const;
};

CheckReport checkFiles(const std::vector<LevelFile>& files, const LevelTargets& targets);

void printFailures(std::ostream& out, const std::vector<Failure>& failures);
void printSetCounts(std::ostream& out, Language language, const std::vector<SetCount>& counts);

}  // namespace levelcheck
