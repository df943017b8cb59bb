/*
 * Plays the second Arabic level without a window to pin how hints are spent, refused and granted
 * anew. A press on a clue marks the tile of its word's first letter and raises HELP, and the
 * counter shows COU_HELP less HELP. Once the two are equal, the next clue press opens the
 * more-hints dialog, held in root().mor_help, instead. The tests pick the start time to have an
 * advert loaded or not, spend both hints, then answer the dialog, play on or leave. Where sounds
 * or advert calls are checked, the log is cleared just before the step that makes them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/more_hints.h"
#include "tests/wordsearch/word_search_test.h"
#include "wordsearch/hint_tiles.h"

namespace {

constexpr int kHintMark = 20;       // the tile state labelled "Help"
constexpr int kFoundHintMark = 25;  // the tile state labelled "Help2"

// Hints on the second Arabic test level, whose word 4 starts on the tile of word 1.
class HintsTest : public WordSearchTest {
 protected:
  // Opens the level at `ms` of virtual time: the start-up's interstitial is loaded from 200 ms.
  void startLevel(double ms, headless::Options options = {}) {
    // The wait comes before the level opens, so the advert's state is settled by then: 0 leaves it
    // unloaded, 1000 is well past its loading. Every call starts a new game, so a test may call
    // this in a loop.
    startGame(options);
    game().wait(ms);
    openLanguageSelect();
    openLevel(Language::Arabic, 2);
  }
  // An ASSERT in a helper ends the helper alone: a clue that cannot be tapped fails the test, but
  // the test's next lines still run.
  void pressClue(int k) { ASSERT_TRUE(game().tapName("W" + std::to_string(k))); }
  // Call this with no hint spent yet: after one, the press on clue 2 would already open the
  // dialog, and HELP would be 2 all the same.
  void useBothHints() {
    pressClue(1);
    pressClue(2);
    ASSERT_EQ(root().HELP, 2);
  }
  bool dialogShown() { return more_hints::shown(root()); }
  // Follows mor_help, so a dialog must be up.
  runtime::DisplayObject& dialogChild(const char* name) {
    return GameRoot::child(*root().mor_help, name);
  }
  void tapDialog(const char* name) {
    // Returning here when no dialog is up keeps dialogChild from following an empty mor_help.
    ASSERT_TRUE(dialogShown());
    game().tap({dialogChild(name).stageX() + 10, dialogChild(name).stageY() + 10});
  }
  std::string counter() { return more_hints::counterText(root()).text(); }
  // The game's own hintColumn and hintRow place the tile, so the tests hold no coordinates of
  // their own; on this level words 1 and 4 give the same tile.
  runtime::Graphic& hintTile(int k) { return tile(hintColumn(root(), k), hintRow(root(), k)); }
  int loadRequests() {
    auto t = traces();
    return static_cast<int>(std::count(t.begin(), t.end(), "loadInterstitial"));
  }
  int flushesOf(const std::string& store) {
    int n = 0;
    // The comparison adds 1 for a flush of this store and 0 for one of another.
    for (const auto& e : log().of("flush")) n += e["store"] == store;
    return n;
  }
};

TEST_F(HintsTest, ALevelStartsWithTwoHintsShownAndTheHintSound) {
  startGame();
  openLanguageSelect();
  // Cleared after the language screen, so the sounds checked below are those of the level's
  // opening.
  log().clear();
  openLevel(Language::Arabic, 2);
  EXPECT_EQ(counter(), "2");
  EXPECT_EQ(root().COU_HELP, 2);
  EXPECT_EQ(root().HELP, 0);
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"(stop all)", "HELPE_sound"}));
}

TEST_F(HintsTest, EachHintMarksTheFirstLetterOfItsWordAndRestartsTheHintSound) {
  startLevel(0);
  log().clear();
  pressClue(2);
  EXPECT_EQ(hintTile(2).state(), kHintMark);
  EXPECT_EQ(hintTile(2).stateLabel(), "Help");
  EXPECT_EQ(root().SquareVector[3][0].Col, 1) << "a mark is a look, not a restore state";
  EXPECT_EQ(counter(), "1");
  pressClue(3);
  EXPECT_EQ(hintTile(3).state(), kHintMark);
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(soundsStarted(),
            (std::vector<std::string>{"(stop all)", "HELPE_sound", "(stop all)", "HELPE_sound"}))
      << "the second hint cuts the first one's sound off and starts it again";
  EXPECT_FALSE(dialogShown()) << "the press that spends the last hint opens nothing";
}

TEST_F(HintsTest, AHintOnAFoundWordStillSpendsOneAndMarksItsTileAsFound) {
  startLevel(0);
  // Finding the word first is what makes the mark state 25: the same press on a word not yet found
  // gives 20.
  findWord(1);
  ASSERT_EQ(root().correct, 1);
  pressClue(1);
  EXPECT_EQ(hintTile(1).stateLabel(), "Help2");
  EXPECT_EQ(root().HELP, 1);
  pressClue(4);  // word 4 starts on the same, already marked tile
  EXPECT_EQ(hintTile(4).state(), kFoundHintMark);
  EXPECT_EQ(root().HELP, 2);
  EXPECT_EQ(counter(), "0");
}

TEST_F(HintsTest, AHintOnATileAlreadyMarkedSpendsAnotherAndKeepsTheMark) {
  startLevel(0);
  pressClue(1);
  // The tile is in state 20 already and stays so, as neither word is found, yet HELP still goes
  // from 1 to 2.
  pressClue(4);
  EXPECT_EQ(hintTile(1).state(), kHintMark);
  EXPECT_EQ(root().HELP, 2);
}

TEST_F(HintsTest, WithNoHintLeftAClueOpensTheDialogAndGivesNothing) {
  startLevel(0);
  useBothHints();
  log().clear();
  // HELP and COU_HELP are both 2 here, so the press is refused: the tile of word 5 stays plain and
  // HELP does not move.
  pressClue(5);
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(root().mor_help->x(), 0);
  EXPECT_EQ(root().mor_help->y(), 120);
  EXPECT_EQ(root().children().back(), root().mor_help) << "above every tile";
  EXPECT_EQ(root().outPro, 1);
  EXPECT_EQ(hintTile(5).state(), 1);
  EXPECT_EQ(root().HELP, 2);
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(loadRequests(), 2);
  EXPECT_TRUE(soundsStarted().empty());

  // While it is up its card lies over the clues: a press on one of the first row, under the
  // card's question, reaches the card alone.
  runtime::GraphicPtr first = root().mor_help;
  // A press that reached a clue now would ask for an advert again, as the one above did, so no
  // request after four presses shows that the card catches them.
  log().clear();
  for (int k = 1; k <= 4; ++k) pressClue(k);
  EXPECT_EQ(root().mor_help, first) << "one dialog at a time";
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(loadRequests(), 0) << "no clue beneath the card is pressed";
  EXPECT_EQ(root().HELP, 2);
  EXPECT_EQ(hintTile(6).state(), 1);
}

TEST_F(HintsTest, AcceptingShowsALoadedAdvertAndGrantsFiveHintsForThisLevelOnly) {
  startLevel(1000);
  // Without a loaded advert YES takes another path, which asks for a load and shows nothing, so
  // this is settled first.
  ASSERT_TRUE(game().platform().adverts().interstitialLoaded());
  useBothHints();
  pressClue(3);
  log().clear();
  tapDialog("YES");
  EXPECT_FALSE(dialogShown());
  // The grant replaces the allowance and starts the count again: 5 with 0 spent, not 2 + 5 = 7
  // with 2 spent.
  EXPECT_EQ(root().COU_HELP, 5);
  EXPECT_EQ(root().HELP, 0);
  EXPECT_EQ(counter(), "5");
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"(stop all)"}))
      << "the advert silences the game and the grant plays nothing";
  auto ops = adOps();
  EXPECT_NE(std::find(ops.begin(), ops.end(), "interstitial.show"), ops.end());
  EXPECT_EQ(root().outPro, 1) << "no choice opens the key gate again";
  // This game never went to the crossword, so the grant leaves its store alone.
  EXPECT_EQ(flushesOf("repeHelpCrossword"), 0);

  ASSERT_TRUE(game().platform().dismissInterstitial()) << "the player closes the advert";
  // Clues 3 to 7 take the five hints and the counter runs 4, 3, 2, 1, 0; clue 8 is then the sixth
  // press and opens the dialog with HELP still at 5.
  for (int k = 1; k <= 5; ++k) {
    pressClue(k + 2);
    EXPECT_EQ(counter(), std::to_string(5 - k));
    EXPECT_FALSE(dialogShown());
  }
  pressClue(8);
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(root().HELP, 5);

  tapDialog("NO");
  openLevel(Language::Arabic, 3);
  EXPECT_EQ(root().COU_HELP, 2);
  EXPECT_EQ(counter(), "2");
}

TEST_F(HintsTest, AcceptingWithNoAdvertReadyStillGrantsTheHintsAndAsksForOne) {
  startLevel(0);
  useBothHints();
  pressClue(3);
  log().clear();
  tapDialog("YES");
  EXPECT_EQ(root().COU_HELP, 5);
  EXPECT_EQ(counter(), "5");
  // The advert is asked about, found not ready and requested; no show follows, and the hints do
  // not wait for it.
  EXPECT_EQ(adOps(), (std::vector<std::string>{"interstitial.loaded", "interstitial.load"}));
  EXPECT_TRUE(soundsStarted().empty()) << "the buttons lie off the board";
}

TEST_F(HintsTest, AcceptingAfterAVisitToTheStageListAlsoGivesTheCrosswordFiveHints) {
  startGame();
  game().wait(1000);
  // This detour has to come before the word search: it is what makes the later YES reach
  // Help_Cross and write to the crossword's store.
  ASSERT_TRUE(game().tapName("Crossword"));
  ASSERT_EQ(where(), "Crossword_puzzle/1");
  ASSERT_TRUE(game().tapName("RETERN"));
  openLanguageSelect();
  openLevel(Language::Arabic, 2);
  useBothHints();
  pressClue(3);
  log().clear();
  tapDialog("YES");
  EXPECT_EQ(root().Help_Cross, 6);
  auto flushes = log().of("flush");
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0]["store"], "repeHelpCrossword");
  EXPECT_EQ(flushes[0]["data"]["MySoHelp_Cross"], 6);
  EXPECT_EQ(counter(), "5");
  EXPECT_EQ(root().COU_HELP, 5);
}

TEST_F(HintsTest, DecliningOrTheNoticeClosesTheDialogAndTheNextClueOpensANewOne) {
  for (const char* choice : {"NO", "SymbolNoADS"}) {
    SCOPED_TRACE(choice);
    startLevel(0);  // no advert loaded yet, so the notice shows
    useBothHints();
    pressClue(3);
    // Kept to tell at the end that the second dialog is another object, not this one shown again.
    runtime::GraphicPtr first = root().mor_help;
    log().clear();
    tapDialog(choice);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(root().COU_HELP, 2);
    EXPECT_EQ(root().HELP, 2);
    EXPECT_TRUE(adOps().empty()) << "no advert is asked for";
    pressClue(3);
    EXPECT_TRUE(dialogShown());
    EXPECT_NE(root().mor_help, first);
  }
}

// The dialog's card, with every answer on it, lies below the board, on the stage of 800 and on
// wider screens: answering keeps the marks the player paid for and plays no miss sound.
TEST_F(HintsTest, AnsweringTheOfferTouchesNoTileAndKeepsTheMarks) {
  const std::pair<double, double> sizes[] = {{480, 800}, {540, 800}, {600, 800}};
  for (auto [width, height] : sizes) {
    for (const char* choice : {"YES", "NO", "SymbolNoADS"}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + choice);
      headless::Options options;
      options.width = width;
      options.height = height;
      startLevel(0, options);  // no advert loaded yet, so the notice shows
      useBothHints();
      pressClue(3);
      ASSERT_TRUE(dialogShown());
      const runtime::DisplayObject& card = *root().mor_help;
      double cardTop = card.stageY() + card.boxY(), cardBottom = cardTop + card.height();
      // With a height of 800 EY is 0, so the board ends at 640 and the card has to fit between 640
      // and 800.
      EXPECT_GE(cardTop, root().EY + 10 * 64) << "below the board";
      EXPECT_LE(cardBottom, height) << "on the screen";
      runtime::DisplayObject& button = dialogChild(choice);
      EXPECT_GE(button.stageY(), cardTop) << "on the card";
      EXPECT_LE(button.stageY() + button.height(), cardBottom) << "on the card";
      log().clear();
      ASSERT_TRUE(game().tapName(choice));
      EXPECT_FALSE(dialogShown());
      EXPECT_EQ(hintTile(1).state(), kHintMark);
      EXPECT_EQ(hintTile(2).state(), kHintMark);
      auto sounds = soundsStarted();
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "False_Sound"), 0);
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "F_Bell"), 0);
    }
  }
}

TEST_F(HintsTest, TheNoticeShowsOnlyWhileAnInterstitialExistsAndIsNotLoaded) {
  struct Case {
    const char* what;
    headless::AdMode ads;
    double openAt;
    bool notice;
  };
  // The same advert mode gives both answers in the first two rows, so the notice depends on the
  // moment of opening; the last two rows have no interstitial to wait for, however late it is.
  const Case cases[] = {
      {"loaded", headless::AdMode::Full, 1000, false},
      {"still loading", headless::AdMode::Full, 0, true},
      {"no advert service", headless::AdMode::None, 1000, false},
      {"banners only", headless::AdMode::NoInterstitial, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::Options options;
    options.ads = c.ads;
    startLevel(c.openAt, options);
    useBothHints();
    pressClue(3);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogChild("SymbolNoADS").visible(), c.notice);
    // A hidden notice must offer no point to tap either, so both answers have to agree.
    EXPECT_EQ(game().centreOf("SymbolNoADS").has_value(), c.notice);
  }
}

TEST_F(HintsTest, TheBoardPlaysOnUnderTheDialogAndTheResultScreenRemovesIt) {
  startLevel(0);
  useBothHints();
  pressClue(3);
  ASSERT_TRUE(dialogShown());
  // Finding all eight words with the card up shows that it does not block drags on the board; the
  // last one ends the level.
  for (int k = 1; k <= 8; ++k) findWord(k);
  EXPECT_EQ(where(), "Scene A/361");
  EXPECT_FALSE(dialogShown());
}

TEST_F(HintsTest, TheLevelsBackButtonTakesTheDialogDownWithTheBoard) {
  startLevel(0);
  useBothHints();
  pressClue(3);
  ASSERT_TRUE(game().tapName("Back_button"));
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(tilesShown(), 0);
}

}  // namespace
