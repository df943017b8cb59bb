/*
 * Compares the root's lookup of screens with a table read from a JSON file. Each entry's scene and
 * position must resolve to the listed global position, and its label too where it has one. The
 * remaining tests fix single cases: one stage grid found both ways, a label looked up without a
 * scene, and a label that must not be found at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/failure.h"
#include "tests/support/game_test.h"

namespace {

using nlohmann::json;

// The screen table as the game's facts list it: every screen that code reaches must stand at its
// global position, under its scene, position and label.
json screens() {
  // The macro has to be a string literal, because it is joined to the file name at compile time.
  std::ifstream in(KALIMA_TEST_DATA "/screens.json");
  return json::parse(in);
}

class ScreenTableTest : public GameTest {
 protected:
  void SetUp() override { startGame(); }
  // A null scene is looked up as an empty name, and a label that is not a string leaves only the
  // position to check.
  void expectAt(const json& scene, const json& label, int position, int global) {
    std::string name = scene.is_null() ? "" : scene.get<std::string>();
    SCOPED_TRACE(name + " " + std::to_string(position));
    EXPECT_EQ(root().resolve(position, name), global);
    if (label.is_string()) {
      EXPECT_EQ(root().resolve(label.get<std::string>(), name), global);
    }
  }
};

TEST_F(ScreenTableTest, EveryNamedScreenStandsWhereTheTableSays) {
  json table = screens();
  for (const json& s : table["other_screens"]) {
    // An entry without this key counts as fixed; only an explicit false skips it.
    if (!s.value("position_fixed", true)) continue;
    expectAt(s["scene"], s["label"], s["position"], s["global_position"]);
  }
  for (const json& l : table["level_screens"]["level_lists"])
    expectAt(l["scene"], l["label"], l["position"], l["global_position"]);
  // Ad breaks are checked by position alone: the empty json passed as the label is null.
  for (const json& a : table["level_screens"]["ad_breaks"])
    expectAt(a["scene"], json(), a["position"], a["global_position"]);
  for (const char* lang : {"ar", "en", "fr"})
    for (const json& l : table["level_screens"]["positions"][lang])
      expectAt(l["scene"], l["label"], l["position"], l["global_position"]);
  for (const json& g : table["stage_grids"]["list"])
    expectAt(json("Crossword_puzzle"), g["label"], g["position"], g["global_position"]);
}

TEST_F(ScreenTableTest, OneStageGridIsReachedByPositionAndByLabel) {
  // Position 110 counts within the scene and 1269 over the whole game, a difference of 1159.
  EXPECT_EQ(root().resolve(110, std::string("Crossword_puzzle")), 1269);
  EXPECT_EQ(root().resolve("C7", std::string("Crossword_puzzle")), 1269);
}

TEST_F(ScreenTableTest, ALabelWithoutASceneIsFoundOnlyInTheCurrentScene) {
  EXPECT_THROW(root().resolve("CHE_MAIN", std::nullopt), runtime::Failure);
  // Moving into Scene E is what makes the same lookup succeed: with no scene given, the current
  // one is searched.
  root().switchTo(4, std::string("Scene E"));
  EXPECT_EQ(root().resolve("CHE_MAIN", std::nullopt), 379);
  EXPECT_EQ(root().resolve("CHE_MAIN", std::string("Scene E")), 379);
}

TEST_F(ScreenTableTest, NoPositionCarriesTheExitPanelLabel) {
  for (const char* scene : {"", "Start", "Scene A", "Scene E", "Scene F", "Scene help",
                            "Scene help2", "Scene help3", "Crossword_puzzle"})
    EXPECT_THROW(root().resolve("EXitPanel", std::string(scene)), runtime::Failure) << scene;
}

}  // namespace
