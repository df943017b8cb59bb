#include "tools/levelgen/recipe_maker.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <tuple>

namespace levelgen {

namespace {

using levelcheck::Language;
using levelcheck::LevelTarget;
using levelcheck::maskOf;
using levelcheck::Step;
using nlohmann::json;

struct Planner {
  const LevelBrief& brief;
  const levelcheck::LevelTargets& targets;
  const RecipeOdds& odds;
  Random& random;
  LevelRecipe recipe;
  std::string problem;
  int threeExtra = 0;
  int conditionalExtra = 0;

  int count() const { return static_cast<int>(recipe.words.size()); }
  const Word& word(int w) const { return recipe.words[static_cast<std::size_t>(w)]; }
  int length(int w) const { return static_cast<int>(word(w).size()); }
  bool anchored(int w) const { return recipe.anchors[static_cast<std::size_t>(w)].partner >= 0; }
  bool isPartner(int w) const {
    return std::any_of(recipe.anchors.begin(), recipe.anchors.end(),
                       [w](const Anchor& a) { return a.partner == w; });
  }
  bool hasTwin(int w) const {
    return std::any_of(recipe.twins.begin(), recipe.twins.end(),
                       [w](const TwinPlan& t) { return t.word == w; });
  }
  bool hasRun(int w) const {
    return std::any_of(recipe.runs.begin(), recipe.runs.end(),
                       [w](const RunPlan& r) { return r.word == w; });
  }
  const json& facts() const { return targets.facts(brief.language); }
  bool french() const { return brief.language == Language::French; }

  bool fail(const std::string& why) {
    problem = why;
    return false;
  }

  std::vector<int> wordsWhere(const std::function<bool(int)>& test) const {
    std::vector<int> out;
    for (int w = 0; w < count(); ++w) {
      if (test(w)) out.push_back(w);
    }
    return out;
  }

  bool planSharedFirst() {
    const LevelTarget& target = *brief.target;
    if (!target.sharedFirstTile) return true;
    int a = target.sharedFirstTile->first - 1;
    int b = target.sharedFirstTile->second - 1;
    if (word(a).front() != word(b).front()) {
      return fail("words " + std::to_string(a + 1) + " and " + std::to_string(b + 1) +
                  " must start on one tile but do not share their first letter");
    }
    recipe.anchors[static_cast<std::size_t>(b)] = Anchor{a, 0, 0, false};
    return true;
  }

  bool planThreeWordTile() {
    if (french()) return true;
    for (const json& entry : facts().at("three_word_tiles").at("list")) {
      if (entry.at("level").get<int>() != brief.level || entry.at("conditional").get<bool>()) {
        continue;
      }
      std::vector<std::pair<int, int>> on;
      for (const json& item : entry.at("on")) {
        on.emplace_back(item.at("word").get<int>() - 1, item.at("tile_index").get<int>() - 1);
      }
      auto first = std::find_if(on.begin(), on.end(), [](auto p) { return p.second == 0; });
      if (first == on.end()) continue;
      int start = first->first;
      if (anchored(start)) start = recipe.anchors[static_cast<std::size_t>(start)].partner;
      for (auto [w, index] : on) {
        if (w == start) continue;
        if (index >= length(w) || word(w)[static_cast<std::size_t>(index)] != word(start).front()) {
          return fail("word " + std::to_string(w + 1) + " must hold the first letter of word " +
                      std::to_string(start + 1) + " as its letter " + std::to_string(index + 1));
        }
        recipe.anchors[static_cast<std::size_t>(w)] = Anchor{start, 0, index, false};
      }
      threeExtra = 1;
    }
    return true;
  }

  // Places in words where a tracing can be doubled: a letter where it turns, or its last.
  std::vector<std::pair<int, int>> doublePlaces(Letter letter, const std::set<int>& skip) const {
    std::vector<std::pair<int, int>> out;
    for (int w = 0; w < count(); ++w) {
      if (skip.count(w) != 0 || anchored(w)) continue;
      for (int p = 1; p < length(w); ++p) {
        if (word(w)[static_cast<std::size_t>(p)] == letter) out.emplace_back(w, p);
      }
    }
    return out;
  }

