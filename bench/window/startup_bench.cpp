// The game binary as a player starts it, one fresh process per measurement: how soon it shows its
// first frame, how much memory it holds, and how little CPU it uses while nothing moves on the
// main menu and on a level screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/headless_game.h"
#include "bench/window/game_launch.h"

namespace {

// Where the taps that open Arabic level 1 land, found on the headless platform: the window
// opens at the stage's own size, so stage points are window points.
struct WayToLevelOne {
  app::Point searchForWords, arabic, levelOne;
  WayToLevelOne() {
    app::HeadlessGame game;
    game.start();
    searchForWords = game.centreOf("Search_for_words").value();
    game.tap(searchForWords);
    game.wait(20);
    arabic = game.centreOf("BU_a").value();
    game.tap(arabic);
    levelOne = game.centreOf("Button_P1").value();
  }
};

constexpr double kIdleSeconds = 10;

void describe(benchmark::State& state, const BenchDisplay& where) {
  state.SetLabel(where.driver() + ", the first window the screen fits, fresh HOME");
}

void FirstPresent(benchmark::State& state) {
  BenchDisplay where = benchDisplay();
  for (auto _ : state) {
    GameLaunch game(where);
    double seconds = game.firstPresent();
    if (seconds < 0) state.SkipWithError("no first frame");
    state.SetIterationTime(seconds);
    state.counters["peak_MiB"] = game.peakMiB();
    state.counters["threads"] = game.threads();
  }
  describe(state, where);
}
BENCHMARK(FirstPresent)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The web fetcher's own peak, as the game's log tells it once the fetcher has ended: the main
// menu fetches the exit panel's promotions, and the fetcher ends a few seconds after.
void countFetcherPeak(benchmark::State& state, GameLaunch& game) {
  const std::string said = "the web fetcher ended; its peak was ";
  if (!game.waitFor(said, 5)) return;
  game.waitFor(" KiB\n", 1);  // the rest of its line
  const std::string& log = game.log();
  state.counters["fetcher_peak_MiB"] =
      std::atof(log.c_str() + log.find(said) + said.size()) / 1024.0;
}

// CPU used over ten quiet seconds, after two for the start's animations and adverts to settle,
// and the memory the game holds by then.
void measureIdle(benchmark::State& state, GameLaunch& game) {
  std::this_thread::sleep_for(std::chrono::seconds(2));
  double before = game.cpuMs();
  std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
  state.counters["cpu_ms_10s"] = game.cpuMs() - before;
  state.counters["peak_MiB"] = game.peakMiB();
  state.counters["threads"] = game.threads();
  countFetcherPeak(state, game);
  state.SetIterationTime(kIdleSeconds);
}

void IdleMainMenu(benchmark::State& state) {
  BenchDisplay where = benchDisplay();
  for (auto _ : state) {
    GameLaunch game(where);
    if (game.firstPresent() < 0) state.SkipWithError("no first frame");
    measureIdle(state, game);
  }
  describe(state, where);
}
BENCHMARK(IdleMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void IdleLevelScreen(benchmark::State& state) {
  BenchDisplay where = benchDisplay();
  if (where.display.empty()) {
    state.SkipWithError("needs an X display to click through to a level");
    for (auto _ : state) {
    }
    return;
  }
  static const WayToLevelOne way;
  for (auto _ : state) {
    GameLaunch game(where);
    bool there = game.firstPresent() >= 0 && game.waitFor("ad banner.show", 10) &&
                 game.click(way.searchForWords.x, way.searchForWords.y) &&
                 game.waitFor("screen Scene A/1 ", 10) && game.click(way.arabic.x, way.arabic.y) &&
                 game.waitFor("screen Scene A/4 ", 10) &&
                 game.click(way.levelOne.x, way.levelOne.y) &&
                 game.waitFor("screen Scene A/24 ", 10);
    if (!there) {
      state.SkipWithError("the level screen did not open");
      continue;
    }
    measureIdle(state, game);
  }
  describe(state, where);
}
BENCHMARK(IdleLevelScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
