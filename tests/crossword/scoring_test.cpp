// Scoring an accepted word, passing and completing stages, and the crossword's hints and offer.
#include <gtest/gtest.h>

#include "tests/crossword/crossword_test.h"

namespace {

// Solved cells, marks, statuses and the hint count live in separate stores, and each flush is
// logged. The tests therefore check not only the values but the order of the writes. In a status,
// 2 stands for a passed stage and 3 for a completed one.
class ScoringTest : public CrosswordTest {
 protected:
  // The names of the flushed stores since the log was last cleared, in order and with repeats.
  std::vector<std::string> flushed() {
    std::vector<std::string> out;
    for (const auto& f : log().of("flush")) out.push_back(f["store"]);
    return out;
  }
  // Reads the status the running game holds; the stored copy is checked separately where it
  // matters.
  double status(int stage) {
    return root().CHEK_Cross.asArray().get(static_cast<std::size_t>(stage)).toNumber();
  }
  double mark(int stage) {
    return stored("Rapor1", "ArrayStar").asArray().get(static_cast<std::size_t>(stage)).toNumber();
  }
  int storedCount() { return runtime::toInt32(stored("repeHelpCrossword", "MySoHelp_Cross")); }
  // A free tile of the bank's first row, clear of the dialog's card, which lies over the lower
  // half of the second.
  void tapFirstRowTile() {
    for (const runtime::GraphicPtr& t : root().ArrayWrite)
      if (t->visible() && t->state() == 1 && runtime::toInt32(t->attached("NU")) < 7) {
        game().tap(centreOf(*t));
        return;
      }
    FAIL() << "no free tile in the first row";
  }
  // Opens the answer of a run with the hint count at `count`, `ms` after the start: before 200
  // the interstitial is still loading.
  void answerWithCount(int count, int from = 71, int to = 72, double ms = 1000) {
    start({}, ms);
    store("repeHelpCrossword").set("MySoHelp_Cross", count);
    openList();
    openStage(1);
    openAnswer(from, to);
  }
};

// The mark is the solved share times 100, cut down to a whole number: 34 / 44 gives 77.27 and so
// 77. For 29 of 50 the share 0.58 has no exact double, the product falls just below 58, and the
// mark is 57. A hint is earned when a word lifts the status, one for each word: going from nothing
// straight to complete earns one, not two.
TEST_F(ScoringTest, AWordStoresTheStagesShareOfSolvedCellsAndPassesOrCompletesIt) {
  using fixture_stages::kCells44;
  using fixture_stages::kCells50;
  const std::string kTile = "Teck_02", kRight = "Word_is_correct";
  struct Case {
    const char* what;
    int stage;
    std::vector<int> solvedBefore;
    int statusBefore;
    int from, to;
    int cells, solved, mark, status, hints;
    std::vector<std::string> sounds;  // of the last tile
    std::vector<std::string> flushes;
  };
  // Three full rows, 30 of the 44 cells; the cases add single cells to land just beside the pass
  // mark.
  const std::vector<int> rows024 = join(join(range(0, 9), range(20, 29)), range(40, 49));
  // Each cell of the word flushes Rapor2 once. The run from 40 has ten cells, which with the 19
  // solved before makes the 29 of its case.
  std::vector<std::string> tenCells(10, "Rapor2");
  tenCells.push_back("Rapor1");
  // Passing writes these two after Rapor1, completing writes them before it, so the cases join the
  // same pieces in a different order.
  const std::vector<std::string> pass = {"repeCrossword", "repeHelpCrossword"};
  const std::vector<std::string> twoCells = {"Rapor2", "Rapor2"};
  auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // clang-format off
  const Case cases[] = {
      // what, stage, solved before, status before, run, cells, solved, mark, status, hints
      {"33 of 44 is 75 and does not pass", kCells44, join(rows024, {60}), 0, 80, 81,
       44, 33, 75, 0, 0, {kTile, kRight}, then(twoCells, {"Rapor1"})},
      {"34 of 44 is 77 and passes", kCells44, join(rows024, {60, 61}), 0, 80, 81,
       44, 34, 77, 2, 1, {kTile, kRight, "Word_R"}, then(then(twoCells, {"Rapor1"}), pass)},
      {"29 of 50 is 57", kCells50, join(range(0, 9), range(20, 28)), 0, 40, 41,
       50, 29, 57, 0, 0, {kTile, kRight}, tenCells},
      {"from nothing straight to complete", 2, {}, 0, 44, 45,
       2, 2, 100, 3, 1, {kTile, kRight, "(stop all)", "Good_End"},
       then(then(twoCells, pass), {"Rapor1"})},
      {"a passed stage completed", kCells44, join(join(rows024, range(60, 69)), {80, 81}), 2, 84, 85,
       44, 44, 100, 3, 1, {kTile, kRight, "(stop all)", "Good_End"},
       then(then(twoCells, pass), {"Rapor1"})},
      {"a passed stage that stays passed", kCells44, join(rows024, {60, 61}), 2, 80, 81,
       44, 34, 77, 2, 0, {kTile, kRight}, then(twoCells, {"Rapor1"})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    openUpTo(c.stage);
    // A 0 in the table means no status at all, so nothing is written and the array keeps its hole,
    // which is what the check for an unpassed stage looks for.
    if (c.statusBefore) {
      runtime::Array statuses = stored("repeCrossword", "CHEK_Cross").asArray();
      statuses.set(static_cast<std::size_t>(c.stage), c.statusBefore);
    }
    seedSolved(c.stage, c.solvedBefore);
    openList();
    openStage(c.stage);
    openAnswer(c.from, c.to);
    std::vector<std::string> w = word();
    // Types all but the last letter; k + 1 < size also holds off the loop for an empty word, where
    // size - 1 would wrap around. The log is cleared next, so that sounds and flushes are those of
    // the last tile alone.
    for (std::size_t k = 0; k + 1 < w.size(); ++k) tapTile(w[k]);
    log().clear();
    tapTile(w.back());
    EXPECT_EQ(sounds(), c.sounds);
    EXPECT_EQ(flushed(), c.flushes);
    EXPECT_EQ(mark(c.stage), c.mark);
    const auto s = static_cast<std::size_t>(c.stage);
    if (c.status) {
      EXPECT_EQ(status(c.stage), c.status);
      EXPECT_EQ(stored("repeCrossword", "CHEK_Cross").asArray().get(s).toNumber(), c.status);
    } else {
      EXPECT_TRUE(root().CHEK_Cross.asArray().isHole(s));
    }
    EXPECT_EQ(root().Help_Cross, 3 + c.hints);
    EXPECT_EQ(storedCount(), 3 + c.hints);
    // One less than the count: the starting 3 shows as 2.
    EXPECT_EQ(counter(), std::to_string(2 + c.hints));
    auto t = traces();
    EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(c.cells) + " Arraycharacter.length"),
              t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(c.solved) + " عدد المربعات المفتوحة"),
              t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(c.mark) + " mark"), t.end());
    EXPECT_TRUE(failures().empty());
  }
}

