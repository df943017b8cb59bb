/*
 * Loads the record file of each language, checks all of them together against the targets and
 * finds single checked levels in the report.
 */
#include "committed_levels.h"

#include "level_fixture.h"

namespace levelfixture {

const CommittedLevels& CommittedLevels::get() {
  // Built on the first call and shared by later ones, so the files are read once per process.
  static const CommittedLevels committed = [] {
    CommittedLevels loaded;
    for (levelcheck::Language language : levelcheck::kLanguages) {
      loaded.files.push_back(
          levelcheck::readLevelFile(dataPath(std::string(levelcheck::codeOf(language)) + ".json")));
    }
    loaded.report = levelcheck::checkFiles(loaded.files, targets());
    return loaded;
  }();
  return committed;
}

const levelcheck::CheckedLevel* CommittedLevels::level(levelcheck::Language language,
                                                       int number) const {
  const levelcheck::CheckedFile* file = report.file(language);
  if (!file) return nullptr;
  for (const levelcheck::CheckedLevel& checked : file->levels) {
    // A checked entry may have no record, so that is tested before its number is read.
    if (checked.record && checked.record->level == number) return &checked;
  }
  return nullptr;
}

}  // namespace levelfixture
