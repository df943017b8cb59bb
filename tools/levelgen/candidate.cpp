/*
 * Judges one built level against the rules and level tables, and turns the set-wide tables into
 * goals for sums of tallies. For each language the level serves, the grid and hints become a
 * record, the checker draws facts from it, the facts must pass the limits on a single level, and
 * then they are counted. Both languages write to one tally, kept apart by key prefix. Only the key
 * string ties a count to its goal, so the keys spelled in setGoals and in the tallying code must
 * stay identical.
 */
#include "tools/levelgen/candidate.h"

#include <algorithm>

#include "tools/levelcheck/level_facts.h"
#include "tools/levelcheck/level_rules.h"
#include "tools/levelcheck/word_shape.h"

namespace levelgen {

namespace {

using levelcheck::Language;
using levelcheck::LevelFacts;
using levelcheck::OtherRunKind;
using levelcheck::Step;
using nlohmann::json;

// French counts are split in two because its tables set separate goals for levels 1 to 20 and 21
// to 40: level 20 gets ":A:" after the code, level 21 gets ":B:". Other languages have one prefix
// for the whole set.
std::string prefixOf(Language language, int level) {
  std::string code(levelcheck::codeOf(language));
  if (language != Language::French) return code + ":";
  return code + (level <= 20 ? ":A:" : ":B:");
}

// An empty list gives false; an entry without a "level" key makes at() throw.
bool listed(const json& list, int level) {
  return std::any_of(list.begin(), list.end(),
                     [level](const json& entry) { return entry.at("level").get<int>() == level; });
}

// The listed values serve as an upper limit: a list of 2 and 3 gives 3, and an empty list gives 1.
// French has a fixed limit here, and its exact counts are held elsewhere.
int mostTracings(Language language, const json& facts) {
  if (language == Language::French) return 4;
  int most = 1;
  for (const json& count : facts.at("multiple_tracings_from_hint_tile").at("tracings_per_word")) {
    most = std::max(most, count.get<int>());
  }
  return most;
}

// The kind a rule names for a word, if it names one.
std::optional<std::string> namedKind(const json& facts, int level, int word) {
  // Without this section no word is named, so limits() then accepts no second run or differing run
  // in that language.
  if (!facts.contains("traceable_from_other_tile")) return std::nullopt;
  for (const json& entry : facts.at("traceable_from_other_tile").at("named")) {
    if (entry.at("level").get<int>() == level && entry.at("word").get<int>() == word) {
      return entry.at("kind").get<std::string>();
    }
  }
  return std::nullopt;
}

// "run_differing_in_2_tiles" takes exactly 2 differing tiles, while a kind string not matched
// above falls through to the range 2 to 4. A new kind therefore needs its own line before the last
// return.
bool kindFits(const levelcheck::WordFacts& word, const std::string& kind) {
  if (kind == "second_complete_run") return word.otherRun == OtherRunKind::SecondRun;
  if (word.otherRun != OtherRunKind::DifferingRun) return false;
  if (kind == "run_differing_in_2_tiles") return word.otherRunDiffering == 2;
  return word.otherRunDiffering >= 2 && word.otherRunDiffering <= 4;
}

// One Judge serves both languages of a brief. It keeps references, so the brief and the targets
// must outlive it.
class Judge {
 public:
  Judge(const LevelBrief& brief, const levelcheck::LevelTargets& targets, std::string* why)
      : brief_(brief), targets_(targets), why_(why) {}

  // Returns false whatever happens, so a caller can record the reason and leave in one statement.
  // The reason is dropped when the caller passed no string.
  bool fail(const std::string& reason) {
    if (why_) *why_ = reason;
    return false;
  }

  // The rules and the table row of one language, then the limits the set-wide counts put on a
  // single level.
  bool check(Language language, const levelcheck::LevelTarget& target, const BuiltLevel& built,
             Tally& tally) {
    // The record is made anew for each language because its theme and slot depend on the language,
    // although the grid, hints and words are the same.
    levelcheck::LevelRecord record = recordOf(brief_, language, built.grid, built.hints, targets_);
    std::optional<LevelFacts> facts;
    auto failures = levelcheck::checkLevel(language, targets_.fillerSet(language), record, target,
                                           targets_, &facts);
    // Only the first failure is reported, even when the checker found several.
    if (!failures.empty()) return fail(levelcheck::describe(failures.front()));
    if (!facts) return fail("no facts");
    if (!limits(language, *facts)) return false;
    // Counting comes last, so a language that fails a rule or a limit adds nothing to the tally.
    addTally(language, *facts, built, tally);
    return true;
  }