// The first word fills the row 60 to 69, which lifts 32 cells to 42 and the mark to 95: passed.
// The word at 84 adds the last two and completes the stage. The count goes from 3 to 5.
TEST_F(ScoringTest, PassingAndThenCompletingAStageEarnsTwoHintsEachOnce) {
  start();
  openUpTo(fixture_stages::kCells44);
  // 32 of 44 cells, 72 %: not yet passed.
  seedSolved(fixture_stages::kCells44,
             join(join(range(0, 9), range(20, 29)), join(range(40, 49), {80, 81})));
  openList();
  openStage(fixture_stages::kCells44);
  log().clear();
  solve(60, 61);
  EXPECT_EQ(status(fixture_stages::kCells44), 2);
  solve(84, 85);
  EXPECT_EQ(status(fixture_stages::kCells44), 3);
  // Collected from every flush, so a status written twice or a step left out shows here, where the
  // final value alone would hide it.
  std::vector<double> statuses;
  for (const auto& f : log().of("flush"))
    if (f["store"] == "repeCrossword")
      statuses.push_back(f["data"]["CHEK_Cross"][fixture_stages::kCells44]);
  EXPECT_EQ(statuses, (std::vector<double>{2, 3}));
  EXPECT_EQ(storedCount(), 5);
}

