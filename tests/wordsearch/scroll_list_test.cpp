/*
 * Plays the scrolling lists through the headless game and checks where the strip stands, when its
 * position is written and which touches open an item. A position lives in three places: the strip
 * itself, a key in the list's store, and an in-run copy on the root such as TargeTY. Opening a
 * list prefers the in-run copy, then the key, then 120, while a release writes the strip's
 * position to the key and the copy and flushes the store. Since start() begins a new run, stored
 * values and copies are arranged after it and before the list opens.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/wordsearch/list_test.h"

namespace {

using app::Point;

// The four lists arm the same way; they differ in names and in the English and French traces.
struct Member {
  const char* label;
  std::function<void()> open;
  const char* strip;
  const char* store;
  const char* key;
  // When set, the list traces "NaN" once on entry and "120" twice at the first release.
  bool traces;
};

class ScrollListTest : public ListTest {
 protected:
  // The openers capture this fixture, so the returned members must not outlive the running test.
  std::vector<Member> members() {
    // The inner lambda copies lang because the parameter is gone by the time the opener is called.
    auto list = [this](Language lang) { return [this, lang] { openList(lang); }; };
    return {
        {"Arabic", list(Language::Arabic), "bl", "ReperBLA", "BLA", false},
        {"English", list(Language::English), "bl_E", "ReperBLE", "BLE", true},
        {"French", list(Language::French), "bl_F", "ReperBLF", "BLF", true},
        {"Crossword", [this] { ASSERT_TRUE(game().tapName("Crossword")); }, "bl_Crossword",
         "ReperBLC", "BLC", false},
    };
  }
};

TEST_F(ScrollListTest, FirstEntryStandsAt120AndStoresItOnlyAtTheFirstRelease) {
  for (const Member& m : members()) {
    SCOPED_TRACE(m.label);
    start();
    m.open();
    auto& stripObject = root().control(m.strip);
    EXPECT_EQ(stripObject.y(), 120);
    // Entry already puts 120 under the key, but only in memory; the flush count on the next line
    // shows that nothing was written out.
    EXPECT_EQ(store(m.store).get(m.key).toNumber(), 120);
    EXPECT_EQ(flushesOf(m.store), 0);
    auto entryTraces = traces();
    EXPECT_EQ(std::count(entryTraces.begin(), entryTraces.end(), "NaN"), m.traces ? 1 : 0)
        << "the English and French lists trace the in-run copy, not yet set";

    // Clearing the log here leaves only the release's own flush and traces for the checks that
    // follow.
    log().clear();
    game().tap(kMargin);
    EXPECT_EQ(flushesOf(m.store), 1);
    EXPECT_EQ(log().of("flush").at(0)["data"][m.key], 120);
    std::vector<std::string> releaseTraces;
    if (m.traces) releaseTraces = {"120", "120"};
    EXPECT_EQ(traces(), releaseTraces);
    EXPECT_TRUE(failures().empty());
  }
}

// An in-run copy counts unless it is NaN or 0, and a stored value counts unless it is missing or
// 0; with neither, the strip stands at 120.
TEST_F(ScrollListTest, AListOpensAtItsStoredPositionUnlessTheRunRemembersAnother) {
  const double nan = std::nan("");
  struct Case {
    const char* label;
    runtime::Value stored;  // undefined: the key is missing
    // NaN stands for a copy that has not been set in this run.
    double inRun;
    double shown;
    // Entry rewrites the key only when it is missing or 0. With a copy of -40 and no key, the
    // strip shows -40 while the key becomes 120.
    double keyAfter;
  };
  const Case cases[] = {
      {"missing", runtime::Value(), nan, 120, 120},
      {"zero", 0, nan, 120, 120},
      {"the default", 120, nan, 120, 120},
      {"further down", -300, nan, -300, -300},
      {"the top of the drag range", 100, nan, 100, 100},
      {"its bottom", -4900, nan, -4900, -4900},
      {"in-run copy over the store", -300, -1200, -1200, -300},
      {"in-run copy of 0 is no position", -300, 0, -300, -300},
      {"in-run copy over a missing key", runtime::Value(), -40, -40, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    start();
    // Skipping the call keeps the key truly missing instead of storing an undefined value.
    if (!c.stored.isUndefined()) store("ReperBLA").set("BLA", c.stored);
    root().TargeTY = c.inRun;
    openList(Language::Arabic);
    EXPECT_EQ(stripY(), c.shown);
    EXPECT_EQ(position().toNumber(), c.keyAfter);
    EXPECT_EQ(flushesOf("ReperBLA"), 0);
  }
}

TEST_F(ScrollListTest, AReleaseAtExactlyZeroIsStoredButReopensAt120) {
  start();
  openList(Language::Arabic);
  dragStrip(kMargin, -120);  // 120 - 120: the offset from before the strip was brought to 100
  EXPECT_EQ(stripY(), 0);
  EXPECT_EQ(position().toNumber(), 0);
  EXPECT_EQ(root().TargeTY, 0);
  EXPECT_EQ(log().of("flush").back()["data"]["BLA"], 0);

  // Both the key and the in-run copy now hold 0, which counts as no position, so the return falls
  // back to 120 and puts that in the key.
  ASSERT_TRUE(game().tapName("button_6"));
  ASSERT_TRUE(game().tapName("BU_a"));
  EXPECT_EQ(stripY(), 120);
  EXPECT_EQ(position().toNumber(), 120);
}

TEST_F(ScrollListTest, ThePositionOfTheLastReleaseSurvivesARestart) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto folder =
      std::filesystem::temp_directory_path() / ("kalima-scroll-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  headless::Options options;
  options.dataDir = folder;
  start(options);
  openList(Language::English);
  // 120 - 620 gives -500, well inside the drag range, so no limit alters the value to be found
  // again.
  dragStrip(kMargin, -620);
  EXPECT_EQ(stripY(), -500);

  // The second start uses the same folder but begins with an unset in-run copy, so -500 can only
  // come from the saved store.
  start(options);
  openList(Language::English);
  EXPECT_EQ(stripY(), -500);
  EXPECT_TRUE(std::isnan(root().TargeTY_E)) << "a new run has no in-run copy";
  std::filesystem::remove_all(folder);
}

// Item 1 of the Arabic list spans y 132 to 250 of the stage while the strip stands at 120.
TEST_F(ScrollListTest, OnlyATouchThatTravelsUnderFivePixelsOpensTheItem) {
  struct Case {
    const char* label;
    Point press;
    std::vector<Point> moves;
    Point release;
    // The straight-line distance between the cut press and release points, itself cut to a whole
    // number: 3 by 3 pixels is 4.24 and becomes 4. In the first case the cut points lie 4 by 3
    // apart, which makes 5, while the uncut 3.3 by 2.2 would be 3.97 and would open the item.
    std::int32_t travel;
    bool opens;
  };
  const Case cases[] = {
      {"fractions are cut before the travel: (10, 10) to (14, 13) is 5",
       {30.9, 200.9},
       {},
       {34.2, 203.1},
       5,
       false},
      {"(30, 200) to (33, 203) is 4", {30.9, 200.9}, {}, {33.9, 203.9}, 4, true},
      {"a plain tap", {100, 190}, {}, {100, 190}, 0, true},
      {"three moves ending 4 pixels away",
       {100, 190},
       {{101, 191}, {102, 190}, {103, 190}},
       {104, 190},
       4,
       true},
      {"six moves ending 3 pixels away, the strip moving from the fourth",
       {100, 190},
       {{100, 191}, {100, 192}, {100, 193}, {100, 194}, {100, 193}, {100, 193}},
       {100, 193},
       3,
       true},
      {"10 pixels without a move: never a tap", {100, 190}, {}, {110, 190}, 10, false},
      {"a drag along the item",
       {60, 190},
       {{80, 190}, {100, 190}, {120, 190}, {140, 190}},
       {160, 190},
       100,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    start();
    openList(Language::Arabic);
    touch(c.press, c.moves, c.release);
    EXPECT_EQ(root().velocitX, std::trunc(c.press.x));
    EXPECT_EQ(root().velocitY, std::trunc(c.press.y));
    EXPECT_EQ(root().NvelocitX, std::trunc(c.release.x));
    EXPECT_EQ(root().NvelocitY, std::trunc(c.release.y));
    EXPECT_EQ(root().distance, c.travel);
    // Frame 24 is the level that item 1 opens; frame 4 is the list itself, where a touch that is
    // no tap stays.
    EXPECT_EQ(where(), c.opens ? "Scene A/24" : "Scene A/4");
  }
}

TEST_F(ScrollListTest, MovesAreCountedAcrossTouchesUntilTheFourthStartsTheDrag) {
  struct Case {
    const char* label;
    Point secondPress;
  };
  const Case cases[] = {{"second touch on the strip", kMargin},
                        {"second touch on the header, off the strip", {240, 30}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    start();
    openList(Language::Arabic);
    // Two moves are too few to start a drag, and the release does not clear the count, so the next
    // touch carries on from 2.
    touch(kMargin, {{10, 401}, {10, 402}}, {10, 402});
    EXPECT_EQ(root().count, 2);
    EXPECT_EQ(stripY(), 120);

    game().press(c.secondPress);
    game().move({c.secondPress.x, c.secondPress.y + 1});
    EXPECT_EQ(root().count, 3);
    EXPECT_EQ(stripY(), 120);
    // This is the fourth move in all. It starts the drag, resets the count and pulls the strip
    // from 120 to 100, the upper limit.
    game().move({c.secondPress.x, c.secondPress.y + 2});
    EXPECT_EQ(root().count, 0);
    EXPECT_EQ(stripY(), 100) << "dragged from the second move, into the drag range";
    game().move({c.secondPress.x, c.secondPress.y + 2});
    // The finger is now 60 pixels above the point where the drag started. Measured from the
    // strip's earlier 120 that gives 60; measured from the limited 100 it would give 40.
    game().move({c.secondPress.x, c.secondPress.y - 58});
    EXPECT_EQ(stripY(), 60) << "keeps the offset it had to the finger when the drag started";
    EXPECT_EQ(strip().x(), 0);
    game().release({c.secondPress.x, c.secondPress.y - 58});
    EXPECT_EQ(position().toNumber(), 60);
    EXPECT_EQ(root().TargeTY, 60);
  }
}

TEST_F(ScrollListTest, NoMoveOfTheFingerIsLostOnceTheStripFollowsIt) {
  start();
  openList(Language::Arabic);
  // The fourth move starts the drag with the finger at 460 and the strip at 120; every later
  // move counts in full.
  touch({10, 500}, {{10, 490}, {10, 480}, {10, 470}, {10, 460}, {10, 400}, {10, 300}}, {10, 300});
  // From 460 to 300 the finger travels 160 pixels, and 120 - 160 is -40. The 40 pixels before the
  // fourth move do not count.
  EXPECT_EQ(stripY(), -40);
  EXPECT_EQ(position().toNumber(), -40);
}

TEST_F(ScrollListTest, ADragIsHeldBetweenMinus4900And100) {
  start();
  openList(Language::French);
  // Unlimited, this drag would take the strip to -19880.
  dragStrip(kMargin, -20000);
  EXPECT_EQ(stripY(), -4900);
  EXPECT_EQ(position().toNumber(), -4900);
  EXPECT_EQ(strip().x(), 0);
  dragStrip({10, 250}, 20000);  // the strip's end now stands at y 312
  EXPECT_EQ(stripY(), 100);
  EXPECT_EQ(position().toNumber(), 100);
  EXPECT_EQ(strip().x(), 0);
}

TEST_F(ScrollListTest, ComingBackRestoresTheLastReleaseAndResetsTheCount) {
  struct Case {
    const char* label;
    // Runs inside the test body, so a failed ASSERT in it leaves only the lambda; the check of
    // where() after the call catches a return that did not succeed.
    std::function<void()> leaveAndReturn;
  };
  const Case cases[] = {
      {"back button, then the language button",
       [this] {
         ASSERT_TRUE(game().tapName("button_6"));
         ASSERT_TRUE(game().tapName("BU_a"));
       }},
      {"a level, then its back button",
       [this] {
         ASSERT_TRUE(game().tapName("Button_P3"));
         ASSERT_EQ(where(), "Scene A/36");
         ASSERT_TRUE(game().tapName("Back_button"));
       }},
      {"help, then the way back to the list",
       [this] {
         ASSERT_TRUE(game().tapName("button_5"));
         ASSERT_EQ(where(), "Scene help/1");
         root().switchTo("CH_MAIN", std::string("Scene A"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    start();
    seedProgress({{2, "00", "41"}});
    openList(Language::Arabic);
    dragStrip(kMargin, -270);  // item 3 now stands at y 122 to 240
    // Leaves the count at 2 without moving the strip from 120 - 270 = -150, so that a reset to 0
    // on return can be told from a count that was never raised.
    touch(kMargin, {{10, 401}, {10, 401}}, {10, 401});
    ASSERT_EQ(stripY(), -150);
    ASSERT_EQ(root().count, 2);
    c.leaveAndReturn();
    ASSERT_EQ(where(), "Scene A/4");
    EXPECT_EQ(stripY(), -150);
    EXPECT_EQ(root().count, 0);
    EXPECT_TRUE(armed());
  }
}

}  // namespace
