#include "tools/levelgen/set_selection.h"

#include <cstdlib>
#include <map>

namespace levelgen {

namespace {

int missBy(const SetGoal& goal, int sum) {
  if (goal.atLeast) return sum >= goal.target ? 0 : goal.target - sum;
  return std::abs(sum - goal.target);
}

// Tallies as dense rows over the goals, so that weighing a change is a short loop.
class Selector {
 public:
  Selector(const std::vector<LevelPool>& pools, const std::vector<SetGoal>& goals, Random& random)
      : pools_(pools), goals_(goals), random_(random) {
    std::map<std::string, std::size_t> index;
    for (std::size_t g = 0; g < goals.size(); ++g) index[goals[g].key] = g;
    for (const LevelPool& pool : pools) {
      std::vector<std::vector<int>> rows;
      for (const Candidate& candidate : pool.candidates) {
        std::vector<int> row(goals.size(), 0);
        for (const auto& [key, value] : candidate.tally) {
          auto found = index.find(key);
          if (found != index.end()) row[found->second] += value;
        }
        rows.push_back(std::move(row));
      }
      if (rows.size() > 1) movable_.push_back(rows_.size());
      rows_.push_back(std::move(rows));
    }
  }

  Selection run(int restarts, const Selection* earlier) {
    State current;
    current.sums.assign(goals_.size(), 0);
    for (std::size_t i = 0; i < pools_.size(); ++i) {
      int pick = rows_[i].empty() ? -1 : static_cast<int>(random_.below(rows_[i].size()));
      if (earlier && i < earlier->choice.size() && earlier->choice[i] >= 0) {
        pick = earlier->choice[i];
      }
      current.choice.push_back(-1);
      set(current, i, pick);
    }
    descend(current);
    State best = current;
    for (int r = 0; r < restarts && distance(best) > 0 && !movable_.empty(); ++r) {
      current = best;
      std::size_t shaken = 2 + random_.below(4);
      for (std::size_t k = 0; k < shaken; ++k) {
        std::size_t i = movable_[random_.below(movable_.size())];
        set(current, i, static_cast<int>(random_.below(rows_[i].size())));
      }
      descend(current);
      if (distance(current) > 0) pairs(current);
      if (distance(current) < distance(best)) best = current;
    }
    Selection selection;
    selection.choice = best.choice;
    selection.distance = distance(best);
    for (std::size_t i = 0; i < pools_.size(); ++i) {
      if (best.choice[i] < 0) continue;
      for (const auto& [key, value] :
           pools_[i].candidates[static_cast<std::size_t>(best.choice[i])].tally) {
        selection.sums[key] += value;
      }
    }
    return selection;
  }

 private:
  struct State {
    std::vector<int> choice;
    std::vector<int> sums;
  };

  int distance(const State& state) const {
    int total = 0;
    for (std::size_t g = 0; g < goals_.size(); ++g) total += missBy(goals_[g], state.sums[g]);
    return total;
  }

  const std::vector<int>* rowOf(std::size_t pool, int candidate) const {
    return candidate < 0 ? nullptr : &rows_[pool][static_cast<std::size_t>(candidate)];
  }

  int delta(const State& state, std::size_t i, int b) const {
    const std::vector<int>* before = rowOf(i, state.choice[i]);
    const std::vector<int>* after = rowOf(i, b);
    int change = 0;
    for (std::size_t g = 0; g < goals_.size(); ++g) {
      int was = state.sums[g];
      int now = was - (before ? (*before)[g] : 0) + (after ? (*after)[g] : 0);
      if (now != was) change += missBy(goals_[g], now) - missBy(goals_[g], was);
    }
    return change;
  }

  void set(State& state, std::size_t i, int b) const {
    if (const std::vector<int>* before = rowOf(i, state.choice[i])) {
      for (std::size_t g = 0; g < goals_.size(); ++g) state.sums[g] -= (*before)[g];
    }
    if (const std::vector<int>* after = rowOf(i, b)) {
      for (std::size_t g = 0; g < goals_.size(); ++g) state.sums[g] += (*after)[g];
    }
    state.choice[i] = b;
  }

  void descend(State& state) {
    bool improved = true;
    while (improved && distance(state) > 0) {
      improved = false;
      std::vector<std::size_t> order;
      for (std::size_t i = 0; i < pools_.size(); ++i) order.push_back(i);
      random_.shuffle(order);
      for (std::size_t i : order) {
        int bestMove = 0;
        std::vector<int> bestChoices;
        for (std::size_t c = 0; c < rows_[i].size(); ++c) {
          int move = delta(state, i, static_cast<int>(c));
          if (move < bestMove) {
            bestMove = move;
            bestChoices.assign(1, static_cast<int>(c));
          } else if (move == bestMove && move < 0) {
            bestChoices.push_back(static_cast<int>(c));
          }
        }
        if (!bestChoices.empty()) {
          set(state, i, bestChoices[random_.below(bestChoices.size())]);
          improved = true;
        }
      }
    }
  }

  // Two levels changed together reach sums that no single change reaches.
  void pairs(State& state) {
    for (int round = 0; round < 60 && distance(state) > 0; ++round) {
      std::size_t i = movable_[random_.below(movable_.size())];
      std::size_t j = movable_[random_.below(movable_.size())];
      if (i == j) continue;
      int kept = state.choice[i];
      int base = distance(state);
      int bestDistance = base;
      std::pair<int, int> best{-1, -1};
      for (std::size_t a = 0; a < rows_[i].size(); ++a) {
        int first = delta(state, i, static_cast<int>(a));
        set(state, i, static_cast<int>(a));
        for (std::size_t b = 0; b < rows_[j].size(); ++b) {
          int moved = base + first + delta(state, j, static_cast<int>(b));
          if (moved < bestDistance) {
            bestDistance = moved;
            best = {static_cast<int>(a), static_cast<int>(b)};
          }
        }
        set(state, i, kept);
      }
      if (best.first >= 0) {
        set(state, i, best.first);
        set(state, j, best.second);
        descend(state);
      }
    }
  }

  const std::vector<LevelPool>& pools_;
  const std::vector<SetGoal>& goals_;
  Random& random_;
  std::vector<std::vector<std::vector<int>>> rows_;
  // Pools with a choice to make: shaking or pairing a pool of one layout (a kept record) is lost.
  std::vector<std::size_t> movable_;
};

}  // namespace

Selection selectCandidates(const std::vector<LevelPool>& pools, const std::vector<SetGoal>& goals,
                           Random& random, int restarts, const Selection* earlier) {
  return Selector(pools, goals, random).run(restarts, earlier);
}

std::vector<std::string> missedGoals(const Tally& sums, const std::vector<SetGoal>& goals) {
  std::vector<std::string> missed;
  for (const SetGoal& goal : goals) {
    auto found = sums.find(goal.key);
    int sum = found == sums.end() ? 0 : found->second;
    if (missBy(goal, sum) == 0) continue;
    missed.push_back(goal.key + ": target " + (goal.atLeast ? "at least " : "") +
                     std::to_string(goal.target) + ", actual " + std::to_string(sum));
  }
  return missed;
}

}  // namespace levelgen