  bool limits(Language language, const LevelFacts& facts) {
    const json& languageFacts = targets_.facts(language);
    int level = brief_.level;
    int most = mostTracings(language, languageFacts);
    for (std::size_t w = 0; w < facts.words.size(); ++w) {
      const auto& word = facts.words[w];
      if (word.tracingCount() > most) return fail("a word has too many tracings");
      // The tables number words from 1 and the facts from 0, so w = 0 is looked up as word 1.
      int number = static_cast<int>(w + 1);
      // The French tables give counts instead of naming words, so its runs are held by
      // frenchLimits() from level 21 and by the set goals below that.
      if (language != Language::French) {
        auto kind = namedKind(languageFacts, level, number);
        // The match is checked both ways: a named word must have its run, and the next test
        // refuses an unnamed word that has one. A copy of the first letter needs no name, because
        // it is counted towards the "copy" goal.
        if (kind && !kindFits(word, *kind)) return fail("a named word lacks its second run");
        if (!kind && word.otherRun != OtherRunKind::None &&
            word.otherRun != OtherRunKind::FirstLetterCopy) {
          return fail("a word has a run elsewhere of a kind the rules do not name");
        }
      }
      if (!bendsAllowed(language, facts, w)) return fail("a word bends more than allowed");
    }
    if (language == Language::French) return frenchLimits(facts);
    bool three = false;
    bool possible = false;
    // A listed level sets one of two flags: "conditional" entries speak of tiles that lie on three
    // words only for some tracings, the others of tiles that do so outright. An unlisted level
    // leaves both false and so must have neither.
    for (const json& entry : languageFacts.at("three_word_tiles").at("list")) {
      if (entry.at("level").get<int>() != level) continue;
      (entry.at("conditional").get<bool>() ? possible : three) = true;
    }
    // A listed level needs exactly one such tile and an unlisted level none: one tile on an
    // unlisted level fails the first half, two tiles on a listed level fail the second.
    if (three != !facts.threeWordTiles.empty() || facts.threeWordTiles.size() > 1) {
      return fail("tiles on three words differ from the rules");
    }
    // Here only presence is compared, so a listed level may have more than one such tile.
    if (possible != !facts.possibleThreeWordTiles.empty()) {
      return fail("tiles on three words for some tracings differ from the rules");
    }
    return true;
  }

  bool bendsAllowed(Language language, const LevelFacts& facts, std::size_t w) {
    int bends = levelcheck::shapeOf(facts, w, language).bends;
    const json& bendFacts = targets_.facts(language).at("bends");
    int level = brief_.level;
    int number = static_cast<int>(w + 1);
    // This exception must come before the caps below, which would refuse nine bends in each
    // language's ordinary range.
    if (bendFacts.contains("nine_bends")) {
      // listed() is tested first, so at(0) is reached only when the list has an entry.
      bool nine = listed(bendFacts.at("nine_bends"), level) &&
                  bendFacts.at("nine_bends").at(0).at("word").get<int>() == number;
      // The named word needs nine bends exactly, not at most nine, and the next line refuses nine
      // bends on another word.
      if (nine) return bends == 9;
      if (bends == 9) return false;
    }
    if (language == Language::Arabic) return bends <= 4;
    if (language == Language::English) return bends <= 6;
    // Four bends is the French cap unless a table entry for a level up to 20 replaces it, upwards
    // or downwards.
    int cap = 4;
    if (level <= 20) {
      for (const json& entry : bendFacts.at("levels_1_20_most")) {
        if (entry.at("level").get<int>() == level) cap = entry.at("bends").get<int>();
      }
    }
    return bends <= cap;
  }

