/*
 * Builds the paths of the stage records and loads the checker's targets, words and catalogue once,
 * on first use; the tests share that const object and copy it before changing anything.
 */
#include "tests/stages/committed_stages.h"

#include <cstdio>

std::filesystem::path stageFile(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "stage_%02d.json", stage);
  return std::filesystem::path(KALIMA_SOURCE_DIR) / "crossword/stages" / name;
}

const stagecheck::CheckSources& committedSources() {
  static const stagecheck::CheckSources sources = [] {
    std::filesystem::path root = KALIMA_SOURCE_DIR;
    return stagecheck::CheckSources{
        stagecheck::readStageTargets(root / "tools/stagecheck/crossword-targets.json"),
        stagecheck::readPictureWords(root / "tools/stagegen/words.json"),
        stagecheck::readCatalogue(root / "assets/clue_pictures.json"), root / "assets"};
  }();
  return sources;
}
