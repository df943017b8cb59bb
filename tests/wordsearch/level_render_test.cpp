// A level screen in the middle of a drag and a result screen with three stars, drawn offscreen
// by the window's renderer from the shipped first Arabic level: the pictures are kept under the
// build tree (tests/platform/renders) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/platform/offscreen_stage.h"
#include "tests/support/colour_difference.h"
#include "tests/support/game_test.h"

namespace {

using Path = std::vector<std::pair<int, int>>;

// The first Arabic level's words, traced from their first letters.
const std::vector<Path> kLevelOne = {
    {{6, 9}, {5, 9}, {4, 9}, {3, 9}, {2, 9}},
    {{1, 7}, {0, 7}, {0, 8}},
    {{3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}},
    {{6, 5}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {4, 8}},
    {{6, 3}, {6, 4}, {5, 4}, {4, 4}, {4, 5}},
    {{2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}},
    {{0, 6}, {0, 5}, {0, 4}},
    {{4, 1}, {5, 1}, {5, 0}, {6, 0}},
};

class LevelRender : public GameTest {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    startGame();
    game().wait(600);
    tapName("Search_for_words");
    game().wait(20);
    tapName("BU_a");
    tapName("Button_P1");
    ASSERT_EQ(root().LEVEL, 1);
  }
  runtime::Graphic& tile(int c, int r) {
    return *root().SquareVector[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)].Square;
  }
  // The face colour of a tile's look in a state, and what the picture shows at its edge.
  std::uint32_t faceOf(runtime::Graphic& t, int state) {
    return t.def()->lookAt(state)->shapes.front().fill.rgb();
  }
  std::uint32_t shownOn(const OffscreenStage& stage, runtime::Graphic& t) {
    return stage.at(t.stageX() + 8, t.stageY() + 32);
  }
};

TEST_F(LevelRender, ADragShowsItsColourBesideAFoundWordAndAHintMark) {
  game().trace(kLevelOne[0]);
  tapName("W2");
  int found = tile(6, 9).state();
  game().press(game().tileCentre(3, 7));
  game().move(game().tileCentre(3, 6));
  game().move(game().tileCentre(3, 5));
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("level_screen_mid_drag");

  EXPECT_TRUE(near(shownOn(stage, tile(6, 9)), faceOf(tile(6, 9), found), 12)) << "found word";
  EXPECT_EQ(tile(1, 7).stateLabel(), "Help");
  EXPECT_TRUE(near(shownOn(stage, tile(1, 7)), faceOf(tile(1, 7), tile(1, 7).state()), 12))
      << "hint mark " << hex(shownOn(stage, tile(1, 7)));
  for (auto [c, r] : Path{{3, 7}, {3, 6}, {3, 5}})
    EXPECT_TRUE(near(shownOn(stage, tile(c, r)), faceOf(tile(c, r), root().color), 12))
        << c << "," << r << " in the drag's colour";
  EXPECT_TRUE(near(shownOn(stage, tile(0, 0)), faceOf(tile(0, 0), 1), 12)) << "a plain tile";
  EXPECT_FALSE(near(faceOf(tile(6, 9), found), faceOf(tile(3, 7), root().color), 20))
      << "two drags in a row have two colours";
}

// Found words' clues, drawn as the player sees them: each glows plainly in its word's colour, two
// found one after the other glow far apart, and no glow reaches a neighbour.
TEST_F(LevelRender, AFoundWordsClueGlowsInItsColourAndStopsShortOfItsNeighbours) {
  std::map<int, std::uint32_t> colourOf;  // clue number -> the colour its word was found in
  for (std::size_t w = 0; w < 4; ++w) {
    game().trace(kLevelOne[w]);
    ASSERT_EQ(root().correct, static_cast<int>(w) + 1);
    for (int k = 1; k <= 8; ++k)
      if (root().MY_WORD[static_cast<std::size_t>(k - 1)] == "+" && !colourOf.count(k))
        colourOf[k] = faceOf(tile(0, 0), root().color);
  }
  ASSERT_EQ(colourOf.size(), 4u);
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("level_screen_found_words");

  auto control = [&](const std::string& name) -> runtime::DisplayObject& {
    return root().control(name);
  };
  // Just outside the middle of each side of a clue: its rim.
  auto rim = [&](int k) {
    runtime::DisplayObject& b = control("W" + std::to_string(k));
    double x = b.stageX(), y = b.stageY(), w = b.width(), h = b.height();
    return std::vector<std::uint32_t>{stage.at(x + w / 2, y - 2), stage.at(x + w / 2, y + h + 1),
                                      stage.at(x - 2, y + h / 2), stage.at(x + w + 1, y + h / 2)};
  };
  for (const auto& [k, colour] : colourOf) {
    SCOPED_TRACE("clue " + std::to_string(k));
    for (std::uint32_t at : rim(k))
      EXPECT_LE(colourDifference(at, colour), 6) << hex(at) << " on the rim of " << hex(colour);
  }
  for (const auto& [k, colour] : colourOf) {
    for (const auto& [j, other] : colourOf) {
      if (j <= k) continue;
      EXPECT_GE(colourDifference(rim(k).front(), rim(j).front()), 20)
          << "clues " << k << " and " << j << ": " << hex(colour) << " and " << hex(other);
    }
  }

  // Without a found word's glow, every other control is drawn pixel for pixel as with it.
  const std::vector<std::string> others = {"Back_button", "timeTextField", "LEATR", "S_H"};
  for (const auto& [k, colour] : colourOf) {
    SCOPED_TRACE("clue " + std::to_string(k));
    runtime::DisplayObject& found = control("W" + std::to_string(k));
    std::vector<runtime::Glow> glow = found.filters();
    found.setFilters({});
    stage.draw(root());
    const std::vector<std::uint32_t> without = stage.pixels();
    found.setFilters(glow);
    stage.draw(root());
    std::vector<std::string> neighbours = others;
    for (int j = 1; j <= 8; ++j)
      if (j != k) neighbours.push_back("W" + std::to_string(j));
    for (const std::string& name : neighbours) {
      runtime::DisplayObject& n = control(name);
      EXPECT_EQ(stage.changedIn(without, n.stageX(), n.stageY(), n.width(), n.height()), 0u)
          << "the glow reaches " << name;
    }
  }
}

TEST_F(LevelRender, AResultOfTwoMinutesShowsThreeStars) {
  for (std::size_t k = 0; k < 7; ++k) game().trace(kLevelOne[k]);
  game().wait(125'000);
  game().trace(kLevelOne[7]);
  ASSERT_EQ(root().currentLabel(), "eee");
  EXPECT_EQ(root().MY_CLOCK_T, 125);
  game().frames(80);
  OffscreenStage stage(rt().assets(), 480, 800);
  stage.draw(root());
  stage.save("result_screen_three_stars");
  EXPECT_EQ(root().textControl("TEXTR").text(), "02:05");
  for (int k = 1; k <= 5; ++k) {
    runtime::DisplayObject& star = root().control("star_" + std::to_string(k));
    EXPECT_EQ(star.visible(), k <= 3) << k;
    std::uint32_t centre =
        stage.at(star.stageX() + star.width() / 2, star.stageY() + star.height() / 2);
    EXPECT_EQ(near(centre, 0xF8C630, 40), k <= 3) << "star " << k << " " << hex(centre);
  }
}

}  // namespace
