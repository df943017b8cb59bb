// The crossword's five stores and the working state the stage list's entry gives the engine.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_test.h"

namespace {

// Enters the stage list on empty, seeded and malformed stores and checks both what the stores hold
// and what the engine's fields on root() receive. The stores keep the strip's position, the marks,
// the solved cells, the stage statuses and the hint count. Seeds go in after start() and before
// openList(), because the list reads the stores on entry. Many checks depend on identity: sameAs
// tells a table shared by store and engine from a copy. The log is cleared just before a step
// whose flushes are counted.
class ProgressStoresTest : public CrosswordTest {
 protected:
  // Matching only the start pins the place that a trace names and leaves the rest of its text
  // free.
  bool anyTraceStartsWith(const std::string& prefix) {
    for (const std::string& t : traces())
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // From the main menu: a word-search level, both its hints, then its offer accepted.
  void acceptWordSearchOffer() {
    tapName("Search_for_words");
    game().wait(20);
    tapName("BU_a");
    tapName("Button_P1");
    tapName("W1");
    tapName("W2");
    tapName("W3");
    ASSERT_TRUE(dialogShown());
    // From here the log holds only what accepting the offer causes, which the callers count.
    log().clear();
    tapDialog("YES");
  }
};

TEST_F(ProgressStoresTest, AFirstRunOpensEveryStoreWithItsFirstUseValueAndFlushesNothing) {
  start();
  log().clear();
  openList();
  EXPECT_EQ(strip().y(), 120);
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(stars(n), 0);
    EXPECT_EQ(item("Lock_", n).state(), n == 1 ? 2 : 1);
    EXPECT_EQ(item("E_", n).state(), 1);
    EXPECT_NE(GameRoot::childText(strip(), "TEXT" + std::to_string(n)).textColor(), 0x1FF700u);
  }
  EXPECT_TRUE(log().of("flush").empty()) << "first-use values reach the device with a write";
  EXPECT_TRUE(failures().empty());

  // These reads go through the open stores, so they see first-use values that have not been
  // flushed.
  EXPECT_EQ(stored("ReperBLC", "BLC").toNumber(), 120);
  runtime::Value stars = stored("Rapor1", "ArrayStar");
  ASSERT_TRUE(stars.isArray());
  EXPECT_EQ(stars.asArray().length(), 0u);
  // On a first run the engine works on the very array the store holds, so a mark set through one
  // is seen through the other.
  EXPECT_TRUE(stars.asArray().sameAs(root().ArrayStar.asArray()));
  runtime::Value rows = stored("Rapor2", "ArrayChOpen");
  ASSERT_TRUE(rows.isArray());
  EXPECT_TRUE(rows.asArray().sameAs(root().ArraychOpen.asArray()));
  EXPECT_EQ(rows.asArray().length(), 41u);
  // Stages count from 1, so index 0 stays a hole and the table is 41 long for 40 stages.
  EXPECT_TRUE(rows.asArray().isHole(0));
  for (std::size_t s = 1; s <= 40; ++s) {
    runtime::Array row = rows.asArray().get(s).asArray();
    EXPECT_TRUE(row.sameAs(root().LeveL[s].asArray()));
    ASSERT_EQ(row.length(), 101u) << "cells 0..99 and index 100";
    // strictEquals asks for the number 0; a false or an absent entry would not pass.
    for (std::size_t c = 0; c <= 100; ++c) ASSERT_TRUE(row.get(c).strictEquals(0));
  }
  runtime::Value statuses = stored("repeCrossword", "CHEK_Cross");
  ASSERT_TRUE(statuses.isArray());
  EXPECT_EQ(statuses.asArray().length(), 1u);
  EXPECT_TRUE(statuses.asArray().get(0).strictEquals(0));
  EXPECT_TRUE(stored("repeHelpCrossword", "MySoHelp_Cross").strictEquals(3));
  EXPECT_EQ(root().Help_Cross, 3);

