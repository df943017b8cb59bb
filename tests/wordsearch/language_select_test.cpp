/*
 * Pins what entering the word search by its language screen sets up: the grid's place, the clock,
 * the first drag colour, a hidden board and the progress tables. The entry builds that board of 70
 * tiles off the display, and the first timer tick, a press or a switch away takes it down with its
 * handlers. Progress is kept in CHEK and TIMES, backed by the stores repe1 and repe2, and several
 * tests turn on whether a table and the store's value are one array or two. withStores fills those
 * stores before a game starts, so that a run can begin with earlier progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "runtime/store.h"
#include "runtime/value_json.h"
#include "shell/build_settings.h"
#include "tests/wordsearch/word_search_test.h"
#include "wordsearch/clue_glows.h"

namespace {

using runtime::EventType;

class LanguageSelectTest : public WordSearchTest {
 protected:
  // A listener is looked up by event type and handler name together, so the same name under
  // another type does not count.
  bool screenHas(EventType type, const char* name) {
    return game().rt().screen().has(type, {name, nullptr});
  }
  bool controlHas(const char* control, EventType type, const char* handler) {
    return root().control(control).has(type, {handler, nullptr});
  }
  nlohmann::json json(const runtime::Value& v) { return runtime::toLogJson(v); }
  // A data folder whose stores hold these data objects, as an earlier run left them.
  headless::Options withStores(
      const std::map<std::string, std::map<std::string, runtime::Value>>& stores) {
    // The folder is named after the running test, so tests do not share stores. A second call
    // within one test would wipe the data of the first.
    auto folder =
        std::filesystem::path(::testing::TempDir()) /
        ("ls_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Written by the runtime's own backend and encoder, so the game reads these files as it reads
    // those it saved itself.
    runtime::DirectoryStoreBackend files(folder);
    for (const auto& [name, data] : stores) files.write(name, runtime::encodeStoreData(data));
    headless::Options options;
    options.dataDir = folder;
    return options;
  }
};

TEST_F(LanguageSelectTest, TheEntryPreparesTheWordSearchAndStopsThere) {
  startGame();
  game().wait(1000);  // the banner is handed over
  // Cleared once the banner is up, so that the advert calls listed below are those of the entry
  // alone.
  log().clear();
  ASSERT_TRUE(game().tapName("Search_for_words"));
  EXPECT_EQ(where(), "Scene A/1");
  EXPECT_FALSE(root().playing());
  EXPECT_EQ(root().outPro, 1);
  EXPECT_EQ(root().theFramAndScence, 0);
  EXPECT_EQ(root().language, "");
  EXPECT_EQ(root().C_H, 2);
  EXPECT_EQ(root().fieldWidth, 7);
  EXPECT_EQ(root().fieldHeight, 10);
  EXPECT_EQ(root().SquareSize, 64);
  EXPECT_EQ(root().star, 16);
  EXPECT_EQ(root().en, 2);
  // An ASSERT, since the lines below follow the pointer. The clock is built and wired to update
  // here but must not run before a level does.
  ASSERT_TRUE(root().MY_CLOCK);
  EXPECT_FALSE(root().MY_CLOCK->running());
  EXPECT_EQ(root().MY_CLOCK->delay(), 1000);
  EXPECT_EQ(root().MY_CLOCK->repeatCount(), 0);
  EXPECT_TRUE(root().MY_CLOCK->has(EventType::Tick, {"update", nullptr}));
  EXPECT_EQ(root().minutes.toNumber(), 0);
  EXPECT_EQ(root().seconds.toNumber(), 0);
  EXPECT_EQ(root().dropShadow2, clue_glows::foundWord());
  EXPECT_EQ(root().dropShadow2.color, 0x00FF00u);
  EXPECT_TRUE(controlHas("exit_btn", EventType::Press, "fl_CloseWindow"));
  EXPECT_TRUE(controlHas("RETER", EventType::Click, "fl_RETER"));
  EXPECT_TRUE(controlHas("otherAppButton", EventType::Release, "fl_otherAppButton"));
  EXPECT_TRUE(controlHas("BU_a", EventType::Click, "fl_ClickToGoToAndStopAtFrame"));
  EXPECT_TRUE(controlHas("BU_e", EventType::Click, "fl_E"));
  EXPECT_TRUE(controlHas("BU_f", EventType::Click, "fl_F"));
  EXPECT_TRUE(game().rt().application().has(EventType::KeyDown, {"onKeyDown1", nullptr}));
  std::vector<std::string> ops;
  for (const auto& e : log().of("ad")) ops.push_back(e["op"].get<std::string>());
  EXPECT_EQ(ops, (std::vector<std::string>{"banner.hide", "banner.hide"}));
  EXPECT_TRUE(log().of("flush").empty()) << "nothing is flushed before a level is won";
}

TEST_F(LanguageSelectTest, TheGridIsCentredAcrossAndSits80PixelsAboveTheMiddleOfAnyDisplay) {
  struct Case {
    double width, height;
    std::int32_t ex, ey;
  };
  // EX is width / 2 - 224 and EY is height / 2 - 400, cut toward zero: half of the 7 * 64 by 10 *
  // 64 grid is 224 by 320, and the 80 comes on top. So 479 gives 15.5 and then 15, 447 gives -0.5
  // and then 0, and 445 gives -1.5 and then -1; rounding down would give -1 and -2 for the last
  // two.
  const Case cases[] = {{480, 800, 16, 0}, {481, 801, 16, 0},     {479, 799, 15, 0},
                        {447, 799, 0, 0},  {320, 480, -64, -160}, {1080, 1920, 316, 560},
                        {445, 797, -1, -1}};
  for (const Case& c : cases) {
    headless::Options options;
    options.width = c.width;
    options.height = c.height;
    startGame(options);
    openLanguageSelect();
    EXPECT_EQ(root().EX, c.ex) << c.width << "x" << c.height;
    EXPECT_EQ(root().EY, c.ey) << c.width << "x" << c.height;
  }
}

TEST_F(LanguageSelectTest, TheFirstDragColourIsDrawnFrom2To15) {
  std::set<std::int32_t> drawn;
  // Fixed seeds make the draws repeatable. Of the 14 values allowed at least ten must turn up in
  // 60 games, which a constant or a narrow draw would fail.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    headless::Options options;
    options.seed = seed;
    startGame(options);
    openLanguageSelect();
    EXPECT_GE(root().color, 2);
    EXPECT_LE(root().color, 15);
    drawn.insert(root().color);
  }
  EXPECT_GE(drawn.size(), 10u);
}

TEST_F(LanguageSelectTest, TheHiddenBoardLiesOffTheDisplayUntilTheTimersFirstTick) {
  startGame();
  // Tapped with no wait after it, so that the timer has not ticked and the hidden board can still
  // be seen.
  ASSERT_TRUE(game().tapName("Search_for_words"));
  ASSERT_EQ(tilesShown(), 70);
  EXPECT_EQ(root().LEVEL, 0);
  // Each tile is moved 1000 pixels left and up from its place on the grid: with EX at 16 and EY at
  // 0, column 0 lies at -984 and row 9 at 576 - 1000 = -424.
  EXPECT_EQ(tile(0, 0).x(), root().EX - 1000);
  EXPECT_EQ(tile(6, 9).y(), root().EY + 9 * 64 - 1000);
  EXPECT_EQ(letterOn(3, 0), "ب");
  EXPECT_TRUE(screenHas(EventType::Press, "startDrawing"));

  game().wait(10);
  // The tick removes the tiles and the three drag handlers together: a handler left behind would
  // still answer presses on this screen.
  EXPECT_EQ(tilesShown(), 0);
  for (auto [type, name] :
       std::vector<std::pair<EventType, const char*>>{{EventType::Press, "startDrawing"},
                                                      {EventType::Move, "drawing"},
                                                      {EventType::Release, "stopDrawing"}})
    EXPECT_FALSE(screenHas(type, name)) << name;
  EXPECT_FALSE(root().fl_TimerInstance->has(EventType::Tick, {"fl_TimerHandler", nullptr}));
  EXPECT_FALSE(root().fl_TimerInstance->running()) << "no visit leaves a timer ticking";
  // Just the tiles are gone: the seven columns of records and the word list of the hidden board
  // are still there to be read.
  EXPECT_EQ(root().SquareVector.size(), 7u) << "the board's records stay as built";
  EXPECT_EQ(root().MY_WORD, root().levelBook().hiddenBoard().MY_WORD);
}

// A press that comes first finds the board as its timer would leave it: no tile taken, the board
// gone, the timer stopped; the same for a switch away from the screen.
TEST_F(LanguageSelectTest, APressOrASwitchBeforeTheFirstTickClearsTheHiddenBoardFirst) {
  for (bool bySwitch : {false, true}) {
    SCOPED_TRACE(bySwitch ? "switch" : "press");
    // A new game for each way, since the first one has already cleared its board.
    startGame();
    ASSERT_TRUE(game().tapName("Search_for_words"));
    ASSERT_EQ(tilesShown(), 70);
    if (bySwitch)
      ASSERT_TRUE(game().tapName("BU_e"));
    else
      game().press(game().tileCentre(0, 0));
    // An entry here would mean that the press had begun a drag on the hidden tile before the board
    // was cleared.
    EXPECT_TRUE(root().visitedVector.empty());
    EXPECT_EQ(stateOf(0, 0), 1);
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_FALSE(screenHas(EventType::Press, "startDrawing"));
    EXPECT_FALSE(screenHas(EventType::Move, "drawing"));
    EXPECT_FALSE(root().fl_TimerInstance->running());
    EXPECT_FALSE(root().fl_TimerInstance->has(EventType::Tick, {"fl_TimerHandler", nullptr}));
  }
}

TEST_F(LanguageSelectTest, AFirstRunStartsWithEmptyTablesThatAreTheStoreKeysThemselves) {
  startGame();
  openLanguageSelect();
  EXPECT_EQ(json(root().CHEK), nlohmann::json::array({0}));
  // Index 0 holds a plain 0 and the rows run from 1 to 120, so a level's number is its index.
  ASSERT_EQ(root().TIMES.length(), 121u);
  EXPECT_EQ(json(root().TIMES.get(0)), 0);
  for (std::size_t n = 1; n <= 120; ++n) {
    EXPECT_EQ(json(root().TIMES.get(n)), (nlohmann::json{0, 0, 0, 0})) << n;
    // BAND[n] and the table's row are one array, so a time written through either shows in both.
    EXPECT_TRUE(root().TIMES.get(n).asArray().sameAs(root().BAND[n])) << n;
  }
  // On a first run the tables are the stores' own values, so what a level writes into them is in
  // the store's data with no copying; nothing is flushed yet.
  EXPECT_TRUE(stored("repe1", "MySoCHEK").asArray().sameAs(root().CHEK));
  EXPECT_TRUE(stored("repe2", "MySoTime").asArray().sameAs(root().TIMES));
  EXPECT_TRUE(log().of("flush").empty());
}

TEST_F(LanguageSelectTest, StoredProgressIsReadOverTheEmptyTablesWithTheStoresRowsShared) {
  runtime::Array done = runtime::Array::of({0, 2, 2});
  // Setting 40 and 81 leaves holes between them, as a player who skipped levels would have; the
  // check on index 3 shows that the holes are kept and not filled with 0.
  done.set(40, 2);
  done.set(81, 2);
  runtime::Array times;
  times.set(0, 0);
  times.set(2, runtime::Array::of({0, "03", "07", 0}));
  startGame(withStores({{"repe1", {{"MySoCHEK", done}}}, {"repe2", {{"MySoTime", times}}}}));
  openLanguageSelect();

  runtime::Array chek = root().CHEK;
  EXPECT_EQ(json(chek.get(1)), 2);
  EXPECT_EQ(json(chek.get(2)), 2);
  EXPECT_TRUE(chek.isHole(3));
  EXPECT_EQ(json(chek.get(40)), 2);
  EXPECT_EQ(json(chek.get(81)), 2);
  runtime::Array key = stored("repe1", "MySoCHEK").asArray();
  // Unlike on a first run, an entry set in CHEK does not reach the store by itself here.
  EXPECT_FALSE(chek.sameAs(key)) << "an array of its own";

  runtime::Array storedTimes = stored("repe2", "MySoTime").asArray();
  EXPECT_FALSE(root().TIMES.sameAs(storedTimes));
  // The outer arrays differ but this row is shared: a change inside row 2 is seen from both sides,
  // while putting another row in its place is not.
  EXPECT_TRUE(root().TIMES.get(2).asArray().sameAs(storedTimes.get(2).asArray()))
      << "the very row of the store";
  EXPECT_EQ(json(root().TIMES.get(2)), (nlohmann::json{0, "03", "07", 0}));
  EXPECT_EQ(json(root().TIMES.get(3)), (nlohmann::json{0, 0, 0, 0})) << "a fresh zero row";
  EXPECT_TRUE(root().TIMES.get(3).asArray().sameAs(root().BAND[3]));
}

TEST_F(LanguageSelectTest, StoresThatHoldNoTablesAreReportedAndStartEmpty) {
  runtime::Array times;
  // One bad row beside a good one: the text in row 5 gives way to zeros while row 6 is kept, so a
  // single bad entry does not cost the whole table.
  times.set(5, "03:07");
  times.set(6, runtime::Array::of({0, "01", "02", 0}));
  startGame(withStores({{"repe1", {{"MySoCHEK", "lost"}}}, {"repe2", {{"MySoTime", times}}}}));
  openLanguageSelect();
  EXPECT_EQ(json(root().CHEK), nlohmann::json::array({0}));
  EXPECT_TRUE(stored("repe1", "MySoCHEK").asArray().sameAs(root().CHEK));
  EXPECT_EQ(json(root().TIMES.get(5)), (nlohmann::json{0, 0, 0, 0}));
  EXPECT_TRUE(stored("repe2", "MySoTime").asArray().get(5).asArray().sameAs(root().BAND[5]))
      << "the store and the table agree on the row";
  EXPECT_EQ(json(root().TIMES.get(6)), (nlohmann::json{0, "01", "02", 0}));
  int reported = 0;
  for (const std::string& t : traces())
    if (t.find("repe1") != std::string::npos || t.find("repe2") != std::string::npos) ++reported;
  // One report for each store, though one of them is bad as a whole and the other in a single row.
  EXPECT_EQ(reported, 2);
  EXPECT_TRUE(log().of("failure").empty());

  // A level won after the repair shows that the new tables still lead to the store: two seconds of
  // play end up in row 1 as "00" and "02".
  openLevel(Language::Arabic, 1);
  game().wait(2000);
  finishLevel();
  EXPECT_EQ(json(stored("repe2", "MySoTime").asArray().get(1)), (nlohmann::json{0, "00", "02", 0}));
}

TEST_F(LanguageSelectTest, ProgressSurvivesARestartAndEveryEntryReloadsIt) {
  // Made once and passed to both starts: the second game reads the folder that the first one
  // wrote, while another withStores call would empty it.
  headless::Options options = withStores({});
  startGame(options);
  openLanguageSelect();
  openLevel(Language::Arabic, 1);
  game().wait(3000);
  finishLevel();
  root().switchTo(1, std::string("Scene A"));  // as the device key leads back
  // This is a second entry within one run, so the win has to come back from the reload; the
  // language is cleared as on the first entry.
  EXPECT_EQ(json(root().CHEK.get(1)), 2);
  EXPECT_EQ(root().language, "");

  startGame(options);
  openLanguageSelect();
  EXPECT_EQ(json(root().CHEK.get(1)), 2);
  EXPECT_EQ(json(root().TIMES.get(1)), (nlohmann::json{0, "00", "03", 0}));
  // With progress stored the table is an array apart from the store's, where a first run has them
  // as one.
  EXPECT_FALSE(root().TIMES.sameAs(stored("repe2", "MySoTime").asArray()));
}

TEST_F(LanguageSelectTest, TheButtonsChooseALanguageAndLeadOn) {
  struct Case {
    const char* button;
    const char* language;
    const char* where;
  };
  const Case cases[] = {{"BU_a", "A", "Scene A/4"},
                        {"BU_e", "E", "Scene E/4"},
                        {"BU_f", "F", "Scene F/4"},
                        {"RETER", "", "Start/1"}};
  for (const Case& c : cases) {
    // Each button leaves the language screen, so every case needs a new game. RETER goes back to
    // the start with the language still empty.
    startGame();
    openLanguageSelect();
    ASSERT_TRUE(game().tapName(c.button));
    EXPECT_EQ(root().language, c.language) << c.button;
    EXPECT_EQ(where(), c.where) << c.button;
  }
  startGame();
  openLanguageSelect();
  // Apart from the table because this button leads nowhere in the game: it opens one page in the
  // browser and the language screen stays.
  ASSERT_TRUE(game().tapName("otherAppButton"));
  auto opened = log().of("browser");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], settings::kOtherAppUrl);
  EXPECT_EQ(where(), "Scene A/1");
}

}  // namespace