  // Neighbours of a tile that a word uses when the tile is its letter p.
  int neighboursUsed(int w, int p) const { return p == 0 || p == length(w) - 1 ? 1 : 2; }

  bool planConditionalThree() {
    if (french()) return true;
    bool wanted = false;
    for (const json& entry : facts().at("three_word_tiles").at("list")) {
      if (entry.at("level").get<int>() == brief.level && entry.at("conditional").get<bool>()) {
        wanted = true;
      }
    }
    if (!wanted) return true;
    // A tile of word Y that words X1 and X2 can each be traced through or beside; the three
    // words share its four neighbours.
    std::vector<std::tuple<int, int, int, int, int, int>> choices;
    for (int y = 0; y < count(); ++y) {
      if (anchored(y)) continue;
      for (int j = 0; j < length(y); ++j) {
        Letter letter = word(y)[static_cast<std::size_t>(j)];
        if (recipe.neverShared.count(letter) != 0) continue;
        auto places = doublePlaces(letter, {y});
        for (auto [x1, p1] : places) {
          for (auto [x2, p2] : places) {
            int used = neighboursUsed(y, j) + neighboursUsed(x1, p1) + neighboursUsed(x2, p2);
            if (x1 != x2 && used <= 4) choices.emplace_back(y, j, x1, p1, x2, p2);
          }
        }
      }
    }
    if (choices.empty()) {
      return fail(
          "no letter is shared by three words so that one tile can lie on three of them "
          "for some tracings");
    }
    auto [y, j, x1, p1, x2, p2] = choices[random.below(choices.size())];
    bool end1 = p1 == length(x1) - 1;
    bool end2 = p2 == length(x2) - 1;
    recipe.anchors[static_cast<std::size_t>(x1)] = Anchor{y, j, p1, !end1};
    recipe.anchors[static_cast<std::size_t>(x2)] = Anchor{y, j, p2, !end2};
    recipe.twins.push_back(TwinPlan{x1, p1, end1, true, true});
    recipe.twins.push_back(TwinPlan{x2, p2, end2, false, true});
    conditionalExtra = 1;
    return true;
  }

  int tableDifference() const {
    const LevelTarget& target = *brief.target;
    int letters = 0;
    for (const Word& w : recipe.words) letters += static_cast<int>(w.size());
    int fixed = levelcheck::kTiles - target.fillerTiles;
    return letters - target.crossedTiles + target.idleLetters - fixed;
  }

  // A word traced both through a crossing and beside it, over a letter of a later word.
  bool planSharedTwin() {
    std::vector<std::tuple<int, int, int, int>> choices;
    for (int x = 0; x < count(); ++x) {
      if (anchored(x) || isPartner(x) || hasTwin(x)) continue;
      for (int p = 1; p + 1 < length(x); ++p) {
        Letter letter = word(x)[static_cast<std::size_t>(p)];
        if (recipe.neverShared.count(letter) != 0) continue;
        for (int w = 0; w < count(); ++w) {
          if (w == x) continue;
          for (int r = 0; r < length(w); ++r) {
            if (word(w)[static_cast<std::size_t>(r)] == letter) choices.emplace_back(x, p, w, r);
          }
        }
      }
    }
    if (choices.empty()) return fail("no two words share an inner letter for a second tracing");
    auto [x, p, w, r] = choices[random.below(choices.size())];
    recipe.anchors[static_cast<std::size_t>(x)] = Anchor{w, r, p, true};
    recipe.twins.push_back(TwinPlan{x, p, false, true, true});
    return true;
  }

  int freeWordForTwin() {
    auto words = wordsWhere([&](int w) { return !hasTwin(w) && !hasRun(w) && length(w) >= 3; });
    if (words.empty()) return -1;
    return words[random.below(words.size())];
  }

