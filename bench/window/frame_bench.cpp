// What one frame of the game window costs on a level screen (Arabic level 1): a whole frame, a
// frame in which nothing changed, and a frame of a drag that joins a tile or gives it back. CPU
// times count every thread of the process, as a GL driver draws on threads of its own. The window
// is real: on the X display of DISPLAY (scripts/bench starts an Xvfb), else on SDL's dummy
// driver, as the label says. The counter `load` is the machine's load as a run starts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/stage_points.h"
#include "app/window/window_game.h"

namespace {

std::string driverName() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "none";
}

// The machine's load over the last minute, as /proc/loadavg tells it: frames drawn while other
// programs run take longer. Zero where it cannot be read.
double machineLoad() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// The game in a window of the given size, open on Arabic level 1 as the taps of a player open it.
class LevelWindow {
 public:
  LevelWindow(int width, int height)
      : hints_(),
        game_(sdl::WindowOptions{"kalima-bench", width, height, sdl::RendererChoice::Detected}) {
    game_.start();
    pumpFor(800);
    tap("Search_for_words");
    pumpFor(100);
    tap("BU_a");
    pumpFor(100);
    tap("Button_P1");
    pumpFor(300);
  }
  app::WindowGame& game() { return game_; }
  void pumpFor(double ms) {
    double end = game_.window().now() + ms;
    while (game_.window().now() < end) game_.window().pump(5);
  }
  // Names the run and its conditions.
  void describe(benchmark::State& state) {
    state.counters["load"] = machineLoad();
    state.SetLabel(driverName() + ", " + game_.window().rendererName());
  }

 private:
  void tap(const std::string& name) {
    auto p = app::centreOf(game_.root(), name);
    if (!p) return;
    game_.rt().press(p->x, p->y);
    game_.rt().release(p->x, p->y);
  }
  // SDL_Quit forgets hints, so each window sets them again: X11 with an X display, so that SDL
  // never falls back to a driver without a screen, the dummy driver without one, and no sound.
  // Hints of this process, never its environment.
  struct Hints {
    Hints() {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") ? "x11" : "dummy");
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
  } hints_;
  app::WindowGame game_;
};

// The level in a window of the run's size; tried again when SDL cannot reach the X display,
// which a heavily loaded machine has been seen to cause now and then. None when it never can.
std::unique_ptr<LevelWindow> openLevel(benchmark::State& state) {
  std::string why;
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      auto level = std::make_unique<LevelWindow>(static_cast<int>(state.range(0)),
                                                 static_cast<int>(state.range(1)));
      level->describe(state);
      return level;
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  state.SkipWithError(why.c_str());
  return nullptr;
}

void WholeFrame(benchmark::State& state) {
  std::unique_ptr<LevelWindow> level = openLevel(state);
  if (!level) return;
  for (auto _ : state) level->game().window().drawNow(true);
}
BENCHMARK(WholeFrame)
    ->Args({480, 800})
    ->Args({1080, 1920})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A frame in which nothing changed, as while a clip plays out of sight: the display list is
// listed and compared with the last frame, and nothing is drawn or presented.
void UnchangedFrame(benchmark::State& state) {
  std::unique_ptr<LevelWindow> level = openLevel(state);
  if (!level) return;
  level->game().window().drawNow(false);
  for (auto _ : state) level->game().window().drawNow(false);
}
BENCHMARK(UnchangedFrame)
    ->Args({1080, 1920})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Back and forth between two tiles with the finger down: each move changes the trace, then the
// window draws what changed.
void DragFrame(benchmark::State& state) {
  std::unique_ptr<LevelWindow> level = openLevel(state);
  if (!level) return;
  app::WindowGame& game = level->game();
  const app::Point tiles[] = {app::tileCentre(game.root(), 1, 0),
                              app::tileCentre(game.root(), 0, 0)};
  game.rt().press(tiles[1].x, tiles[1].y);
  game.window().drawNow(false);
  std::size_t k = 0;
  for (auto _ : state) {
    game.rt().move(tiles[k].x, tiles[k].y);
    game.window().drawNow(false);
    k ^= 1;
  }
}
BENCHMARK(DragFrame)
    ->Args({480, 800})
    ->Args({1080, 1920})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
