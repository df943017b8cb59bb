/*
 * Checks how the root moves between scene positions. Positions are counted through the scenes in
 * order: the first scene takes 1, One takes 2 to 6 and Other 7 to 9. A switch resolves its target
 * to such a global number, keeps the placed controls whose range covers it, drops or makes the
 * others, and runs the entry action set for that number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/failure.h"
#include "runtime/root.h"
#include "runtime/runtime.h"
#include "tests/runtime/test_assets.h"

namespace {

class RootSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = std::make_unique<runtime::Runtime>(assets_, runtime::Services{}, 1);
    root_ = std::make_shared<runtime::Root>(*runtime_);
    runtime_->setRoot(root_);
    // One recording action for each of the 1 + 5 + 3 positions in testAssets.
    for (int g = 1; g <= 9; ++g)
      root_->setEntryAction(g, "entry", [this, g] { entries_.push_back(g); });
  }
  runtime::AssetLibrary assets_ = testAssets();
  std::unique_ptr<runtime::Runtime> runtime_;
  std::shared_ptr<runtime::Root> root_;
  std::vector<int> entries_;
};

TEST_F(RootSwitchTest, TargetsResolveByLabelOrNumberWithinTheGivenOrCurrentScene) {
  root_->switchTo(1, std::string("One"));
  EXPECT_EQ(root_->currentGlobal(), 2);
  // Label "four" is position 4 of One, and one position comes before that scene: 1 + 4 = 5. In the
  // same way "two" is 3 in One but 7 in Other.
  EXPECT_EQ(root_->resolve("four", std::nullopt), 5);
  EXPECT_EQ(root_->resolve("two", std::string("Other")), 7);
  EXPECT_EQ(root_->resolve("two", std::nullopt), 3) << "a label without a scene: the current one";
  EXPECT_THROW(root_->resolve("nowhere", std::nullopt), runtime::Failure);
  // One has five positions, so 6 fails instead of running on into the next scene.
  EXPECT_THROW(root_->resolve(6, std::nullopt), runtime::Failure);
  EXPECT_THROW(root_->resolve(1, std::string("No such scene")), runtime::Failure);
}

TEST_F(RootSwitchTest, SharedControlsStayAndTheOthersAreMadeAnew) {
  root_->switchTo(1, std::string("One"));
  runtime::DisplayObject* shared = root_->placed("shared");
  runtime::DisplayObject* strip = root_->placed("strip");
  int clicks = 0;
  shared->on(runtime::EventType::Click, {"h"}, [&](runtime::Event&) { ++clicks; });
  // "shared" spans positions 1 to 3 and "strip" 1 to 5, so both keep their objects here, while
  // "only2" exists on position 2 alone.
  root_->switchTo("two");
  EXPECT_EQ(root_->placed("shared"), shared);
  EXPECT_EQ(root_->placed("strip"), strip);
  ASSERT_NE(root_->placed("only2"), nullptr);
  root_->switchTo("four");
  EXPECT_EQ(root_->placed("shared"), nullptr);
  EXPECT_EQ(root_->placed("only2"), nullptr);
  root_->switchTo(1);
  ASSERT_NE(root_->placed("shared"), nullptr);
  EXPECT_NE(root_->placed("shared"), shared) << "a control that left is made anew";
  runtime_->press(50, 50);
  runtime_->release(50, 50);
  EXPECT_EQ(clicks, 0) << "the old control's handlers went with it";
}

TEST_F(RootSwitchTest, TheEntryActionRunsInsideTheSwitchEvenOnReEntry) {
  root_->switchTo(1, std::string("One"));
  root_->switchTo(1, std::string("One"));
  // Switching to the position already shown still runs its action, unlike showAndStop on a
  // graphic.
  EXPECT_EQ(entries_, (std::vector<int>{2, 2}));
  EXPECT_FALSE(root_->playing());
}

TEST_F(RootSwitchTest, CodeMadeGraphicsStayAboveTheScreenAcrossSwitches) {
  root_->switchTo(1, std::string("One"));
  auto tile = runtime_->create("Box");
  root_->add(tile);
  // Position 2 brings in a new placed control, "only2", which must go below the tile, so the tile
  // stays last among the children.
  root_->switchTo("two");
  EXPECT_EQ(root_->children().back(), tile);
  EXPECT_TRUE(root_->isShown(tile.get()));
  EXPECT_THROW(root_->remove(root_->placed("shared")), runtime::Failure)
      << "a screen's own control is not code's to remove";
}

TEST_F(RootSwitchTest, PlayingMovesOnePositionPerFrameUntilAnEntryStops) {
  // This replaces the recording action from SetUp even though its name differs, so it has to
  // record the 3 itself; if both ran, the list would hold 3 twice.
  root_->setEntryAction(3, "stops", [this] {
    entries_.push_back(3);
    root_->stop();
  });
  root_->start();
  runtime_->frame();
  runtime_->frame();
  runtime_->frame();
  EXPECT_EQ(entries_, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(root_->currentGlobal(), 3);
  root_->advance();
  EXPECT_EQ(root_->currentGlobal(), 4);
  EXPECT_FALSE(root_->playing()) << "advancing leaves the root stopped";
}

TEST_F(RootSwitchTest, AFailingEntryActionEndsThereAndTheSwitchStands) {
  root_->setEntryAction(4, "breaks", [] { throw runtime::Failure("broken entry"); });
  // The Failure does not leave switchTo, and position 3 of One, global 4, stays current.
  root_->switchTo(3, std::string("One"));
  EXPECT_EQ(root_->currentGlobal(), 4);
}

}  // namespace
