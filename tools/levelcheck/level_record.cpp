#include "tools/levelcheck/level_record.h"

#include <fstream>
#include <sstream>

#include "runtime/data_files.h"
#include "tools/levelcheck/text.h"

namespace levelcheck {

namespace {

using nlohmann::json;

// A value that is not a string gives an empty result, which callers turn into a message or an
// error of their own.
std::optional<Word> wordOf(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return decodeUtf8(value.get_ref<const std::string&>());
}

void readMap(const json& level, LevelRecord& record) {
  auto found = level.find("MAP");
  if (found == level.end() || !found->is_array()) {
    record.unreadable.push_back("MAP is missing or is not a list of rows");
    return;
  }
  for (const json& row : *found) {
    std::vector<Word> cells;
    if (!row.is_array()) {
      record.unreadable.push_back("a row of MAP is not a list of cells");
      // The empty row holds the place of the unreadable one, so later rows keep their row number.
      // gridOf refuses the record later because the row has no cells.
      record.map.push_back(cells);
      continue;
    }
    for (const json& cell : row) {
      auto text = wordOf(cell);
      if (!text) record.unreadable.push_back("a cell of MAP is not a UTF-8 text");
      // An empty word stands in for a bad cell, which keeps the columns to its right in place;
      // gridOf rejects it because it is not one letter long.
      cells.push_back(text.value_or(Word{}));
    }
    record.map.push_back(cells);
  }
}

void readWords(const json& level, LevelRecord& record) {
  auto found = level.find("MY_WORD");
  if (found == level.end() || !found->is_array()) {
    record.unreadable.push_back("MY_WORD is missing or is not a list of words");
    return;
  }
  for (const json& value : *found) {
    auto word = wordOf(value);
    if (!word) record.unreadable.push_back("a word of MY_WORD is not a UTF-8 text");
    record.words.push_back(word.value_or(Word{}));
  }
}

// Records the problem itself and leaves the fallback to the caller. A number written as 5.0 is
// refused too, because the library stores it as floating point.
std::optional<int> intField(const json& level, const std::string& name, LevelRecord& record) {
  auto found = level.find(name);
  if (found == level.end() || !found->is_number_integer()) {
    record.unreadable.push_back(name + " is missing or is not a whole number");
    return std::nullopt;
  }
  return found->get<int>();
}

LevelRecord recordFromJson(const json& level) {
  LevelRecord record;
  if (!level.is_object()) {
    record.unreadable.push_back("the level entry is not an object");
    return record;
  }
  // Key names are case-sensitive, so "level" and "LEVEL" are separate fields: the number within
  // the language and the progress slot. For English level 5 they are 5 and 45.
  record.level = intField(level, "level", record).value_or(0);
  record.slot = intField(level, "LEVEL", record).value_or(0);
  auto theme = level.find("theme");
  if (theme != level.end() && theme->is_string()) {
    record.theme = theme->get<std::string>();
  } else {
    record.unreadable.push_back("theme is missing or is not a text");
  }
  readMap(level, record);
  readWords(level, record);
  for (int k = 0; k < kWordsPerLevel; ++k) {
    std::string number = std::to_string(k + 1);
    auto col = intField(level, std::string("A").append(number), record);
    auto row = intField(level, std::string("B").append(number), record);
    // A holds the column and B the row, counted from A1 and B1 for the first word. If either is
    // unreadable the hint stays empty, so half a position never passes for a tile.
    if (col && row) record.hints[static_cast<std::size_t>(k)] = Tile{*col, *row};
  }
  return record;
}

// dump() adds the quotation marks and escapes what JSON requires, and by default leaves non-ASCII
// letters as UTF-8.
std::string quoted(const Word& text) {
  return json(encodeUtf8(text)).dump();
}

}  // namespace

// The source text serves as the prefix of error messages. Language, alphabet and the level list
// are needed to judge anything else, so the first fault among them ends the reading with
// LoadError.
LevelFile levelFileFromJson(const json& root, const std::string& source) {
  if (!root.is_object()) throw LoadError(source + ": the file is not a JSON object");
  auto code = root.find("language");
  if (code == root.end() || !code->is_string()) {
    throw LoadError(source + ": \"language\" is missing or is not a text");
  }
  auto language = languageFromCode(code->get<std::string>());
  if (!language) {
    throw LoadError(source + ": unknown language \"" + code->get<std::string>() + "\"");
  }
  LevelFile file;
  file.language = *language;
  auto alphabet = root.find("alphabet");
  if (alphabet == root.end() || !alphabet->is_array()) {
    throw LoadError(source + ": \"alphabet\" is missing or is not a list");
  }
  for (const json& letter : *alphabet) {
    auto text = wordOf(letter);
    // Unlike a bad map cell, a bad alphabet letter stops the whole file.
    if (!text) throw LoadError(source + ": a letter of \"alphabet\" is not a UTF-8 text");
    file.alphabet.push_back(*text);
  }
  auto levels = root.find("levels");
  if (levels == root.end() || !levels->is_array()) {
    throw LoadError(source + ": \"levels\" is missing or is not a list");
  }
  for (const json& level : *levels) file.levels.push_back(recordFromJson(level));
  return file;
}

LevelFile readLevelFile(const std::filesystem::path& path) {
  return levelFileFromJson(runtime::readJsonFile<LoadError>(path), path.string());
}

// One MAP row and the word list per line keeps the committed files readable and their diffs small.
std::string levelFileText(const LevelFile& file) {
  // The keys appear in the order of these statements, whereas dumping a default json object would
  // sort them by name.
  std::ostringstream out;
  out << "{\n  \"language\": " << json(std::string(codeOf(file.language))).dump() << ",\n";
  out << "  \"alphabet\": [";
  for (std::size_t i = 0; i < file.alphabet.size(); ++i) {
    out << (i == 0 ? "" : ", ") << quoted(file.alphabet[i]);
  }
  out << "],\n  \"levels\": [\n";
  for (std::size_t l = 0; l < file.levels.size(); ++l) {
    const LevelRecord& record = file.levels[l];
    out << "    {\n      \"level\": " << record.level << ",\n";
    out << "      \"theme\": " << json(record.theme).dump() << ",\n";
    out << "      \"LEVEL\": " << record.slot << ",\n      \"MAP\": [\n";
    for (std::size_t r = 0; r < record.map.size(); ++r) {
      out << "        [";
      for (std::size_t c = 0; c < record.map[r].size(); ++c) {
        out << (c == 0 ? "" : ", ") << quoted(record.map[r][c]);
      }
      out << (r + 1 < record.map.size() ? "],\n" : "]\n");
    }
    out << "      ],\n      \"MY_WORD\": [";
    for (std::size_t w = 0; w < record.words.size(); ++w) {
      out << (w == 0 ? "" : ", ") << quoted(record.words[w]);
    }
    out << "],\n";
    for (int k = 0; k < kWordsPerLevel; ++k) {
      // A hint that was not read is written with the coordinates of a default tile, so the text no
      // longer shows the gap.
      Tile hint = record.hints[static_cast<std::size_t>(k)].value_or(Tile{});
      out << "      \"A" << k + 1 << "\": " << hint.col << ", \"B" << k + 1 << "\": " << hint.row
          << (k + 1 < kWordsPerLevel ? ",\n" : "\n");
    }
    out << (l + 1 < file.levels.size() ? "    },\n" : "    }\n");
  }
  out << "  ]\n}\n";
  return out.str();
}

void writeLevelFile(const std::filesystem::path& path, const LevelFile& file) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw LoadError(path.string() + ": cannot be written");
  out << levelFileText(file);
  // Flushing pushes the buffered text out now, so a late write error is reported here; the
  // stream's destructor would swallow it. An earlier failed write is caught as well, because the
  // stream stays in its failed state.
  if (!out.flush()) throw LoadError(path.string() + ": writing failed");
}

