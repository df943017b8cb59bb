/*
 * Checks how a graphic with several states moves: by playing one state per frame, by being sent to
 * a label or number, and by resting at a stop. The fixture makes a ten-state Clip whose actions
 * record each state entered, but leaves it off the display, so a test that wants it to play must
 * add it to the root first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/failure.h"
#include "runtime/root.h"
#include "runtime/runtime.h"
#include "tests/runtime/test_assets.h"

namespace {

class GraphicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = std::make_unique<runtime::Runtime>(assets_, runtime::Services{}, 1);
    root_ = std::make_shared<runtime::Root>(*runtime_);
    runtime_->setRoot(root_);
    clip_ = runtime_->createGraphic("Clip");
    // The actions are set after the clip is made, so entered_ starts empty although the clip
    // already stands on state 1.
    for (int s = 1; s <= 10; ++s)
      clip_->setStateAction(s, [this, s](runtime::Graphic&) { entered_.push_back(s); });
  }
  runtime::AssetLibrary assets_ = testAssets();
  std::unique_ptr<runtime::Runtime> runtime_;
  std::shared_ptr<runtime::Root> root_;
  runtime::GraphicPtr clip_;
  std::vector<int> entered_;
};

TEST_F(GraphicTest, PlayingRunsEachStatesActionAndWrapsAfterTheLast) {
  root_->add(clip_);
  clip_->playFrom(8);
  // playFrom runs the action of state 8 at once, so four frames give five entries: 8, then 9, 10,
  // 1 and 2.
  for (int f = 0; f < 4; ++f) runtime_->frame();
  EXPECT_EQ(entered_, (std::vector<int>{8, 9, 10, 1, 2}));
  EXPECT_EQ(clip_->state(), 2);
}

TEST_F(GraphicTest, ShowAndStopByLabelRunsTheStateActionOnceAndStops) {
  clip_->showAndStop("mid");
  EXPECT_EQ(clip_->state(), 5);
  EXPECT_EQ(clip_->stateLabel(), "mid");
  EXPECT_FALSE(clip_->playing());
  clip_->showAndStop(5);
  EXPECT_EQ(entered_, (std::vector<int>{5})) << "showing the state already shown runs nothing";
  EXPECT_THROW(clip_->showAndStop("nowhere"), runtime::Failure);
  EXPECT_THROW(clip_->playFrom(11), runtime::Failure);
}

TEST_F(GraphicTest, AGraphicMadeNowWaitsForTheNextFrameToMove) {
  runtime_->frame();
  auto fresh = runtime_->createGraphic("Clip");
  root_->add(fresh);
  EXPECT_EQ(fresh->state(), 1);
  EXPECT_TRUE(fresh->playing());
  runtime_->frame();
  EXPECT_EQ(fresh->state(), 2);
}

TEST_F(GraphicTest, AGraphicMadeNowThatStopsOnItsFirstStateRestsThere) {
  runtime::SymbolDef still = testSymbol("Still", 50, 50, 3);
  still.stops = {1, 2, 3};
  // The symbol is added after the runtime was built and is still found by createGraphic, so the
  // runtime reads this library and not an earlier copy.
  assets_.addSymbol(still);
  auto fresh = runtime_->createGraphic("Still");
  root_->add(fresh);
  for (int f = 0; f < 3; ++f) runtime_->frame();
  EXPECT_EQ(fresh->state(), 1);
  EXPECT_FALSE(fresh->playing());
}

TEST_F(GraphicTest, GraphicsOffTheDisplayDoNotPlay) {
  // play() alone is not enough: the clip was never added to the root, so the frame passes it by.
  clip_->play();
  runtime_->frame();
  EXPECT_EQ(clip_->state(), 1);
}

TEST_F(GraphicTest, RemovingAGraphicThatIsNotShownIsAFailure) {
  EXPECT_THROW(root_->remove(clip_.get()), runtime::Failure);
  root_->add(clip_);
  EXPECT_TRUE(root_->isShown(clip_.get()));
  root_->remove(clip_.get());
  EXPECT_FALSE(root_->isShown(clip_.get()));
  // A second removal fails like the first one did, since the graphic is no longer shown.
  EXPECT_THROW(root_->remove(clip_.get()), runtime::Failure);
}

}  // namespace
