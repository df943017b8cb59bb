/*
 * Turns each note into a JSON line stamped with the clock's time, keeps it in order and hands it
 * to the sink if one is set.
 */
#include "platform/headless/recorder.h"

#include <cmath>

namespace headless {

nlohmann::json logTime(double ms) {
  double rounded = std::round(ms * 1000) / 1000;
  // Whole values become integers: 50.0 is logged as 50, but 33.33333 as 33.333.
  if (rounded == std::trunc(rounded)) return static_cast<std::int64_t>(rounded);
  return rounded;
}

void Recorder::note(std::string_view ev, nlohmann::json fields) {
  nlohmann::json line = nlohmann::json::object();
  line["t"] = logTime(clock_());
  line["ev"] = std::string(ev);
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  events_.push_back(line);
  if (sink_) sink_(line);
}

std::vector<nlohmann::json> Recorder::of(std::string_view ev) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : events_)
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

}  // namespace headless
