// One crossword store lost after play: the stage list gives back what the solved cells prove, and
// no stage is locked for good.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>

#include "runtime/store.h"
#include "tests/crossword/crossword_test.h"

namespace {

namespace fs = std::filesystem;

// Plays three small stages once into a data folder, then gives each case a fresh copy of it with
// at most one store removed or altered, and checks what the stage list restores on entry. SetUp
// puts the three stages into `book_` before start() hands that book to the game. Lost marks and
// statuses come back from what the other stores hold, while a lost hint count falls back to its
// first-use value and lost cells stay unsolved. A second entry must then find nothing left to
// write.
class LostStoreTest : public CrosswordTest {
 protected:
  // Stage 1: one word; stage 2: two words in a row; stage 3: five words of two cells each.
  void SetUp() override {
    book_.add(fixture_stages::record(1, {{44, "ب"}, {45, "أ"}}, {{44, "H"}}));
    book_.add(fixture_stages::record(2, {{40, "ت"}, {41, "ث"}, {44, "ب"}, {45, "أ"}},
                                     {{40, "H"}, {44, "H"}}));
    book_.add(fixture_stages::record(3,
                                     {{0, "ا"},
                                      {1, "ب"},
                                      {20, "ت"},
                                      {21, "ث"},
                                      {40, "ج"},
                                      {41, "ح"},
                                      {60, "خ"},
                                      {61, "د"},
                                      {80, "ذ"},
                                      {81, "ر"}},
                                     {{0, "H"}, {20, "H"}, {40, "H"}, {60, "H"}, {80, "H"}}));
  }
  static fs::path folder(const std::string& name) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    return fs::path(::testing::TempDir()) /
           ("lost-store-" + std::to_string(::getpid()) + "-" + name);
  }
  static headless::Options on(const fs::path& data) {
    headless::Options options;
    options.dataDir = data;
    return options;
  }
  // Stages 1 and 2 complete, stage 3 passed with four of its five words: 80 %.
  void playThreeStages() {
    openList();
    openStage(1);
    solve(44, 45);
    tapName("Ret_2");
    openStage(2);
    solve(40, 41);
    solve(44, 45);
    tapName("Ret_2");
    openStage(3);
    // Cells 80 and 81 stay unsolved, so 8 of 10 cells make the mark 80: passed, but not complete.
    for (int head : {0, 20, 40, 60}) solve(head, head + 1);
    tapName("Ret_2");
    ASSERT_EQ(where(), "Crossword_puzzle/1");
  }
  double mark(int stage) {
    return stored("Rapor1", "ArrayStar").asArray().get(static_cast<std::size_t>(stage)).toNumber();
  }
  double statusStored(int stage) {
    return stored("repeCrossword", "CHEK_Cross")
        .asArray()
        .get(static_cast<std::size_t>(stage))
        .toNumber();
  }
  // Store names in the order of their flushes, repeats included, so comparing with {"Rapor1"} also
  // proves that it was written just once.
  std::vector<std::string> flushed() {
    std::vector<std::string> out;
    for (const auto& f : log().of("flush")) out.push_back(f["store"]);
    return out;
  }
};