// The count saturates far above what play reaches; a stored count above that is damage, read as
// the first use's.
TEST_F(ScoringTest, TheHintCountStopsAtItsLimitAndAStoredCountAboveItStartsAgain) {
  const struct {
    int stored, loaded, afterCompletion;
  } cases[] = {{998, 998, 999}, {999, 999, 999}, {1000, 3, 4}, {2147483647, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    start();
    store("repeHelpCrossword").set("MySoHelp_Cross", c.stored);
    seedStatuses({{1, 2}});
    openList();
    EXPECT_EQ(root().Help_Cross, c.loaded);
    openStage(2);
    solve(44, 45);
    EXPECT_EQ(status(2), 3);
    EXPECT_EQ(root().Help_Cross, c.afterCompletion);
    EXPECT_EQ(storedCount(), c.afterCompletion);
    EXPECT_TRUE(failures().empty());
  }
}

// The stage has a single word of two letters, so the second hint fills the last slot and completes
// the stage. The count runs 3, 2 for the first hint, then up to 3 by the reward and down to 2 by
// the cost.
TEST_F(ScoringTest, AHintFillsTheNextEmptySlotAndAnyRewardComesBeforeItsCost) {
  start();
  seedStatuses({{1, 2}});
  openList();
  openStage(2);
  openAnswer(44, 45);
  log().clear();
  tapHint();
  EXPECT_EQ(slotText(0), "أ");
  EXPECT_TRUE(slot(0).attached("Open").strictEquals(true));
  // Open without wrote tells a hinted slot from a typed one; that is why the tap on it below does
  // not take the letter back.
  EXPECT_TRUE(slot(0).attached("wrote").isUndefined());
  // A hint writes the letter into the slot itself and uses up no tile of the bank.
  for (const auto& t : root().ArrayWrite) EXPECT_EQ(t->state(), 1);
  EXPECT_EQ(root().Current_C, 1);
  EXPECT_EQ(root().Nu_click, 1);
  EXPECT_TRUE(sounds().empty()) << "a hint plays nothing";
  EXPECT_EQ(flushed(), (std::vector<std::string>{"repeHelpCrossword"}));
  EXPECT_EQ(storedCount(), 2);
  EXPECT_EQ(counter(), "1");
  log().clear();
  tapSlot(0);
  EXPECT_EQ(slotText(0), "أ") << "a hinted slot stays";
  // The last slot by a hint: the word is complete, its reward counted before the hint's cost.
  tapHint();
  EXPECT_EQ(flushed(),
            (std::vector<std::string>{"Rapor2", "Rapor2", "repeCrossword", "repeHelpCrossword",
                                      "Rapor1", "repeHelpCrossword"}));
  auto counts = log().of("flush");
  // Entries 3 and 5 are the two flushes of the hint count in the list above: the reward, then the
  // cost.
  EXPECT_EQ(counts[3]["data"]["MySoHelp_Cross"], 3);
  EXPECT_EQ(counts[5]["data"]["MySoHelp_Cross"], 2);
  EXPECT_EQ(status(2), 3) << "a word of hints alone is accepted";
  EXPECT_EQ(counter(), "1");
  // Every slot filled: a hint does nothing.
  log().clear();
  tapHint();
  EXPECT_TRUE(log().of("flush").empty());
  EXPECT_EQ(root().Help_Cross, 2);
}

TEST_F(ScoringTest, AHintThatFillsAWrongWordsLastSlotIsSpentOnTheWrongWordSound) {
  answerWithCount(3);  // the word ن م, from the right
  std::string wrong;
  // Takes any letter of the bank that is not the word's first, so the test depends on no
  // particular filling of the bank.
  for (const auto& t : root().ArrayWrite)
    if (t->attached("TEX").toString() != "ن") wrong = t->attached("TEX").toString();
  tapTile(wrong);
  log().clear();
  // The hint fills the next empty slot and does not mend the wrong letter in slot 0. The cost is
  // still written, but with the word refused no cell and no mark is stored.
  tapHint();
  EXPECT_EQ(slotText(1), "م");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"False_Sound"}));
  EXPECT_EQ(storedCount(), 2);
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(flushed(), (std::vector<std::string>{"repeHelpCrossword"}));
}

