// Every name the crossword's code looks up is in the assets, with the states it shows and the
// children it writes, and the looks fit the points where the code puts them on a 480x800 stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crossword/stage_position.h"
#include "tests/support/asset_lookup.h"

namespace {

using namespace asset_lookup;
using runtime::SymbolDef;

constexpr double kWidth = 480, kHeight = 800;
const char* const kScene = "Crossword_puzzle";

// Where the symbol's nominal box lies when its origin stands at (x, y).
struct Box {
  double left, top, right, bottom;
};
Box boxAt(const SymbolDef& def, double x, double y) {
  return {x + def.boxX, y + def.boxY, x + def.boxX + def.width, y + def.boxY + def.height};
}

const SymbolDef& placedSymbol(const std::vector<runtime::Placement>& placed,
                              const std::string& name) {
  const runtime::Placement* p = find(placed, name);
  if (!p) throw std::runtime_error(name + " is not placed");
  return symbol(p->symbol);
}

// A still graphic of that many states: one the code moves between states and that never plays
// on by itself, also when the code makes it.
void expectStill(const SymbolDef& def, int states) {
  EXPECT_EQ(def.kind, SymbolDef::Kind::Graphic) << def.name;
  EXPECT_EQ(def.states, states) << def.name;
  for (int s = 1; s <= states; ++s) {
    EXPECT_TRUE(def.stops.count(s)) << def.name << " plays on from state " << s;
    EXPECT_TRUE(def.lookAt(s)) << def.name << " state " << s;
  }
}

// A text child that leaves the pointer to the object it stands on.
void expectLetterField(const SymbolDef& owner, const std::string& name) {
  ASSERT_TRUE(hasChild(owner, name, SymbolDef::Kind::Text)) << owner.name << " " << name;
  for (const auto& c : owner.children)
    if (c.name == name) {
      EXPECT_FALSE(symbol(c.symbol).mouseEnabled) << owner.name << " " << name;
    }
}

// How well ink reads on a face: the ratio of their relative luminances, as the web's accessibility
// guidelines count it (4.5 reads as body text).
double contrast(std::uint32_t a, std::uint32_t b) {
  auto luminance = [](std::uint32_t rgb) {
    double l = 0;
    const double weight[] = {0.0722, 0.7152, 0.2126};  // blue, green, red
    for (int k = 0; k < 3; ++k) {
      double c = ((rgb >> (8 * k)) & 0xFF) / 255.0;
      l += weight[k] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
  };
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The face a symbol shows in a state: its largest opaque shape.
std::uint32_t faceOf(const SymbolDef& def, int state) {
  std::uint32_t face = 0;
  double area = 0;
  for (const runtime::Shape& s : def.lookAt(state)->shapes)
    if (s.kind != runtime::Shape::Kind::Text && s.fill.a == 255 && s.w * s.h >= area) {
      face = s.fill.rgb();
      area = s.w * s.h;
    }
  return face;
}

const SymbolDef& childSymbol(const SymbolDef& owner, const std::string& name) {
  for (const auto& c : owner.children)
    if (c.name == name) return symbol(c.symbol);
  throw std::runtime_error(owner.name + " has no " + name);
}

TEST(CrosswordAssetsTest, EveryLetterAndCaptionReadsOnWhatItStandsOn) {
  const SymbolDef& strip = symbol("StageStrip");
  const SymbolDef& card = childSymbol(strip, "Button_P1");
  const std::uint32_t caption = childSymbol(strip, "TEXT1").text.color.rgb();
  struct Case {
    const char* what;
    std::uint32_t ink, face;
  };
  const Case cases[] = {
      {"a caption", caption, faceOf(card, 1)},
      {"a done stage's green caption", 0x1FF700, faceOf(card, 1)},
      {"a selected cell's letter", childSymbol(symbol("CharacterBox"), "TEXT").text.color.rgb(),
       faceOf(symbol("CharacterBox"), 2)},
      {"a solved cell's letter", childSymbol(symbol("CharacterBox"), "TEXT").text.color.rgb(),
       faceOf(symbol("CharacterBox"), 3)},
      {"a slot's letter", childSymbol(symbol("Placeholder"), "TEXT").text.color.rgb(),
       faceOf(symbol("Placeholder"), 1)},
      {"a tile's letter", childSymbol(symbol("TileWrite"), "TEXT").text.color.rgb(),
       faceOf(symbol("TileWrite"), 1)},
  };
  for (const Case& c : cases) EXPECT_GE(contrast(c.ink, c.face), 4.5) << c.what;
}

TEST(CrosswordAssetsTest, TheStageListHoldsFortyItemsAndItsButtons) {
  auto placed = placedAt(kScene, 1);
  EXPECT_EQ(scene(kScene).labels.at(1), "Start Cross");
  for (const char* name : {"RETERN", "button_E", "exit_btn"}) {
    const runtime::Placement* p = find(placed, name);
    ASSERT_TRUE(p) << name;
    Box b = boxAt(symbol(p->symbol), p->x, p->y);
    EXPECT_TRUE(b.left >= 0 && b.right <= kWidth && b.top >= 0) << name;
    // The banner takes the bottom 60 pixels of this screen.
    EXPECT_LE(b.bottom, kHeight - 60) << name << " lies under the banner";
  }
  const SymbolDef& strip = placedSymbol(placed, "bl_Crossword");
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    std::string num = std::to_string(n);
    ASSERT_TRUE(hasChild(strip, "Button_P" + num, SymbolDef::Kind::Graphic));
    ASSERT_TRUE(hasChild(strip, "Lock_" + num, SymbolDef::Kind::Graphic));
    ASSERT_TRUE(hasChild(strip, "E_" + num, SymbolDef::Kind::Graphic));
    ASSERT_TRUE(hasChild(strip, "TEXT" + num, SymbolDef::Kind::Text));
    for (const auto& c : strip.children) {
      const SymbolDef& def = symbol(c.symbol);
      if (c.name == "Lock_" + num || c.name == "E_" + num) expectStill(def, 2);
      if (c.name == "TEXT" + num) {
        EXPECT_EQ(def.initialText, "المرحلة " + num) << "the fixed caption";
        EXPECT_FALSE(def.mouseEnabled);
      }
      if (c.name != "Button_P" + num) continue;
      for (const char* star : {"star_1", "star_2", "star_3"}) {
        ASSERT_TRUE(hasChild(def, star, SymbolDef::Kind::Graphic)) << star;
        for (const auto& s : def.children)
          if (s.name == star) {
            expectStill(symbol(s.symbol), 2);
          }
      }
    }
  }
}

TEST(CrosswordAssetsTest, EveryStageGridHasItsBackButtonClearOfTheGrid) {
  const auto& labels = scene(kScene).labels;
  for (int s = 1; s <= 40; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    EXPECT_EQ(labels.at(stagePosition(s)), "C" + std::to_string(s));
    auto placed = placedAt(kScene, stagePosition(s));
    const runtime::Placement* back = find(placed, "Ret_2");
    ASSERT_TRUE(back);
    for (const auto& p : placed) {
      Box b = boxAt(symbol(p.symbol), p.x, p.y);
      EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= kWidth && b.bottom <= kHeight) << p.name;
      if (!symbol(p.symbol).mouseEnabled) continue;
      // The grid's boxes stand between 140 and 605; the banner may cover the bottom 60.
      EXPECT_TRUE(b.bottom <= 140 || (b.top >= 605 && b.bottom <= kHeight - 60))
          << p.name << " lies under the grid";
    }
  }
}

TEST(CrosswordAssetsTest, TheCellBoxGridLiesCentredOnTheStage) {
  const SymbolDef& box = symbol("CharacterBox");
  expectStill(box, 3);
  expectLetterField(box, "TEXT");
  // Origins at 40 + 45 i, 150 + 45 j for ten columns and rows.
  Box first = boxAt(box, 40, 150), last = boxAt(box, 40 + 45 * 9, 150 + 45 * 9);
  EXPECT_EQ(first.left, kWidth - last.right) << "the margins left and right";
  EXPECT_GE(first.left, 0);
  EXPECT_LE(box.width, 45) << "neighbours overlap";
  EXPECT_LE(box.height, 45);
  EXPECT_GE(first.top, 140);
  EXPECT_LE(last.bottom, 605);
}

TEST(CrosswordAssetsTest, TheAnswerScreenFitsItsSlotsTilesArrowAndButtons) {
  EXPECT_EQ(scene(kScene).labels.at(563), "ANSER");
  auto placed = placedAt(kScene, 563);
  for (const char* name : {"Ret_1", "btn_help", "S_H", "Arrwo_Or"}) {
    const runtime::Placement* p = find(placed, name);
    ASSERT_TRUE(p) << name;
    Box b = boxAt(symbol(p->symbol), p->x, p->y);
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= kWidth && b.bottom <= kHeight) << name;
  }
  EXPECT_TRUE(hasChild(placedSymbol(placed, "S_H"), "Help_T", SymbolDef::Kind::Text));
  EXPECT_EQ(find(placed, "Arrwo_Or")->symbol, "iki_Arrow");

