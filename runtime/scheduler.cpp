/*
 * Keeps timers and posted tasks in one queue ordered by due time, then by sequence number, and
 * runs them as runUntil moves the clock forward.
 */
#include "runtime/scheduler.h"

#include <algorithm>

#include "runtime/timer.h"

namespace runtime {

// Skips timer entries that have stopped or been rescheduled since, as their generation no longer
// matches.
std::optional<double> Scheduler::nextDue() const {
  for (const auto& [key, item] : queue_) {
    if (item.task) return std::get<0>(key);
    if (item.timer->running() && item.timer->generation() == item.generation)
      return std::get<0>(key);
  }
  return std::nullopt;
}

void Scheduler::post(double at, std::string what, std::function<void()> task) {
  Item item;
  item.what = std::move(what);
  item.task = std::move(task);
  queue_.emplace(Key{std::max(at, now_), seq_++}, std::move(item));
}

void Scheduler::schedule(const std::shared_ptr<Timer>& timer) {
  Item item;
  item.what = "timer";
  item.timer = timer;
  item.generation = timer->generation();
  queue_.emplace(Key{std::max(timer->due(), now_), seq_++}, std::move(item));
}

void Scheduler::runUntil(double time) {
  while (!queue_.empty()) {
    auto it = queue_.begin();
    double at = std::get<0>(it->first);
    if (at > time) break;
    // Taken out of the queue before it runs, as the task may post or schedule more; work due by
    // `time` still runs in this loop.
    Item item = std::move(it->second);
    queue_.erase(it);
    now_ = std::max(now_, at);
    if (item.task) {
      guard_->run(item.what, item.task);
      continue;
    }
    if (item.timer->running() && item.timer->generation() == item.generation) item.timer->fire();
  }
  now_ = std::max(now_, time);
}

}  // namespace runtime
