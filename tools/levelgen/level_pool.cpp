/*
 * Fills the pools by trial: growPool draws a recipe, has it built and judged, and keeps what
 * passes, while growPools spreads the pools over threads. A failed step is counted under its
 * reason in the pool, and the next attempt starts afresh. The threads share only the index of the
 * next pool, so a pool is written by the one thread that claimed it and needs no lock.
 */
#include "tools/levelgen/level_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/levelgen/level_builder.h"

namespace levelgen {

void growPool(LevelPool& pool, const levelcheck::LevelTargets& targets, const RecipeOdds& odds,
              std::uint64_t seed, int round, const PoolLimits& limits) {
  if (pool.kept) return;
  std::size_t goal = pool.candidates.size() + static_cast<std::size_t>(limits.wanted);
  auto language = static_cast<std::uint64_t>(pool.brief.language);
  auto level = static_cast<std::uint64_t>(pool.brief.level);
  BuildLimits build;
  for (int attempt = 0; attempt < limits.tries && pool.candidates.size() < goal; ++attempt) {
    ++pool.tries;
    // The stream depends only on these numbers, not on which thread runs the attempt. The round is
    // mixed in because attempt starts at 0 again in each round and would otherwise repeat the same
    // draws.
    Random random = Random::forParts(seed, {language, level, static_cast<std::uint64_t>(round),
                                            static_cast<std::uint64_t>(attempt)});
    RecipeResult recipe = makeRecipe(pool.brief, targets, odds, random);
    if (!recipe.recipe) {
      ++pool.refusals["recipe: " + recipe.problem];
      continue;
    }
    auto built = buildLevel(*recipe.recipe, random, build);
    if (!built) {
      ++pool.refusals["no layout found"];
      continue;
    }
    std::string why;
    auto candidate = judge(pool.brief, *built, targets, &why);
    if (!candidate) {
      ++pool.refusals[why];
      continue;
    }
    // A repeat uses up a try but counts neither towards the goal nor as a refusal.
    bool known =
        std::any_of(pool.candidates.begin(), pool.candidates.end(), [&](const Candidate& other) {
          return other.grid == candidate->grid && other.hints == candidate->hints;
        });
    if (!known) pool.candidates.push_back(std::move(*candidate));
  }
}

void growPools(std::vector<LevelPool>& pools, const levelcheck::LevelTargets& targets,
               const std::vector<RecipeOdds>& odds, std::uint64_t seed, int round,
               const PoolLimits& limits) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < pools.size(); i = next++) {
      growPool(pools[i], targets, odds[i], seed, round, limits);
    }
  };
  // hardware_concurrency may return 0 when the number is unknown; max then still gives one thread.
  unsigned count = std::max(1U, std::min(std::thread::hardware_concurrency(), 16U));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace levelgen
