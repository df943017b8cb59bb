/*
 * Measures figures over the levels of one language and sets each beside the figure in the level
 * tables, as rows of name, target and actual text. The SetCounter constructor flattens the levels
 * that have facts into one list of words with their shapes; run() then adds the common rows,
 * followed by the French ones or those of the other languages. Small helpers turn a test on a word
 * or a figure of a level into a count, a list or a range, and others put the table's side into the
 * same wording. A required fact that is absent throws a JSON exception out of setCounts().
 */
#include "tools/levelcheck/set_counts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "tools/levelcheck/word_shape.h"

namespace levelcheck {

namespace {

using nlohmann::json;

// One word of one level, taken out of its file for counting. The facts pointer leads into the
// CheckedFile, whose word lists must stay in place while this is in use.
struct CountedWord {
  int level = 0;
  int number = 0;  // 1-based, clue order
  const WordFacts* facts = nullptr;
  WordShape shape;
};

// An empty list reads "none", so a table that names nothing and a count that finds nothing give
// the same text.
std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text.empty() ? "none" : text;
}

// Keeps the order it is given: 3, 7 and 12 become "3, 7, 12". Callers that gather levels in file
// order sort them first.
std::string levelsText(const std::vector<int>& levels) {
  std::string text;
  for (int level : levels) text += (text.empty() ? "" : ", ") + std::to_string(level);
  return text.empty() ? "none" : text;
}

std::string wordName(int level, int word) {
  return "level " + std::to_string(level) + " word " + std::to_string(word);
}

// Puts a table value into the wording of the measured side: the array [3, 7] becomes "3, 7", just
// as levelsText() writes measured levels, true becomes "yes", and a number becomes its JSON
// digits. Array entries must be numbers.
std::string valueText(const json& value) {
  if (value.is_array()) {
    std::vector<int> levels;
    for (const json& entry : value) levels.push_back(entry.get<int>());
    return levelsText(levels);
  }
  if (value.is_boolean()) return value.get<bool>() ? "yes" : "no";
  return value.dump();
}

// Keeps pointers into the file and a reference into the targets, so both must outlive it.
class SetCounter {
 public:
  SetCounter(const CheckedFile& file, const LevelTargets& targets)
      : language_(file.language), facts_(targets.facts(file.language)) {
    for (const CheckedLevel& level : file.levels) {
      // A level without facts is left out of every count, so totals can fall short of the table
      // because of it. This test is also what lets the methods below use facts and record without
      // checking them again.
      if (!level.facts || !level.record) continue;
      levels_.push_back(&level);
      for (std::size_t w = 0; w < level.facts->words.size(); ++w) {
        words_.push_back(CountedWord{level.record->level, static_cast<int>(w + 1),
                                     &level.facts->words[w], shapeOf(*level.facts, w, language_)});
      }
    }
  }

  // Moves the rows out at the end, so a counter serves for one run.
  std::vector<SetCount> run() {
    common();
    if (language_ == Language::French) {
      french();
    } else {
      arabicOrEnglish();
    }
    return std::move(rows_);
  }

 private:
  using WordTest = std::function<bool(const CountedWord&)>;
  using LevelFigure = std::function<int(const CheckedLevel&)>;

  void add(const std::string& name, const std::string& target, const std::string& actual) {
    rows_.push_back(SetCount{name, target, actual});
  }
  // Both sides end as text: a table value of 12 and a count of 12 each read "12".
  void add(const std::string& name, const json& target, int actual) {
    add(name, valueText(target), std::to_string(actual));
  }

  // Follows the keys inward, so {"bends", "counts"} reads the counts object inside bends. A key
  // that is absent throws, which is why optional facts are tested with hasFact() or contains()
  // first.
  const json& fact(std::initializer_list<const char*> path) const {
    const json* at = &facts_;
    for (const char* key : path) at = &at->at(key);
    return *at;
  }
  bool hasFact(const char* key) const { return facts_.contains(key); }