  bool planFreeTwins(int copies) {
    // Two copies make three tracings on one word, or four with one at a bend, or two words.
    if (copies == 2 && random.chance(0.7)) {
      int w = freeWordForTwin();
      if (w < 0) return fail("no word can take two more copies of its letters");
      bool bend = random.chance(0.5) && length(w) >= 3;
      recipe.twins.push_back(TwinPlan{w, length(w) - 1, true, false, false});
      recipe.twins.push_back(TwinPlan{w, bend ? 0 : length(w) - 1, !bend, false, false});
      return true;
    }
    return addTwins(copies, false, 0.6);
  }

  // Second tracings on words that have none yet, each by a copy of the last letter or of one
  // where the tracing turns.
  bool addTwins(int copies, bool covered, double atEnd) {
    for (int k = 0; k < copies; ++k) {
      int w = freeWordForTwin();
      if (w < 0) return fail("no word is left for a second tracing");
      bool end = random.chance(atEnd);
      recipe.twins.push_back(TwinPlan{w, end ? length(w) - 1 : 0, end, covered, false});
    }
    return true;
  }

  // The per-level count of several-path words and words traced elsewhere, where the French
  // text gives one.
  std::optional<int> frenchPerLevel(const char* fact) const {
    const LevelTarget* row = french() ? brief.target : brief.french;
    if (!row || brief.level < 21) return std::nullopt;
    const json& list = targets.facts(Language::French).at(fact).at("levels_21_40").at("per_level");
    for (const json& entry : list) {
      if (entry.at("level").get<int>() == brief.level) return entry.at("words").get<int>();
    }
    return 0;
  }

  int drawExtra(double chance) {
    int extra = 0;
    while (extra < 2 && random.chance(chance / (extra + 1))) ++extra;
    return extra;
  }

  bool planCoveredTwins() {
    int twinned = static_cast<int>(wordsWhere([&](int w) { return hasTwin(w); }).size());
    auto exact = frenchPerLevel("several_paths_from_hint_cell");
    int extra = exact ? *exact - twinned : drawExtra(odds.extraTwin);
    if (extra < 0) return fail("more words have two tracings than the French count allows");
    return addTwins(extra, true, 0.5);
  }

  int idleBudget() const {
    int used = 0;
    for (const RunPlan& run : recipe.runs) used += run.idleTiles;
    return brief.target->idleLetters - used;
  }

  bool planNamedRuns() {
    if (french()) return true;
    const json& other = facts().at("traceable_from_other_tile");
    for (const json& entry : other.at("named")) {
      if (entry.at("level").get<int>() != brief.level) continue;
      RunPlan run;
      run.word = entry.at("word").get<int>() - 1;
      std::string kind = entry.at("kind").get<std::string>();
      if (kind == "second_complete_run") {
        run.kind = RunKind::SecondRun;
        run.idleTiles = length(run.word);
        for (const json& part : facts().at("idle_letters").at("composition")) {
          if (part.at("level").get<int>() != brief.level) continue;
          run.idleTiles = part.at("count").get<int>();
          std::smatch found;
          std::string what = part.at("part_of").at("what").get<std::string>();
          static const std::regex ofWord("letter of (its )?word ([0-9]+)");
          if (std::regex_search(what, found, ofWord)) run.onWord = std::stoi(found[2]) - 1;
        }
        run.afterAllWords = run.idleTiles < length(run.word);
      } else {
        run.kind = RunKind::DifferingRun;
        int most = kind == "run_differing_in_2_tiles" ? 2 : std::min(4, length(run.word) - 1);
        run.differing = 2 + static_cast<int>(random.below(static_cast<std::size_t>(most - 1)));
        run.idleTiles = std::min(idleBudget(), static_cast<int>(random.below(3)));
        run.idleTiles = std::min(run.idleTiles, run.differing);
        run.afterAllWords = random.chance(0.15);
      }
      recipe.runs.push_back(run);
    }
    return true;
  }

