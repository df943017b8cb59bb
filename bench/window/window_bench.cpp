// How fast the window draws the main menu with the software renderer, how soon the game shows
// its first frame, and how little CPU it uses while the main menu sits idle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/content.h"
#include "app/headless_game.h"
#include "tests/platform/child_process.h"
#include "tests/platform/offscreen_stage.h"

namespace {

using Clock = std::chrono::steady_clock;

void MainMenuFrame(benchmark::State& state) {
  useHeadlessDrivers();
  app::HeadlessGame game;
  game.start();
  OffscreenStage stage(app::assets(), static_cast<int>(state.range(0)),
                       static_cast<int>(state.range(1)));
  stage.draw(game.root());  // the first frame rasterises what later frames reuse
  for (auto _ : state) stage.draw(game.root());
}
BENCHMARK(MainMenuFrame)->Args({480, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// CPU time the process has used so far, in milliseconds.
double cpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The game binary as a player starts it: under Xvfb when it is installed, as a real window
// waits for X events; otherwise SDL's dummy driver.
class GameProcess {
 public:
  GameProcess() {
    home_ = std::filesystem::temp_directory_path() / ("kalima-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home_);
    Child::Env env = {
        {"HOME", home_.string()}, {"XDG_DATA_HOME", ""}, {"SDL_AUDIODRIVER", "dummy"}};
    if (onPath("Xvfb")) {
      xvfb_ =
          std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                           "0", "540x960x24", "-nolisten", "tcp"},
                                  Child::Env{}, 3);
      if (!xvfb_->waitFor("\n", 20)) xvfb_.reset();
    }
    if (xvfb_) {
      env.emplace_back("DISPLAY", ":" + xvfb_->output().substr(0, xvfb_->output().find('\n')));
      env.emplace_back("SDL_RENDER_DRIVER", "software");
    } else {
      // No X server: the dummy driver has no way to wait for events and polls instead.
      env.emplace_back("SDL_VIDEODRIVER", "dummy");
    }
    started_ = Clock::now();
    game_ = std::make_unique<Child>(std::vector<std::string>{KALIMA_GAME_BINARY}, env);
  }
  ~GameProcess() {
    game_->terminate();
    game_->waitExit(5);
    game_.reset();
    if (xvfb_) xvfb_->terminate();
    std::filesystem::remove_all(home_);
  }
  // Seconds from the start of the process to its first presented frame.
  double firstFrame() {
    if (!game_->waitFor("first frame presented", 30)) return -1;
    return std::chrono::duration<double>(Clock::now() - started_).count();
  }
  pid_t pid() const { return game_->pid(); }

 private:
  std::filesystem::path home_;
  std::unique_ptr<Child> xvfb_;
  std::unique_ptr<Child> game_;
  Clock::time_point started_;
};

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    GameProcess game;
    double seconds = game.firstFrame();
    if (seconds < 0) state.SkipWithError("no first frame");
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(StartToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void IdleMainMenuCpu(benchmark::State& state) {
  for (auto _ : state) {
    GameProcess game;
    if (game.firstFrame() < 0) state.SkipWithError("no first frame");
    double atFirstFrame = cpuMs(game.pid());
    std::this_thread::sleep_for(std::chrono::seconds(5));
    double afterFive = cpuMs(game.pid());
    std::this_thread::sleep_for(std::chrono::seconds(5));
    double afterTen = cpuMs(game.pid());
    state.counters["cpu_ms_first_5s"] = afterFive - atFirstFrame;
    state.counters["cpu_ms_next_5s"] = afterTen - afterFive;
    state.SetIterationTime(10);
  }
}
BENCHMARK(IdleMainMenuCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