  // Counts words, not levels, with both ends of the span included. Three matching words in one
  // level add three here, but one level in levelsWith().
  int countWords(const WordTest& test, int from = 1, int to = kLevelsPerLanguage) const {
    return static_cast<int>(std::count_if(words_.begin(), words_.end(), [&](const CountedWord& w) {
      return w.level >= from && w.level <= to && test(w);
    }));
  }
  // The set drops repeats and leaves the levels in rising order.
  std::vector<int> levelsWith(const WordTest& test, int from = 1,
                              int to = kLevelsPerLanguage) const {
    std::set<int> levels;
    for (const CountedWord& word : words_) {
      if (word.level >= from && word.level <= to && test(word)) levels.insert(word.level);
    }
    return {levels.begin(), levels.end()};
  }
  // A level is listed when its figure is above zero. The levels are visited in file order, hence
  // the sort.
  std::vector<int> levelsWhere(const LevelFigure& figure, int from = 1,
                               int to = kLevelsPerLanguage) const {
    std::vector<int> levels;
    for (const CheckedLevel* level : levels_) {
      int n = level->record->level;
      if (n >= from && n <= to && figure(*level) > 0) levels.push_back(n);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
  }
  int total(const LevelFigure& figure) const {
    int sum = 0;
    for (const CheckedLevel* level : levels_) sum += figure(*level);
    return sum;
  }
  // The first level in the span sets both ends, so the starting zeros do not pass for a minimum:
  // figures 5, 3 and 8 give 3 and 8. A span with no level in it gives 0 and 0.
  std::pair<int, int> range(const LevelFigure& figure, int from, int to) const {
    int least = 0;
    int most = 0;
    bool any = false;
    for (const CheckedLevel* level : levels_) {
      int n = level->record->level;
      if (n < from || n > to) continue;
      int value = figure(*level);
      least = any ? std::min(least, value) : value;
      most = any ? std::max(most, value) : value;
      any = true;
    }
    return {least, most};
  }
  // A level with no such word gets no entry rather than a zero. Two words in level 21 and one in
  // level 23 give "level 21: 2; level 23: 1".
  std::string perLevel(const WordTest& test, int from, int to) const {
    std::map<int, int> counts;
    for (const CountedWord& word : words_) {
      if (word.level >= from && word.level <= to && test(word)) ++counts[word.level];
    }
    std::vector<std::string> parts;
    for (auto [level, count] : counts) {
      parts.push_back("level " + std::to_string(level) + ": " + std::to_string(count));
    }
    return joined(parts);
  }
  // Writes the table's list in the form perLevel() uses, but in the list's own order, whereas
  // perLevel() goes by rising level number.
  static std::string perLevelTarget(const json& list, const char* key) {
    std::vector<std::string> parts;
    for (const json& entry : list) {
      parts.push_back("level " + std::to_string(entry.at("level").get<int>()) + ": " +
                      std::to_string(entry.at(key).get<int>()));
    }
    return joined(parts);
  }
  // Names come in the order of the words: levels as the file has them, and clue order within a
  // level.
  std::string namedWords(const WordTest& test) const {
    std::vector<std::string> parts;
    for (const CountedWord& word : words_) {
      if (test(word)) parts.push_back(wordName(word.level, word.number));
    }
    return joined(parts);
  }
  // Words the facts name, each followed by the field `extra` when one is given.
  static std::string namedTarget(const json& list, const char* extra = nullptr) {
    std::vector<std::string> parts;
    for (const json& entry : list) {
      std::string part = wordName(entry.at("level").get<int>(), entry.at("word").get<int>());
      if (extra) part.append(" ").append(entry.at(extra).get<std::string>());
      parts.push_back(part);
    }
    return joined(parts);
  }

  // Null when the level is not in the file or was left out for want of facts.
  const CheckedLevel* levelOf(int number) const {
    for (const CheckedLevel* level : levels_) {
      if (level->record->level == number) return level;
    }
    return nullptr;
  }

  // True when each step is down or right and differs from the step before it. Right, down, right
  // passes; right, right fails at the second step. A path of 11 tiles that passes has 10 steps and
  // so turns 9 times.
  static bool alternatesDownAndRight(const Path& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      auto step = stepBetween(path[i - 1], path[i]);
      if (step != Step::Down && step != Step::Right) return false;
      if (i >= 2 && step == stepBetween(path[i - 2], path[i - 1])) return false;
    }
    return true;
  }

  static int fillers(const CheckedLevel& level) { return level.facts->fillerTiles; }
  // How the tables count crossed and idle tiles depends on the language, so these two need the
  // object, and callers wrap them in lambdas that capture it.
  int crossed(const CheckedLevel& level) const { return level.facts->tableCrossed(language_); }
  int idle(const CheckedLevel& level) const { return level.facts->tableIdle(language_); }