  // A word spelled inside another word, either way round, can always be traced there too.
  bool insideAnother(int w) const {
    Word reversed(word(w).rbegin(), word(w).rend());
    for (int v = 0; v < count(); ++v) {
      if (v == w) continue;
      if (word(v).find(word(w)) != Word::npos || word(v).find(reversed) != Word::npos) return true;
    }
    return false;
  }

  bool planCopies() {
    auto inside = wordsWhere([&](int w) { return insideAnother(w); });
    int named = static_cast<int>(recipe.runs.size());
    int forced = 0;
    for (int w : inside) {
      if (hasRun(w)) continue;
      ++forced;
      // Arabic and English count such a word by its nearest run; a copy of its first letter
      // next to its own second letter makes that the nearest.
      if (french()) continue;
      recipe.runs.push_back(RunPlan{w, RunKind::FirstLetterCopy, 1, 0, -1, random.chance(0.4)});
    }
    auto exact = frenchPerLevel("traceable_from_other_cell");
    int extra = exact ? *exact - named - forced : drawExtra(odds.extraCopy);
    if (extra < 0) return fail("more words are traced elsewhere than the French count allows");
    for (int k = 0; k < extra; ++k) {
      auto words = wordsWhere(
          [&](int w) { return !hasRun(w) && recipe.neverShared.count(word(w).front()) == 0; });
      if (words.empty()) return fail("no word is left for a copy of its first letter");
      RunPlan run;
      run.word = words[random.below(words.size())];
      run.kind = RunKind::FirstLetterCopy;
      run.idleTiles = idleBudget() > 0 && random.chance(0.5) ? 1 : 0;
      run.afterAllWords = random.chance(0.4);
      recipe.runs.push_back(run);
    }
    return true;
  }

  void planShapes() {
    recipe.shapes.assign(recipe.words.size(), ShapeWish{});
    int longest = 0;
    for (int w = 0; w < count(); ++w) longest = std::max(longest, length(w));
    // Words the tables name by their bends.
    std::vector<std::pair<int, int>> named;
    const json& bends = facts().at("bends");
    if (bends.contains("nine_bends")) {
      for (const json& entry : bends.at("nine_bends")) {
        if (entry.at("level").get<int>() == brief.level) {
          named.emplace_back(entry.at("word").get<int>() - 1, 9);
        }
      }
    }
    if (bends.contains("levels_1_20_most")) {
      for (const json& entry : bends.at("levels_1_20_most")) {
        if (entry.at("level").get<int>() != brief.level) continue;
        auto longWords = wordsWhere([&](int w) { return length(w) >= 8 && !anchored(w); });
        if (longWords.empty()) longWords = wordsWhere([&](int w) { return length(w) == longest; });
        named.emplace_back(longWords[random.below(longWords.size())], entry.at("bends").get<int>());
      }
    }
    for (int w = 0; w < count(); ++w) {
      ShapeWish& wish = recipe.shapes[static_cast<std::size_t>(w)];
      auto force = std::find_if(named.begin(), named.end(), [w](auto p) { return p.first == w; });
      if (force != named.end()) {
        wish.bends = force->second;
        wish.maxBends = force->second;
        if (force->second == 9) {
          wish.steps = static_cast<StepMask>(maskOf(Step::Down) | maskOf(Step::Right));
        }
        continue;
      }
      bool mustBend = recipe.anchors[static_cast<std::size_t>(w)].bendThere ||
                      std::any_of(recipe.twins.begin(), recipe.twins.end(),
                                  [w](const TwinPlan& t) { return t.word == w && !t.atEnd; });
      if (random.chance(odds.shapeWish)) {
        if (auto drawn = drawShape(odds.shapes, length(w), mustBend, random)) wish = *drawn;
      }
    }
  }

