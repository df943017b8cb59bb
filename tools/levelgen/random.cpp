#include "tools/levelgen/random.h"

namespace levelgen {

namespace {

std::uint64_t mixed(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(mixed(seed)) {}

Random Random::forParts(std::uint64_t seed, std::initializer_list<std::uint64_t> parts) {
  std::uint64_t value = mixed(seed);
  for (std::uint64_t part : parts) value = mixed(value ^ mixed(part));
  return Random(value);
}

std::uint64_t Random::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t value = state_;
  value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31U);
}

std::size_t Random::below(std::size_t bound) {
  // Rejection keeps the draw uniform for any bound.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t value = next();
  while (value >= limit) value = next();
  return static_cast<std::size_t>(value % bound);
}

double Random::unit() {
  return static_cast<double>(next() >> 11U) * 0x1.0p-53;
}

bool Random::chance(double probability) {
  return unit() < probability;
}

std::size_t Random::weighted(const std::vector<double>& weights) {
  double total = 0;
  for (double weight : weights) total += weight;
  double pick = unit() * total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (pick < weights[i]) return i;
    pick -= weights[i];
  }
  for (std::size_t i = weights.size(); i > 0; --i) {
    if (weights[i - 1] > 0) return i - 1;
  }
  return 0;
}

}  // namespace levelgen
