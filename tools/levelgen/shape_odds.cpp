/*
 * Turns the language's set-wide word counts into a weighted list of shapes, then draws one shape
 * at random for a word of a given length. shapeOdds hands the facts to readingOdds or frenchOdds;
 * both enter the straight shapes first and then pass group counts to addBent, which spreads them
 * over bend counts and step sets. The order matters for French, which sums the straight entries
 * already in the list to find the bent share. drawShape never removes a shape that does not fit;
 * it gives it weight zero, so a drawn index still points at its own entry.
 */
#include "tools/levelgen/shape_odds.h"

#include <map>

namespace levelgen {

namespace {

using levelcheck::Language;
using levelcheck::maskOf;
using levelcheck::Step;
using nlohmann::json;

StepMask maskOfSteps(std::initializer_list<Step> steps) {
  StepMask mask = 0;
  for (Step step : steps) mask = static_cast<StepMask>(mask | maskOf(step));
  return mask;
}

int countBits(StepMask mask) {
  int count = 0;
  for (Step step : levelcheck::kSteps) count += (mask & maskOf(step)) != 0 ? 1 : 0;
  return count;
}

bool turnsBack(StepMask mask) {
  auto has = [mask](Step step) { return (mask & maskOf(step)) != 0; };
  return (has(Step::Left) && has(Step::Right)) || (has(Step::Up) && has(Step::Down));
}

// Every set of step directions a bent tracing can use: at least one across and one down or up.
std::vector<StepMask> bentStepSets() {
  std::vector<StepMask> sets;
  // Counting up to 15 relies on the four directions filling the lowest four bits. Nine sets pass:
  // three ways to step across times three ways to step up or down.
  for (unsigned mask = 1; mask < 16; ++mask) {
    auto m = static_cast<StepMask>(mask);
    bool across = (m & maskOfSteps({Step::Left, Step::Right})) != 0;
    bool upDown = (m & maskOfSteps({Step::Up, Step::Down})) != 0;
    if (across && upDown) sets.push_back(m);
  }
  return sets;
}

// Fewest bends a tracing needs to use every direction of the set.
int fewestBendsFor(StepMask mask) {
  // Between bends a tracing keeps one direction, so b bends give b + 1 runs. Left and down need
  // one bend, all four directions need three.
  return countBits(mask) - 1;
}

// Bent shapes: each number of bends by its weight, shared among the step sets of each group by
// the group's weight.
template <typename GroupOf>
void addBent(ShapeOdds& odds, const std::map<int, double>& bends,
             const std::map<int, double>& group, GroupOf groupOf, double bent) {
  for (auto [b, count] : bends) {
    // Rare shapes are asked for more often than they are needed, so that some layouts have them.
    double weight = std::max(count, 8.0);
    // Regrouped for each number of bends, because more bends admit larger sets. A group with no
    // set at this number has no key here and its share is dropped: turning back needs three
    // directions, so it gets nothing at one bend.
    std::map<int, std::vector<StepMask>> byGroup;
    for (StepMask mask : bentStepSets()) {
      if (fewestBendsFor(mask) <= b) byGroup[groupOf(mask)].push_back(mask);
    }
    for (const auto& [g, masks] : byGroup) {
      for (StepMask mask : masks) {
        ShapeWish wish;
        wish.bends = b;
        wish.steps = mask;
        wish.maxBends = b;
        // With weight 10, a group of 40 among 100 bent words and 4 sets in the group, each set
        // gets 10 * 40 / 100 / 4 = 1.
        odds.entries.emplace_back(wish,
                                  weight * group.at(g) / bent / static_cast<double>(masks.size()));
      }
    }
  }
}

void addStraight(ShapeOdds& odds, Step step, double weight) {
  ShapeWish wish;
  wish.bends = 0;
  wish.steps = maskOf(step);
  odds.entries.emplace_back(wish, weight);
}

// The Arabic and English groups of bent words: by a step against the reading, an upward step,
// and a tracing on reading and downward steps alone.
ShapeOdds readingOdds(Language language, const json& facts) {
  ShapeOdds odds;
  Step reading = language == Language::Arabic ? Step::Left : Step::Right;
  Step against = levelcheck::opposite(reading);
  const json& straight = facts.at("straight_words");
  for (Step step : levelcheck::kSteps) {
    addStraight(odds, step, straight.at(levelcheck::stepName(step)).get<double>());
  }
  double straightAgainst = straight.at(levelcheck::stepName(against)).get<double>();
  double straightUp = straight.at("upward").get<double>();
  double straightMono = straight.at(levelcheck::stepName(reading)).get<double>() +
                        straight.at("downward").get<double>();
  std::string againstKey =
      std::string("every_tracing_has_") + levelcheck::stepName(against) + "_step";
  std::string monoKey =
      std::string("traceable_with_") + levelcheck::stepName(reading) + "_and_downward_only";
  double bent = 320 - straight.at("total").get<double>();
  // The "every tracing" counts include straight words, which are counted apart, so they come off
  // here and in the next two figures.
  double againstBent = facts.at(againstKey).at("words").get<double>() - straightAgainst;
  double upBent = facts.at("every_tracing_has_upward_step").at("words").get<double>() - straightUp;
  double monoBent = facts.at(monoKey).at("words").get<double>() - straightMono;
  // Words in both groups, by inclusion and exclusion: bent - monoBent has a step against or up,
  // and the two counts together exceed that by the overlap. With bent 100, mono 40, against 35 and
  // up 45, both is 35 + 45 - 60 = 20, and the groups are 40, 15, 25 and 20, again 100.
  double both = againstBent + upBent - (bent - monoBent);
  std::map<int, double> group = {
      {0, monoBent}, {1, againstBent - both}, {2, upBent - both}, {3, both}};
  auto groupOf = [&](StepMask mask) {
    bool a = (mask & maskOf(against)) != 0;
    bool u = (mask & maskOf(Step::Up)) != 0;
    // The codes 0 to 3 must match the keys of group, since addBent looks them up with at(), which
    // throws on an unknown key.
    return (a ? 1 : 0) + (u ? 2 : 0);
  };
  std::map<int, double> bends;
  for (const auto& [key, value] : facts.at("bends").at("counts").items()) {
    // Zero bends are left out because the straight entries already stand for them.
    if (std::stoi(key) > 0 && std::stoi(key) <= 6) bends[std::stoi(key)] = value.get<double>();
  }
  addBent(odds, bends, group, groupOf, bent);
  odds.freeWeight = 0;
  return odds;
}

// French counts look at left-or-up steps, straight runs and turning back.
ShapeOdds frenchOdds(const json& facts, int firstLevel) {
  ShapeOdds odds;
  // Level 20 still belongs to the first half, 21 to the second.
  bool early = firstLevel <= 20;
  const json& shapes = facts.at("shapes").at(early ? "levels_1_20" : "levels_21_40");
  double straight = shapes.at("straight").get<double>();
  if (shapes.contains("straight_by_direction")) {
    const json& by = shapes.at("straight_by_direction");
    addStraight(odds, Step::Right, by.at("left_to_right").get<double>());
    addStraight(odds, Step::Down, by.at("top_to_bottom").get<double>());
    addStraight(odds, Step::Left, by.at("right_to_left").get<double>());
    addStraight(odds, Step::Up, by.at("bottom_to_top").get<double>());
  } else {
    // Only a joint backward count is known here, so it is split by fixed shares. With 30 straight
    // and 12 backward: right 9, down 9, left 4, up 8, which add up to 30 again.
    double backward = shapes.at("straight_right_to_left_or_bottom_to_top").get<double>();
    addStraight(odds, Step::Right, (straight - backward) / 2);
    addStraight(odds, Step::Down, (straight - backward) / 2);
    addStraight(odds, Step::Left, backward / 3);
    addStraight(odds, Step::Up, backward * 2 / 3);
  }
  double bent = 160 - straight;
  double straightLeftOrUp = 0;
  // Summing the entries works for either form of the counts above, but only before addBent adds
  // bent shapes to the same list.
  for (const auto& [wish, weight] : odds.entries) {
    if ((wish.steps & maskOfSteps({Step::Left, Step::Up})) != 0) straightLeftOrUp += weight;
  }
  double leftOrUp = shapes.at("left_or_up_step").get<double>() - straightLeftOrUp;
  double back = shapes.at("turn_back_parallel").get<double>();
  // The groups are disjoint and add up to bent, because turning back always takes a left or an up
  // step. With bent 130, leftOrUp 50 and back 10 they are 80, 40 and 10.
  std::map<int, double> group = {{0, bent - leftOrUp}, {1, leftOrUp - back}, {2, back}};
  auto groupOf = [](StepMask mask) {
    // Has to be tested first: a set that turns back also holds left or up and would land in group
    // 1.
    if (turnsBack(mask)) return 2;
    return (mask & maskOfSteps({Step::Left, Step::Up})) != 0 ? 1 : 0;
  };
  std::map<int, double> bends;
  // Both halves take their bends from this one table; the straight and group counts are what
  // differ between them.
  for (const auto& [key, value] : facts.at("bends").at("levels_21_40_counts").items()) {
    int b = std::stoi(key);
    if (b > 0 && b <= 4) bends[b] = value.get<double>();
  }
  addBent(odds, bends, group, groupOf, bent);
  return odds;
}

bool fits(const ShapeWish& wish, int length, bool mustBend) {
  // A word of n letters has n - 1 steps and so at most n - 2 bends: three letters allow one. A
  // length below 2 fails even for a straight shape.
  if (wish.bends > length - 2) return false;
  if (mustBend && wish.bends == 0) return false;
  if (wish.bends == 0) {
    // A straight wish holds a single direction, so the word must fit along that side of the board.
    bool across = (wish.steps & maskOfSteps({Step::Left, Step::Right})) != 0;
    return length <= (across ? levelcheck::kColumns : levelcheck::kRows);
  }
  return wish.bends >= fewestBendsFor(wish.steps);
}

}  // namespace

ShapeOdds shapeOdds(Language language, const levelcheck::LevelTargets& targets, int firstLevel) {
  const json& facts = targets.facts(language);
  return language == Language::French ? frenchOdds(facts, firstLevel)
                                      : readingOdds(language, facts);
}

std::optional<ShapeWish> drawShape(const ShapeOdds& odds, int length, bool mustBend,
                                   Random& random) {
  std::vector<double> weights;
  for (const auto& [wish, weight] : odds.entries) {
    // Group counts come from subtractions and can drop below zero, which must not reach the draw.
    weights.push_back(fits(wish, length, mustBend) ? std::max(0.0, weight) : 0.0);
  }
  // The free weight goes last, so an index equal to the number of entries means that no shape is
  // asked for.
  weights.push_back(odds.freeWeight);
  double total = 0;
  for (double weight : weights) total += weight;
  if (total <= 0) return std::nullopt;
  std::size_t pick = random.weighted(weights);
  if (pick == odds.entries.size()) return std::nullopt;
  return odds.entries[pick].first;
}

}  // namespace levelgen
