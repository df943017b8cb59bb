#include "platform/sdl/draw/workers.h"

namespace sdl {

Workers::Workers(int helpers) {
  for (int seat = 1; seat <= helpers; ++seat) threads_.emplace_back([this, seat] { work(seat); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void Workers::run(std::size_t n, const std::function<void(std::size_t, int)>& part) {
  start(n, part);
  take(0);
  finish();
}

void Workers::start(std::size_t n, const std::function<void(std::size_t, int)>& part) {
  {
    std::lock_guard lock(mutex_);
    part_ = &part;
    parts_ = n;
    next_ = 0;
    unfinished_ = n;
    ++job_;
  }
  started_.notify_all();
}

void Workers::finish() {
  // Without helpers the caller does the job; a helper that wakes late finds nothing left to take,
  // and the job waits only for the parts taken.
  if (threads_.empty()) take(0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return unfinished_ == 0; });
  part_ = nullptr;
}

void Workers::take(int seat) {
  std::unique_lock lock(mutex_);
  while (next_ < parts_) {
    const std::size_t k = next_++;
    const auto* part = part_;
    lock.unlock();
    (*part)(k, seat);
    lock.lock();
    if (--unfinished_ == 0) finished_.notify_all();
  }
}

void Workers::work(int seat) {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || job_ != seen; });
      if (stopping_) return;
      seen = job_;
    }
    take(seat);
  }
}

}  // namespace sdl