  // The tile on three words, named by the words on it and its place in each.
  static std::string threeWordText(int level, Tile tile, const LevelFacts& facts,
                                   const std::function<const Path*(std::size_t)>& pathOf) {
    std::vector<std::string> parts;
    for (std::size_t w = 0; w < facts.words.size(); ++w) {
      const Path* path = pathOf(w);
      // A word for which the caller has no path is skipped, and so is one whose path misses the
      // tile.
      if (!path) continue;
      auto at = std::find(path->begin(), path->end(), tile);
      if (at == path->end()) continue;
      // Words and tiles are numbered from 1: a tile found at offset 3 of the second word's path
      // reads "word 2 tile 4".
      parts.push_back("word " + std::to_string(w + 1) + " tile " +
                      std::to_string(at - path->begin() + 1));
    }
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return "level " + std::to_string(level) + ": " + text;
  }

  // Each block here is guarded, because the facts of a language may lack that section.
  void common() {
    std::map<Word, std::set<int>> levelsOfWord;
    // Holding a set of levels for each word means that a word placed twice in one level does not
    // recur, while one found in three levels counts once.
    for (const CountedWord& word : words_) levelsOfWord[word.facts->word].insert(word.level);
    if (hasFact("words") && fact({"words"}).contains("words_recurring_in_a_second_level")) {
      int recurring = static_cast<int>(
          std::count_if(levelsOfWord.begin(), levelsOfWord.end(),
                        [](const auto& entry) { return entry.second.size() > 1; }));
      add("words recurring in a second level", fact({"words", "words_recurring_in_a_second_level"}),
          recurring);
    }
    if (hasFact("word_length_histogram")) {
      std::map<int, int> lengths;
      for (const CountedWord& word : words_) ++lengths[static_cast<int>(word.facts->word.size())];
      const json& target = fact({"word_length_histogram", "counts"});
      // Lengths that only the table names are entered as zero, so they still get a row;
      // try_emplace leaves a measured count alone. If the table has lengths 3 and 4 and the words
      // have 3 and 5, the rows are 3, 4 with an actual count of 0, and 5 with a target of 0.
      for (const auto& [key, value] : target.items()) lengths.try_emplace(std::stoi(key), 0);
      for (auto [length, count] : lengths) {
        std::string key = std::to_string(length);
        add("words of " + key + " letters", target.contains(key) ? target.at(key) : json(0), count);
      }
    }
    const std::pair<const char*, std::size_t> namedLengths[] = {{"eleven_letter_words", 11},
                                                                {"two_letter_words", 2}};
    for (auto [key, length] : namedLengths) {
      if (!hasFact(key)) continue;
      // These rows name the words themselves, so a right number of words in the wrong levels still
      // shows. The length is a structured binding and is copied into the lambda by an
      // init-capture.
      add("the words of " + std::to_string(length) + " letters", namedTarget(fact({key, "list"})),
          namedWords(
              [length = length](const CountedWord& w) { return w.facts->word.size() == length; }));
    }
  }

