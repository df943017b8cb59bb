#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// A small generator of our own so that a seed gives the same levels with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  static Random forParts(std::uint64_t seed, std::initializer_list<std::uint64_t> parts);

  std::uint64_t next();
  // Uniform in [0, bound); bound must be positive.
  std::size_t below(std::size_t bound);
  bool chance(double probability);
  double unit();

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }
  // An index drawn with the given weights; the weights must not all be zero.
  std::size_t weighted(const std::vector<double>& weights);

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
