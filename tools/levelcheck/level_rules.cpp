/*
 * Holds record files against the level tables and lists each rule they break. checkLevelFile
 * judges the file as a whole, then passes every record that has a table row to checkLevel, which
 * runs a fresh LevelCheck on it. There the fields, grid and words come first; the tracing analysis
 * and the checks built on it follow only if those are usable. Broken rules are collected rather
 * than thrown, so one run can report many of them. checkSharedRecords stands apart and compares
 * the English records with the French ones.
 */
#include "tools/levelcheck/level_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "tools/levelcheck/text.h"
#include "tools/levelcheck/unwanted_lines.h"
#include "tools/levelcheck/unwanted_words.h"

namespace levelcheck {

namespace {

std::string quotedWord(const Word& word) {
  return "\"" + encodeUtf8(word) + "\"";
}

std::string tileText(Tile tile) {
  return "column " + std::to_string(tile.col) + ", row " + std::to_string(tile.row);
}

std::string listText(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
  }
  return text.empty() ? "none" : text;
}

std::string lettersText(const Word& letters) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    text += (i == 0 ? "" : ", ") + encodeUtf8(letters[i]);
  }
  return text.empty() ? "none" : text;
}

std::string wordRef(std::size_t index, const Word& word) {
  return "word " + std::to_string(index + 1) + " " + quotedWord(word);
}

// Checks one record against its table row. It keeps references to both, so they must outlive it,
// and gathers failures in a member that run() hands over at the end; an object is therefore good
// for a single run.
class LevelCheck {
 public:
  LevelCheck(Language language, const std::vector<Word>& fillerSet, const LevelRecord& record,
             const LevelTarget& target, const LevelTargets& targets)
      : language_(language), record_(record), target_(target) {
    for (const Word& letter : fillerSet) {
      // Entries that are not exactly one letter long cannot be looked up as a letter, so they are
      // left out of the set.
      if (letter.size() == 1) filler_.insert(letter.front());
    }
    beyond_ = targets.lettersBeyondFillerSet(language);
  }

  // The three early checks are each called before the condition below, so a bad grid does not hide
  // faults in the words or the other way round.
  std::vector<Failure> run(std::optional<LevelFacts>* factsOut) {
    for (const std::string& problem : record_.unreadable) fail("record fields", problem);
    checkHeader();
    auto grid = checkGrid();
    bool wordsOk = checkWords();
    auto hints = hintTilesOf(record_);
    // The later checks index words by hint number, take each word's first letter and look up grid
    // tiles. They rely on a full grid, eight words of two or more letters and eight hint
    // positions, which this condition guarantees.
    if (grid && wordsOk && hints) {
      std::vector<Tile> hintList(hints->begin(), hints->end());
      LevelFacts facts = analyseLevel(*grid, record_.words, hintList);
      checkHints(*grid, *hints);
      checkTracings(facts);
      checkTableFacts(facts);
      checkLettersBeyond(*grid, facts);
      checkUnwantedLines(*grid, facts);
      // Moving empties the local facts, so this has to come after the last check that reads them.
      // If the condition above fails, the caller's value is left as it was.
      if (factsOut) *factsOut = std::move(facts);
    }
    return std::move(failures_);
  }

 private:
  void fail(const std::string& rule, const std::string& detail) {
    failures_.push_back(Failure{language_, record_.level, rule, detail});
  }

  bool allowedInWord(Letter letter) const {
    return filler_.count(letter) != 0 || beyond_.count(letter) != 0;
  }

  void checkHeader() {
    int slot = slotOf(language_, record_.level);
    // The slot must agree with both the formula and the table. English level 5 has to carry 5 + 40
    // = 45, and a table row with another slot fails here even if the record matches it.
    if (record_.slot != slot || record_.slot != target_.slot) {
      fail("progress slot", "LEVEL is " + std::to_string(record_.slot) + " but must be " +
                                std::to_string(target_.slot));
    }
    if (record_.theme != target_.theme) {
      fail("theme",
           "the record says \"" + record_.theme + "\", the level table \"" + target_.theme + "\"");
    }
  }