  void arabicOrEnglish() {
    WordTest multiple = [](const CountedWord& w) { return w.facts->tracingCount() > 1; };
    add("words with more than one tracing from the hint tile",
        fact({"multiple_tracings_from_hint_tile", "words"}), countWords(multiple));
    add("levels with such words", fact({"multiple_tracings_from_hint_tile", "levels"}),
        static_cast<int>(levelsWith(multiple).size()));
    // Gathers the distinct numbers of tracings, not how often each occurs: words with 2, 2 and 3
    // tracings give "2, 3".
    std::set<int> tracingCounts;
    for (const CountedWord& word : words_) {
      if (multiple(word)) tracingCounts.insert(word.facts->tracingCount());
    }
    add("tracings those words have",
        valueText(fact({"multiple_tracings_from_hint_tile", "tracings_per_word"})),
        levelsText({tracingCounts.begin(), tracingCounts.end()}));

    WordTest straight = [](const CountedWord& w) { return w.shape.straight.has_value(); };
    add("straight words", fact({"straight_words", "total"}), countWords(straight));
    // The text of stepName() serves both as the row's wording and as the key in the facts, so
    // changing it breaks the lookup. A word that is not straight holds no step and equals none of
    // them.
    for (Step step : kSteps) {
      add(std::string("straight ") + stepName(step) + " words",
          fact({"straight_words", stepName(step)}),
          countWords([step](const CountedWord& w) { return w.shape.straight == step; }));
    }
    bendHistogram(fact({"bends", "counts"}), 1, kLevelsPerLanguage, "");
    if (fact({"bends"}).contains("nine_bends")) {
      add("the words with nine bends", namedTarget(fact({"bends", "nine_bends"})),
          namedWords([](const CountedWord& w) { return w.shape.bends == 9; }));
    }
    Step against = opposite(readingStep(language_));
    // The key is put together from the direction opposite to reading, which lets one piece of code
    // serve languages that read in different directions. The string is a local because fact()
    // takes a bare character pointer, which must stay valid during the call.
    std::string againstKey = std::string("every_tracing_has_") + stepName(against) + "_step";
    add(std::string("words every tracing of which steps ") + stepName(against),
        fact({againstKey.c_str(), "words"}),
        countWords([](const CountedWord& w) { return w.shape.everyTracingAgainstReading; }));
    add("words every tracing of which steps upward",
        fact({"every_tracing_has_upward_step", "words"}),
        countWords([](const CountedWord& w) { return w.shape.everyTracingUpward; }));
    // Built in the same way, but from the reading direction itself.
    std::string onlyKey =
        std::string("traceable_with_") + stepName(readingStep(language_)) + "_and_downward_only";
    add(std::string("words traceable with ") + stepName(readingStep(language_)) +
            " and downward steps alone",
        fact({onlyKey.c_str(), "words"}),
        countWords([](const CountedWord& w) { return w.shape.traceableReadingAndDownward; }));

    LevelFigure filler = fillers;
    auto [least, most] = range(filler, 1, kLevelsPerLanguage);
    add("fewest filler tiles in a level", fact({"filler_tiles", "min"}), least);
    add("most filler tiles in a level", fact({"filler_tiles", "max"}), most);
    // The facts give either a total or an average, and the row follows whichever is there.
    if (fact({"filler_tiles"}).contains("total")) {
      add("filler tiles in all", fact({"filler_tiles", "total"}), total(filler));
    } else {
      // Rounds to the nearest whole number: over 40 levels, 230 tiles make 5.75 and so 6. The
      // divisor is the fixed number of levels, not the number that have facts.
      add("filler tiles per level on average", fact({"filler_tiles", "average"}),
          static_cast<int>(std::lround(total(filler) / double(kLevelsPerLanguage))));
    }

    LevelFigure crossedFigure = [this](const CheckedLevel& l) { return crossed(l); };
    add("levels with crossed tiles", fact({"crossed_tiles", "levels_with_crossed_tiles"}),
        static_cast<int>(levelsWhere(crossedFigure).size()));
    add("crossed tiles in all", fact({"crossed_tiles", "total"}), total(crossedFigure));
    add("most crossed tiles in a level", fact({"crossed_tiles", "max_per_level"}),
        range(crossedFigure, 1, kLevelsPerLanguage).second);
    // levelsWhere() finds only figures above zero, so the levels at exactly zero are gathered by
    // hand.
    std::vector<int> without;
    for (const CheckedLevel* level : levels_) {
      if (crossed(*level) == 0) without.push_back(level->record->level);
    }
    std::sort(without.begin(), without.end());
    add("levels without crossed tiles", valueText(fact({"crossed_tiles", "levels_without"})),
        levelsText(without));

    std::vector<std::string> three;
    std::vector<std::string> threeTarget;
    std::vector<int> possible;
    std::vector<int> possibleTarget;
    for (const json& entry : fact({"three_word_tiles", "list"})) {
      // Conditional entries stand for tiles that lie on three words for some tracings only. They
      // give just their level, to be set against possibleThreeWordTiles, and take no part in the
      // tile texts.
      if (entry.at("conditional").get<bool>()) {
        possibleTarget.push_back(entry.at("level").get<int>());
        continue;
      }
      std::vector<std::pair<int, int>> on;
      for (const json& item : entry.at("on")) {
        on.emplace_back(item.at("word").get<int>(), item.at("tile_index").get<int>());
      }
      // Orders the words as threeWordText() meets them, whatever order the table has: (5, 1) and
      // (2, 4) become "word 2 tile 4, word 5 tile 1".
      std::sort(on.begin(), on.end());
      std::string text;
      for (auto [word, tile] : on) {
        text += (text.empty() ? "" : ", ") + std::string("word ") + std::to_string(word) +
                " tile " + std::to_string(tile);
      }
      threeTarget.push_back("level " + std::to_string(entry.at("level").get<int>()) + ": " + text);
    }
    for (const CheckedLevel* level : levels_) {
      const LevelFacts& facts = *level->facts;
      for (Tile tile : facts.threeWordTiles) {
        // The place of the tile in each word is read off the word's first tracing from the hint
        // tile; a word with no tracing gives null and is skipped.
        three.push_back(threeWordText(level->record->level, tile, facts, [&](std::size_t w) {
          const auto& paths = facts.words[w].fromHint.paths;
          return paths.empty() ? nullptr : &paths.front();
        }));
      }
      // Added once for a level, however many such tiles it has.
      if (!facts.possibleThreeWordTiles.empty()) possible.push_back(level->record->level);
    }
    add("tiles on three words whichever tracings are taken", joined(threeTarget), joined(three));
    add("levels with a tile on three words for some tracings only", levelsText(possibleTarget),
        levelsText(possible));

    // Feeds two rows: a level with three such hint tiles adds three to the total and one to the
    // number of levels.
    LevelFigure inside = [](const CheckedLevel& l) {
      return static_cast<int>(l.facts->hintTilesInside.size());
    };
    add("hint tiles inside another word's tracing",
        fact({"hint_tiles_inside_other_word", "hint_tiles"}), total(inside));
    add("levels with such hint tiles", fact({"hint_tiles_inside_other_word", "levels"}),
        static_cast<int>(levelsWhere(inside).size()));
    sharedFirstTiles();

    LevelFigure idleFigure = [this](const CheckedLevel& l) { return idle(l); };
    add("levels with idle letters", fact({"idle_letters", "levels"}),
        static_cast<int>(levelsWhere(idleFigure).size()));
    add("idle letters in all", fact({"idle_letters", "total"}), total(idleFigure));

    otherTileRuns();
  }