  // The engine's defaults.
  EXPECT_EQ(root().EX2, 40);
  EXPECT_EQ(root().EY2, 150);
  EXPECT_EQ(root().SquareSize2, 40);
  EXPECT_EQ(root().fieldWidth2, 10);
  EXPECT_EQ(root().fieldHeight2, 10);
  EXPECT_EQ(root().MAP_Crossword,
            (std::vector<std::vector<std::string>>(10, std::vector<std::string>(10, "#"))));
  // The first and last cell of each row, with a cell's index being row * 10 + column. Cells 19 and
  // 20 follow each other by index but lie in different rows.
  EXPECT_EQ(root().ArrayF_N_H, (std::vector<std::int32_t>{0,  9,  10, 19, 20, 29, 30, 39, 40, 49,
                                                          50, 59, 60, 69, 70, 79, 80, 89, 90, 99}));
  // The same for columns: the whole top row, 0 to 9, then the whole bottom row, 90 to 99.
  EXPECT_EQ(root().ArrayF_N_V, (std::vector<std::int32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                          90, 91, 92, 93, 94, 95, 96, 97, 98, 99}));
  // The timer and the picture exist from the entry on, but the timer stands still and the picture
  // is not on the screen.
  ASSERT_TRUE(root().Pause_Timer);
  EXPECT_FALSE(root().Pause_Timer->running());
  ASSERT_TRUE(root().displaypicture);
  EXPECT_EQ(root().displaypicture->symbolName(), "PPS1P0");
  EXPECT_FALSE(root().isShown(root().displaypicture.get()));
  EXPECT_EQ(root().FW.toNumber(), 7);
  EXPECT_EQ(root().FH.toNumber(), 2);
  const char32_t letters[] = {0x627, 0x623, 0x625, 0x628, 0x62A, 0x62B, 0x62C, 0x62D,
                              0x62E, 0x62F, 0x630, 0x631, 0x632, 0x633, 0x634, 0x635,
                              0x636, 0x637, 0x638, 0x639, 0x63A, 0x641, 0x642, 0x643,
                              0x644, 0x645, 0x646, 0x647, 0x648, 0x64A, 0x629};
  ASSERT_EQ(root().alphabet2.size(), 31u);
  for (std::size_t k = 0; k < 31; ++k) {
    // Every letter of this range is two bytes in UTF-8.
    char32_t c = letters[k];
    // 0x627, for example, gives 0xC0 | 0x18 = 0xD8 and 0x80 | 0x27 = 0xA7.
    std::string utf8{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    EXPECT_EQ(root().alphabet2[k], utf8) << k;
  }
  EXPECT_TRUE(root().Arraycharacter.empty() && root().ArraySelect.empty() &&
              root().ArrayAddSelect.empty() && root().ArrayRequired_word.empty() &&
              root().ArrayWrite.empty() && root().All_Ch_WR.empty());

  // The first answer screen shows two hints; the stage button's release was the first flush.
  log().clear();
  openStage(1);
  auto flushes = log().of("flush");
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0]["store"], "ReperBLC");
  openAnswer(0, 1);
  // The counter on the answer screen reads one less than Help_Cross: 3 shows as 2.
  EXPECT_EQ(counter(), "2");
}

TEST_F(ProgressStoresTest, AScreenOfOddSizeCutsTheGridOriginTowardZero) {
  headless::Options options;
  options.width = 481;
  options.height = 801;
  start(options);
  openList();
  // Ten cells of 40 take 400 of the 481 pixels; half of the remaining 81 is 40.5, which must
  // become 40.
  EXPECT_EQ(root().EX2, 40);
  EXPECT_EQ(root().EY2, 150);
}

TEST_F(ProgressStoresTest, StoredZerosCountAsAbsent) {
  start();
  store("ReperBLC").set("BLC", 0);
  store("repeHelpCrossword").set("MySoHelp_Cross", 0);
  // The zero is stored at index 1 as a present entry, unlike a hole, and still must not open stage
  // 2.
  seedStatuses({{1, 0}});
  openList();
  EXPECT_EQ(strip().y(), 120);
  EXPECT_EQ(stored("ReperBLC", "BLC").toNumber(), 120);
  EXPECT_EQ(root().Help_Cross, 3);
  EXPECT_TRUE(stored("repeHelpCrossword", "MySoHelp_Cross").strictEquals(3));
  EXPECT_EQ(item("Lock_", 2).state(), 1) << "a stored 0 is not passed";
  EXPECT_TRUE(root().CHEK_Cross.asArray().isHole(1)) << "only present entries are copied";
  // Putting the first-use values in place of the zeros is not a reason to write to the device.
  EXPECT_TRUE(log().of("flush").empty());
}