  // A wrong shape withholds the grid, but the loop goes on so that every bad row and cell is
  // named. A foreign letter is reported without setting ok to false, since tracing can still work
  // with it.
  std::optional<Grid> checkGrid() {
    if (record_.map.size() != static_cast<std::size_t>(kRows)) {
      fail("grid", "MAP has " + std::to_string(record_.map.size()) + " rows instead of 10");
      return std::nullopt;
    }
    bool ok = true;
    for (std::size_t row = 0; row < record_.map.size(); ++row) {
      const auto& cells = record_.map[row];
      if (cells.size() != static_cast<std::size_t>(kColumns)) {
        fail("grid", "row " + std::to_string(row) + " has " + std::to_string(cells.size()) +
                         " tiles instead of 7");
        ok = false;
        continue;
      }
      for (std::size_t col = 0; col < cells.size(); ++col) {
        Tile tile{static_cast<int>(col), static_cast<int>(row)};
        const Word& cell = cells[col];
        if (cell.size() != 1) {
          fail("grid", "the tile at " + tileText(tile) + " holds " + quotedWord(cell) +
                           ", not exactly one character");
          ok = false;
        } else if (cell.front() != kFillerMark && !allowedInWord(cell.front())) {
          fail("letters", "the tile at " + tileText(tile) + " holds " + quotedWord(cell) +
                              ", which is not a letter of this language");
        }
      }
    }
    if (!ok) return std::nullopt;
    return gridOf(record_);
  }

  // Returns false just for faults that would break the later steps: a wrong number of words or a
  // word under two letters. Duplicates, foreign letters and wrong lengths are reported while the
  // analysis still goes ahead.
  bool checkWords() {
    const auto& words = record_.words;
    if (words.size() != static_cast<std::size_t>(kWordsPerLevel)) {
      fail("words", "MY_WORD holds " + std::to_string(words.size()) + " words instead of 8");
      return false;
    }
    bool ok = true;
    std::vector<int> lengths;
    for (std::size_t w = 0; w < words.size(); ++w) {
      lengths.push_back(static_cast<int>(words[w].size()));
      if (words[w].size() < 2) {
        fail("words", wordRef(w, words[w]) + " has fewer than two letters");
        ok = false;
      }
      for (Letter letter : words[w]) {
        if (!allowedInWord(letter)) {
          fail("letters", wordRef(w, words[w]) + " holds " + quotedWord(Word(1, letter)) +
                              ", which is not a letter of this language");
        }
      }
      // Looking only at earlier words names each equal pair once, with the lower number first.
      for (std::size_t v = 0; v < w; ++v) {
        if (words[v] == words[w]) {
          fail("words", "words " + std::to_string(v + 1) + " and " + std::to_string(w + 1) +
                            " are both " + quotedWord(words[w]));
        }
      }
      // Turned round by letters rather than bytes, so letters of several bytes stay whole.
      Word reversed(words[w].rbegin(), words[w].rend());
      if (reversed == words[w]) {
        fail("backwards", wordRef(w, words[w]) + " reads the same backwards");
      }
      for (std::size_t v = 0; v < w; ++v) {
        // With STOP as word 2 and POTS as word 5, the pair is reported once, at word 5. The second
        // condition leaves out equal palindromes, which have already been reported as duplicates
        // and as reading the same backwards.
        if (reversed == words[v] && reversed != words[w]) {
          fail("backwards",
               wordRef(w, words[w]) + " is word " + std::to_string(v + 1) + " read backwards");
        }
      }
    }
    // The lists are compared in word order, so 3, 4 does not match 4, 3 even though the same
    // lengths occur.
    if (lengths != target_.wordLengths) {
      fail("word lengths", "the level table gives " + listText(target_.wordLengths) +
                               " but the words have " + listText(lengths) + " letters");
    }
    return ok;
  }