  // Ten slots, the most a run holds, from x = 240 - 9 * 47 / 2 in steps of 47 at y 475.
  const SymbolDef& slot = symbol("Placeholder");
  expectLetterField(slot, "TEXT");
  EXPECT_EQ(slot.boxX, -slot.width / 2) << "drawn centred on its origin";
  Box leftmost = boxAt(slot, 28, 475), rightmost = boxAt(slot, 28 + 47 * 9, 475);
  EXPECT_GE(leftmost.left, 0);
  EXPECT_LE(rightmost.right, kWidth);
  EXPECT_LE(slot.width, 47) << "neighbours overlap";

  // The arrow stands over the slot whose x it takes, above the row.
  const SymbolDef& arrow = placedSymbol(placed, "Arrwo_Or");
  EXPECT_EQ(arrow.boxX, -arrow.width / 2);
  EXPECT_LE(boxAt(arrow, 240, find(placed, "Arrwo_Or")->y).bottom, 475);

  // Seven tiles by two from (15, 525) in steps of 65 and 90, below the slots.
  const SymbolDef& tile = symbol("TileWrite");
  expectStill(tile, 2);
  expectLetterField(tile, "TEXT");
  Box lastTile = boxAt(tile, 15 + 65 * 6, 525 + 90);
  EXPECT_LE(lastTile.right, kWidth);
  EXPECT_LE(tile.width, 65);
  EXPECT_LE(tile.height, 90);
  EXPECT_GE(boxAt(tile, 15, 525).top, leftmost.bottom) << "a tile under a slot";
  for (const auto& p : placed) {
    if (!symbol(p.symbol).mouseEnabled) continue;
    Box b = boxAt(symbol(p.symbol), p.x, p.y);
    EXPECT_TRUE(b.top >= lastTile.bottom || b.bottom <= 475 - 40) << p.name << " among the tiles";
    // A banner shown late, after the screen hid it, takes the bottom 60 pixels.
    EXPECT_LE(b.bottom, kHeight - 60) << p.name << " lies under a banner";
  }

  // The more-hints dialog this screen may open, and the shared clue picture.
  const SymbolDef& dialog = symbol("MORE_HELP");
  for (const char* child : {"YES", "NO", "SymbolNoADS"})
    EXPECT_TRUE(hasChild(dialog, child, SymbolDef::Kind::Graphic)) << child;
  EXPECT_NO_THROW(symbol("PPS1P0"));
}

}  // namespace
