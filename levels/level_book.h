#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "wordsearch/language.h"

namespace levels {

// One word-search level as authored: constant; every entry of its screen copies it.
struct LevelRecord {
  int number = 0;
  std::string theme;
  std::int32_t LEVEL = 0;
  std::vector<std::vector<std::string>> MAP;  // [row][column]
  std::vector<std::string> MY_WORD;
  std::vector<std::string> alphabet;
  std::array<std::int32_t, 8> A{};  // column of word k's first letter
  std::array<std::int32_t, 8> B{};  // row of word k's first letter
};

// A record file that breaks the record form: names the file, the level and the rule.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The level records of the three languages, and the hidden board's record of the language
// select screen. Loaded once at start; a level without a record is never entered.
class LevelBook {
 public:
  // Reads ar.json, en.json, fr.json and hidden.json from the folder; throws LevelError.
  static LevelBook load(const std::filesystem::path& folder);
  // Reads one language's file and checks every record's form; throws LevelError.
  static std::vector<LevelRecord> readFile(const std::filesystem::path& file, Language language);

  // The record of level n, or null when the game ships none.
  const LevelRecord* level(Language language, int n) const;
  const LevelRecord& hiddenBoard() const { return hidden_; }

  void add(Language language, LevelRecord record);
  void setHiddenBoard(LevelRecord record) { hidden_ = std::move(record); }

 private:
  std::map<std::pair<Language, int>, LevelRecord> records_;
  LevelRecord hidden_;
};

}  // namespace levels