  void checkHints(const Grid& grid, const std::array<Tile, kWordsPerLevel>& hints) {
    for (std::size_t w = 0; w < hints.size(); ++w) {
      Tile hint = hints[w];
      const Word& word = record_.words[w];
      // This test must come first, because the branch below reads the grid at the hint tile.
      if (!hint.inGrid()) {
        fail("hint tile",
             wordRef(w, word) + " has its hint tile at " + tileText(hint) + ", outside the grid");
      } else if (grid.at(hint) != word.front()) {
        fail("hint tile", wordRef(w, word) + " has its hint tile at " + tileText(hint) +
                              ", which holds " + quotedWord(Word(1, grid.at(hint))) +
                              " instead of its first letter " + quotedWord(Word(1, word.front())));
      }
    }
  }

  void checkTracings(const LevelFacts& facts) {
    for (std::size_t w = 0; w < facts.words.size(); ++w) {
      const WordFacts& word = facts.words[w];
      // A hint outside the grid was already reported by checkHints, so it does not get a second
      // message here.
      if (word.hint.inGrid() && !word.traceable()) {
        fail("tracing", wordRef(w, word.word) + " cannot be traced from its hint tile at " +
                            tileText(word.hint) +
                            " on fixed letters by orthogonal steps without a tile twice");
      }
      // A cut list of tracings means the facts rest on part of the possibilities, so the level
      // fails rather than passing on incomplete figures.
      if (word.fromHint.cut || word.elsewhere.cut) {
        fail("tracing", wordRef(w, word.word) + " can be traced in more ways than can be counted");
      }
    }
    if (facts.counted.cut) fail("tracing", "too many combinations of tracings to count them");
  }

  void checkTableFacts(const LevelFacts& facts) {
    if (facts.fillerTiles != target_.fillerTiles) {
      fail("filler tiles", "the level table gives " + std::to_string(target_.fillerTiles) +
                               " filler tiles but the grid has " +
                               std::to_string(facts.fillerTiles));
    }
    // The language decides how crossings are counted: French by its one chosen combination, the
    // others by tiles that are crossed whichever tracings are taken. The idle letters below follow
    // the same split.
    int crossed = facts.tableCrossed(language_);
    if (crossed != target_.crossedTiles) {
      fail("crossed tiles", "the level table gives " + std::to_string(target_.crossedTiles) +
                                " tiles on two or more words but the grid has " +
                                std::to_string(crossed));
    }
    int idle = facts.tableIdle(language_);
    if (idle != target_.idleLetters) {
      fail("idle letters", "the level table gives " + std::to_string(target_.idleLetters) +
                               " fixed letters on no word but the grid has " +
                               std::to_string(idle));
    }
    std::vector<std::string> shared;
    for (auto [a, b] : facts.sharedFirstTiles) {
      // Facts number the words from 0 and the table from 1, so the pair (0, 3) becomes "1 and 4"
      // before the two are compared.
      shared.push_back(std::to_string(a + 1) + " and " + std::to_string(b + 1));
    }
    std::vector<std::string> expected;
    if (target_.sharedFirstTile) {
      expected.push_back(std::to_string(target_.sharedFirstTile->first) + " and " +
                         std::to_string(target_.sharedFirstTile->second));
    }
    // The table can name at most one pair. Three words on one tile give three pairs, such as 1 and
    // 2, 1 and 3, 2 and 3, so they can never match it.
    if (shared != expected) {
      auto text = [](const std::vector<std::string>& pairs) {
        std::string out;
        for (const auto& pair : pairs) out += (out.empty() ? "words " : "; words ") + pair;
        return out.empty() ? std::string("none") : out;
      };
      fail("shared first tile", "the level table gives " + text(expected) +
                                    " starting on one tile but the record has " + text(shared));
    }
  }

  void checkLettersBeyond(const Grid& grid, const LevelFacts& facts) {
    if (language_ == Language::French) {
      checkAccented(grid, facts);
    } else {
      checkOutsideFillerSet(grid, facts);
    }
  }

