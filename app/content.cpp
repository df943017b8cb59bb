#include "app/content.h"

#include <unistd.h>

#include <array>
#include <exception>

namespace app {

namespace {

std::filesystem::path besideProgram(const char* name) {
  std::array<char, 4096> buf{};
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  std::filesystem::path exe(std::string(buf.data(), static_cast<std::size_t>(n)));
  return exe.parent_path() / name;
}

std::filesystem::path pick(const char* name, const char* source) {
  auto beside = besideProgram(name);
  std::error_code ec;
  if (!beside.empty() && std::filesystem::is_directory(beside, ec)) return beside;
  return source;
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