// Sizes are tested before cells are indexed, so a record of any shape may be passed in.
std::optional<Grid> gridOf(const LevelRecord& record) {
  if (record.map.size() != static_cast<std::size_t>(kRows)) return std::nullopt;
  Grid grid;
  for (int row = 0; row < kRows; ++row) {
    const auto& cells = record.map[static_cast<std::size_t>(row)];
    if (cells.size() != static_cast<std::size_t>(kColumns)) return std::nullopt;
    for (int col = 0; col < kColumns; ++col) {
      const Word& cell = cells[static_cast<std::size_t>(col)];
      // Length is counted in decoded letters, not bytes: "é" as one code point passes although it
      // takes two bytes in UTF-8.
      if (cell.size() != 1) return std::nullopt;
      grid.set(Tile{col, row}, cell.front());
    }
  }
  return grid;
}

// The reverse of gridOf. The outer list goes by row, while Tile takes the column first.
std::vector<std::vector<Word>> mapOf(const Grid& grid) {
  std::vector<std::vector<Word>> map(kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      map[static_cast<std::size_t>(row)].push_back(Word(1, grid.at(Tile{col, row})));
    }
  }
  return map;
}

// Gives all tiles or nothing, so callers need not test single hints. Whether the tiles lie inside
// the grid is not looked at here.
std::optional<std::array<Tile, kWordsPerLevel>> hintTilesOf(const LevelRecord& record) {
  std::array<Tile, kWordsPerLevel> tiles{};
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    if (!record.hints[k]) return std::nullopt;
    tiles[k] = *record.hints[k];
  }
  return tiles;
}

// Returns the first record with that number, or null. The pointer leads into the file's own list
// and is lost when that list changes.
const LevelRecord* findLevel(const LevelFile& file, int level) {
  for (const LevelRecord& record : file.levels) {
    if (record.level == level) return &record;
  }
  return nullptr;
}

}  // namespace levelcheck