  // Cells with letters the fillers never show, and the words that use them.
  std::vector<OutsideLetter> beyondInWords() const {
    std::vector<OutsideLetter> found;
    for (std::size_t w = 0; w < record_.words.size(); ++w) {
      for (Letter letter : record_.words[w]) {
        if (filler_.count(letter) == 0) {
          // Each occurrence gets an entry, so a letter standing twice in a word is listed twice.
          // The entries follow word order and then letter order, and the comparisons with the
          // table depend on that.
          found.push_back(OutsideLetter{letter, static_cast<int>(w + 1)});
        }
      }
    }
    return found;
  }

  std::vector<Tile> beyondTiles(const Grid& grid) const {
    std::vector<Tile> tiles;
    for (int index = 0; index < kTiles; ++index) {
      Tile tile = Tile::at(index);
      // Filler tiles are passed over, so what remains are fixed letters that are not in the filler
      // set.
      if (grid.isFixed(tile) && filler_.count(grid.at(tile)) == 0) tiles.push_back(tile);
    }
    return tiles;
  }

  void checkOutsideFillerSet(const Grid& grid, const LevelFacts& facts) {
    std::vector<OutsideLetter> found = beyondInWords();
    // Letter, word number and order must all agree with the table.
    if (found != target_.outsideFillerSet) {
      auto text = [](const std::vector<OutsideLetter>& letters) {
        std::string out;
        for (const auto& entry : letters) {
          out += (out.empty() ? "" : ", ") + quotedWord(Word(1, entry.letter)) + " in word " +
                 std::to_string(entry.word);
        }
        return out.empty() ? std::string("none") : out;
      };
      fail("letters outside the filler set", "the level table gives " +
                                                 text(target_.outsideFillerSet) +
                                                 " but the words hold " + text(found));
    }
    std::vector<Tile> tiles = beyondTiles(grid);
    // Each occurrence needs a tile of its own. If two words share one such tile, the words need 2
    // and the grid holds 1, which fails.
    if (tiles.size() != found.size()) {
      fail("letters outside the filler set",
           "the grid holds " + std::to_string(tiles.size()) +
               " tiles with letters the fillers never show, the words need " +
               std::to_string(found.size()));
    }
    for (Tile tile : tiles) {
      auto i = static_cast<std::size_t>(tile.index());
      bool onItsWord = std::any_of(found.begin(), found.end(), [&](const OutsideLetter& entry) {
        // Word numbers in the entries start at 1 and the facts at 0. The index is in range because
        // run() requires eight words and eight hints before the analysis.
        const WordFacts& word = facts.words[static_cast<std::size_t>(entry.word - 1)];
        // It is enough that some tracing of a word holding this letter passes over the tile; the
        // tile need not be on all of them.
        return entry.letter == grid.at(tile) && word.onSome[i];
      });
      if (!onItsWord) {
        fail("letters outside the filler set",
             "the tile at " + tileText(tile) + " holds " + quotedWord(Word(1, grid.at(tile))) +
                 " but lies on no tracing of the word that needs it");
      }
    }
  }

  // The French table lists just the letters, without word numbers, so the letters found are
  // compared as one sequence in word order.
  void checkAccented(const Grid& grid, const LevelFacts& facts) {
    Word found;
    for (const OutsideLetter& entry : beyondInWords()) found.push_back(entry.letter);
    if (found != target_.accented) {
      fail("accented letters", "the level table gives " + lettersText(target_.accented) +
                                   " but the words hold " + lettersText(found));
    }
    std::vector<Tile> tiles = beyondTiles(grid);
    if (tiles.size() != found.size()) {
      fail("accented letters", "the grid holds " + std::to_string(tiles.size()) +
                                   " accented tiles, the words need " +
                                   std::to_string(found.size()));
    }
    // Counts for each tile how many words cross it in the chosen combination. Words without a
    // tracing have no counted path and add nothing.
    std::array<int, kTiles> counted{};
    for (std::size_t w = 0; w < facts.words.size(); ++w) {
      if (const Path* path = facts.countedPath(w)) {
        for (Tile tile : *path) ++counted[static_cast<std::size_t>(tile.index())];
      }
    }
    for (Tile tile : tiles) {
      auto i = static_cast<std::size_t>(tile.index());
      // Both counts must be 1. The first rules out a second word reaching the tile by any tracing,
      // the second requires that the chosen tracing of its word really uses it.
      if (facts.wordsOnSome[i] != 1 || counted[i] != 1) {
        fail("accented letters", "the accented tile at " + tileText(tile) + " lies on " +
                                     std::to_string(facts.wordsOnSome[i]) +
                                     " words; it must lie on exactly one");
      }
    }
  }

