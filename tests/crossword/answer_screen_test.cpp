// The answer screen: its slots and bank, typing from the tiles, the check, the bounce and the
// way back to the grid.
#include <gtest/gtest.h>

#include <set>

#include "tests/crossword/crossword_test.h"

namespace {

// Adds the way to the grid and a few readings of the screen to CrosswordTest. A test that needs
// solved cells or stage statuses does not use openGrid: it calls start, seeds the stores, and then
// opens the list and the stage, so that the list is entered with the seeded data in place.
class AnswerScreenTest : public CrosswordTest {
 protected:
  void openGrid() {
    start();
    openList();
    openStage(fixture_stages::kPlay);
  }
  runtime::DisplayObject& arrow() { return root().control("Arrwo_Or"); }
  // A letter of the bank that the word on screen does not hold.
  std::string strayLetter() {
    std::vector<std::string> w = word();
    for (const auto& t : root().ArrayWrite) {
      std::string l = t->attached("TEX").toString();
      if (std::find(w.begin(), w.end(), l) == w.end()) return l;
    }
    // Not reached with a first bank and a word of five: fourteen distinct letters leave nine
    // outside the word.
    return "";
  }
  int screensOf(const std::string& label) {
    int n = 0;
    for (const auto& e : log().of("screen")) n += e["label"] == label;
    return n;
  }
};

TEST_F(AnswerScreenTest, SlotsStandRightToLeftOverTheBankOfFourteenTiles) {
  struct Case {
    int from, to;
    std::vector<std::string> expected;  // slot by slot from the left
    double firstX;
  };
  // from and to are two neighbouring cells, which need not be the whole word: 33 and 34 select a
  // word of five. Cells one below the other differ by ten, as 89 and 99 do.
  const Case cases[] = {
      {71, 72, {"م", "ن"}, 216},  // 240 - 24: across, the right cell's letter first
      {89, 99, {"و", "ه"}, 216},  // down: the top cell's letter in the rightmost slot
      {33, 34, {"ص", "ض", "ط", "ظ", "ع"}, 146},  // 240 - 4 * 47 / 2
  };
  openGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    select({c.from, c.to});
    log().clear();
    game().wait(20);
    ASSERT_EQ(root().currentLabel(), "ANSER");
    auto& slots = root().ArrayRequired_word;
    ASSERT_EQ(slots.size(), c.expected.size());
    EXPECT_EQ(root().a, static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i]->symbolName(), "Placeholder");
      // Slots stand 47 apart around x 240: five run 146, 193, 240, 287, 334, and two stand at 216
      // and 263.
      EXPECT_EQ(slots[i]->x(), c.firstX + 47 * static_cast<double>(i));
      EXPECT_EQ(slots[i]->y(), 475);
      EXPECT_EQ(slots[i]->attached("TEX").toString(), c.expected[i]);
      // NU counts from the right while the vector runs from the left: of five slots the leftmost
      // has 4 and the rightmost 0.
      EXPECT_EQ(slots[i]->attached("NU").toNumber(), static_cast<double>(slots.size() - 1 - i));
      EXPECT_EQ(GameRoot::childText(*slots[i], "TEXT").text(), "");
    }
    ASSERT_EQ(root().ArrayWrite.size(), 14u);
    for (int nu = 0; nu < 14; ++nu) {
      const auto& t = root().ArrayWrite[static_cast<std::size_t>(nu)];
      EXPECT_EQ(t->symbolName(), "TileWrite");
      // Two rows of seven: tile 9 is column 2, counted from 0, of the second row, so x is 15 + 130
      // = 145 and y is 525 + 90 = 615.
      EXPECT_EQ(t->x(), 15 + 65 * (nu % 7));
      EXPECT_EQ(t->y(), 525 + 90 * (nu / 7));
      EXPECT_EQ(t->attached("NU").toNumber(), nu);
      EXPECT_EQ(t->attached("TEX").toString(), root().All_Ch_WR[static_cast<std::size_t>(nu)]);
      EXPECT_EQ(GameRoot::childText(*t, "TEXT").text(),
                root().All_Ch_WR[static_cast<std::size_t>(nu)]);
      EXPECT_EQ(t->state(), 1);
      EXPECT_TRUE(t->visible());
      EXPECT_TRUE(t->attached("brother").isUndefined());
    }
    EXPECT_TRUE(arrow().visible());
    EXPECT_EQ(arrow().x(), slots.back()->x()) << "over the rightmost slot";
    EXPECT_EQ(root().Current_C, 0);
    EXPECT_EQ(root().Nu_click, 0);
    EXPECT_EQ(counter(), "2");
    EXPECT_TRUE(sounds().empty());
    tapName("Ret_1");
  }
}

