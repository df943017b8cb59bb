#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace sdl {

// A hash of bytes, eight at a time: every step of the last frame and of this one is hashed on
// every frame. Only for values without padding, whose every byte means something.
class Hash {
 public:
  void mix(const void* data, std::size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + i, std::min<std::size_t>(8, n - i));
      value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ULL;
      value_ ^= value_ >> 29;
    }
  }
  template <class T>
  void mix(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    mix(&value, sizeof value);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

}  // namespace sdl
