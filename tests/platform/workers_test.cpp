// The threads that draw a frame's bands side by side: every part of a job once, on seats that
// tell the threads apart, the helpers really working beside the caller, and a job left to the
// helpers while the caller puts the last one on the screen.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/draw/workers.h"

namespace {

TEST(Workers, RunEveryPartOfEveryJobOnceOnASeatOfItsOwn) {
  sdl::Workers workers(3);
  ASSERT_EQ(workers.seats(), 4);
  for (std::size_t parts : {1u, 2u, 7u, 64u, 1000u}) {
    SCOPED_TRACE(parts);
    std::vector<std::atomic<int>> runs(parts);
    std::vector<std::atomic<int>> onSeat(4);
    std::atomic<bool> badSeat = false;
    workers.run(parts, [&](std::size_t k, int seat) {
      ++runs[k];
      if (seat < 0 || seat >= 4 || onSeat[static_cast<std::size_t>(seat)]++ != 0) badSeat = true;
      --onSeat[static_cast<std::size_t>(seat)];
    });
    for (std::size_t k = 0; k < parts; ++k) EXPECT_EQ(runs[k], 1) << "part " << k;
    EXPECT_FALSE(badSeat) << "two parts at once on one seat, or a seat out of range";
  }
}

TEST(Workers, HelpersTakePartsWhileTheCallerWorks) {
  sdl::Workers workers(1);
  std::mutex m;
  std::condition_variable cv;
  int started = 0;
  bool together = true;
  // Each part waits for the other to start: only two threads at once finish the job.
  workers.run(2, [&](std::size_t, int) {
    std::unique_lock lock(m);
    ++started;
    cv.notify_all();
    if (!cv.wait_for(lock, std::chrono::seconds(10), [&] { return started == 2; }))
      together = false;
  });
  EXPECT_TRUE(together);
}

TEST(Workers, AStartedJobIsTheHelpersAloneAndDoneWhenFinishReturns) {
  sdl::Workers workers(2);
  std::atomic<int> done = 0;
  std::atomic<bool> onCaller = false;
  const std::function<void(std::size_t, int)> part = [&](std::size_t, int seat) {
    if (seat == 0) onCaller = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++done;
  };
  for (int job = 0; job < 5; ++job) {
    workers.start(6, part);
    workers.finish();
    EXPECT_EQ(done, 6 * (job + 1));
  }
  EXPECT_FALSE(onCaller);
}

TEST(Workers, WithoutHelpersTheCallerRunsItAll) {
  sdl::Workers workers(0);
  EXPECT_EQ(workers.seats(), 1);
  int sum = 0;
  workers.run(10, [&](std::size_t k, int seat) { sum += static_cast<int>(k) + seat * 100; });
  EXPECT_EQ(sum, 45);
  const std::function<void(std::size_t, int)> part = [&](std::size_t k, int) {
    sum += static_cast<int>(k);
  };
  workers.start(4, part);
  workers.finish();
  EXPECT_EQ(sum, 51);
}

}  // namespace
