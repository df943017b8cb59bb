#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/platform/child_process.h"

// Where the window benchmarks draw: the X display named by DISPLAY (scripts/bench starts an Xvfb
// for them), or SDL's dummy driver when there is none. Said in every benchmark's label.
struct BenchDisplay {
  std::string display;  // ":N", empty for the dummy driver
  std::string driver() const { return display.empty() ? "dummy" : "x11 " + display; }
};
BenchDisplay benchDisplay();

// The game binary started as a new user starts it: a fresh home folder and an environment of its
// own holding nothing but the display, the home folder, the path and a silent sound driver, so
// that nothing one benchmark sets reaches the next.
class GameLaunch {
 public:
  explicit GameLaunch(const BenchDisplay& where);
  ~GameLaunch();
  GameLaunch(const GameLaunch&) = delete;
  GameLaunch& operator=(const GameLaunch&) = delete;

  // Seconds from the start of the process to its first presented frame; negative when none came.
  double firstPresent();
  // Waits for a line of the game's log.
  bool waitFor(const std::string& text, double seconds) { return game_->waitFor(text, seconds); }
  // A left click at a point of the 480x800 stage, through the X server as a mouse makes it, where
  // the window shows that point at the size it opened at.
  bool click(double x, double y);
  // CPU time used so far, in milliseconds, and the peak resident memory, in MiB.
  double cpuMs() const;
  double peakMiB() const;
  int threads() const;
  const std::string& log() const { return game_->output(); }

 private:
  std::string statusField(const std::string& name) const;

  BenchDisplay where_;
  std::filesystem::path home_;
  std::unique_ptr<Child> game_;
  std::chrono::steady_clock::time_point started_;
  std::string window_;
  double scale_ = 1, left_ = 0, top_ = 0;  // the stage in the window
};