  bool frenchLimits(const LevelFacts& facts) {
    const json& fr = targets_.facts(Language::French);
    int level = brief_.level;
    // bendsAllowed() has already capped each word at the listed number, so this asks that exactly
    // one word reaches it. With 5 listed, bends of 5, 3 and 2 pass, while 5, 5 and 2 fail, as do
    // 4, 3 and 2.
    if (level <= 20) {
      for (const json& entry : fr.at("bends").at("levels_1_20_most")) {
        if (entry.at("level").get<int>() != level) continue;
        int wanted = entry.at("bends").get<int>();
        int found = 0;
        for (std::size_t w = 0; w < facts.words.size(); ++w) {
          found += levelcheck::shapeOf(facts, w, Language::French).bends == wanted ? 1 : 0;
        }
        if (found != 1) return fail("the word with the most bends is missing");
      }
    }
    // Uses the facts of the counted combination, not those of all tracings, because the French
    // counts look at one tracing per word.
    bool three = listed(fr.at("shared_cells").at("three_word_cells"), level);
    if (three != !facts.counted.threeWordTiles.empty() || facts.counted.threeWordTiles.size() > 1) {
      return fail("cells on three words differ from the rules");
    }
    // The later levels have their counts fixed level by level, so they are checked here and get no
    // "multi" or "other" goal in setGoals().
    if (level >= 21) {
      auto perLevel = [&](const char* fact) {
        for (const json& entry : fr.at(fact).at("levels_21_40").at("per_level")) {
          if (entry.at("level").get<int>() == level) return entry.at("words").get<int>();
        }
        // A level missing from the list must have no such word, since the comparison below is for
        // equality.
        return 0;
      };
      int multi = 0;
      int other = 0;
      for (const auto& word : facts.words) {
        multi += word.tracingCount() > 1 ? 1 : 0;
        other += word.otherRun != OtherRunKind::None ? 1 : 0;
      }
      if (multi != perLevel("several_paths_from_hint_cell")) {
        return fail("words with several paths differ from the French count");
      }
      if (other != perLevel("traceable_from_other_cell")) {
        return fail("words traced from another cell differ from the French count");
      }
    }
    return true;
  }

  // Adding 0 still creates the key, so many counts appear in the tally with the value 0. Keys
  // built from a direction, a bend count or a number of tracings appear only when a word has them.
  void addTally(Language language, const LevelFacts& facts, const BuiltLevel& built, Tally& tally) {
    std::string p = prefixOf(language, brief_.level);
    int multi = 0;
    int other = 0;
    for (std::size_t w = 0; w < facts.words.size(); ++w) {
      auto shape = levelcheck::shapeOf(facts, w, language);
      const auto& word = facts.words[w];
      if (shape.straight) ++tally[p + "straight:" + levelcheck::stepName(*shape.straight)];
      multi += word.tracingCount() > 1 ? 1 : 0;
      other += word.otherRun != OtherRunKind::None ? 1 : 0;
      if (language == Language::French) {
        tally[p + "leftOrUp"] += shape.leftOrUpStep ? 1 : 0;
        tally[p + "straight"] += shape.straight ? 1 : 0;
        // An empty optional compares unequal to a Step, so a word that is not straight adds 0
        // without a separate test.
        tally[p + "straightLU"] +=
            (shape.straight == Step::Left || shape.straight == Step::Up) ? 1 : 0;
        tally[p + "turnBack"] += shape.turnsBack ? 1 : 0;
        // Bends of levels 1 to 20 are left out because frenchLimits() and bendsAllowed() settle
        // them within each level.
        if (brief_.level > 20) ++tally[p + "bends:" + std::to_string(shape.bends)];
        // The counts below have no French goals. The level totals after the loop still include
        // this word.
        continue;
      }
      ++tally[p + "bends:" + std::to_string(shape.bends)];
      tally[p + "against"] += shape.everyTracingAgainstReading ? 1 : 0;
      tally[p + "up"] += shape.everyTracingUpward ? 1 : 0;
      tally[p + "mono"] += shape.traceableReadingAndDownward ? 1 : 0;
      tally[p + "copy"] += word.otherRun == OtherRunKind::FirstLetterCopy ? 1 : 0;
      // Ordinary words with one or two tracings get no key of their own; a word with three adds 1
      // to "tracings3".
      if (word.tracingCount() >= 3) ++tally[p + "tracings" + std::to_string(word.tracingCount())];
    }
    tally[p + "multi"] += multi;
    // A level with three such words adds 3 to "multi" but 1 to "multiLevels"; the pairs below work
    // the same way.
    tally[p + "multiLevels"] += multi > 0 ? 1 : 0;
    tally[p + "other"] += other;
    tally[p + "otherLevels"] += other > 0 ? 1 : 0;
    if (language != Language::French) {
      auto inside = static_cast<int>(facts.hintTilesInside.size());
      tally[p + "hintInside"] += inside;
      tally[p + "hintInsideLevels"] += inside > 0 ? 1 : 0;
    }
    if (language == Language::English) {
      for (int index = 0; index < levelcheck::kTiles; ++index) {
        auto tile = levelcheck::Tile::at(index);
        if (built.grid.isFixed(tile)) {
          // Set to 1 instead of added, so a letter on four tiles still counts as one level that
          // shows it. The goal for it is a minimum.
          tally[p + "letter:" + std::string(1, static_cast<char>(built.grid.at(tile)))] = 1;
        }
      }
    }
  }