TEST_F(ScoringTest, WithNoHintLeftThePressOpensTheOfferAndTheClickGivesNothing) {
  answerWithCount(1);
  EXPECT_EQ(counter(), "0");
  log().clear();
  tapHint();
  EXPECT_EQ(slotText(0), "");
  EXPECT_EQ(storedCount(), 1);
  EXPECT_TRUE(log().of("flush").empty());
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(root().mor_help->x(), 0);
  EXPECT_EQ(root().mor_help->y(), 120);
  // Last among the children, so the dialog is drawn over everything else on the screen.
  EXPECT_EQ(root().children().back(), root().mor_help);
  EXPECT_EQ(root().outPro, 1);
  EXPECT_EQ(loadRequests(), 2);
  // Held to compare by identity: a second tap must leave this very dialog in place, not put an
  // equal one there.
  runtime::GraphicPtr first = root().mor_help;
  log().clear();
  tapHint();
  EXPECT_EQ(root().mor_help, first) << "never a second dialog over the first";
  EXPECT_EQ(loadRequests(), 2);
  EXPECT_TRUE(log().of("flush").empty());
  EXPECT_TRUE(sounds().empty());

  // A press on a free tile closes it, also with the word full; one on a solved slot does not.
  tapFirstRowTile();
  EXPECT_FALSE(dialogShown());
}

// With the word already solved a hint would have no slot to fill, yet the offer still opens,
// because only the count is asked. The second half repeats it on an unsolved word, where an empty
// slot can be tapped.
TEST_F(ScoringTest, TheOfferOpensOnTheCountAloneAndClosesOnAnyTileOrFreeSlot) {
  start();
  store("repeHelpCrossword").set("MySoHelp_Cross", 1);
  seedSolved(1, {71, 72});
  openList();
  openStage(1);
  openAnswer(71, 72);
  ASSERT_FALSE(root().control("Arrwo_Or").visible()) << "every slot is filled";
  tapHint();
  ASSERT_TRUE(dialogShown());
  tapSlot(0);
  EXPECT_TRUE(dialogShown()) << "a solved slot does nothing at all";
  tapFirstRowTile();
  EXPECT_FALSE(dialogShown());
  tapName("Ret_1");
  openAnswer(32, 33);
  tapHint();
  ASSERT_TRUE(dialogShown());
  tapSlot(2);
  EXPECT_FALSE(dialogShown()) << "an empty slot closes it";
}

// The dialog's card lies over the lower half of the bank's second row: no press on it, on an
// answer or beside one, types a letter or takes one back.
TEST_F(ScoringTest, APressOnTheDialogReachesNoTileBeneathIt) {
  for (const char* choice : {"YES", "NO", "SymbolNoADS"}) {
    SCOPED_TRACE(choice);
    // With 0 ms the advert is still loading, which is what makes the notice SymbolNoADS visible
    // and so available as the third choice.
    answerWithCount(1, 71, 72, 0);
    tapHint();
    ASSERT_TRUE(dialogShown());
    ASSERT_TRUE(GameRoot::child(*root().mor_help, "SymbolNoADS").visible());
    const runtime::DisplayObject& card = *root().mor_help;
    const double cardTop = card.stageY() + card.boxY();
    log().clear();
    int under = 0;
    for (const runtime::GraphicPtr& tile : root().ArrayWrite) {
      // Four pixels below the card's upper edge, in the tile's own column: a point that both the
      // card and a second-row tile cover. Tiles that end above it are skipped.
      app::Point p{centreOf(*tile).x, cardTop + 4};
      if (p.y >= tile->stageY() + tile->height()) continue;  // a tile of the first row
      ASSERT_NE(root().rt().hitTest(p.x, p.y), tile.get());
      ++under;
      game().tap(p);
    }
    // Guards the loop above, which would pass without testing anything if no tile reached under
    // the card.
    EXPECT_EQ(under, 7) << "the second row lies under the card";
    runtime::DisplayObject& answer = GameRoot::child(*root().mor_help, choice);
    // Near the upper edge of the answer instead of its middle, where a tile beneath is most likely
    // to be hit as well.
    game().tap({answer.stageX() + answer.width() / 2, answer.stageY() + 2});
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(root().Nu_click, 0);
    for (const runtime::GraphicPtr& tile : root().ArrayWrite) {
      EXPECT_TRUE(tile->visible());
      EXPECT_EQ(tile->state(), 1);
    }
    // Teck_02 is the sound of a typed tile, so its absence shows that no press went through.
    for (const std::string& sound : sounds()) EXPECT_NE(sound, "Teck_02");
  }
}

