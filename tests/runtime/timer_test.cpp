/*
 * Checks timers and posted work on the runtime's own clock: time moves when runUntil is called, so
 * the tests need no waiting and can compare exact times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/runtime.h"
#include "tests/runtime/test_assets.h"

namespace {

using runtime::EventType;

class TimerTest : public ::testing::Test {
 protected:
  runtime::AssetLibrary assets_ = testAssets();
  runtime::Runtime rt_{assets_, runtime::Services{}, 1};
  std::vector<double> ticks_;
  std::vector<double> completes_;
  // Both handlers note the clock at the moment they run, so the lists hold the times of the events
  // and not just their number.
  std::shared_ptr<runtime::Timer> timer(double delay, int repeat) {
    auto t = rt_.createTimer(delay, repeat);
    t->on(EventType::Tick, {"tick"}, [this](runtime::Event&) { ticks_.push_back(rt_.now()); });
    t->on(EventType::Complete, {"done"},
          [this](runtime::Event&) { completes_.push_back(rt_.now()); });
    return t;
  }
};

TEST_F(TimerTest, TicksEveryPeriodAndCountsSinceTheLastReset) {
  auto t = timer(1000, 0);
  t->start();
  rt_.scheduler().runUntil(3500);
  EXPECT_EQ(ticks_, (std::vector<double>{1000, 2000, 3000}));
  EXPECT_EQ(t->currentCount(), 3);
  t->stop();
  rt_.scheduler().runUntil(6000);
  EXPECT_EQ(t->currentCount(), 3) << "a stopped timer keeps its count";
  t->reset();
  t->start();
  // The timer was started again at 6000, so its next tick falls at 7000, and the count begins from
  // 0 after the reset.
  rt_.scheduler().runUntil(7100);
  EXPECT_EQ(t->currentCount(), 1);
  EXPECT_EQ(ticks_.back(), 7000);
}

TEST_F(TimerTest, ARepeatCountEndsWithTheCompleteEvent) {
  auto t = timer(100, 3);
  t->start();
  rt_.scheduler().runUntil(1000);
  EXPECT_EQ(ticks_, (std::vector<double>{100, 200, 300}));
  // The complete event comes at the same time as the third tick, not one period later.
  EXPECT_EQ(completes_, (std::vector<double>{300}));
  EXPECT_FALSE(t->running());
}

TEST_F(TimerTest, StartingARunningTimerChangesNothing) {
  auto t = timer(100, 0);
  t->start();
  rt_.scheduler().runUntil(50);
  // Were the period begun again here at 50, the one tick would come at 150 instead of 100.
  t->start();
  rt_.scheduler().runUntil(150);
  EXPECT_EQ(ticks_, (std::vector<double>{100}));
}

TEST_F(TimerTest, ATimerTheGameDropsRunsOnWhileStarted) {
  // The returned pointer is gone at the end of this statement, so something else must keep the
  // started timer alive for its two ticks.
  timer(100, 2)->start();
  rt_.scheduler().runUntil(500);
  EXPECT_EQ(ticks_.size(), 2u);
}

TEST_F(TimerTest, DueWorkRunsInTimeOrderThenInOrderOfScheduling) {
  std::vector<int> order;
  rt_.post(20, "b", [&] { order.push_back(2); });
  rt_.post(10, "a", [&] { order.push_back(1); });
  rt_.post(20, "c", [&] { order.push_back(3); });
  EXPECT_EQ(rt_.scheduler().nextDue(), 10);
  // Work due exactly at the limit still runs. "b" and "c" are both due at 20 and go in the order
  // they were posted.
  rt_.scheduler().runUntil(20);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rt_.now(), 20);
}

}  // namespace
