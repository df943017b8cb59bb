#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace runtime {

// Where the runtime and the platforms say what happened: screens, traces, sounds, adverts,
// flushes, web requests, failures. The replay tool writes it as JSON lines; the window prints
// traces. The game's player never sees it.
class Journal {
 public:
  virtual ~Journal() = default;
  // `ev` names the event; `fields` are its other keys.
  virtual void note(std::string_view ev, nlohmann::json fields) = 0;
};

// A journal that keeps nothing.
class SilentJournal : public Journal {
 public:
  void note(std::string_view, nlohmann::json) override {}
};

}  // namespace runtime