  // Covers the levels from both ends inclusive and adds zero rows as common() does for lengths.
  // The keys are read with std::stoi, so they must be numbers, and the integer map places 10 after
  // 9, where text keys would put it before.
  void bendHistogram(const json& target, int from, int to, const std::string& prefix) {
    std::map<int, int> bends;
    for (const CountedWord& word : words_) {
      if (word.level >= from && word.level <= to) ++bends[word.shape.bends];
    }
    for (const auto& [key, value] : target.items()) bends.try_emplace(std::stoi(key), 0);
    for (auto [count, words] : bends) {
      std::string key = std::to_string(count);
      add(prefix + "words with " + key + " bends", target.contains(key) ? target.at(key) : json(0),
          words);
    }
  }

  void sharedFirstTiles() {
    LevelFigure shared = [](const CheckedLevel& l) {
      return static_cast<int>(l.facts->sharedFirstTiles.size());
    };
    const json& target = fact({"shared_first_tiles"});
    // Facts that lack a number of levels give a list instead, whose length stands in for it. That
    // agrees with the measured side when the list has one entry for each level, since a level with
    // two shared tiles is counted once there.
    json levels = target.contains("levels") ? target.at("levels") : json(target.at("list").size());
    add("levels with two words on one first tile", levels,
        static_cast<int>(levelsWhere(shared).size()));
  }

