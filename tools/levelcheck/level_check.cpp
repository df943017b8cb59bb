/*
 * Runs the per-file checks over the given record files, gathers their results in one report and
 * prints it. checkFiles compares English with French after its loop, because that check needs both
 * files at hand. The printing functions take plain lists, so they work on parts of a report too.
 */
#include "tools/levelcheck/level_check.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace levelcheck {

// A count that misses its target makes the report unclean even when no failure was recorded.
bool CheckReport::clean() const {
  if (!failures.empty()) return false;
  return std::all_of(counts.begin(), counts.end(), [](const auto& entry) {
    return std::all_of(entry.second.begin(), entry.second.end(),
                       [](const SetCount& count) { return count.met(); });
  });
}

const CheckedFile* CheckReport::file(Language language) const {
  for (const CheckedFile& checked : files) {
    if (checked.language == language) return &checked;
  }
  return nullptr;
}

CheckReport checkFiles(const std::vector<LevelFile>& files, const LevelTargets& targets) {
  CheckReport report;
  const LevelFile* english = nullptr;
  const LevelFile* french = nullptr;
  for (const LevelFile& file : files) {
    CheckedFile checked = checkLevelFile(file, targets);
    report.failures.insert(report.failures.end(), checked.failures.begin(), checked.failures.end());
    // The counts read checked, so they must be taken before it is moved into the report below.
    report.counts.emplace_back(file.language, setCounts(checked, targets));
    report.files.push_back(std::move(checked));
    // These point into the caller's vector; if a language occurs twice, the later file is the one
    // compared.
    if (file.language == Language::English) english = &file;
    if (file.language == Language::French) french = &file;
  }
  if (english && french) {
    auto shared = checkSharedRecords(*english, *french, targets);
    report.failures.insert(report.failures.end(), shared.begin(), shared.end());
  }
  return report;
}

void printFailures(std::ostream& out, const std::vector<Failure>& failures) {
  for (const Failure& failure : failures) out << describe(failure) << '\n';
}

void printSetCounts(std::ostream& out, Language language, const std::vector<SetCount>& counts) {
  // The widths start at the lengths of the headings "name" and "target", so short entries still
  // line up under them.
  std::size_t nameWidth = 4;
  std::size_t targetWidth = 6;
  for (const SetCount& count : counts) {
    nameWidth = std::max(nameWidth, count.name.size());
    targetWidth = std::max(targetWidth, count.target.size());
  }
  out << nameOf(language) << " set-wide counts\n";
  out << std::left << std::setw(static_cast<int>(nameWidth)) << "name"
      << "  " << std::setw(static_cast<int>(targetWidth)) << "target"
      << "  actual\n";
  for (const SetCount& count : counts) {
    out << std::setw(static_cast<int>(nameWidth)) << count.name << "  "
        << std::setw(static_cast<int>(targetWidth)) << count.target << "  " << count.actual
        << (count.met() ? "" : "   <-- differs") << '\n';
  }
}

}  // namespace levelcheck
