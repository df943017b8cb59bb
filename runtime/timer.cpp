/*
 * Runs a repeating timer by handing itself to the scheduler for one tick at a time: start sets the
 * first due time, and fire handles a tick and queues the next.
 */
#include "runtime/timer.h"

#include "runtime/scheduler.h"

namespace runtime {

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(&scheduler), delay_(delayMs), repeat_(repeatCount) {}

void Timer::start() {
  if (running_) return;
  running_ = true;
  ++generation_;
  startedAt_ = scheduler_->now();
  ticksSinceStart_ = 0;
  due_ = startedAt_ + delay_;
  scheduler_->schedule(shared_from_this());
}

void Timer::stop() {
  running_ = false;
  ++generation_;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::fire() {
  if (!running_) return;
  ++count_;
  Event tick;
  tick.type = EventType::Tick;
  dispatch(tick, scheduler_->guard());
  // A tick handler may have called stop or reset, and then nothing more may be queued.
  if (!running_) return;
  if (repeat_ > 0 && count_ >= repeat_) {
    running_ = false;
    ++generation_;
    Event done;
    done.type = EventType::Complete;
    dispatch(done, scheduler_->guard());
    return;
  }
  ++ticksSinceStart_;
  // With a start at 1000 and a delay of 100, the first tick is due at 1100 and this gives 1200 for
  // the second, however late the first one ran.
  due_ = startedAt_ + delay_ * (ticksSinceStart_ + 1);
  scheduler_->schedule(shared_from_this());
}

}  // namespace runtime
