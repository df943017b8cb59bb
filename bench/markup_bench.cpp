#include <benchmark/benchmark.h>

#include <string>

#include "runtime/display.h"

namespace {

// A promotion text of nothing but '&', none of which starts an entity: the worst case of the
// entity search, read in a time that should grow with the text's length, not its square.
void BM_MarkupOfAmpersands(benchmark::State& state) {
  std::string text(static_cast<std::size_t>(state.range(0)), '&');
  for (auto _ : state) benchmark::DoNotOptimize(runtime::parseHtmlSubset(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  state.SetLabel("one thread, text built once before timing");
}
BENCHMARK(BM_MarkupOfAmpersands)->Arg(1 << 20)->Arg(3 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
