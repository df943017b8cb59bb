#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/common/player_input.h"
#include "platform/common/simulated_adverts.h"
#include "platform/headless/recorder.h"
#include "platform/headless/sound.h"
#include "platform/headless/web.h"
#include "runtime/runtime.h"

namespace headless {

using AdMode = simulated::AdMode;

struct Options {
  std::uint64_t seed = 1;
  // Stores live in this folder, in the window's file format; without it, in memory for the run.
  std::optional<std::filesystem::path> dataDir;
  double width = 480;
  double height = 800;
  AdMode ads = AdMode::Full;
  std::optional<std::filesystem::path> webRoot;
};

// The runtime on virtual time, with scripted services and a recorder of everything they do.
// Same seed and same input: same record.
class Platform {
 public:
  Platform(const runtime::AssetLibrary& assets, Options options);
  ~Platform();

  runtime::Runtime& runtime() { return runtime_; }
  Recorder& recorder() { return recorder_; }
  simulated::Adverts& adverts() { return adverts_; }
  // The player's touches and keys, past the adverts as on the window.
  simulated::PlayerInput& input() { return input_; }
  // The player closes the interstitial; its dismissal's callbacks run at once.
  bool dismissInterstitial();
  Web& web() { return web_; }
  runtime::StoreBackend& storeBackend() { return *stores_; }

  // Virtual time: timers fire at their due times, in order, between frames of 1000/30 ms.
  void advance(double ms);
  void frames(int count);
  double frameInterval() const { return frameInterval_; }
  bool quit() const { return quit_; }

 private:
  void runTo(double time);

  Recorder recorder_;
  Sound sound_;
  std::unique_ptr<runtime::StoreBackend> stores_;
  runtime::Runtime runtime_;
  simulated::Adverts adverts_;
  simulated::PlayerInput input_;
  Web web_;
  Browser browser_;
  double frameInterval_;
  bool quit_ = false;
};

}  // namespace headless
