#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/level_book.h"
#include "runtime/utf8.h"
#include "wordsearch/language.h"

// Small hand-made level records whose words are easy to trace in a test, so that a fault of the
// board shows plainly: the same grid for every level of a language.
namespace testlevels {

using Path = std::vector<std::pair<int, int>>;  // (column, row) of each tile, in order

struct TestLevel {
  levels::LevelRecord record;
  std::vector<Path> paths;  // a tracing of each word, word 1 first
  // An order in which the eight tracings find all the words.
  std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8};
};

namespace detail {

inline std::vector<std::string> capitals() {
  std::vector<std::string> out;
  for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
  return out;
}

inline std::vector<std::string> arabicFillers() {
  return runtime::splitCodePoints("اأإبتثجحخدذرزسشصضطظعغفقكلمنهوية");
}

// Ten rows of seven letters each; "#" is a filler cell.
inline std::vector<std::vector<std::string>> grid(const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> out;
  for (const std::string& row : rows) out.push_back(runtime::splitCodePoints(row));
  while (out.size() < 10) out.push_back(runtime::splitCodePoints("#######"));
  return out;
}

inline TestLevel make(Language lang, int n, const std::vector<std::string>& rows,
                      std::vector<std::pair<std::string, Path>> words,
                      std::vector<std::string> fillers) {
  TestLevel level;
  levels::LevelRecord& r = level.record;
  r.number = n;
  r.LEVEL = n + languageInfo(lang).slotOffset;
  r.MAP = grid(rows);
  r.alphabet = std::move(fillers);
  for (std::size_t k = 0; k < words.size(); ++k) {
    r.MY_WORD.push_back(words[k].first);
    r.A[k] = words[k].second.front().first;
    r.B[k] = words[k].second.front().second;
    level.paths.push_back(words[k].second);
  }
  return level;
}

}  // namespace detail

// English: the tile (2, 0) lies on CAT, TOE and AT; TOE and TOOT start on it, and TOOT's
// tracing comes back onto it, a tile of the same drag.
inline TestLevel english(int n) {
  TestLevel level = detail::make(Language::English, n, {"CATS###", "O#OWL##", "W#E####"},
                                 {{"CAT", {{0, 0}, {1, 0}, {2, 0}}},
                                  {"TOE", {{2, 0}, {2, 1}, {2, 2}}},
                                  {"AT", {{1, 0}, {2, 0}}},
                                  {"COW", {{0, 0}, {0, 1}, {0, 2}}},
                                  {"OWL", {{2, 1}, {3, 1}, {4, 1}}},
                                  {"SOW", {{3, 0}, {2, 1}, {3, 1}}},
                                  {"LOT", {{4, 1}, {0, 1}, {2, 0}}},
                                  {"TOOT", {{2, 0}, {2, 1}, {0, 1}, {2, 0}}}},
                                 detail::capitals());
  // Once TOOT's tiles are all found, its press and its return fall on one tile: TOOT first.
  level.order = {8, 1, 2, 3, 4, 5, 6, 7};
  return level;
}

// Arabic letters, several bytes each; word 7 has two letters.
inline TestLevel arabic(int n) {
  return detail::make(Language::Arabic, n, {"قلمبحرش", "مسكيدت#"},
                      {{"قلم", {{0, 0}, {1, 0}, {2, 0}}},
                       {"بحر", {{3, 0}, {4, 0}, {5, 0}}},
                       {"شمس", {{6, 0}, {0, 1}, {1, 1}}},
                       {"قمر", {{0, 0}, {2, 0}, {5, 0}}},
                       {"سمك", {{1, 1}, {0, 1}, {2, 1}}},
                       {"ملك", {{2, 0}, {1, 0}, {2, 1}}},
                       {"يد", {{3, 1}, {4, 1}}},
                       {"كتب", {{2, 1}, {5, 1}, {3, 0}}}},
                      detail::arabicFillers());
}

// French: accented capitals, one precomposed letter a tile.
inline TestLevel french(int n) {
  return detail::make(Language::French, n, {"ÉTÉCAF#", "ÇA#FÉE#"},
                      {{"ÉTÉ", {{0, 0}, {1, 0}, {2, 0}}},
                       {"CAFÉ", {{3, 0}, {4, 0}, {5, 0}, {4, 1}}},
                       {"ÇA", {{0, 1}, {1, 1}}},
                       {"FÉE", {{3, 1}, {4, 1}, {5, 1}}},
                       {"FA", {{5, 0}, {4, 0}}},
                       {"TA", {{1, 0}, {1, 1}}},
                       {"CE", {{3, 0}, {5, 1}}},
                       {"ÉTA", {{2, 0}, {1, 0}, {1, 1}}}},
                      detail::capitals());
}

inline TestLevel of(Language lang, int n) {
  switch (lang) {
    case Language::Arabic:
      return arabic(n);
    case Language::English:
      return english(n);
    case Language::French:
      break;
  }
  return french(n);
}

// The levels the tests open: Arabic 1, 2, 3, 21, 22, 35 and 40, English 1, 2 and 40, French 1,
// 2 and 40, and a hidden board with four filler cells.
inline levels::LevelBook book() {
  levels::LevelBook b;
  for (int n : {1, 2, 3, 21, 22, 35, 40}) b.add(Language::Arabic, arabic(n).record);
  for (int n : {1, 2, 40}) b.add(Language::English, english(n).record);
  for (int n : {1, 2, 40}) b.add(Language::French, french(n).record);
  TestLevel hidden = arabic(1);
  hidden.record.number = 0;
  hidden.record.LEVEL = 0;
  hidden.record.MAP = detail::grid({"قلمبحرش", "مسكيدتب", "قلمبحرش", "مسكيدتب", "قلمبحرش",
                                    "مسكيدتب", "قلمبحرش", "مسكيدتب", "##مبحرش", "##كيدتب"});
  b.setHiddenBoard(hidden.record);
  return b;
}

}  // namespace testlevels
