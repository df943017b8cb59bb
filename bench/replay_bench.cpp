/*
 * Times the replay of a prepared pointer script and the switching between two screens, both on a
 * headless game.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>

#include "app/headless_game.h"
#include "app/replay/player.h"
#include "app/replay/script.h"

namespace {

// A script of 10 000 pointer events on the main menu, away from its buttons so that the menu
// stays up: what the replay tool costs per event.
std::vector<replay::Command> pointerScript() {
  // The fixed seed gives the same script in each run, so timings can be compared.
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> x(0, 70), y(0, 800);
  std::ostringstream s;
  // Each round writes three events, so the loop makes 3334 rounds and 10002 commands; the item
  // count below uses script.size() for that reason.
  for (int n = 0; n < 10000; n += 3)
    s << "press " << x(rng) << " " << y(rng) << "\nmove " << x(rng) << " " << y(rng) << "\nrelease "
      << x(rng) << " " << y(rng) << "\n";
  std::istringstream in(s.str());
  return replay::parseScript(in);
}

void BM_ReplayTenThousandPointerEvents(benchmark::State& state) {
  auto script = pointerScript();
  for (auto _ : state) {
    // A replay changes the game, so each iteration gets a new one, started while the clock is
    // paused.
    state.PauseTiming();
    app::HeadlessGame game;
    game.start();
    state.ResumeTiming();
    benchmark::DoNotOptimize(replay::play(game, script));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
}
BENCHMARK(BM_ReplayTenThousandPointerEvents)->Unit(benchmark::kMillisecond);

void BM_SwitchBetweenScreens(benchmark::State& state) {
  app::HeadlessGame game;
  game.start();
  for (auto _ : state) {
    game.root().switchTo(1, std::string("Scene E"));
    game.root().switchTo(1, std::string("Start"));
  }
  // One iteration makes two switches, there and back.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SwitchBetweenScreens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
