/*
 * Feeds presses, moves, releases and keys to a Runtime as a device would, and checks which
 * handlers answer and in what order. SetUp builds the runtime, shows position 1 of scene One and
 * looks up the strip and its two items. The tests then register handlers on these objects, on the
 * screen or on the application, and compare the names gathered in calls_ as a whole list, so that
 * a missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/failure.h"
#include "runtime/root.h"
#include "runtime/runtime.h"
#include "tests/runtime/test_assets.h"

namespace {

using runtime::Event;
using runtime::EventType;

// One scene position with a strip of two items; every handler writes its name to a list.
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = std::make_unique<runtime::Runtime>(assets_, runtime::Services{}, 1);
    root_ = std::make_shared<runtime::Root>(*runtime_);
    runtime_->setRoot(root_);
    root_->switchTo(1, std::string("One"));
    // These are bare lookups, good while the strip stays placed. It spans positions 1 to 5 of One,
    // so a switch within that scene does not lose it.
    strip_ = root_->placed("strip");
    item1_ = strip_->asContainer()->childByName("item1");
    item2_ = strip_->asContainer()->childByName("item2");
  }
  // The name is also the handler's identity: registered twice on one target for one event type it
  // counts once, so handlers that should both run need different names.
  void record(runtime::EventTarget& t, EventType type, const std::string& name) {
    t.on(type, {name}, [this, name](Event&) { calls_.push_back(name); });
  }
  // Stage point of the centre of item n of the strip.
  double itemY(int n) { return 300 + (n == 1 ? 50 : 200); }

  // Declared before runtime_, which is built from it, so that the library is destroyed after the
  // runtime.
  runtime::AssetLibrary assets_ = testAssets();
  std::unique_ptr<runtime::Runtime> runtime_;
  std::shared_ptr<runtime::Root> root_;
  runtime::DisplayObject* strip_ = nullptr;
  runtime::DisplayObject* item1_ = nullptr;
  runtime::DisplayObject* item2_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(DispatchTest, ATouchGoesToTheTargetThenOutwardThenTheScreenAndClicksLast) {
  for (EventType t : {EventType::Press, EventType::Release, EventType::Click}) {
    const char* n = t == EventType::Press ? "press" : t == EventType::Release ? "release" : "click";
    record(*item1_, t, std::string("item ") + n);
    record(*strip_, t, std::string("strip ") + n);
    // No click handler goes on the screen, so the expected list ends at the strip and says nothing
    // of a click further out.
    if (t != EventType::Click) record(runtime_->screen(), t, std::string("screen ") + n);
  }
  runtime_->press(50, itemY(1));
  runtime_->release(50, itemY(1));
  EXPECT_EQ(calls_, (std::vector<std::string>{"item press", "strip press", "screen press",
                                              "item release", "strip release", "screen release",
                                              "item click", "strip click"}));
}

TEST_F(DispatchTest, TheClickGoesToTheControlUnderBothPressAndRelease) {
  record(*item1_, EventType::Click, "item1");
  record(*item2_, EventType::Click, "item2");
  record(*strip_, EventType::Click, "strip");
  runtime_->press(50, itemY(1));
  // The press at y 350 is on item1 and the release at y 500 on item2. What the two points share is
  // the strip, so it alone gets the click.
  runtime_->release(50, itemY(2));
  EXPECT_EQ(calls_, (std::vector<std::string>{"strip"}));
  calls_.clear();
  runtime_->press(50, itemY(1));
  runtime_->release(450, 10);  // off every control
  EXPECT_TRUE(calls_.empty());
}

TEST_F(DispatchTest, NoClickReachesAControlThatTheReleaseHandlersTookAway) {
  // "shared" is placed on positions 1 to 3 of One, so this switch to 5 removes it after the
  // release but before the click. A click target chosen earlier must not be used once its control
  // has gone.
  runtime_->screen().on(EventType::Release, {"leave"},
                        [this](Event&) { root_->switchTo(5, std::string("One")); });
  record(*root_->placed("shared"), EventType::Click, "shared click");
  runtime_->press(50, 50);
  runtime_->release(50, 50);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(DispatchTest, AHandlerRegisteredTwiceRunsOnceAndHandlersRunInRegistrationOrder) {
  record(*item1_, EventType::Press, "first");
  record(*item1_, EventType::Press, "second");
  // The repeat neither adds a call nor moves the handler: the list would otherwise read first,
  // second, first or second, first.
  record(*item1_, EventType::Press, "first");
  runtime_->press(50, itemY(1));
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second"}));
  item1_->off(EventType::Press, {"first"});
  // Taking off a name that was never registered is no failure and leaves "second" in place.
  item1_->off(EventType::Press, {"never registered"});
  calls_.clear();
  runtime_->press(50, itemY(1));
  EXPECT_EQ(calls_, (std::vector<std::string>{"second"}));
}

TEST_F(DispatchTest, SameNameBoundToAnotherObjectIsAnotherHandler) {
  int a = 0, b = 0;
  // A handler is known by its name together with the object it is bound to. Were the name alone
  // compared, the second registration would be dropped and the sum would be 1.
  item1_->on(EventType::Press, {"tile", &a}, [&](Event&) { ++a; });
  item1_->on(EventType::Press, {"tile", &b}, [&](Event&) { ++b; });
  runtime_->press(50, itemY(1));
  EXPECT_EQ(a + b, 2);
}

TEST_F(DispatchTest, AFailureEndsOnlyTheHandlerThatMetIt) {
  // The Failure does not come out of press(): dispatch stops it at this handler and goes on to the
  // next one on the same object.
  item1_->on(EventType::Press, {"breaks"}, [](Event&) { throw runtime::Failure("boom"); });
  record(*item1_, EventType::Press, "goes on");
  runtime_->press(50, itemY(1));
  EXPECT_EQ(calls_, (std::vector<std::string>{"goes on"}));
}

TEST_F(DispatchTest, AKeyListenerCanCancelTheDefaultAndStopTheOthers) {
  // keyDown returns whether a listener cancelled the default. For Back the gate cancels it and
  // keeps "later" from running; for Other it returns early, so "later" runs and the result is
  // false.
  runtime_->application().on(EventType::KeyDown, {"gate"}, [](Event& e) {
    if (e.key == runtime::DeviceKey::Other) return;
    e.preventDefault();
    e.stopImmediatePropagation();
  });
  record(runtime_->application(), EventType::KeyDown, "later");
  EXPECT_TRUE(runtime_->keyDown(runtime::DeviceKey::Back));
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(runtime_->keyDown(runtime::DeviceKey::Other));
  EXPECT_EQ(calls_, (std::vector<std::string>{"later"}));
}

TEST_F(DispatchTest, HiddenObjectsAreNotTouchedButTransparentOnesAre) {
  item1_->setAlpha(0);
  EXPECT_EQ(runtime_->hitTest(50, itemY(1)), item1_);
  // Alpha 0 leaves the item touchable, but hiding it leaves nothing under the point except the
  // strip, which testAssets makes without a look.
  item1_->setVisible(false);
  EXPECT_EQ(runtime_->hitTest(50, itemY(1)), nullptr) << "the strip itself has no look to touch";
}

TEST_F(DispatchTest, ADraggedGraphicKeepsItsOffsetAndStaysInBounds) {
  strip_->setY(120);
  runtime_->press(50, 500);
  // The bounds are x, y, width and height, so y may run from -4900 to -4900 + 5000 = 100, and the
  // zero width holds x at 0 while the pointer moves sideways.
  runtime_->startDrag(*strip_, {0, -4900, 0, 5000});
  EXPECT_EQ(strip_->y(), 100) << "a graphic outside the bounds comes inside when the drag starts";
  // The offset stays 120 - 500 = -380 although the graphic was pulled to 100 at the start: 450 -
  // 380 = 70, and then 300 - 380 = -80. At 9000 the result, 8620, is cut to 100.
  runtime_->move(70, 450);
  EXPECT_EQ(strip_->y(), 70) << "the offset is the one the drag started with: 120 - 500";
  EXPECT_EQ(strip_->x(), 0);
  runtime_->move(70, 300);
  EXPECT_EQ(strip_->y(), -80);
  runtime_->move(70, 9000);
  EXPECT_EQ(strip_->y(), 100);
  runtime_->stopDrag();
  runtime_->move(70, 300);
  EXPECT_EQ(strip_->y(), 100);
}

}  // namespace