// YES grants its five hints whether an advert is shown, still loading or not available at all.
// While one is loading, YES asks for a load again in place of showing it.
TEST_F(ScoringTest, YesGrantsFiveHintsWithOrWithoutAnAdvertAndNoOrTheNoticeNone) {
  struct Case {
    const char* what;
    headless::AdMode ads;
    double at;  // virtual time when the game is left to itself after its start
    const char* choice;
    bool notice;
    std::vector<std::string> adOps;  // of the choice
    bool granted;
  };
  const Case cases[] = {
      {"YES, advert loaded",
       headless::AdMode::Full,
       1000,
       "YES",
       false,
       {"interstitial.loaded", "interstitial.show"},
       true},
      {"YES, advert still loading",
       headless::AdMode::Full,
       0,
       "YES",
       true,
       {"interstitial.loaded", "interstitial.load"},
       true},
      {"YES, no advert service", headless::AdMode::None, 1000, "YES", false, {}, true},
      {"NO", headless::AdMode::Full, 1000, "NO", false, {}, false},
      {"the notice", headless::AdMode::Full, 0, "SymbolNoADS", true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::Options options;
    options.ads = c.ads;
    start(options, c.at);
    store("repeHelpCrossword").set("MySoHelp_Cross", 1);
    openList();
    openStage(1);
    openAnswer(71, 72);
    tapHint();
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(GameRoot::child(*root().mor_help, "SymbolNoADS").visible(), c.notice);
    // Set back to 0 so that the value after the choice is the choice's own doing: YES and NO set
    // it to 1, the notice leaves it alone.
    root().outPro = 0;
    log().clear();
    tapDialog(c.choice);
    EXPECT_FALSE(dialogShown());
    auto ops = adOps();
    // Only the interstitial's operations are compared; other advert operations in the log do not
    // matter here.
    std::vector<std::string> interstitial;
    for (const auto& op : ops)
      if (op.rfind("interstitial.", 0) == 0) interstitial.push_back(op);
    EXPECT_EQ(interstitial, c.adOps);
    EXPECT_EQ(root().outPro, std::string(c.choice) == "SymbolNoADS" ? 0 : 1);
    if (c.granted) {
      // The stored 1 plus the five granted; the counter shows 5, one less as before.
      EXPECT_EQ(root().Help_Cross, 6);
      EXPECT_EQ(flushed(), (std::vector<std::string>{"repeHelpCrossword"}));
      EXPECT_EQ(storedCount(), 6);
      EXPECT_EQ(counter(), "5");
      EXPECT_EQ(root().COU_HELP, 5);
      EXPECT_EQ(root().HELP, 0);
      // The sounds are stopped only when an advert is really shown, and before any other sound is
      // played.
      bool stopped = !sounds().empty() && sounds().front() == "(stop all)";
      EXPECT_EQ(stopped, c.adOps.size() == 2 && c.adOps[1] == "interstitial.show");
      // The advert is closed before the next tap, so that the tap reaches the hint button. It then
      // fills slot 0 and brings the counter from 5 to 4.
      closeAdvert();
      log().clear();
      tapHint();
      EXPECT_EQ(slotText(0), "ن") << "the next tap spends one of them";
      EXPECT_EQ(counter(), "4");
    } else {
      EXPECT_EQ(root().Help_Cross, 1);
      EXPECT_TRUE(log().of("flush").empty());
      EXPECT_EQ(counter(), "0");
    }
  }
}

}  // namespace
