/*
 * Turns word lists and targets into a chosen set of levels. planLevelSet makes one pool per level,
 * starting from the kept record where that still passes, then runs up to 16 rounds: growPools adds
 * candidates, selectCandidates chooses among them, and steer shifts the odds towards the counts
 * still missed, until the distance is zero. Pools, odds and the selection's choices are matched by
 * index, so the order of the pools must not change once they are built. levelFileOf runs
 * afterwards and turns the choices into one language's record file.
 */
#include "tools/levelgen/level_set_plan.h"

#include <algorithm>
#include <ostream>

#include "tools/levelcheck/word_shape.h"

namespace levelgen {

namespace {

using levelcheck::Language;
using nlohmann::json;

// The levels that are one record in English and French. A missing key makes at() throw a json
// exception, which main reports as an incomplete targets file.
std::vector<int> sharedLevels(const levelcheck::LevelTargets& targets) {
  std::vector<int> levels;
  for (const json& level :
       targets.facts(Language::English).at("identical_to_french").at("levels")) {
    levels.push_back(level.get<int>());
  }
  return levels;
}

// The record of the pool's level in the kept files, as the one candidate of its pool, when it
// still keeps every rule (for a level shared with French, in both languages).
void keepRecord(LevelPool& pool, const std::vector<levelcheck::LevelFile>& kept,
                const levelcheck::LevelTargets& targets) {
  for (const levelcheck::LevelFile& file : kept) {
    if (file.language != pool.brief.language) continue;
    const levelcheck::LevelRecord* record = levelcheck::findLevel(file, pool.brief.level);
    auto grid = record ? levelcheck::gridOf(*record) : std::nullopt;
    auto hints = record ? levelcheck::hintTilesOf(*record) : std::nullopt;
    // A missing record leaves grid and hints empty, so the test ends before record is read. The
    // words must match in order too: a changed word list means the level is made anew.
    if (!grid || !hints || record->words != pool.brief.words) return;
    BuiltLevel built{*grid, std::vector<levelcheck::Tile>(hints->begin(), hints->end())};
    if (auto candidate = judge(pool.brief, built, targets, nullptr)) {
      pool.candidates.push_back(std::move(*candidate));
      // From here on growPool returns at once for this pool, so the kept layout stays its only
      // candidate.
      pool.kept = true;
    }
  }
}

// Points into lists, so the result is valid only while lists is unchanged; null when the language
// has no list.
const WordList* listOf(const std::vector<WordList>& lists, Language language) {
  for (const WordList& list : lists) {
    if (list.language == language) return &list;
  }
  return nullptr;
}

// Only the shape odds depend on the level at the start; the rest begin at the defaults of
// RecipeOdds and move apart through steer.
RecipeOdds baseOdds(const LevelBrief& brief, const levelcheck::LevelTargets& targets) {
  RecipeOdds odds;
  odds.shapes = shapeOdds(brief.language, targets, brief.level);
  return odds;
}

// Leans the odds of every pool towards the counts the chosen set still misses.
void steer(std::vector<RecipeOdds>& odds, const std::vector<LevelPool>& pools, const Tally& sums,
           const std::vector<SetGoal>& goals, int round) {
  using levelcheck::maskOf;
  using levelcheck::Step;
  for (const SetGoal& goal : goals) {
    auto found = sums.find(goal.key);
    // A count absent from the sums is taken as zero, so a goal that no chosen layout meets is
    // still steered towards.
    int sum = found == sums.end() ? 0 : found->second;
    if (sum == goal.target || (goal.atLeast && sum >= goal.target)) continue;
    // A count missed round after round is leaned on harder.
    double factor = sum < goal.target ? 1.8 + round : 1.0 / (1.8 + round);
    // The last field is the name and all before it the head: a key shaped like en:A:bends:2 gives
    // head en:A:bends and name 2.
    auto colon = goal.key.rfind(':');
    std::string name = goal.key.substr(colon + 1);
    std::string head = goal.key.substr(0, colon);
    for (std::size_t i = 0; i < pools.size(); ++i) {
      const LevelBrief& brief = pools[i].brief;
      std::string code(levelcheck::codeOf(brief.language));
      // A shared level has only an English pool, so the French goals must steer that pool as well.
      bool mine =
          goal.key.rfind(code + ":", 0) == 0 || (brief.french && goal.key.rfind("fr:", 0) == 0);
      if (!mine) continue;
      // Keys with :A: lean only on levels up to 20 and keys with :B: only on those from 21; other
      // keys lean on both.
      if (goal.key.find(":A:") != std::string::npos && brief.level > 20) continue;
      if (goal.key.find(":B:") != std::string::npos && brief.level <= 20) continue;
      RecipeOdds& o = odds[i];
      Step reading = levelcheck::readingStep(brief.language);
      // The two heads are tested before the plain names, because here the last field is a step
      // direction or a number and must not be taken for one of the names below.
      if (head.size() >= 9 && head.substr(head.size() - 9) == ":straight") {
        for (Step step : levelcheck::kSteps) {
          if (name == levelcheck::stepName(step)) {
            o.shapes.scale(
                [&](const ShapeWish& w) { return w.bends == 0 && w.steps == maskOf(step); },
                factor);
          }
        }
      } else if (head.size() >= 6 && head.substr(head.size() - 6) == ":bends") {
        // The name must start with a number here, or stoi throws.
        int bends = std::stoi(name);
        o.shapes.scale([&](const ShapeWish& w) { return w.bends == bends; }, factor);
      } else if (name == "against") {
        // One step against the reading direction is enough to match. A wish whose steps are 0,
        // meaning any direction, does not match and keeps its weight.
        o.shapes.scale(
            [&](const ShapeWish& w) { return (w.steps & maskOf(opposite(reading))) != 0; }, factor);
      } else if (name == "up") {
        o.shapes.scale([&](const ShapeWish& w) { return (w.steps & maskOf(Step::Up)) != 0; },
                       factor);
      } else if (name == "mono") {
        // Only the reading step and Down are allowed; one other bit in the mask rules the wish
        // out.
        auto allowed = static_cast<levelcheck::StepMask>(maskOf(reading) | maskOf(Step::Down));
        o.shapes.scale([&](const ShapeWish& w) { return (w.steps & ~allowed) == 0; }, factor);
      } else if (name == "leftOrUp") {
        auto leftUp = static_cast<levelcheck::StepMask>(maskOf(Step::Left) | maskOf(Step::Up));
        o.shapes.scale([&](const ShapeWish& w) { return (w.steps & leftUp) != 0; }, factor);
      } else if (name == "turnBack") {
        o.shapes.scale(
            [&](const ShapeWish& w) {
              // Both directions of one axis in the same mask mean that the word doubles back; Left
              // with Up does not count.
              auto has = [&](Step s) { return (w.steps & maskOf(s)) != 0; };
              return (has(Step::Left) && has(Step::Right)) || (has(Step::Up) && has(Step::Down));
            },
            factor);
      } else if (name == "straight" || name == "straightLU") {
        o.shapes.scale([&](const ShapeWish& w) { return w.bends == 0; }, factor);
      } else if (name == "multi" || name == "multiLevels") {
        // The floor of 0.02 keeps the chance from shrinking to nothing, where no later factor
        // could raise it. From 0.1, misses in rounds 0, 1 and 2 give 0.18, then 0.504, then the
        // cap of 0.9.
        o.extraTwin = std::clamp(o.extraTwin * factor, 0.02, 0.9);
      } else if (name == "hintInside" || name == "hintInsideLevels") {
        // This chance may be 0, and multiplying would leave it there, so it is lifted to 0.2
        // before being raised: 0 becomes 0.36 in round 0. Lowering starts from the value as it is.
        double lean = factor > 1 ? std::max(o.hintInside, 0.2) : o.hintInside;
        o.hintInside = std::clamp(lean * factor, 0.0, 0.9);
      } else if (name == "other" || name == "otherLevels" || name == "copy") {
        o.extraCopy = std::clamp(o.extraCopy * factor, 0.02, 0.9);
      }
    }
  }
}

}  // namespace

LevelSetPlan planLevelSet(Language language, const std::vector<WordList>& lists,
                          const levelcheck::LevelTargets& targets, std::uint64_t seed,
                          std::ostream& log, const std::vector<levelcheck::LevelFile>& kept) {
  LevelSetPlan plan;
  if (language == Language::Arabic) {
    plan.languages = {Language::Arabic};
  } else {
    plan.languages = {Language::English, Language::French};
  }
  // Arabic is made alone and shares no level, so the list is read only for the English and French
  // set.
  std::vector<int> shared = plan.languages.size() > 1 ? sharedLevels(targets) : std::vector<int>{};
  for (Language made : plan.languages) {
    const WordList* list = listOf(lists, made);
    if (!list) {
      plan.problems.push_back(std::string("no word list for ") +
                              std::string(levelcheck::nameOf(made)));
      continue;
    }
    for (const levelcheck::LevelTarget& target : targets.levels(made)) {
      bool isShared = std::find(shared.begin(), shared.end(), target.level) != shared.end();
      // The English pool of this level stands for both languages; a French pool beside it could
      // end up with a different layout.
      if (made == Language::French && isShared) continue;
      const LevelWords* words = list->find(target.level);
      LevelPool pool;
      pool.brief.language = made;
      pool.brief.level = target.level;
      // A pointer, not a copy: the target row must outlive the plan's pools.
      pool.brief.target = &target;
      if (!words || words->words.size() != 8) {
        plan.problems.push_back(std::string(levelcheck::nameOf(made)) + " level " +
                                std::to_string(target.level) + ": the word list lacks 8 words");
        continue;
      }
      pool.brief.words = words->words;
      if (made == Language::English && isShared) {
        pool.brief.french = targets.find(Language::French, target.level);
        const WordList* french = listOf(lists, Language::French);
        const LevelWords* frenchWords = french ? french->find(target.level) : nullptr;
        // The comparison includes the order of the words. A difference is reported as a problem,
        // but the pool is still made from the English words.
        if (!frenchWords || frenchWords->words != words->words) {
          plan.problems.push_back("level " + std::to_string(target.level) +
                                  ": the English and French word lists must be the same");
        }
      }
      // Must come after the words and the French target are set, since the kept record is compared
      // with and judged by the brief.
      keepRecord(pool, kept, targets);
      if (!kept.empty() && !pool.kept) {
        log << levelcheck::nameOf(made) << " level " << target.level << " is made anew\n";
      }
      plan.pools.push_back(std::move(pool));
    }
  }
  for (Language made : plan.languages) {
    auto goals = setGoals(made, targets);
    plan.goals.insert(plan.goals.end(), goals.begin(), goals.end());
  }
  std::vector<RecipeOdds> odds;
  // One entry per pool in the same order; growPools and steer both index the two together.
  for (const LevelPool& pool : plan.pools) odds.push_back(baseOdds(pool.brief, targets));
  // Choosing draws from a stream apart from those of the layouts. The first language is English
  // whether English or French was asked for, so both requests choose alike from the same input.
  Random random =
      Random::forParts(seed, {0xC0FFEEULL, static_cast<std::uint64_t>(plan.languages.front())});
  PoolLimits limits;
  const int rounds = 16;
  for (int round = 0; round < rounds; ++round) {
    growPools(plan.pools, targets, odds, seed, round, limits);
    for (const LevelPool& pool : plan.pools) {
      if (!pool.kept && pool.candidates.size() < 4) {
        log << levelcheck::nameOf(pool.brief.language) << " level " << pool.brief.level << ": "
            << pool.candidates.size() << " layouts after " << pool.tries << " tries\n";
      }
    }
    // Pools only grow at the end, so the indices chosen in the last round still name the same
    // candidates.
    Selection earlier = plan.selection;
    plan.selection =
        selectCandidates(plan.pools, plan.goals, random, 300, round > 0 ? &earlier : nullptr);
    log << "round " << round + 1 << ": the chosen layouts miss the set-wide counts by "
        << plan.selection.distance << '\n';
    if (plan.selection.distance == 0) break;
    steer(odds, plan.pools, plan.selection.sums, plan.goals, round);
    // A few levels made among kept ones have fewer ways to meet the counts: keep widening them.
    limits.wanted = kept.empty() ? 12 : 24;
  }
  for (const LevelPool& pool : plan.pools) {
    if (!pool.candidates.empty()) continue;
    std::string reasons;
    std::vector<std::pair<int, std::string>> sorted;
    // Count first, so that the reversed sort puts the most frequent reason in front; only the
    // first three are reported.
    for (const auto& [why, count] : pool.refusals) sorted.emplace_back(count, why);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t k = 0; k < sorted.size() && k < 3; ++k) {
      reasons +=
          (k == 0 ? "" : "; ") + sorted[k].second + " (" + std::to_string(sorted[k].first) + ")";
    }
    plan.problems.push_back(std::string(levelcheck::nameOf(pool.brief.language)) + " level " +
                            std::to_string(pool.brief.level) + ": no layout after " +
                            std::to_string(pool.tries) + " tries: " + reasons);
  }
  return plan;
}

// Call once per language. A shared pool yields a record in both files, and a level without a
// chosen candidate is left out.
levelcheck::LevelFile levelFileOf(const LevelSetPlan& plan, Language language,
                                  const levelcheck::LevelTargets& targets) {
  levelcheck::LevelFile file;
  file.language = language;
  file.alphabet = targets.fillerSet(language);
  for (std::size_t i = 0; i < plan.pools.size(); ++i) {
    const LevelPool& pool = plan.pools[i];
    bool mine = pool.brief.language == language ||
                (language == Language::French && pool.brief.french != nullptr);
    // The choices may be fewer than the pools, and a negative one means that none was chosen.
    int choice = i < plan.selection.choice.size() ? plan.selection.choice[i] : -1;
    if (!mine || choice < 0) continue;
    const Candidate& candidate = pool.candidates[static_cast<std::size_t>(choice)];
    file.levels.push_back(recordOf(pool.brief, language, candidate.grid, candidate.hints, targets));
  }
  // Shared levels come from the English pools, which stand before the French ones, so a French
  // file is out of order until sorted.
  std::sort(file.levels.begin(), file.levels.end(),
            [](const auto& a, const auto& b) { return a.level < b.level; });
  return file;
}

}  // namespace levelgen
