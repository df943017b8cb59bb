#include "platform/headless/platform.h"

namespace headless {

namespace {

std::unique_ptr<runtime::StoreBackend> storesFor(const Options& options) {
  if (options.dataDir) return std::make_unique<runtime::DirectoryStoreBackend>(*options.dataDir);
  return std::make_unique<runtime::MemoryStoreBackend>();
}

}  // namespace

// The runtime is built before adverts, web and browser, since two of them take its scheduler. It
// gets only their addresses, which must not be used until construction ends.
Platform::Platform(const runtime::AssetLibrary& assets, Options options)
    : recorder_([this] { return runtime_.now(); }),
      sound_(recorder_),
      stores_(storesFor(options)),
      runtime_(assets,
               runtime::Services{&recorder_, &sound_, stores_.get(), &adverts_, &web_, &browser_,
                                 [this] {
                                   quit_ = true;
                                   recorder_.note("quit", nlohmann::json::object());
                                 },
                                 options.width, options.height},
               options.seed),
      adverts_(options.ads, runtime_.scheduler(), recorder_),
      input_(runtime_, &adverts_),
      web_(options.webRoot, runtime_.scheduler(), recorder_),
      browser_(recorder_),
      frameInterval_(1000.0 / assets.framesPerSecond()) {}

Platform::~Platform() = default;

void Platform::runTo(double time) {
  while (!quit_) {
    // Worked out from the frame count, so rounding errors do not add up: at 30 frames per second
    // with 2 frames done, the next is due at 100 ms.
    double nextFrame = static_cast<double>(runtime_.frameCount() + 1) * frameInterval_;
    if (nextFrame > time) break;
    runtime_.scheduler().runUntil(nextFrame);
    if (quit_) return;
    runtime_.frame();
  }
  // The time left after the last due frame still passes for the timers.
  if (!quit_) runtime_.scheduler().runUntil(time);
}

void Platform::advance(double ms) {
  runTo(runtime_.now() + ms);
}

bool Platform::dismissInterstitial() {
  bool dismissed = adverts_.dismiss();
  // Runs callbacks posted for the present moment without moving time on.
  runtime_.scheduler().runUntil(runtime_.now());
  return dismissed;
}

void Platform::frames(int count) {
  for (int i = 0; i < count && !quit_; ++i) {
    double nextFrame = static_cast<double>(runtime_.frameCount() + 1) * frameInterval_;
    runtime_.scheduler().runUntil(nextFrame);
    if (!quit_) runtime_.frame();
  }
}

}  // namespace headless