TEST_F(AnswerScreenTest, TheFirstBankHoldsTheWordAndDistinctFillersAndLaterOnesCarryItOver) {
  openGrid();
  openAnswer(90, 91);
  std::vector<std::string> first = root().All_Ch_WR;
  ASSERT_EQ(first.size(), 14u);
  std::multiset<std::string> bank(first.begin(), first.end());
  for (const char* l : {"ي", "ة", "ء"}) EXPECT_EQ(bank.count(l), 1u) << l;
  std::set<std::string> distinct(first.begin(), first.end());
  EXPECT_EQ(distinct.size(), 14u) << "fillers differ from each other and from the word";
  const auto& filler = root().alphabet2;
  for (const std::string& l : first) {
    // ء, looked for above, is excepted: it need not be in the filler alphabet.
    if (l != "ء") {
      EXPECT_NE(std::find(filler.begin(), filler.end(), l), filler.end()) << l;
    }
  }
  tapName("Ret_1");

  openAnswer(71, 72);
  std::vector<std::string> carried = first;
  // The word's letters go over positions 0 and 1 and the other twelve stay. A letter may then
  // stand twice, and the order is shuffled, so multisets are compared.
  carried[0] = "ن", carried[1] = "م";
  std::multiset<std::string> expected(carried.begin(), carried.end());
  EXPECT_EQ(std::multiset<std::string>(root().All_Ch_WR.begin(), root().All_Ch_WR.end()), expected)
      << "only the first two letters are overwritten, then the bank is shuffled";
  tapName("Ret_1");
  // Ret_1 leads to the grid and Ret_2 on to the list; the bank is renewed by passing through the
  // list, not by returning to the grid.
  tapName("Ret_2");
  openStage(1);
  openAnswer(71, 72);
  std::set<std::string> fresh(root().All_Ch_WR.begin(), root().All_Ch_WR.end());
  EXPECT_EQ(fresh.size(), 14u) << "a new visit of the list starts a new bank";
}

TEST_F(AnswerScreenTest, TypingFillsFromTheRightAndAWrongWordWaitsForALetterBack) {
  openGrid();
  openAnswer(33, 34);  // ع ظ ط ض ص from the right
  log().clear();
  tapTile("ع");
  EXPECT_EQ(slotText(0), "ع");
  EXPECT_TRUE(slot(0).attached("wrote").strictEquals(true));
  runtime::Graphic* used = nullptr;
  // One tile has been pressed so far, so the one in state 2 is that of ع; the pointer is kept to
  // see the same tile come back.
  for (const auto& t : root().ArrayWrite)
    if (t->state() == 2) used = t.get();
  ASSERT_TRUE(used);
  EXPECT_FALSE(used->visible());
  EXPECT_EQ(used->attached("brother").toNumber(), 0);
  EXPECT_EQ(root().Current_C, 1);
  EXPECT_EQ(root().Nu_click, 1);
  EXPECT_EQ(arrow().x(), slot(1).x());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Teck_02"}));

  // A letter taken back left of the cursor leaves the cursor on the rightmost empty slot.
  tapTile("ظ");
  log().clear();
  tapSlot(0);
  EXPECT_EQ(slotText(0), "");
  EXPECT_TRUE(used->visible());
  EXPECT_EQ(used->state(), 1);
  // With two letters typed the cursor stood at 2. It moves to the freed slot 0, while Nu_click
  // drops by one, to 1, for ظ is still in slot 1.
  EXPECT_EQ(root().Current_C, 0);
  EXPECT_EQ(root().Nu_click, 1);
  EXPECT_EQ(arrow().x(), slot(0).x());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_RE_Sound"}));
  tapTile("ع");
  EXPECT_EQ(root().Current_C, 2) << "past the letter typed before";
  EXPECT_EQ(arrow().x(), slot(2).x());

  // An empty slot gives nothing back.
  log().clear();
  tapSlot(3);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(root().Current_C, 2);

  tapTile("ط");
  tapTile("ض");
  std::string wrong = strayLetter();
  log().clear();
  tapTile(wrong);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Teck_02", "False_Sound"}));
  EXPECT_FALSE(arrow().visible());
  EXPECT_EQ(root().Current_C, 5);
  EXPECT_EQ(slotTexts(), (std::vector<std::string>{"ع", "ظ", "ط", "ض", wrong}));
  log().clear();
  tapTile("ص");
  EXPECT_TRUE(sounds().empty()) << "tiles refuse presses while the word is full";
  EXPECT_EQ(root().Current_C, 5);
  tapSlot(4);
  EXPECT_TRUE(arrow().visible());
  EXPECT_EQ(arrow().x(), slot(4).x());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_RE_Sound"}));
  log().clear();
  tapTile("ص");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Teck_02", "Word_is_correct"}));
  // Once for each letter of the word; the word of two in the retyping test flushes it twice.
  EXPECT_EQ(flushesOf("Rapor2"), 5);
}