TEST_F(LostStoreTest, AnyOneStoreLostAfterThreeStagesLeavesEveryStageItsStarsAndTheNextOneOpen) {
  const fs::path played = folder("played");
  fs::remove_all(played);
  start(on(played));
  ASSERT_NO_FATAL_FAILURE(playThreeStages());
  ASSERT_EQ(root().Help_Cross, 6) << "two hints, one for each stage's first pass or completion";

  using Damage = std::function<void(runtime::DirectoryStoreBackend&)>;
  // The inner function returns nothing because ASSERT_TRUE leaves its function with a plain
  // return; the caller notices the failure through ASSERT_NO_FATAL_FAILURE.
  auto lose = [](const std::string& store) -> Damage {
    return [store](runtime::DirectoryStoreBackend& files) {
      ASSERT_TRUE(fs::remove(files.fileFor(store)));
    };
  };
  // Stage 3's mark, 80 by its cells, stored as 40.
  const Damage lowerMark = [](runtime::DirectoryStoreBackend& files) {
    // Decoding and encoding the whole store changes the one mark and leaves the file well formed,
    // so this case is about a wrong value and not an unreadable store.
    std::map<std::string, runtime::Value> marks = runtime::decodeStoreData(*files.read("Rapor1"));
    marks.at("ArrayStar").asArray().set(3, 40);
    ASSERT_TRUE(files.write("Rapor1", runtime::encodeStoreData(marks)));
  };
  struct Case {
    std::string what;
    Damage damage;                      // none for nothing lost
    std::vector<std::string> restored;  // the stores the list's entry writes back
    int hints;
    bool cellsKept;
  };
  // A hint count cannot be worked out from solved cells, so only its own loss changes `hints`,
  // from 6 to the first-use 3. Losing Rapor2 restores nothing, yet the marks and statuses in the
  // other stores still hold.
  const Case cases[] = {
      {"nothing lost", nullptr, {}, 6, true},
      {"ReperBLC lost", lose("ReperBLC"), {}, 6, true},
      {"Rapor1 lost", lose("Rapor1"), {"Rapor1"}, 6, true},
      {"Rapor1 holds a lower mark than the cells prove", lowerMark, {"Rapor1"}, 6, true},
      {"Rapor2 lost", lose("Rapor2"), {}, 6, false},
      {"repeCrossword lost", lose("repeCrossword"), {"repeCrossword"}, 6, true},
      {"repeHelpCrossword lost", lose("repeHelpCrossword"), {}, 3, true},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    const fs::path data = folder("case-" + std::to_string(k));
    fs::remove_all(data);
    // Each case works on its own copy, since the entry to the list and the play after it write to
    // the folder.
    fs::copy(played, data, fs::copy_options::recursive);
    // The damage is done on the files before start() opens the folder, as if the store had gone
    // missing between two runs.
    if (c.damage) {
      runtime::DirectoryStoreBackend files(data);
      ASSERT_NO_FATAL_FAILURE(c.damage(files));
    }
    start(on(data));
    // Drops what the start-up logged, so that flushed() sees the list's entry alone.
    log().clear();
    openList();
    EXPECT_EQ(flushed(), c.restored);
    EXPECT_EQ(std::vector<int>({stars(1), stars(2), stars(3)}), std::vector<int>({3, 3, 2}));
    EXPECT_EQ(std::vector<double>({mark(1), mark(2), mark(3)}),
              std::vector<double>({100, 100, 80}));
    // Status 3 stands for a complete stage and 2 for one that is passed, as stage 3 is at 80.
    EXPECT_EQ(std::vector<double>({statusStored(1), statusStored(2), statusStored(3)}),
              std::vector<double>({3, 3, 2}));
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(item("E_", n).state(), 2) << n;
    EXPECT_EQ(item("Lock_", 4).state(), 2) << "stage 4 is open";
    // Stage 4 has not been passed, so the chain of open stages ends there.
    EXPECT_EQ(item("Lock_", 5).state(), 1);
    EXPECT_EQ(root().Help_Cross, c.hints) << "no reward is paid again";
    for (const std::string& s : sounds()) EXPECT_TRUE(s != "Word_R" && s != "Good_End") << s;
    EXPECT_TRUE(failures().empty());

    // Given back once, the stores agree: the next entry writes nothing.
    tapName("RETERN");
    // Cleared after leaving the list, so a write made on the way out would not be counted against
    // the next entry.
    log().clear();
    openList();
    EXPECT_TRUE(log().of("flush").empty());

    // Without its solved cells, a stage is played again, and its stars do not fall.
    openStage(2);
    // A solved cell's box is in state 3, an unsolved one in state 1.
    EXPECT_EQ(boxState(40), c.cellsKept ? 3 : 1);
    if (!c.cellsKept) {
      // Two of the four cells alone would give 50; the stored 100 must win, and the stage must not
      // pay its hint a second time.
      solve(40, 41);
      EXPECT_EQ(mark(2), 100) << "half of its cells again";
      EXPECT_EQ(statusStored(2), 3);
      EXPECT_EQ(root().Help_Cross, c.hints);
      tapName("Ret_2");
      EXPECT_EQ(stars(2), 3);
    }
    fs::remove_all(data);
  }
  fs::remove_all(played);
}

}  // namespace