 private:
  const LevelBrief& brief_;
  const levelcheck::LevelTargets& targets_;
  std::string* why_;
};

void addGoal(std::vector<SetGoal>& goals, const std::string& key, int target,
             bool atLeast = false) {
  goals.push_back(SetGoal{key, target, atLeast});
}

}  // namespace

// A language without a row for this level gives an empty theme. Extra hints are dropped, and slots
// of the record beyond the given hints keep their defaults.
levelcheck::LevelRecord recordOf(const LevelBrief& brief, Language language,
                                 const levelcheck::Grid& grid,
                                 const std::vector<levelcheck::Tile>& hints,
                                 const levelcheck::LevelTargets& targets) {
  levelcheck::LevelRecord record;
  const levelcheck::LevelTarget* target = targets.find(language, brief.level);
  record.level = brief.level;
  record.theme = target ? target->theme : "";
  record.slot = levelcheck::slotOf(language, brief.level);
  record.map = levelcheck::mapOf(grid);
  record.words = brief.words;
  for (std::size_t k = 0; k < record.hints.size() && k < hints.size(); ++k) {
    record.hints[k] = hints[k];
  }
  return record;
}

// The second check runs only when the brief has a French row, and a failure there rejects the
// whole candidate, including what the first language had already counted.
std::optional<Candidate> judge(const LevelBrief& brief, const BuiltLevel& built,
                               const levelcheck::LevelTargets& targets, std::string* why) {
  Judge judging(brief, targets, why);
  Candidate candidate;
  candidate.grid = built.grid;
  candidate.hints = built.hints;
  if (!judging.check(brief.language, *brief.target, built, candidate.tally)) return std::nullopt;
  if (brief.french && !judging.check(Language::French, *brief.french, built, candidate.tally)) {
    return std::nullopt;
  }
  return candidate;
}

// Goals are exact unless marked as a minimum.
std::vector<SetGoal> setGoals(Language language, const levelcheck::LevelTargets& targets) {
  std::vector<SetGoal> goals;
  const json& facts = targets.facts(language);
  std::string code(levelcheck::codeOf(language));
  if (language == Language::French) {
    const json& shapes = facts.at("shapes");
    const json& early = shapes.at("levels_1_20");
    const json& late = shapes.at("levels_21_40");
    // The literal "fr:A:" and "fr:B:" must equal what prefixOf() builds for French.
    addGoal(goals, "fr:A:leftOrUp", early.at("left_or_up_step").get<int>());
    addGoal(goals, "fr:A:straight", early.at("straight").get<int>());
    addGoal(goals, "fr:A:straightLU",
            early.at("straight_right_to_left_or_bottom_to_top").get<int>());
    addGoal(goals, "fr:A:turnBack", early.at("turn_back_parallel").get<int>());
    addGoal(goals, "fr:B:leftOrUp", late.at("left_or_up_step").get<int>());
    addGoal(goals, "fr:B:turnBack", late.at("turn_back_parallel").get<int>());
    const json& by = late.at("straight_by_direction");
    // The direction words must match stepName(), from which the tally builds the same keys.
    addGoal(goals, "fr:B:straight:rightward", by.at("left_to_right").get<int>());
    addGoal(goals, "fr:B:straight:downward", by.at("top_to_bottom").get<int>());
    addGoal(goals, "fr:B:straight:leftward", by.at("right_to_left").get<int>());
    addGoal(goals, "fr:B:straight:upward", by.at("bottom_to_top").get<int>());
    for (const auto& [key, value] : facts.at("bends").at("levels_21_40_counts").items()) {
      addGoal(goals, "fr:B:bends:" + key, value.get<int>());
    }
    const json& several = facts.at("several_paths_from_hint_cell").at("levels_1_20");
    addGoal(goals, "fr:A:multi", several.at("words").get<int>());
    addGoal(goals, "fr:A:multiLevels", several.at("levels").get<int>());
    const json& other = facts.at("traceable_from_other_cell").at("levels_1_20_derived");
    addGoal(goals, "fr:A:other", other.at("words").get<int>());
    addGoal(goals, "fr:A:otherLevels", other.at("levels").get<int>());
    return goals;
  }
  std::string p = code + ":";
  const json& straight = facts.at("straight_words");
  for (Step step : levelcheck::kSteps) {
    addGoal(goals, p + "straight:" + levelcheck::stepName(step),
            straight.at(levelcheck::stepName(step)).get<int>());
  }
  // A bend count missing from the table becomes a goal of 0, so even one word with that many bends
  // breaks the set total instead of going unnoticed.
  for (int b = 0; b <= 9; ++b) {
    const json& counts = facts.at("bends").at("counts");
    std::string key = std::to_string(b);
    addGoal(goals, p + "bends:" + key, counts.contains(key) ? counts.at(key).get<int>() : 0);
  }
  // The table keys are named by direction: for English, which reads rightward, the opposite is
  // Step::Left, and for Arabic it is Step::Right.
  Step reading = levelcheck::readingStep(language);
  std::string against = levelcheck::stepName(levelcheck::opposite(reading));
  addGoal(goals, p + "against",
          facts.at("every_tracing_has_" + against + "_step").at("words").get<int>());
  addGoal(goals, p + "up", facts.at("every_tracing_has_upward_step").at("words").get<int>());
  addGoal(
      goals, p + "mono",
      facts
          .at(std::string("traceable_with_") + levelcheck::stepName(reading) + "_and_downward_only")
          .at("words")
          .get<int>());
  const json& multiple = facts.at("multiple_tracings_from_hint_tile");
  addGoal(goals, p + "multi", multiple.at("words").get<int>());
  addGoal(goals, p + "multiLevels", multiple.at("levels").get<int>());
  // The table says which numbers of tracings occur, not how often. With 2 and 3 listed,
  // "tracings3" must reach at least 1 and "tracings4" must stay at exactly 0.
  for (int count = 3; count <= 4; ++count) {
    bool wanted = false;
    for (const json& value : multiple.at("tracings_per_word")) wanted |= value.get<int>() == count;
    addGoal(goals, p + "tracings" + std::to_string(count), wanted ? 1 : 0, wanted);
  }
  const json& inside = facts.at("hint_tiles_inside_other_word");
  addGoal(goals, p + "hintInside", inside.at("hint_tiles").get<int>());
  addGoal(goals, p + "hintInsideLevels", inside.at("levels").get<int>());
  const json& other = facts.at("traceable_from_other_tile");
  addGoal(goals, p + "other", other.at("words").get<int>());
  addGoal(goals, p + "otherLevels", other.at("levels").get<int>());
  addGoal(goals, p + "copy", other.at("by_kind").at("other_copy_of_first_letter").get<int>());
  if (language == Language::English) {
    // Each filler letter has to appear on a fixed tile in at least one English level.
    for (const auto& letter : targets.fillerSet(language)) {
      addGoal(goals, p + "letter:" + std::string(1, static_cast<char>(letter.front())), 1, true);
    }
  }
  return goals;
}

}  // namespace levelgen