TEST_F(AnswerScreenTest, SolvedCellsStandInTheirSlotsAndCannotBeTakenBack) {
  start();
  seedSolved(1, {34});
  openList();
  openStage(1);
  // The word lies on cells 32 to 36 and is read from the right, so slot 0 is cell 36 and the
  // solved cell 34 is slot 2.
  openAnswer(32, 33);
  EXPECT_EQ(slotTexts(), (std::vector<std::string>{"", "", "ط", "", ""}));
  EXPECT_TRUE(slot(2).attached("Open").strictEquals(true));
  tapTile("ع");
  tapTile("ظ");
  EXPECT_EQ(root().Current_C, 3) << "past the solved cell";
  EXPECT_EQ(arrow().x(), slot(3).x());
  log().clear();
  tapSlot(2);
  EXPECT_EQ(slotText(2), "ط");
  EXPECT_TRUE(sounds().empty());
  tapTile("ض");
  tapTile("ص");
  // Four presses fill five slots, as the solved letter does not count as a press.
  EXPECT_EQ(root().Nu_click, 4);
  // With four new cells and the seeded one, 5 * 100 / 31 is 16.1, stored as 16.
  EXPECT_EQ(stored("Rapor1", "ArrayStar").asArray().get(1).toNumber(), 16) << "5 of 31";
}

TEST_F(AnswerScreenTest, AnAcceptedWordBouncesFromTheRightAndReturnsThreeSecondsLater) {
  openGrid();
  openAnswer(33, 34);
  tapTile("ع");
  tapTile("ظ");
  tapTile("ط");
  tapTile("ض");
  log().clear();
  double t0 = rt().now();
  tapTile("ص");
  ASSERT_EQ(flushesOf("Rapor2"), 5);
  for (const auto& f : log().of("flush")) EXPECT_EQ(f["t"], log().of("sound")[0]["t"]);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // Each wait aims at a time counted from t0, so the extra wait below does not add up. Slot 0 is
    // at rest at t0 + 99 and has moved by t0 + 133; slot 1 is at rest until t0 + 199.
    game().wait(t0 + 100 * (k + 1) - 1 - rt().now());
    EXPECT_EQ(slot(k).y(), 475) << "not yet";
    game().wait(1 + 1000.0 / 30);
    EXPECT_NE(slot(k).y(), 475) << "its bounce has started";
    if (k + 1 < 5) {
      EXPECT_EQ(slot(k + 1).y(), 475);
    }
  }
  game().wait(t0 + 3000 - 1 - rt().now());
  EXPECT_EQ(root().currentLabel(), "ANSER");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(slot(k).y(), 485) << "each ends 10 below";
  game().wait(1);
  EXPECT_EQ(root().currentLabel(), "C1");
  EXPECT_FALSE(root().myTimer->running());
  EXPECT_FALSE(root().myTimer2->running());
  EXPECT_TRUE(root().ArrayRequired_word.empty() && root().ArrayWrite.empty() &&
              root().ArraySelect.empty());
  for (const auto& child : root().children()) {
    EXPECT_NE(child->symbolName(), "Placeholder");
    EXPECT_NE(child->symbolName(), "TileWrite");
  }
  // Longer than the three seconds of the return, so a timer left running would show as a second
  // C1.
  game().wait(5000);
  EXPECT_EQ(screensOf("C1"), 1);
}

