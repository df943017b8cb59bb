#pragma once

// The window: the game's one window and its event loop, the mouse and touch as the phone's
// finger and keys as its Back and Menu keys (here), the renderer it draws with
// (renderer_choice.h) and the libraries SDL needs started (libraries.h). It presents what draw/
// has drawn.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/player_input.h"
#include "platform/sdl/draw/renderer.h"
#include "platform/sdl/window/renderer_choice.h"
#include "runtime/events.h"
#include "runtime/runtime.h"

namespace sdl {

class SimulatedAdverts;

// The device key that a keyboard key stands for: Escape and the Android Back key are Back, F1
// and the Menu and Application keys are Menu, every other key is another key.
runtime::DeviceKey deviceKeyOf(SDL_Keycode key);

// The SDL event that wakes the window's loop, and a call that pushes it from any thread: how the
// web client's keeper thread says that the fetcher has finished something.
Uint32 wakeEvent();
void wakeLoop();

struct WindowOptions {
  std::string title = "kalima";
  // Without a size, the largest of the stage's proportions that fits the screen, centred on it.
  int width = 0;
  int height = 0;
  RendererChoice renderer = RendererChoice::Detected;
};

// The game's window and its event loop on the one event thread: mouse and touch become the one
// finger in stage coordinates, keys become device keys, timers run on real time, frames come 30
// times a second while anything plays or listens per frame, and otherwise the loop sleeps until
// the next event or the next due timer. It draws only when something may have changed.
class Window {
 public:
  // Throws std::runtime_error when the window or its renderer cannot be made.
  Window(runtime::Runtime& runtime, SimulatedAdverts* adverts, WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs until the window is closed or the game quits.
  void run();
  // One turn of the loop: waits at most maxWaitMs (without a limit when negative) for an event
  // or for what is due next, handles all that is due, and draws if anything changed. False once
  // the window is done.
  bool pump(int maxWaitMs = -1);

  // Draws and presents at once: the whole stage, or only what changed since the last frame.
  void drawNow(bool whole);
  // The renderer the window draws with, as SDL names it.
  std::string rendererName() const;

  // What runs on the event thread each time the loop is woken.
  void onWake(std::function<void()> handler) { wakeHandlers_.push_back(std::move(handler)); }

  // Milliseconds since the window opened: the runtime's clock.
  double now() const;
  std::uint64_t presentedFrames() const { return presented_; }

 private:
  // Runs the timers and tasks due by now.
  void catchUp();
  void handle(const SDL_Event& e);
  // Where a point of the window, or a finger's place across it (0 to 1), lies on the stage.
  void toStage(double& x, double& y) const;
  void fingerToStage(double& x, double& y) const;
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void key(SDL_Keycode sym);

  runtime::Runtime* runtime_;
  SimulatedAdverts* adverts_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  bool software_ = false;
  Uint64 start_ = 0;
  std::vector<std::function<void()>> wakeHandlers_;
  double frameInterval_;
  double nextFrame_ = 0;
  bool framing_ = false;
  bool dirty_ = true;
  bool exposed_ = true;
  bool done_ = false;
  std::uint64_t presented_ = 0;

  // The one finger, and which touch is it while a touch screen holds it.
  simulated::PlayerInput input_;
  SDL_FingerID touch_ = 0;
  bool touching_ = false;
};

}  // namespace sdl
