#include <benchmark/benchmark.h>

#include <utility>

#include "app/headless_game.h"

namespace {

// The game on the crossword's stage list, entered from the main menu as a player does.
struct OnStageList {
  app::HeadlessGame game;
  OnStageList() {
    game.start();
    game.tapName("Crossword");
  }
  GameRoot& root() { return game.root(); }

  void takeDownGrid() {
    for (const runtime::GraphicPtr& box : root().Arraycharacter)
      if (root().isShown(box.get())) root().remove(box.get());
    root().Arraycharacter.clear();
  }

  // Stage 1's grid, and the centres of its first box and of the box after it in its run.
  std::pair<app::Point, app::Point> openGrid() {
    root().switchTo(std::string("C1"));
    std::int32_t cell = runtime::toInt32(root().Arraycharacter.front()->attached("NU"));
    std::int32_t next = game.cellCentre(cell + 1) ? cell + 1 : cell + 10;
    return {*game.cellCentre(cell), *game.cellCentre(next)};
  }

  // Stage 1's first run selected and handed to the answer screen.
  void openAnswerScreen() {
    auto [from, to] = openGrid();
    game.press(from);
    game.move(to);
    game.release(to);
    game.wait(20);
  }

  void takeDownAnswerScreen() {
    GameRoot& r = root();
    for (const auto& list : {r.ArrayRequired_word, r.ArrayWrite})
      for (const runtime::GraphicPtr& g : list)
        if (r.isShown(g.get())) r.remove(g.get());
    r.ArrayRequired_word.clear();
    r.ArrayWrite.clear();
    if (r.displaypicture && r.isShown(r.displaypicture.get())) r.remove(r.displaypicture.get());
  }
};

void BM_StageListEntry(benchmark::State& state) {
  OnStageList list;
  for (auto _ : state) list.root().switchTo(std::string("Start Cross"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StageListEntry)->Unit(benchmark::kMicrosecond);

void BM_StageGridBuild(benchmark::State& state) {
  OnStageList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.takeDownGrid();
    state.ResumeTiming();
    list.root().switchTo(std::string("C1"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StageGridBuild)->Unit(benchmark::kMicrosecond);

// Back and forth between two boxes of one run: every move either joins a box or gives it back.
void BM_SelectionMove(benchmark::State& state) {
  OnStageList list;
  auto [first, second] = list.openGrid();
  app::HeadlessGame& game = list.game;
  const app::Point boxes[] = {second, first};
  game.press(first);
  std::size_t k = 0;
  for (auto _ : state) {
    game.move(boxes[k]);
    k ^= 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectionMove)->Unit(benchmark::kMicrosecond);

void BM_AnswerScreenBuild(benchmark::State& state) {
  OnStageList list;
  list.openAnswerScreen();
  for (auto _ : state) {
    state.PauseTiming();
    list.takeDownAnswerScreen();
    state.ResumeTiming();
    list.root().switchTo(std::string("ANSER"));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerScreenBuild)->Unit(benchmark::kMicrosecond);

// A free tile typed into the next slot, then the slot pressed to give it back: two presses.
void BM_TilePressAndTakeBack(benchmark::State& state) {
  OnStageList list;
  list.openAnswerScreen();
  GameRoot& root = list.root();
  runtime::Event press;
  for (auto _ : state) {
    runtime::Graphic& tile = *root.ArrayWrite.front();
    root.fl_charWrite_DOWN(tile, press);
    root.fl_Required_word_DOWN(*root.ArrayRequired_word.back(), press);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TilePressAndTakeBack)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("game", "headless platform, virtual time, 480x800, stores in memory");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