  void planOrder() {
    std::vector<int> first;
    std::vector<int> rest;
    for (int w = 0; w < count(); ++w) {
      bool special = anchored(w) || isPartner(w) || hasTwin(w) || hasRun(w);
      (special ? first : rest).push_back(w);
    }
    random.shuffle(rest);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) { return length(a) > length(b); });
    random.shuffle(first);
    std::vector<int> pending = first;
    pending.insert(pending.end(), rest.begin(), rest.end());
    std::vector<bool> done(recipe.words.size(), false);
    while (!pending.empty()) {
      for (auto it = pending.begin(); it != pending.end(); ++it) {
        int partner = recipe.anchors[static_cast<std::size_t>(*it)].partner;
        if (partner < 0 || done[static_cast<std::size_t>(partner)]) {
          done[static_cast<std::size_t>(*it)] = true;
          recipe.order.push_back(*it);
          pending.erase(it);
          break;
        }
      }
    }
  }

  bool planCounts() {
    const LevelTarget& target = *brief.target;
    int mainShared = 0;
    int freeCopies = 0;
    int frenchIdleCopies = 0;
    for (const TwinPlan& twin : recipe.twins) {
      mainShared += twin.mainShared ? 1 : 0;
      freeCopies += twin.covered ? 0 : 1;
      frenchIdleCopies += (!twin.covered && !twin.mainShared) ? 1 : 0;
    }
    recipe.crossings = target.crossedTiles + threeExtra + (french() ? 0 : mainShared);
    recipe.plainIdle = idleBudget() - (french() ? frenchIdleCopies : 0);
    if (recipe.plainIdle < 0) return fail("the idle letters of the table are too few");
    int letters = 0;
    for (const Word& w : recipe.words) letters += static_cast<int>(w.size());
    int fixed = letters - recipe.crossings + freeCopies + brief.target->idleLetters -
                (french() ? frenchIdleCopies : 0);
    if (fixed != levelcheck::kTiles - target.fillerTiles) {
      return fail("the table's filler, crossed and idle counts do not add up for this plan");
    }
    return true;
  }

  void planLetters() {
    std::set<Letter>& fillerSet = recipe.fillerSet;
    for (const Word& letter : targets.fillerSet(brief.language)) fillerSet.insert(letter.front());
    for (const Word& w : recipe.words) {
      for (Letter letter : w) {
        if (fillerSet.count(letter) == 0) recipe.neverShared.insert(letter);
      }
    }
    std::set<Letter> used;
    for (const Word& w : recipe.words) used.insert(w.begin(), w.end());
    for (Letter letter : fillerSet) {
      if (used.count(letter) == 0) recipe.idleLetters.push_back(letter);
    }
  }

  bool run() {
    recipe.language = brief.language;
    recipe.level = brief.level;
    recipe.words = brief.words;
    recipe.anchors.assign(recipe.words.size(), Anchor{});
    recipe.hintInside = odds.hintInside;
    planLetters();
    if (!planSharedFirst() || !planThreeWordTile() || !planConditionalThree()) return false;
    if (!french()) {
      int difference = tableDifference() - threeExtra - conditionalExtra;
      for (int k = 0; k < difference; ++k) {
        if (!planSharedTwin()) return false;
      }
      if (difference < 0 && !planFreeTwins(-difference)) return false;
    }
    if (!planNamedRuns() || !planCoveredTwins() || !planCopies()) return false;
    planShapes();
    planOrder();
    return planCounts();
  }
};

}  // namespace

RecipeResult makeRecipe(const LevelBrief& brief, const levelcheck::LevelTargets& targets,
                        const RecipeOdds& odds, Random& random) {
  Planner planner{brief, targets, odds, random, {}, {}, 0, 0};
  RecipeResult result;
  if (planner.run()) {
    result.recipe = std::move(planner.recipe);
  } else {
    result.problem = planner.problem;
  }
  return result;
}

}  // namespace levelgen
