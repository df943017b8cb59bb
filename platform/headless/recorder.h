#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/journal.h"

namespace headless {

// Keeps every event of the run, stamped with the virtual time, and passes each to a sink (the
// replay tool's standard output).
class Recorder : public runtime::Journal {
 public:
  explicit Recorder(std::function<double()> clock) : clock_(std::move(clock)) {}
  void note(std::string_view ev, nlohmann::json fields) override;

  const std::vector<nlohmann::json>& events() const { return events_; }
  void clear() { events_.clear(); }
  void setSink(std::function<void(const nlohmann::json&)> sink) { sink_ = std::move(sink); }
  // The events of one kind, in order.
  std::vector<nlohmann::json> of(std::string_view ev) const;

 private:
  std::function<double()> clock_;
  std::function<void(const nlohmann::json&)> sink_;
  std::vector<nlohmann::json> events_;
};

// Virtual milliseconds as the log writes them: whole numbers where they are, else three decimals.
nlohmann::json logTime(double ms);

}  // namespace headless
