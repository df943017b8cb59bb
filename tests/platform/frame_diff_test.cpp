// What a frame shows and what changed since the last: steps under an occluder dropped, and the
// dirty rectangles where two frames' steps differ, grown around the steps that clipping would
// change, never overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/draw/frame_diff.h"

namespace {

using sdl::Step;

// The target passed to every dirtyRectangles call here. The frames also open with an opaque fill
// of it, equal in both, so that fill adds no dirt of its own.
const SDL_Rect kTarget{0, 0, 480, 800};

// An alpha of 255 turns blending off and makes the step opaque; a lower one blends, so what lies
// beneath still shows. The empty default clip stands for no clipping. dst and bounds are the same,
// so the step reaches exactly its rectangle.
Step fill(SDL_Rect rect, Uint8 alpha = 255, SDL_Rect clip = {}) {
  Step s;
  s.kind = Step::Kind::Fill;
  s.dst = s.bounds = rect;
  s.color = {10, 20, 30, alpha};
  s.blend = alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  s.clip = clip;
  return s;
}

// A turned copy, which is not pixel-aligned.
Step turned(SDL_Rect bounds) {
  Step s;
  s.kind = Step::Kind::Turned;
  s.pixelAligned = false;
  s.bounds = bounds;
  // The copy's own box lies 2 pixels inside the bounds on each side: bounds of {100, 100, 60, 60}
  // give {102, 102, 56, 56}.
  s.turnedDst = {static_cast<float>(bounds.x + 2), static_cast<float>(bounds.y + 2),
                 static_cast<float>(bounds.w - 4), static_cast<float>(bounds.h - 4)};
  s.angle = 30;
  return s;
}

bool equal(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_RectEquals(&a, &b);
}

// Lists the rectangles in a failure message, as in "{10,10,20,20} ".
std::string text(const std::vector<SDL_Rect>& rects) {
  std::string out;
  for (const SDL_Rect& r : rects)
    out += "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + "} ";
  return out;
}

// One single rectangle must hold all of r; an r split between two dirty rectangles does not count
// as covered.
bool covered(const std::vector<SDL_Rect>& rects, const SDL_Rect& r) {
  for (const SDL_Rect& d : rects)
    if (sdl::inside(r, d)) return true;
  return false;
}

TEST(DropOccluded, OnlyAStepWhollyUnderALaterOpaqueUnclippedOneGoes) {
  const SDL_Rect under{20, 20, 40, 40}, over{0, 0, 100, 100};
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::size_t shown;
  };
  // The count is of the steps left. The clipped fill reaches only to 50, while the step under it
  // runs from 20 to 60, so both stay. In the last case the two covers meet at x = 40 and hide the
  // step together, but neither does alone, so all 3 stay.
  const Case cases[] = {
      {"under an opaque fill", {fill(under), fill(over)}, 1},
      {"drawn after it", {fill(over), fill(under)}, 2},
      {"partly beside it", {fill({80, 80, 40, 40}), fill(over)}, 2},
      {"under a fill seen through", {fill(under), fill(over, 128)}, 2},
      {"under a clipped fill", {fill(under), fill(over, 255, {0, 0, 50, 50})}, 2},
      {"a turned step under it", {turned(under), fill(over)}, 1},
      {"under two that each cover a part",
       {fill(under), fill({0, 0, 40, 100}), fill({40, 0, 60, 100})},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // dropOccluded edits the list in place, so it works on a copy and the case keeps the original
    // top step to compare with.
    std::vector<Step> steps = c.steps;
    sdl::dropOccluded(steps);
    // Stops the case on a wrong count, so that back() is never called on an emptied list.
    ASSERT_EQ(steps.size(), c.shown);
    EXPECT_TRUE(steps.back() == c.steps.back()) << "the top step is always shown";
  }
}

TEST(DirtyRectangles, NoneWhenNothingChanged) {
  // A blended and a turned step are among them, to show that neither kind causes dirt merely by
  // being there.
  const std::vector<Step> frame = {fill(kTarget), fill({10, 10, 50, 50}, 128),
                                   turned({100, 100, 60, 60})};
  EXPECT_TRUE(sdl::dirtyRectangles(frame, frame, kTarget).empty());
}

