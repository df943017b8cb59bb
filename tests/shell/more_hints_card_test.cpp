// Where the more-hints dialog stands, as both puzzles put it up at (0, 120): its card, which takes
// the presses, carries the answers centred on it and stands clear of what the player still reads
// and plays while it is up: the word search's board, clock and hint counter, and the crossword's
// answer slots and hint counter.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/asset_lookup.h"
#include "wordsearch/language.h"

namespace {

using asset_lookup::find;
using asset_lookup::placedAt;
using asset_lookup::symbol;
using runtime::SymbolDef;

constexpr double kDialogX = 0, kDialogY = 120;

struct Box {
  double left, top, right, bottom;
  bool clearOf(const Box& o) const {
    return right <= o.left || o.right <= left || bottom <= o.top || o.bottom <= top;
  }
  bool inside(const Box& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ")..(" << b.right << ", " << b.bottom << ")";
}

Box boxOf(const SymbolDef& def, double x, double y) {
  return {x + def.boxX, y + def.boxY, x + def.boxX + def.width, y + def.boxY + def.height};
}

Box card() {
  return boxOf(symbol("MORE_HELP"), kDialogX, kDialogY);
}

Box answer(const char* name) {
  for (const runtime::ChildDef& c : symbol("MORE_HELP").children)
    if (c.name == name) return boxOf(symbol(c.symbol), kDialogX + c.x, kDialogY + c.y);
  throw std::runtime_error(std::string("the dialog has no ") + name);
}

Box placed(const std::vector<runtime::Placement>& on, const std::string& name) {
  const runtime::Placement* p = find(on, name);
  if (!p) throw std::runtime_error("nothing placed is named " + name);
  return boxOf(symbol(p->symbol), p->x, p->y);
}

TEST(MoreHintsCard, CarriesItsAnswersCentredAndStandsOnTheStage) {
  const Box c = card();
  EXPECT_TRUE(c.inside({0, 0, 480, 800})) << c;
  for (const char* name : {"YES", "NO", "SymbolNoADS"})
    EXPECT_TRUE(answer(name).inside(c)) << name << " at " << answer(name) << " on " << c;
  const double middle = (c.left + c.right) / 2;
  const Box yes = answer("YES"), no = answer("NO"), notice = answer("SymbolNoADS");
  EXPECT_DOUBLE_EQ((no.left + yes.right) / 2, middle) << "the answers stand in its middle";
  EXPECT_DOUBLE_EQ(yes.right - yes.left, no.right - no.left) << "as wide as each other";
  EXPECT_DOUBLE_EQ((notice.left + notice.right) / 2, middle) << "the notice between them";
  EXPECT_TRUE(yes.clearOf(notice) && no.clearOf(notice) && yes.clearOf(no));
}

TEST(MoreHintsCard, StandsClearOfEveryLevelsBoardClockAndHintCounter) {
  // The board at 480 by 800, the stage's size, where the level screens place their controls.
  const Box board{16, 0, 464, 640};
  EXPECT_TRUE(card().clearOf(board)) << card();
  for (Language lang : {Language::Arabic, Language::English, Language::French}) {
    for (int n = 1; n <= 40; ++n) {
      SCOPED_TRACE(std::string(languageInfo(lang).scene) + " level " + std::to_string(n));
      auto on = placedAt(languageInfo(lang).scene, levelPosition(lang, n));
      for (const char* name : {"timeTextField", "S_H"})
        EXPECT_TRUE(card().clearOf(placed(on, name))) << name << " at " << placed(on, name);
    }
  }
}

TEST(MoreHintsCard, StandsClearOfTheAnswerSlotsAndTheCrosswordsHintCounter) {
  // The slots stand at y 475 whatever the word's length; the widest row, ten slots, is centred.
  const SymbolDef& slot = symbol("Placeholder");
  const Box slots{240 - 4.5 * 47 + slot.boxX, 475 + slot.boxY,
                  240 + 4.5 * 47 + slot.boxX + slot.width, 475 + slot.boxY + slot.height};
  EXPECT_TRUE(card().clearOf(slots)) << card() << " and the slots " << slots;
  auto on = placedAt("Crossword_puzzle", 563);
  EXPECT_TRUE(card().clearOf(placed(on, "S_H"))) << placed(on, "S_H");
}

}  // namespace