  // The fillers are drawn anew on every entry, so one filler may draw any letter of the set.
  void checkUnwantedLines(const Grid& grid, const LevelFacts& facts) {
    for (const UnwantedLine& line : unwantedLines(grid, filler_, unwantedWords(language_), facts)) {
      std::string where = " " + std::string(line.direction.name) + " from " + tileText(line.start);
      if (line.filler) {
        // The larger distance gives the filler's position in the word whether the line runs along
        // a row, a column or a diagonal. From column 1, row 2 to a filler at column 3, row 2 it is
        // max(2, 0) = 2, the third letter.
        auto at = static_cast<std::size_t>(std::max(std::abs(line.filler->col - line.start.col),
                                                    std::abs(line.filler->row - line.start.row)));
        fail("unwanted words", quotedWord(line.word) + " reads" + where + " when the filler at " +
                                   tileText(*line.filler) + " draws " +
                                   quotedWord(Word(1, line.word[at])));
      } else {
        fail("unwanted words", "the fixed letters spell " + quotedWord(line.word) + where);
      }
    }
  }

  Language language_;
  const LevelRecord& record_;
  const LevelTarget& target_;
  std::set<Letter> filler_;
  std::set<Letter> beyond_;
  std::vector<Failure> failures_;
};

// Level number, theme and slot are left out. Slots differ by language in any case: level 5 has 45
// in English and 85 in French.
bool sameRecord(const LevelRecord& a, const LevelRecord& b) {
  return a.map == b.map && a.words == b.words && a.hints == b.hints;
}

// A missing list counts as empty, while an entry that is not a number makes get<int>() throw.
std::vector<int> levelList(const nlohmann::json& facts, const char* name) {
  std::vector<int> levels;
  if (auto found = facts.find(name); found != facts.end()) {
    for (const auto& level : *found) levels.push_back(level.get<int>());
  }
  return levels;
}

}  // namespace

std::string describe(const Failure& failure) {
  std::ostringstream out;
  out << nameOf(failure.language);
  // Level 0 marks a failure of the file as a whole, so no level number is printed for it.
  if (failure.level > 0) out << " level " << failure.level;
  out << ", " << failure.rule << ": " << failure.detail;
  return out.str();
}

// factsOut may be null when the caller needs just the failures.
std::vector<Failure> checkLevel(Language language, const std::vector<Word>& fillerSet,
                                const LevelRecord& record, const LevelTarget& target,
                                const LevelTargets& targets, std::optional<LevelFacts>* factsOut) {
  return LevelCheck(language, fillerSet, record, target, targets).run(factsOut);
}

