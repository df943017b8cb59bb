#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdl {

// A few threads that work through the parts of one job beside the thread that hands it out,
// which returns when every part is done. Between jobs they sleep.
class Workers {
 public:
  // `helpers`: the threads besides the caller's.
  explicit Workers(int helpers);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Threads that share a job, the caller's among them.
  int seats() const { return static_cast<int>(threads_.size()) + 1; }
  // Calls part(k, seat) for every k below n, each once, on whichever thread takes it first;
  // `seat` (0 for the caller) tells apart the threads that run at the same time.
  void run(std::size_t n, const std::function<void(std::size_t, int)>& part);
  // The same job for the helpers alone, while the caller does something else; finish() waits
  // for it. `part` must last until then.
  void start(std::size_t n, const std::function<void(std::size_t, int)>& part);
  void finish();

 private:
  void work(int seat);
  // Takes parts of the current job until none is left.
  void take(int seat);

  std::mutex mutex_;
  std::condition_variable started_, finished_;
  const std::function<void(std::size_t, int)>* part_ = nullptr;
  std::size_t parts_ = 0, next_ = 0, unfinished_ = 0;
  std::uint64_t job_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace sdl