  // Sorts the words that can also be traced from another tile by the kind of that other run, using
  // the table's own keys as the classes. Each such word falls into exactly one class, so the rows
  // by kind add up to the first row.
  void otherTileRuns() {
    const json& target = fact({"traceable_from_other_tile"});
    WordTest other = [](const CountedWord& w) { return w.facts->otherRun != OtherRunKind::None; };
    add("words also traceable from another tile", target.at("words"), countWords(other));
    add("levels with such words", target.at("levels"), static_cast<int>(levelsWith(other).size()));
    std::set<std::string> kinds;
    for (const auto& [kind, count] : target.at("by_kind").items()) kinds.insert(kind);
    // Gives the exact kind, with the number of differing tiles written in: 3 becomes
    // "run_differing_in_3_tiles". Empty text means there is no other run, and callers skip the
    // word.
    auto kindOf = [](const CountedWord& w) -> std::string {
      switch (w.facts->otherRun) {
        case OtherRunKind::None:
          return "";
        case OtherRunKind::FirstLetterCopy:
          return "other_copy_of_first_letter";
        case OtherRunKind::SecondRun:
          return "second_complete_run";
        case OtherRunKind::DifferingRun:
          return "run_differing_in_" + std::to_string(w.facts->otherRunDiffering) + "_tiles";
      }
      return "";
    };
    // A key names a span of differing tiles such as "run_differing_in_2_to_4_tiles".
    auto fits = [](const std::string& kind, const std::string& key) {
      if (kind == key) return true;
      const std::string head = "run_differing_in_";
      if (kind.rfind(head, 0) != 0 || key.rfind(head, 0) != 0) return false;
      // std::stoi stops at the first character that is no digit, so the tail "3_tiles" gives 3.
      // Against the key "run_differing_in_2_to_4_tiles" the bounds are then read from "2" and
      // "4_tiles", and 3 lies between them.
      int tiles = std::stoi(kind.substr(head.size()));
      std::string span = key.substr(head.size());
      auto to = span.find("_to_");
      // A key with a single number is no span and can match only by the equality test above.
      if (to == std::string::npos) return false;
      return tiles >= std::stoi(span.substr(0, to)) && tiles <= std::stoi(span.substr(to + 4));
    };
    std::map<std::string, int> byKind;
    // Every kind in the table starts at zero, so one that no word shows is still reported.
    for (const std::string& key : kinds) byKind[key] = 0;
    for (const CountedWord& word : words_) {
      std::string kind = kindOf(word);
      if (kind.empty()) continue;
      // Takes the first key that fits in the set's text order, which settles the class if two keys
      // were to fit.
      auto key = std::find_if(kinds.begin(), kinds.end(),
                              [&](const std::string& k) { return fits(kind, k); });
      // A kind that no key covers is counted under its own exact name and gets a target of 0
      // below, so it is reported and not lost.
      ++byKind[key == kinds.end() ? kind : *key];
    }
    for (auto [kind, count] : byKind) {
      const json& counts = target.at("by_kind");
      add("words traceable elsewhere: " + kind, counts.contains(kind) ? counts.at(kind) : json(0),
          count);
    }
    std::vector<std::string> actual;
    for (const CountedWord& word : words_) {
      std::string kind = kindOf(word);
      if (kind.empty() || kind == "other_copy_of_first_letter") continue;
      auto key = std::find_if(kinds.begin(), kinds.end(),
                              [&](const std::string& k) { return fits(kind, k); });
      // Uses the table's key where one fits, so that a run differing in 3 tiles is named by its
      // span, as the by_kind rows name it.
      actual.push_back(wordName(word.level, word.number) + " " +
                       (key == kinds.end() ? kind : *key));
    }
    add("words traceable elsewhere, other than by a copy of the first letter",
        namedTarget(target.at("named"), "kind"), joined(actual));
  }

  // Called once for each half of the levels. The first two figures and the last must be in the
  // facts; the two on direction are added only where the half has them.
  void frenchShapes(const json& target, int from, int to, const std::string& prefix) {
    add(prefix + "words with a leftward or upward step", target.at("left_or_up_step"),
        countWords([](const CountedWord& w) { return w.shape.leftOrUpStep; }, from, to));
    add(prefix + "straight words", target.at("straight"),
        countWords([](const CountedWord& w) { return w.shape.straight.has_value(); }, from, to));
    if (target.contains("straight_right_to_left_or_bottom_to_top")) {
      add(prefix + "straight words right to left or bottom to top",
          target.at("straight_right_to_left_or_bottom_to_top"),
          countWords(
              [](const CountedWord& w) {
                // An empty optional equals neither step, so bent words fail both tests without a
                // separate check.
                return w.shape.straight == Step::Left || w.shape.straight == Step::Up;
              },
              from, to));
    }
    if (target.contains("straight_by_direction")) {
      const std::pair<const char*, Step> directions[] = {{"left_to_right", Step::Right},
                                                         {"top_to_bottom", Step::Down},
                                                         {"right_to_left", Step::Left},
                                                         {"bottom_to_top", Step::Up}};
      // Pairs the table's direction names with steps, since stepName() does not give these keys.
      for (auto [key, step] : directions) {
        add(prefix + "straight words " + key, target.at("straight_by_direction").at(key),
            countWords([step = step](const CountedWord& w) { return w.shape.straight == step; },
                       from, to));
      }
    }
    add(prefix + "words turning back along a parallel line", target.at("turn_back_parallel"),
        countWords([](const CountedWord& w) { return w.shape.turnsBack; }, from, to));
  }