CheckedFile checkLevelFile(const LevelFile& file, const LevelTargets& targets) {
  CheckedFile checked;
  checked.language = file.language;
  auto fail = [&](int level, const std::string& rule, const std::string& detail) {
    checked.failures.push_back(Failure{file.language, level, rule, detail});
  };
  std::vector<Word> fillerSet = targets.fillerSet(file.language);
  // The comparison includes order, so the same letters in another sequence fail as well.
  if (file.alphabet != fillerSet) {
    fail(0, "alphabet", "the filler letters are not exactly the filler set of the language");
  }
  // Counting per number finds gaps and repeats that the total misses: with level 7 twice and level
  // 8 absent the file still has 40 records, but 7 counts 2 and 8 counts 0.
  for (int n = 1; n <= kLevelsPerLanguage; ++n) {
    auto count = std::count_if(file.levels.begin(), file.levels.end(),
                               [n](const LevelRecord& record) { return record.level == n; });
    if (count != 1) {
      fail(n, "level list", "the file holds " + std::to_string(count) + " records of this level");
    }
  }
  if (file.levels.size() != static_cast<std::size_t>(kLevelsPerLanguage)) {
    fail(0, "level list",
         "the file holds " + std::to_string(file.levels.size()) + " records instead of 40");
  }
  std::set<Letter> fixedLetters;
  for (const LevelRecord& record : file.levels) {
    CheckedLevel level;
    // Points into the caller's file, so that file has to stay alive and its level list unchanged
    // while the result is in use.
    level.record = &record;
    level.target = targets.find(file.language, record.level);
    if (!level.target) {
      fail(record.level, "level list", "the level table has no row for this level");
      // The record is kept without facts, so the result still has one entry per record in file
      // order.
      checked.levels.push_back(std::move(level));
      continue;
    }
    // The levels are judged by the file's own alphabet, not by the table's set; a difference
    // between the two has been reported above.
    auto failures =
        checkLevel(file.language, file.alphabet, record, *level.target, targets, &level.facts);
    checked.failures.insert(checked.failures.end(), failures.begin(), failures.end());
    // The grid is built again here instead of relying on the facts, so a level whose words or
    // hints failed still contributes its fixed letters.
    if (auto grid = gridOf(record)) {
      for (int index = 0; index < kTiles; ++index) {
        if (grid->isFixed(Tile::at(index))) fixedLetters.insert(grid->at(Tile::at(index)));
      }
    }
    checked.levels.push_back(std::move(level));
  }
  // English alone must fix each letter of its filler set somewhere in its grids. The set of fixed
  // letters is complete only after the loop over the records.
  if (file.language == Language::English) {
    Word missing;
    for (const Word& letter : fillerSet) {
      if (letter.size() == 1 && fixedLetters.count(letter.front()) == 0) {
        missing.push_back(letter.front());
      }
    }
    if (!missing.empty()) {
      fail(0, "all letters", "no grid fixes the letters " + lettersText(missing));
    }
  }
  return checked;
}

std::vector<Failure> checkSharedRecords(const LevelFile& english, const LevelFile& french,
                                        const LevelTargets& targets) {
  std::vector<Failure> failures;
  // at() throws when the entry is absent, whereas the two lists inside it may be missing and then
  // count as empty.
  const nlohmann::json& facts = targets.facts(Language::English).at("identical_to_french");
  std::vector<int> identical = levelList(facts, "levels");
  std::vector<int> sameWords = levelList(facts, "same_words_other_grid");
  for (const LevelRecord& record : english.levels) {
    int n = record.level;
    const LevelRecord* other = findLevel(french, n);
    // A level that French lacks cannot be compared here; checkLevelFile reports the gap for the
    // French file.
    if (!other) continue;
    // Each mismatch is entered twice, once under each language, so it shows up whichever
    // language's failures are read.
    auto fail = [&](const std::string& detail) {
      failures.push_back(Failure{Language::English, n, "records shared with French", detail});
      failures.push_back(Failure{Language::French, n, "records shared with English", detail});
    };
    bool listed = std::find(identical.begin(), identical.end(), n) != identical.end();
    bool wordsOnly = std::find(sameWords.begin(), sameWords.end(), n) != sameWords.end();
    // A level in both lists is held to full equality first, and the second rule is tried only if
    // that holds.
    if (listed && !sameRecord(record, *other)) {
      fail("the English and French records must have the same grid, words and hint tiles");
    } else if (wordsOnly && (record.words != other->words || record.map == other->map)) {
      fail("the English and French records must have the same words on different grids");
    }
  }
  // The second pass looks for sharing that the table does not list. It compares with every French
  // level, not just the one of the same number, and enters what it finds under English alone.
  for (const LevelRecord& record : english.levels) {
    bool shares = std::find(identical.begin(), identical.end(), record.level) != identical.end() ||
                  std::find(sameWords.begin(), sameWords.end(), record.level) != sameWords.end();
    if (shares) continue;
    for (const LevelRecord& other : french.levels) {
      if (record.words == other.words) {
        failures.push_back(
            Failure{Language::English, record.level, "records shared with French",
                    "the words are those of French level " + std::to_string(other.level)});
      }
    }
  }
  return failures;
}

}  // namespace levelcheck
