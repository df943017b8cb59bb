#pragma once

#include <string>
#include <vector>

#include "platform/headless/recorder.h"

// What the headless platform recorded, in the shapes the scenario tests compare.
namespace recorded {

// Sounds started and stops of all sounds, in order; a stop reads "(stop all)".
inline std::vector<std::string> soundEvents(const headless::Recorder& log) {
  std::vector<std::string> out;
  for (const auto& e : log.events()) {
    if (e["ev"] == "sound") out.push_back(e["name"].get<std::string>());
    if (e["ev"] == "stop_all_sounds") out.push_back("(stop all)");
  }
  return out;
}

// The names of the sounds started, in order.
inline std::vector<std::string> sounds(const headless::Recorder& log) {
  std::vector<std::string> out;
  for (const auto& e : log.of("sound")) out.push_back(e["name"].get<std::string>());
  return out;
}

inline std::vector<std::string> traces(const headless::Recorder& log) {
  std::vector<std::string> out;
  for (const auto& e : log.of("trace")) out.push_back(e["text"].get<std::string>());
  return out;
}

inline std::vector<std::string> adOps(const headless::Recorder& log) {
  std::vector<std::string> out;
  for (const auto& e : log.of("ad")) out.push_back(e["op"].get<std::string>());
  return out;
}

inline int count(const headless::Recorder& log, const std::string& ev) {
  return static_cast<int>(log.of(ev).size());
}

}  // namespace recorded