  // A French count of words over all levels, the first twenty, the last twenty and level by
  // level in the last twenty.
  void wordsBySpan(const json& target, const char* firstHalf, const WordTest& test,
                   const std::string& noun) {
    // The key of the first half is a parameter because the two facts read through here name it
    // differently. The other two keys are the same in both.
    const std::tuple<const char*, int, int, const char*> spans[] = {
        {"all_40", 1, 40, ""},
        {firstHalf, 1, 20, "levels 1-20: "},
        {"levels_21_40", 21, 40, "levels 21-40: "}};
    for (auto [key, from, to, prefix] : spans) {
      add(std::string(prefix) + noun, target.at(key).at("words"), countWords(test, from, to));
      // Levels are counted afresh within each span. As the halves do not overlap, their numbers of
      // words and of levels add up to those for all 40.
      add(std::string(prefix) + "levels with such words", target.at(key).at("levels"),
          static_cast<int>(levelsWith(test, from, to).size()));
    }
    add("levels 21-40: such words by level",
        perLevelTarget(target.at("levels_21_40").at("per_level"), "words"), perLevel(test, 21, 40));
  }

  // The French facts have their own key names and split most figures into levels 1-20 and 21-40,
  // so beyond common() this shares only bendHistogram() and sharedFirstTiles() with the other
  // languages.
  void french() {
    const json& shapes = fact({"shapes"});
    frenchShapes(shapes.at("levels_1_20"), 1, 20, "levels 1-20: ");
    frenchShapes(shapes.at("levels_21_40"), 21, 40, "levels 21-40: ");
    add("words turning back along a parallel line", shapes.at("all_40").at("turn_back_parallel"),
        countWords([](const CountedWord& w) { return w.shape.turnsBack; }));

    const json& bends = fact({"bends"});
    bendHistogram(bends.at("levels_21_40_counts"), 21, 40, "levels 21-40: ");
    // Stays 0 when there are no words to measure.
    int most = 0;
    for (const CountedWord& word : words_) most = std::max(most, word.shape.bends);
    add("most bends in a word", bends.at("max_all"), most);
    int most120 = 0;
    for (const CountedWord& word : words_) {
      if (word.level <= 20) most120 = std::max(most120, word.shape.bends);
    }
    add("levels 1-20: most bends in a word", bends.at("max_levels_1_20"), most120);
    std::vector<std::string> mostTarget;
    // Becomes the lowest number of bends in the table's list, and the measured side then lists
    // every word of levels 1-20 with at least that many. If the table names words with 7 and 6
    // bends, a further word with 6 shows up as an extra entry. An empty list leaves it at 1000, a
    // bound meant to be out of reach.
    int floor = 1000;
    for (const json& entry : bends.at("levels_1_20_most")) {
      mostTarget.push_back("level " + std::to_string(entry.at("level").get<int>()) + ": " +
                           std::to_string(entry.at("bends").get<int>()) + " bends");
      floor = std::min(floor, entry.at("bends").get<int>());
    }
    std::vector<std::string> mostActual;
    for (const CountedWord& word : words_) {
      if (word.level <= 20 && word.shape.bends >= floor) {
        mostActual.push_back("level " + std::to_string(word.level) + ": " +
                             std::to_string(word.shape.bends) + " bends");
      }
    }
    add("levels 1-20: the words with the most bends", joined(mostTarget), joined(mostActual));
    std::vector<std::string> nineActual;
    for (const CountedWord& word : words_) {
      if (word.shape.bends != 9) continue;
      const CheckedLevel* level = levelOf(word.level);
      // The pattern is judged on the counted path of the word. The word number is 1-based and the
      // index 0-based, hence the subtraction.
      const Path* path =
          level ? level->facts->countedPath(static_cast<std::size_t>(word.number - 1)) : nullptr;
      // The wording has to agree with the pattern text in the facts, which namedTarget() appends
      // after the same word name. A word with no path falls under the other pattern.
      nineActual.push_back(wordName(word.level, word.number) +
                           (path && alternatesDownAndRight(*path) ? " alternately down and right"
                                                                  : " in another pattern"));
    }
    add("the words with nine bends", namedTarget(bends.at("nine_bends"), "pattern"),
        joined(nineActual));

    const json& shared = fact({"shared_cells"});
    LevelFigure crossedFigure = [this](const CheckedLevel& l) { return crossed(l); };
    add("levels with cells on two or more words", shared.at("levels_with_shared_cells"),
        static_cast<int>(levelsWhere(crossedFigure).size()));
    add("most cells on two or more words in a level", shared.at("max_per_level"),
        range(crossedFigure, 1, kLevelsPerLanguage).second);
    std::vector<std::string> threeTarget;
    for (const json& entry : shared.at("three_word_cells")) {
      std::vector<int> on;
      for (const json& word : entry.at("on")) on.push_back(word.at("word").get<int>());
      // The measured list below is built in clue order, so the table's word numbers are sorted to
      // match.
      std::sort(on.begin(), on.end());
      threeTarget.push_back("level " + std::to_string(entry.at("level").get<int>()) + ": words " +
                            levelsText(on));
    }
    std::vector<std::string> three;
    for (const CheckedLevel* level : levels_) {
      const LevelFacts& facts = *level->facts;
      // Goes by the counted paths, one for each word, where arabicOrEnglish() asks about all
      // tracings. A tile on words 1, 4 and 6 of level 31 reads "level 31: words 1, 4, 6", without
      // places in the words.
      for (Tile tile : facts.counted.threeWordTiles) {
        std::vector<int> on;
        for (std::size_t w = 0; w < facts.words.size(); ++w) {
          const Path* path = facts.countedPath(w);
          if (path && std::find(path->begin(), path->end(), tile) != path->end()) {
            on.push_back(static_cast<int>(w + 1));
          }
        }
        three.push_back("level " + std::to_string(level->record->level) + ": words " +
                        levelsText(on));
      }
    }
    add("cells on three words", joined(threeTarget), joined(three));
    sharedFirstTiles();

    WordTest multiple = [](const CountedWord& w) { return w.facts->tracingCount() > 1; };
    wordsBySpan(fact({"several_paths_from_hint_cell"}), "levels_1_20", multiple,
                "words with more than one path from the hint cell");
    // Any kind of other run counts here; the French rows do not divide them as otherTileRuns()
    // does.
    WordTest elsewhere = [](const CountedWord& w) {
      return w.facts->otherRun != OtherRunKind::None;
    };
    wordsBySpan(fact({"traceable_from_other_cell"}), "levels_1_20_derived", elsewhere,
                "words also traceable from another cell");

    const json& idleFacts = fact({"idle_letters"});
    LevelFigure idleFigure = [this](const CheckedLevel& l) { return idle(l); };
    // The number of levels covers the whole set, while the rows below name the levels in each
    // half, so a difference can be traced to a level.
    add("levels with letter cells on no word", idleFacts.at("levels_with"),
        static_cast<int>(levelsWhere(idleFigure).size()));
    add("most letter cells on no word in a level", idleFacts.at("max_per_level"),
        range(idleFigure, 1, kLevelsPerLanguage).second);
    add("levels 1-20 with letter cells on no word", valueText(idleFacts.at("levels_1_20_with")),
        levelsText(levelsWhere(idleFigure, 1, 20)));
    add("levels 21-40 with letter cells on no word", valueText(idleFacts.at("levels_21_40_with")),
        levelsText(levelsWhere(idleFigure, 21, 40)));

    const json& cells = fact({"filler_cells"});
    LevelFigure filler = fillers;
    // range() gives both ends at once, and each row takes the one it needs: first for the fewest,
    // second for the most.
    add("fewest filler cells in a level", cells.at("min"), range(filler, 1, 40).first);
    add("most filler cells in a level", cells.at("max"), range(filler, 1, 40).second);
    add("levels 1-20: fewest filler cells", cells.at("levels_1_20").at("min"),
        range(filler, 1, 20).first);
    add("levels 1-20: most filler cells", cells.at("levels_1_20").at("max"),
        range(filler, 1, 20).second);
    add("levels 21-40: fewest filler cells", cells.at("levels_21_40").at("min"),
        range(filler, 21, 40).first);
    add("levels 21-40: most filler cells", cells.at("levels_21_40").at("max"),
        range(filler, 21, 40).second);

    int accented = 0;
    for (const CountedWord& word : words_) {
      // Letters A to Z end at U+005A, so anything above counts as accented: É is U+00C9. This
      // relies on the words being in capitals, as a lower-case letter would pass the test too.
      accented += static_cast<int>(std::count_if(word.facts->word.begin(), word.facts->word.end(),
                                                 [](Letter l) { return l > U'Z'; }));
    }
    add("accented cells in all grids", fact({"accented_cells", "total"}), accented);
  }

  Language language_;
  const json& facts_;
  std::vector<const CheckedLevel*> levels_;
  std::vector<CountedWord> words_;
  std::vector<SetCount> rows_;
};

}  // namespace

// The counter lives only for this call; the rows it returns hold their own text and do not depend
// on the file or the targets afterwards.
std::vector<SetCount> setCounts(const CheckedFile& file, const LevelTargets& targets) {
  return SetCounter(file, targets).run();
}

}  // namespace levelcheck
