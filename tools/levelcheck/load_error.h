#pragma once

#include <stdexcept>

namespace levelcheck {

// A data file that cannot be read at all: missing, not JSON, or not of its form at the top.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace levelcheck
