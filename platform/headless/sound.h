#pragma once

#include "runtime/journal.h"
#include "runtime/sound.h"

namespace headless {

// Plays nothing; says which sound started and when all were stopped.
class Sound : public runtime::SoundDevice {
 public:
  explicit Sound(runtime::Journal& journal) : journal_(&journal) {}
  int play(const std::string& name) override {
    journal_->note("sound", {{"name", name}});
    return next_++;
  }
  void stopAll() override { journal_->note("stop_all_sounds", nlohmann::json::object()); }

 private:
  runtime::Journal* journal_;
  int next_ = 1;
};

}  // namespace headless
