#pragma once

#include <cstdint>
#include <memory>

#include "runtime/events.h"
#include "runtime/value.h"

namespace runtime {

class Scheduler;

// A timer with a period and an optional repeat count (0: no limit). Tick handlers run once per
// period while it runs; after the last allowed tick the complete handlers run and it stops.
class Timer : public Object, public EventTarget, public std::enable_shared_from_this<Timer> {
 public:
  Timer(Scheduler& scheduler, double delayMs, int repeatCount);
  std::string describe() const override { return "Timer"; }

  void start();
  void stop();
  // Stops and sets the tick count back to 0.
  void reset();
  bool running() const { return running_; }
  // Ticks since the last reset.
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  int repeatCount() const { return repeat_; }

  // The scheduler's side: the time of the next tick, and the tick itself.
  double due() const { return due_; }
  std::uint64_t generation() const { return generation_; }
  void fire();

 private:
  Scheduler* scheduler_;
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
  // Ticks are due at the start plus whole periods, so that no rounding builds up over a long run.
  double startedAt_ = 0;
  int ticksSinceStart_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace runtime