TEST_F(ProgressStoresTest, AnotherEntryKeepsWhatIsStoredAndMakesOnlyTheEngineAnew) {
  start();
  completeStageTwo();
  // Arrays are handles, so these three keep pointing at the stored tables and can show later
  // whether an entry replaced them.
  runtime::Value rows = stored("Rapor2", "ArrayChOpen");
  runtime::Value marks = stored("Rapor1", "ArrayStar");
  runtime::Value statuses = stored("repeCrossword", "CHEK_Cross");
  for (int visit = 0; visit < 2; ++visit) {
    tapName("RETERN");
    openList();
  }
  EXPECT_TRUE(stored("Rapor2", "ArrayChOpen").asArray().sameAs(rows.asArray()));
  // Unlike on a first run, the engine's fresh table is not the stored one, so progress must be
  // looked up in the store.
  EXPECT_FALSE(rows.asArray().sameAs(root().ArraychOpen.asArray())) << "a new first-use table";
  EXPECT_TRUE(stored("Rapor1", "ArrayStar").asArray().sameAs(marks.asArray()));
  EXPECT_TRUE(stored("repeCrossword", "CHEK_Cross").asArray().sameAs(statuses.asArray()));
  EXPECT_TRUE(solvedInStore(2, 44) && solvedInStore(2, 45));
  EXPECT_EQ(marks.asArray().get(2).toNumber(), 100);
  EXPECT_EQ(root().CHEK_Cross.asArray().get(2).toNumber(), 3);
  EXPECT_FALSE(root().CHEK_Cross.asArray().sameAs(statuses.asArray())) << "loaded by copying";
  // The first-use 3 and the one hint paid for completing stage 2; coming back to the list pays
  // nothing more.
  EXPECT_EQ(root().Help_Cross, 4);
  EXPECT_TRUE(root().All_Ch_WR.empty());
  EXPECT_EQ(root().Axx, 0);
}

// Content of a shape this game never writes, in each crossword store: each is traced and read as
// absent (the cases of stored_values_test), and it costs nothing else: the rest of each table
// stays as it was, and a stage is played on and stored.
TEST_F(ProgressStoresTest, ForeignStoreContentCostsNothingElse) {
  start();
  // 2 of 9 cells are 22.2 %, cut to 22. Stage 5's mark is text where a number belongs.
  seedMarks({{3, 22}, {5, "50"}});  // stage 3: 2 of its 9 cells
  seedSolved(3, {0, 1});
  // The array shares its content with the store, so the changes made through `rows` below need no
  // further set on the store.
  runtime::Array rows = stored("Rapor2", "ArrayChOpen").asArray();
  // This row ends at index 45 and has holes in between, where a proper row has 101 entries.
  runtime::Array shortRow = runtime::Array::of({0});
  shortRow.set(45, true);
  rows.set(2, shortRow);
  // The text "true" in place of the boolean, in a row that is otherwise well formed.
  rows.get(4).asArray().set(44, "true");
  runtime::Array statuses = runtime::Array::of({0});
  statuses.set(2, "2");
  store("repeCrossword").set("CHEK_Cross", statuses);
  store("repeHelpCrossword").set("MySoHelp_Cross", "five");
  log().clear();
  openList();
  for (const char* place :
       {"store Rapor1: ArrayStar[5]", "store Rapor2: ArrayChOpen[2]",
        "store Rapor2: ArrayChOpen[4][44]", "store repeCrossword: CHEK_Cross[2]",
        "store repeHelpCrossword: MySoHelp_Cross"})
    EXPECT_TRUE(anyTraceStartsWith(place)) << place;
  EXPECT_EQ(item("Lock_", 2).state(), 1);
  // Had the text "2" been taken for the number, stage 2 would count as passed and stage 3 would be
  // open.
  EXPECT_EQ(item("Lock_", 3).state(), 1);
  EXPECT_EQ(stars(3), 0);
  EXPECT_EQ(root().Help_Cross, 3);

  // A word of stage 1: every write lands, and no other stage loses anything.
  openStage(1);
  solve(71, 72);
  EXPECT_TRUE(solvedInStore(1, 71) && solvedInStore(1, 72));
  // 2 of 31 cells are 6.45 %, and the fraction is dropped.
  EXPECT_EQ(stored("Rapor1", "ArrayStar").asArray().get(1).toNumber(), 6) << "2 of 31 cells";
  EXPECT_EQ(stored("Rapor1", "ArrayStar").asArray().get(3).toNumber(), 22);
  EXPECT_TRUE(solvedInStore(3, 0) && solvedInStore(3, 1)) << "stage 3 keeps its cells";
  // The short row held true at 45, so this shows that the entry is gone from the stored table.
  EXPECT_FALSE(solvedInStore(2, 45)) << "a row of another shape counts for nothing";
  EXPECT_TRUE(failures().empty());
}

