#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// An error an action did not catch. The dispatcher catches it around every entry action, state
// action, handler and timer tick, traces it and goes on with the next event.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace runtime
