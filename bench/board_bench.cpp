#include <benchmark/benchmark.h>

#include "app/content.h"
#include "app/headless_game.h"
#include "tests/wordsearch/test_levels.h"

namespace {

// English test level 1 open on its screen, as a level button leaves it.
struct OpenLevel {
  levels::LevelBook book = testlevels::book();
  app::HeadlessGame game{headless::Options{}, app::assets(), book, app::stageBook()};
  OpenLevel() {
    game.start();
    game.tapName("Search_for_words");
    game.wait(20);
    game.root().theFramAndScence = 2;
    game.root().switchTo("PE_1", std::string("Scene E"));
  }
};

void BM_BoardBuild(benchmark::State& state) {
  OpenLevel level;
  GameRoot& root = level.game.root();
  for (auto _ : state) {
    state.PauseTiming();
    root.takeDownBoard();
    root.MAP = root.levelBook().level(Language::English, 1)->MAP;
    state.ResumeTiming();
    root.Main();
  }
}
BENCHMARK(BM_BoardBuild)->Unit(benchmark::kMicrosecond);

// Back and forth between two tiles: every move either joins a tile or gives it back.
void BM_DragMove(benchmark::State& state) {
  OpenLevel level;
  app::HeadlessGame& game = level.game;
  const app::Point tiles[] = {game.tileCentre(1, 0), game.tileCentre(0, 0)};
  game.press(game.tileCentre(0, 0));
  std::size_t k = 0;
  for (auto _ : state) {
    game.move(tiles[k]);
    k ^= 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

// One displayed frame with the board up and the clock running.
void BM_LevelScreenFrame(benchmark::State& state) {
  OpenLevel level;
  for (auto _ : state) level.game.frames(1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