// The offer gives five crossword hints, and never takes any away: a count above six stays.
TEST_F(ProgressStoresTest, TheWordSearchOfferRaisesTheStoredCrosswordCountOnceTheStoresAreOpen) {
  // The result is the larger of the stored count and 6, which the answer screen would show as 5
  // hints.
  const struct { int stored, after; } cases[] = {{1, 6}, {3, 6}, {6, 6}, {9, 9}, {20, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    start();
    store("repeHelpCrossword").set("MySoHelp_Cross", c.stored);
    openList();
    EXPECT_EQ(root().Help_Cross, c.stored);
    tapName("RETERN");
    acceptWordSearchOffer();
    EXPECT_EQ(root().Help_Cross, c.after);
    auto flushes = log().of("flush");
    // One flush is expected even where the count stays the same, as with 6, 9 and 20.
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(flushes[0]["store"], "repeHelpCrossword");
    EXPECT_EQ(flushes[0]["data"]["MySoHelp_Cross"], c.after);
    EXPECT_EQ(counter(), "5") << "the level's own hints";
  }
}

TEST_F(ProgressStoresTest, TheWordSearchOfferBeforeTheStageListLeavesTheCrosswordStoreAlone) {
  start();
  store("repeHelpCrossword").set("MySoHelp_Cross", 20);
  acceptWordSearchOffer();
  // With the list not yet entered in this run, the offer sets the engine's field and does not
  // touch the stored 20.
  EXPECT_EQ(root().Help_Cross, 6) << "the field only";
  EXPECT_EQ(flushesOf("repeHelpCrossword"), 0);
  EXPECT_TRUE(stored("repeHelpCrossword", "MySoHelp_Cross").strictEquals(20));
  EXPECT_EQ(counter(), "5");
  closeAdvert();
  tapName("Back_button");
  tapName("button_6");
  tapName("RETER");
  ASSERT_EQ(where(), "Start/1");
  openList();
  // Entering the list loads the stored count over the field, so the 6 from the offer gives way to
  // 20.
  EXPECT_EQ(root().Help_Cross, 20);
  openStage(1);
  openAnswer(0, 1);
  EXPECT_EQ(counter(), "19");
}

TEST_F(ProgressStoresTest, OnlyTheCellsOfAcceptedWordsAreEverStored) {
  start();
  openList();
  openStage(1);
  // Hints fill a word's slots without accepting it; the way back stores nothing.
  openAnswer(57, 58);
  tapHint();
  tapHint();
  // Slot 0 is the word's first letter, in cell 59; the two hints fill cells 59 and 58 and leave 57
  // empty, so the word is not accepted.
  EXPECT_EQ(slotTexts(), (std::vector<std::string>{"ل", "ك", ""}));
  log().clear();
  tapName("Ret_1");
  EXPECT_EQ(flushesOf("Rapor2"), 0);
  // Naming 32 and 33 solves the whole run 32 to 36, which is why five cells are expected below.
  solve(32, 33);
  solve(9, 19);
  const runtime::Array rows = stored("Rapor2", "ArrayChOpen").asArray();
  for (std::size_t s = 1; s <= 40; ++s) {
    runtime::Array row = rows.get(s).asArray();
    // Index 100 is no cell of the grid and must keep its first-use 0.
    EXPECT_TRUE(row.get(100).strictEquals(0));
    for (std::size_t c = 0; c < 100; ++c) {
      bool solved = row.get(c).strictEquals(true);
      bool expected = s == 1 && (c == 9 || c == 19 || (c >= 32 && c <= 36));
      EXPECT_EQ(solved, expected) << "stage " << s << " cell " << c;
      // An unsolved cell must still hold the number 0, so a hint that left some other value behind
      // would be caught.
      if (!solved) {
        EXPECT_TRUE(row.get(c).strictEquals(0));
      }
    }
  }
}

}  // namespace
