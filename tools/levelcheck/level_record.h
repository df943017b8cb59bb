#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"
#include "tools/levelcheck/load_error.h"

namespace levelcheck {

// One word-search level as the game reads it from levels/data/<language>.json.
struct LevelRecord {
  int level = 0;
  std::string theme;
  int slot = 0;
  // MAP as written: rows of cells, each cell's text; a well-formed one is 10 rows of 7 letters.
  std::vector<std::vector<Word>> map;
  std::vector<Word> words;
  std::array<std::optional<Tile>, kWordsPerLevel> hints;
  // Fields that are missing or of the wrong type, in words.
  std::vector<std::string> unreadable;
};

struct LevelFile {
  Language language = Language::Arabic;
  std::vector<Word> alphabet;
  std::vector<LevelRecord> levels;
};

LevelFile readLevelFile(const std::filesystem::path& path);
LevelFile levelFileFromJson(const nlohmann::json& json, const std::string& source);
std::string levelFileText(const LevelFile& file);
void writeLevelFile(const std::filesystem::path& path, const LevelFile& file);

// The grid of a record whose MAP is 10 rows of 7 one-letter cells.
std::optional<Grid> gridOf(const LevelRecord& record);
std::vector<std::vector<Word>> mapOf(const Grid& grid);
// The hint tiles of a record whose A1..A8 and B1..B8 were all read.
std::optional<std::array<Tile, kWordsPerLevel>> hintTilesOf(const LevelRecord& record);

const LevelRecord* findLevel(const LevelFile& file, int level);

}  // namespace levelcheck