TEST(DirtyRectangles, AMovedStepDirtiesWhereItWasAndWhereItIs) {
  // The two places are far apart and must stay two rectangles: one box around both would be {10,
  // 10, 210, 310}, nearly all of it unchanged.
  const std::vector<Step> last = {fill(kTarget), fill({10, 10, 20, 20}, 128)};
  const std::vector<Step> now = {fill(kTarget), fill({200, 300, 20, 20}, 128)};
  const std::vector<SDL_Rect> dirty = sdl::dirtyRectangles(last, now, kTarget);
  ASSERT_EQ(dirty.size(), 2u) << text(dirty);
  EXPECT_TRUE(covered(dirty, {10, 10, 20, 20})) << text(dirty);
  EXPECT_TRUE(covered(dirty, {200, 300, 20, 20})) << text(dirty);
}

TEST(DirtyRectangles, StepsDrawnInAnotherOrderAreDrawnAgainWhereTheyMeet) {
  // a spans 10 to 50 and b 30 to 70 on both axes, so they meet in {30, 30, 20, 20}. Both are
  // blended, so their order changes the colour there even though each step itself is the same in
  // both frames.
  const Step a = fill({10, 10, 40, 40}, 128), b = fill({30, 30, 40, 40}, 200);
  const std::vector<SDL_Rect> dirty =
      sdl::dirtyRectangles({fill(kTarget), a, b}, {fill(kTarget), b, a}, kTarget);
  EXPECT_TRUE(covered(dirty, {30, 30, 20, 20})) << text(dirty);
}

TEST(DirtyRectangles, GrowAroundAStepThatIsNotPixelAligned) {
  const Step spinner = turned({100, 100, 60, 60});
  // Only the small fill's alpha changes, and it lies within the spinner's bounds, 100 to 160. The
  // spinner cannot be drawn in part without changing its look, so the 10 by 10 of dirt must grow
  // to its whole 60 by 60.
  const std::vector<Step> last = {fill(kTarget), spinner, fill({150, 150, 10, 10}, 128)};
  const std::vector<Step> now = {fill(kTarget), spinner, fill({150, 150, 10, 10}, 64)};
  const std::vector<SDL_Rect> dirty = sdl::dirtyRectangles(last, now, kTarget);
  ASSERT_EQ(dirty.size(), 1u) << text(dirty);
  EXPECT_TRUE(equal(dirty[0], {100, 100, 60, 60})) << text(dirty);
}

TEST(DirtyRectangles, NeverOverlapAndAreFewWhenManyChange) {
  // Two frames of one count differ only in the alpha of the small fills, so each of these is dirty
  // and the backdrop is not.
  auto frame = [](Uint8 alpha, int count) {
    std::vector<Step> steps = {fill(kTarget)};
    for (int k = 0; k < count; ++k) steps.push_back(fill({k * 30, k * 40, 40, 30}, alpha));
    return steps;
  };
  // Neighbours overlap: their rectangles are joined.
  std::vector<SDL_Rect> dirty = sdl::dirtyRectangles(frame(100, 3), frame(101, 3), kTarget);
  // Checks each pair once and holds for any number of rectangles; the coverage check after it
  // keeps an empty answer from passing.
  for (std::size_t i = 0; i < dirty.size(); ++i)
    for (std::size_t j = i + 1; j < dirty.size(); ++j)
      EXPECT_FALSE(sdl::touches(dirty[i], dirty[j])) << text(dirty);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(covered(dirty, {k * 30, k * 40, 40, 30})) << text(dirty);

  // Far apart, but too many: one rectangle around them all.
  auto apart = [](Uint8 alpha) {
    std::vector<Step> steps = {fill(kTarget)};
    // A grid of 4 by 4 small fills, 120 apart across and 200 apart down, so that none is near
    // another.
    for (int k = 0; k < 16; ++k)
      steps.push_back(fill({(k % 4) * 120, (k / 4) * 200, 10, 10}, alpha));
    return steps;
  };
  dirty = sdl::dirtyRectangles(apart(100), apart(101), kTarget);
  ASSERT_EQ(dirty.size(), 1u) << text(dirty);
  // The last fill, k = 15, lies at {360, 600, 10, 10}, so the box around all 16 ends at 370 and
  // 610.
  EXPECT_TRUE(equal(dirty[0], {0, 0, 370, 610})) << text(dirty);
}

TEST(DirtyRectangles, StayOnTheTarget) {
  // The step is only in the last frame, so its going away must dirty its old place. It spans -20
  // to 40 across and 780 to 840 down; cut to the target, that leaves {0, 780, 40, 20}.
  const std::vector<SDL_Rect> dirty = sdl::dirtyRectangles(
      {fill(kTarget), fill({-20, 780, 60, 60}, 128)}, {fill(kTarget)}, kTarget);
  ASSERT_EQ(dirty.size(), 1u) << text(dirty);
  EXPECT_TRUE(equal(dirty[0], {0, 780, 40, 20})) << text(dirty);
}

}  // namespace
