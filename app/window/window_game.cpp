/*
 * Builds the windowed game by handing the platform services to the runtime, and the runtime to the
 * root object and the window.
 */
#include "app/window/window_game.h"

#include <random>

#include "app/content.h"
#include "platform/sdl/desktop/pref_stores.h"

namespace app {

namespace {

// Two draws fill the high and the low 32 bits of the seed.
std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace

// Members are built in the order the class declares them. The runtime therefore gets the address
// of adverts_ before that object exists, and its constructor must not use it; adverts_ in turn
// needs the finished runtime.
WindowGame::WindowGame(sdl::WindowOptions options)
    : sound_(assets(), log_),
      stores_(sdl::windowStores(log_)),
      browser_(log_),
      web_(sdl::wakeLoop),
      runtime_(assets(),
               runtime::Services{&log_, &sound_, stores_.get(), &adverts_, &web_, &browser_,
                                 nullptr, assets().stageWidth(), assets().stageHeight()},
               freshSeed()),
      adverts_(runtime_),
      root_(std::make_shared<GameRoot>(runtime_, levelBook(), stageBook())),
      window_(std::make_unique<sdl::Window>(runtime_, &adverts_, std::move(options))) {
  runtime_.setRoot(root_);
  log_.note("platform", {{"text", "assets are read from " + assetsFolder().string()}});
  // Finished web requests reach the game through the loop, on the event thread.
  window_->onWake([this] { web_.deliver(runtime_); });
}

WindowGame::~WindowGame() = default;

void WindowGame::start() {
  root_->start();
}

}  // namespace app
