#pragma once

#include <memory>

#include "platform/sdl/adverts/adverts.h"
#include "platform/sdl/desktop/trace_log.h"
#include "platform/sdl/desktop/url_browser.h"
#include "platform/sdl/sound/sound_player.h"
#include "platform/sdl/web/web_client.h"
#include "platform/sdl/window/libraries.h"
#include "platform/sdl/window/window.h"
#include "runtime/runtime.h"
#include "shell/game_root.h"

namespace app {

// The real game in a window: the window platform's services, the runtime, the root object and
// the window's event loop, wired as the headless session wires them for tests.
class WindowGame {
 public:
  explicit WindowGame(sdl::WindowOptions options = {});
  ~WindowGame();

  // The start of the run: the start-up position, which plays on into the main menu.
  void start();
  // The event loop, until the window is closed or the game quits.
  void run() { window_->run(); }

  GameRoot& root() { return *root_; }
  runtime::Runtime& rt() { return runtime_; }
  sdl::Window& window() { return *window_; }
  sdl::SimulatedAdverts& adverts() { return adverts_; }

 private:
  sdl::Libraries libraries_;
  sdl::TraceLog log_;
  sdl::SoundPlayer sound_;
  std::unique_ptr<runtime::StoreBackend> stores_;
  sdl::UrlBrowser browser_;
  sdl::FetcherWebClient web_;
  runtime::Runtime runtime_;
  sdl::SimulatedAdverts adverts_;
  std::shared_ptr<GameRoot> root_;
  std::unique_ptr<sdl::Window> window_;
};

}  // namespace app
