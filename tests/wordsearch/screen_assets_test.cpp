/*
 * Checks the placed screens and symbols that the word search builds on, without starting a game.
 * Each test asks placedAt for what stands on one frame of a scene, picks a placement out by name
 * with find, and follows its symbol name to a definition whose kind, size and children it
 * inspects. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/asset_lookup.h"
#include "wordsearch/language.h"

namespace {

using asset_lookup::find;
using asset_lookup::hasChild;
using asset_lookup::placedAt;
using asset_lookup::symbol;
using runtime::SymbolDef;

TEST(ScreenAssetsTest, TheTileHasItsStatesLabelsFifteenColoursAndALetter) {
  const SymbolDef& tile = symbol("SQUARE");
  EXPECT_EQ(tile.width, 64);
  EXPECT_EQ(tile.height, 64);
  // The label Help2 below sits on state 25, so a tile with fewer states could not show it.
  EXPECT_GE(tile.states, 25);
  EXPECT_EQ(tile.labels.at("Help"), 20);
  EXPECT_EQ(tile.labels.at("Help2"), 25);
  std::set<std::uint32_t> colours;
  auto fillOf = [&](int state) { return tile.lookAt(state)->shapes.at(0).fill.rgb(); };
  // States 2 to 16 are 15 states, so a set of 15 means that no two of them share a fill.
  for (int state = 2; state <= 16; ++state) colours.insert(fillOf(state));
  EXPECT_EQ(colours.size(), 15u);
  // These three states must not look like any of the fifteen colours gathered above.
  for (int state : {1, 20, 25}) EXPECT_EQ(colours.count(fillOf(state)), 0u) << state;
  EXPECT_NE(fillOf(1), fillOf(20));
  EXPECT_NE(fillOf(20), fillOf(25));
  EXPECT_TRUE(hasChild(tile, "TEXT", SymbolDef::Kind::Text));
}

TEST(ScreenAssetsTest, EveryLevelScreenCarriesItsControlsClearOfTheGrid) {
  // The grid at 480x800; the tiles lie above every placed control, so none may lie under them.
  const double gridLeft = 16, gridRight = 464, gridBottom = 640;
  for (Language lang : {Language::Arabic, Language::English, Language::French}) {
    for (int n = 1; n <= 40; ++n) {
      std::string where = std::string(languageInfo(lang).scene) + " level " + std::to_string(n);
      // The level number is not a frame number; levelPosition gives the place of the level within
      // its scene.
      auto placed = placedAt(languageInfo(lang).scene, levelPosition(lang, n));
      for (int k = 1; k <= 8; ++k) {
        const auto* clue = find(placed, "W" + std::to_string(k));
        // The pointer is dereferenced on the next line, so a missing clue has to end the test
        // here.
        ASSERT_TRUE(clue) << where << " W" << k;
        EXPECT_TRUE(hasChild(symbol(clue->symbol), "caption", SymbolDef::Kind::Text));
      }
      const std::pair<const char*, SymbolDef::Kind> controls[] = {
          {"Back_button", SymbolDef::Kind::Button},
          {"timeTextField", SymbolDef::Kind::Text},
          {"LEATR", SymbolDef::Kind::Graphic},
          {"S_H", SymbolDef::Kind::Graphic}};
      for (const auto& [name, kind] : controls) {
        const auto* p = find(placed, name);
        ASSERT_TRUE(p) << where << " " << name;
        EXPECT_EQ(symbol(p->symbol).kind, kind) << name;
      }
      EXPECT_TRUE(hasChild(symbol(find(placed, "LEATR")->symbol), "TEXT", SymbolDef::Kind::Text));
      EXPECT_TRUE(hasChild(symbol(find(placed, "S_H")->symbol), "Help_T", SymbolDef::Kind::Text));
      // Comparing two booleans checks both sides: the hand must be there on Arabic level 1 and
      // absent on the other 119 screens.
      EXPECT_EQ(find(placed, "hand_help") != nullptr, lang == Language::Arabic && n == 1) << where;
      for (const auto& p : placed) {
        const SymbolDef& def = symbol(p.symbol);
        if (!def.mouseEnabled) continue;
        // The comparisons are strict, so a control may touch the grid's edge: one at y 640, or one
        // ending at x 16, passes. There is no test against a top edge, so a control that stands
        // higher up within the grid's columns counts as under it too.
        bool underGrid = p.x < gridRight && p.x + def.width > gridLeft && p.y < gridBottom;
        EXPECT_FALSE(underGrid) << where << ": " << p.name << " lies under the tiles";
        EXPECT_LE(p.x + def.width, 480) << p.name;
        EXPECT_LE(p.y + def.height, 800) << p.name;
      }
    }
  }
}

TEST(ScreenAssetsTest, TheLanguageSelectAndResultScreensCarryTheirControls) {
  auto select = placedAt("Scene A", 1);
  for (const char* name : {"BU_a", "BU_e", "BU_f", "RETER", "otherAppButton", "exit_btn"})
    EXPECT_TRUE(find(select, name)) << name;
  auto result = placedAt("Scene A", 361);
  for (int k = 1; k <= 5; ++k) {
    const auto* star = find(result, "star_" + std::to_string(k));
    ASSERT_TRUE(star) << k;
    EXPECT_EQ(star->symbol, "star_487");
  }
  ASSERT_TRUE(find(result, "TEXTR"));
  EXPECT_EQ(symbol(find(result, "TEXTR")->symbol).kind, SymbolDef::Kind::Text);
  EXPECT_TRUE(find(result, "B_2"));
}

}  // namespace
