#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "runtime/events.h"

namespace runtime {

class Timer;

// Timer ticks and posted tasks in time order, on the event thread. Time is in milliseconds from
// the start of the run; the platform says what time it is.
class Scheduler {
 public:
  explicit Scheduler(ActionGuard& guard) : guard_(&guard) {}

  double now() const { return now_; }
  // The earliest time something is due, if anything is.
  std::optional<double> nextDue() const;
  // Runs everything due up to `time`, in order of due time and then of scheduling, and leaves
  // the clock at `time`.
  void runUntil(double time);
  // Runs a task at a time (never earlier than now); `what` names it in failures.
  void post(double at, std::string what, std::function<void()> task);

  // The timer's side.
  void schedule(const std::shared_ptr<Timer>& timer);
  ActionGuard& guard() { return *guard_; }

 private:
  struct Item {
    std::string what;
    std::function<void()> task;
    // A running timer lives while it runs, as the game may hold it nowhere else.
    std::shared_ptr<Timer> timer;
    std::uint64_t generation = 0;
  };
  using Key = std::tuple<double, std::uint64_t>;
  ActionGuard* guard_;
  double now_ = 0;
  std::uint64_t seq_ = 0;
  std::map<Key, Item> queue_;
};

}  // namespace runtime
