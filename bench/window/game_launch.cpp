/*
 * Runs the game binary as a child process and measures it from outside. The constructor starts it
 * in a new home folder, firstPresent and click work through its log and xdotool, and the resource
 * figures are read from its /proc entries. The destructor ends the process and deletes the folder.
 */
#include "bench/window/game_launch.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::string stat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

BenchDisplay benchDisplay() {
  const char* display = std::getenv("DISPLAY");
  return {display ? display : ""};
}

GameLaunch::GameLaunch(const BenchDisplay& where) : where_(where) {
  // The process id keeps benchmark processes apart, and the counter keeps the launches within one
  // apart.
  static int launches = 0;
  home_ = std::filesystem::temp_directory_path() /
          ("kalima-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++launches));
  // A folder left under the same name by an earlier process would spoil the fresh start.
  std::filesystem::remove_all(home_);
  std::filesystem::create_directories(home_);
  Child::Env env = {
      {"PATH", "/usr/bin:/bin"}, {"HOME", home_.string()}, {"SDL_AUDIODRIVER", "dummy"}};
  if (where.display.empty())
    env.emplace_back("SDL_VIDEODRIVER", "dummy");
  else
    env.emplace_back("DISPLAY", where.display);
  // Taken before the child is created, so the cost of starting the process counts.
  started_ = std::chrono::steady_clock::now();
  game_ = std::make_unique<Child>(std::vector<std::string>{KALIMA_GAME_BINARY}, env, 2,
                                  Child::Environment::Only);
}

GameLaunch::~GameLaunch() {
  // The game must be gone before its home folder is removed, as it could still be writing there.
  game_->terminate();
  game_->waitExit(5);
  game_.reset();
  std::filesystem::remove_all(home_);
}

// The time is read when the wait returns, not from the log line, so a late call gives too large a
// figure.
double GameLaunch::firstPresent() {
  if (!game_->waitFor("first frame presented", 30)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

bool GameLaunch::click(double x, double y) {
  if (where_.display.empty()) return false;
  Child::Env env = {{"PATH", "/usr/bin:/bin"}, {"DISPLAY", where_.display}};
  // The window is looked up on the first click and kept. A search that finds nothing leaves
  // window_ empty, so the next click searches again.
  if (window_.empty()) {
    Child search(
        {"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(game_->pid())},
        env, 1, Child::Environment::Only);
    search.waitExit(10);
    std::istringstream ids(search.output());
    ids >> window_;
    if (window_.empty()) return false;
    Child geometry({"xdotool", "getwindowgeometry", "--shell", window_}, env, 1,
                   Child::Environment::Only);
    geometry.waitExit(10);
    double w = 480, h = 800;
    std::istringstream lines(geometry.output());
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("WIDTH=", 0) == 0) w = std::stod(line.substr(6));
      if (line.rfind("HEIGHT=", 0) == 0) h = std::stod(line.substr(7));
    }
    // The smaller ratio fits the whole stage, and the rest is split into equal margins. A
    // 1080x1920 window gives min(2.25, 2.4) = 2.25, left 0 and top (1920 - 1800) / 2 = 60, so
    // stage point (240, 400) lies at (540, 960).
    scale_ = std::min(w / 480, h / 800);
    left_ = (w - 480 * scale_) / 2;
    top_ = (h - 800 * scale_) / 2;
  }
  Child xdotool(
      {"xdotool", "mousemove", "--window", window_, std::to_string(std::lround(left_ + x * scale_)),
       std::to_string(std::lround(top_ + y * scale_)), "click", "1"},
      env, 1, Child::Environment::Only);
  return xdotool.waitExit(10) == 0;
}

double GameLaunch::cpuMs() const {
  std::string s = stat(game_->pid());
  // The program name stands in parentheses and may itself hold blanks or a ')', so counting fields
  // starts after the last one.
  std::istringstream fields(s.substr(s.rfind(')') + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  // Both times are in clock ticks: at 100 ticks a second, 25 ticks are 250 ms.
  return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string GameLaunch::statusField(const std::string& name) const {
  std::ifstream in("/proc/" + std::to_string(game_->pid()) + "/status");
  std::string line;
  // The colon keeps a name from matching a longer one. The blanks after it stay in the result,
  // which atof and atoi skip; a field not found gives an empty string, which they read as 0.
  while (std::getline(in, line))
    if (line.rfind(name + ":", 0) == 0) return line.substr(name.size() + 1);
  return {};
}

double GameLaunch::peakMiB() const {
  return std::atof(statusField("VmHWM").c_str()) / 1024.0;  // reported in kB
}

int GameLaunch::threads() const {
  return std::atoi(statusField("Threads").c_str());
}
