#pragma once

#include <cstdio>
#include <string>

#include "runtime/journal.h"

namespace sdl {

// The window's log: one readable line per event on a stream (standard error), such as
// "screen Start/1 (global 2)" or "trace loadInterstitial".
class TraceLog : public runtime::Journal {
 public:
  explicit TraceLog(std::FILE* out = stderr) : out_(out) {}
  void note(std::string_view ev, nlohmann::json fields) override;
  static std::string line(std::string_view ev, const nlohmann::json& fields);

 private:
  std::FILE* out_;
};

}  // namespace sdl
