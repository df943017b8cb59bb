#include "app/content.h"

#include <exception>

#include "platform/common/program_files.h"

namespace app {

namespace {

std::filesystem::path pick(const char* installed, const char* source) {
  std::filesystem::path data = program::installedData();
  return data.empty() ? std::filesystem::path(source) : data / installed;
}

}  // namespace

std::filesystem::path assetsFolder() {
  return pick("assets", KALIMA_SOURCE_ASSETS);
}
std::filesystem::path levelsFolder() {
  return pick("levels", KALIMA_SOURCE_LEVELS);
}
std::filesystem::path stagesFolder() {
  return pick("stages", KALIMA_SOURCE_STAGES);
}

const runtime::AssetLibrary& assets() {
  static const runtime::AssetLibrary library = runtime::AssetLibrary::load(assetsFolder());
  return library;
}

const levels::LevelBook& levelBook() {
  static const levels::LevelBook book = levels::LevelBook::load(levelsFolder());
  return book;
}

const crossword::StageBook& stageBook() {
  static const crossword::StageBook book = crossword::StageBook::load(stagesFolder());
  return book;
}

std::jthread loadInBackground() {
  return std::jthread([] {
    // A failure here leaves the content unloaded: the caller's own call loads it again and
    // reports the file.
    try {
      assets();
      levelBook();
      stageBook();
    } catch (const std::exception&) {
    }
  });
}

}  // namespace app