TEST_F(AnswerScreenTest, TheBackButtonDuringTheBounceLeavesOnceAndForAll) {
  openGrid();
  openAnswer(71, 72);
  tapTile("ن");
  tapTile("م");
  // After slot 0 starts to bounce at 100 ms and before slot 1 does at 200 ms.
  game().wait(150);
  log().clear();
  tapName("Ret_1");
  EXPECT_EQ(root().currentLabel(), "C1");
  game().wait(5000);
  EXPECT_EQ(screensOf("C1"), 1);
  EXPECT_TRUE(failures().empty());
}

TEST_F(AnswerScreenTest, ALetterTakenBackAndRetypedDuringTheBounceIsAcceptedAgainButEarnsNothing) {
  start();
  seedStatuses({{1, 2}});
  openList();
  openStage(2);
  openAnswer(44, 45);
  tapTile("أ");
  tapTile("ب");
  ASSERT_EQ(root().CHEK_Cross.asArray().get(2).toNumber(), 3);
  ASSERT_EQ(root().Help_Cross, 4);
  game().wait(150);
  log().clear();
  tapSlot(1);
  double t1 = rt().now();
  tapTile("ب");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_RE_Sound", "Teck_02", "Word_is_correct"}));
  std::vector<std::string> flushed;
  for (const auto& f : log().of("flush")) flushed.push_back(f["store"]);
  // Cells and percentage are written again, but neither repeCrossword nor repeHelpCrossword: the
  // stage already stands at 3 and no further hint is given.
  EXPECT_EQ(flushed, (std::vector<std::string>{"Rapor2", "Rapor2", "Rapor1"}));
  EXPECT_EQ(root().CHEK_Cross.asArray().get(2).toNumber(), 3);
  EXPECT_EQ(root().Help_Cross, 4);
  // A word of two returns after 2700 ms, one of five after 3000, which fits 100 ms a letter plus
  // 2500. The first acceptance came about 150 ms before t1, so its return would have shown by now.
  game().wait(t1 + 2700 - 1 - rt().now());
  EXPECT_EQ(root().currentLabel(), "ANSER") << "the earlier bounce's return is gone";
  game().wait(1);
  EXPECT_EQ(root().currentLabel(), "C2");
  game().wait(5000);
  EXPECT_EQ(screensOf("C2"), 1);
}

}  // namespace

namespace {

TEST_F(AnswerScreenTest, TheDeviceKeysDoNothingOnTheGridOrTheAnswerScreen) {
  openGrid();
  for (const char* screen : {"C1", "ANSER"}) {
    SCOPED_TRACE(screen);
    if (std::string(screen) == "ANSER") openAnswer(71, 72);
    log().clear();
    EXPECT_TRUE(game().key(runtime::DeviceKey::Back));
    EXPECT_TRUE(game().key(runtime::DeviceKey::Menu));
    EXPECT_EQ(root().currentLabel(), screen);
    EXPECT_TRUE(log().of("screen").empty());
    EXPECT_TRUE(log().of("quit").empty());
  }
}

}  // namespace

namespace {

TEST_F(AnswerScreenTest, EachOccurrenceOfARepeatedLetterHasItsOwnTileAndEitherFits) {
  openGrid();
  openAnswer(57, 58);  // ل ك ك from the right
  std::vector<runtime::Graphic*> kaf;
  for (const auto& t : root().ArrayWrite)
    if (t->attached("TEX").toString() == "ك") kaf.push_back(t.get());
  ASSERT_EQ(kaf.size(), 2u);
  tapTile("ل");
  // The later tile is tapped first, so it goes to slot 1 and the earlier one to slot 2; brother
  // records the slot a tile filled.
  game().tap(centreOf(*kaf[1]));
  game().tap(centreOf(*kaf[0]));
  EXPECT_EQ(kaf[1]->attached("brother").toNumber(), 1);
  EXPECT_EQ(kaf[0]->attached("brother").toNumber(), 2);
  EXPECT_EQ(root().myTimer && root().myTimer->running(), true) << "accepted";
}

}  // namespace
