/*
 * Checks what the Back and Menu keys do on the screens a player can reach. A gate decides: where
 * it is shut the key is swallowed without effect, while on the Arabic list and an Arabic level it
 * leads back to language select and takes the list's listeners or the board down. The tests walk
 * to a screen by taps, clear the log, send the key and compare screen, tiles, listeners and
 * events. A true result from key() means that the platform does not get to act on it.
 */
#include <gtest/gtest.h>

#include "shell/more_hints.h"
#include "tests/support/recorded.h"
#include "tests/wordsearch/word_search_test.h"

namespace {

using runtime::DeviceKey;
using runtime::EventType;

constexpr const char* kLanguageSelect = "Scene A/1";

// The screens goTo can reach from a freshly started game. The last two come after a level whose
// board has already been taken down.
enum class Place {
  MainMenu,
  LanguageSelect,
  EnglishList,
  EnglishLevel,
  HelpSlide,
  StageList,
  ResultScreen,
  ArabicListAfterALevel,
};

// The device's Back and Menu keys, on the test levels, reached the way a player reaches them.
class DeviceKeyTest : public WordSearchTest {
 protected:
  void SetUp() override { startGame(); }
  // A failed ASSERT in this or another helper leaves just the helper, not the test that called it,
  // so later checks may fail as a consequence.
  void toArabicList() {
    openLanguageSelect();
    ASSERT_TRUE(game().tapName("BU_a"));
    ASSERT_EQ(where(), "Scene A/4");
  }
  void toArabicLevel(int n) {
    toArabicList();
    ASSERT_TRUE(game().tapName("Button_P" + std::to_string(n)));
    ASSERT_EQ(root().currentLabel(), "P_" + std::to_string(n));
    // These two come from the base fixture and are set by hand to match the level just opened,
    // before any findWord call.
    lang_ = Language::Arabic;
    level_ = n;
  }
  // A test level has eight words, and finding the eighth moves the game to the result screen.
  void finishLevel() {
    for (int k = 1; k <= 8; ++k) findWord(k);
    ASSERT_EQ(where(), "Scene A/361");
  }
  // Expects the game to be on the main menu, where that case simply returns. Callers in a loop
  // therefore call startGame first.
  void goTo(Place place) {
    switch (place) {
      case Place::MainMenu:
        return;
      case Place::LanguageSelect:
        return openLanguageSelect();
      case Place::EnglishList:
        openLanguageSelect();
        ASSERT_TRUE(game().tapName("BU_e"));
        return;
      case Place::EnglishLevel:
        goTo(Place::EnglishList);
        ASSERT_TRUE(game().tapName("Button_P1"));
        return;
      case Place::HelpSlide:
        toArabicList();
        ASSERT_TRUE(game().tapName("button_5"));
        return;
      case Place::StageList:
        ASSERT_TRUE(game().tapName("Crossword"));
        return;
      case Place::ResultScreen:
        toArabicLevel(1);
        finishLevel();
        return;
      case Place::ArabicListAfterALevel:
        toArabicLevel(1);
        ASSERT_TRUE(game().tapName("Back_button"));
        // The level's own back button leaves 2 here, while leaving by a device key ends with 0.
        // The test of the missing board relies on starting from this value.
        ASSERT_EQ(root().theFramAndScence, 2);
        return;
    }
  }
  // A listener registered after the game's own, as another part of the platform would be.
  void listenAfterTheGame() {
    // Being last in the order, it runs only if the game's own listener lets the event pass on, so
    // its count tells whether the key was swallowed.
    root().rt().application().on(EventType::KeyDown, {"later listener", nullptr},
                                 [this](runtime::Event&) { ++laterListenerRuns_; });
  }
  int count(const std::string& ev) { return recorded::count(log(), ev); }
  // True if even one of the list's two listeners is left, so a false result proves that both are
  // gone.
  bool listListening() {
    const auto& screen = root().rt().screen();
    return screen.has(EventType::Move, {"mov", nullptr}) ||
           screen.has(EventType::Release, {"remov", nullptr});
  }

  int laterListenerRuns_ = 0;
};

TEST_F(DeviceKeyTest, TheKeysAreSwallowedWhereverTheGateIsShut) {
  struct Case {
    const char* where;
    Place place;
  };
  const Case cases[] = {
      {"main menu", Place::MainMenu},       {"language select", Place::LanguageSelect},
      {"English list", Place::EnglishList}, {"English level", Place::EnglishLevel},
      {"help slide", Place::HelpSlide},     {"stage list", Place::StageList},
  };
  for (const Case& c : cases) {
    for (DeviceKey key : {DeviceKey::Back, DeviceKey::Menu}) {
      SCOPED_TRACE(std::string(c.where) + (key == DeviceKey::Back ? ", Back" : ", Menu"));
      startGame();
      goTo(c.place);
      listenAfterTheGame();
      // Screen and tile count are taken before the key because they differ from place to place;
      // the key must change neither.
      std::string before = where();
      int tiles = tilesShown();
      log().clear();
      EXPECT_TRUE(game().key(key)) << "the key never reaches the platform to close the game";
      EXPECT_EQ(where(), before);
      EXPECT_EQ(count("screen"), 0);
      EXPECT_EQ(count("stop_all_sounds"), 0);
      EXPECT_EQ(tilesShown(), tiles);
      EXPECT_EQ(laterListenerRuns_, 0) << "no other listener hears the key";
      EXPECT_FALSE(root().rt().quitting());
      // Reset by hand, since the fixture lives through the whole loop and one failure would
      // otherwise spread to the next cases.
      laterListenerRuns_ = 0;
    }
  }
}

TEST_F(DeviceKeyTest, OtherKeysReachThePlatformUntouched) {
  toArabicLevel(1);
  listenAfterTheGame();
  log().clear();
  // False hands the key back to the platform, and the later listener hears it as well. The board
  // keeps its 70 tiles.
  EXPECT_FALSE(game().key(DeviceKey::Other));
  EXPECT_EQ(laterListenerRuns_, 1);
  EXPECT_EQ(root().currentLabel(), "P_1");
  EXPECT_EQ(tilesShown(), 70);
  EXPECT_EQ(count("stop_all_sounds"), 0);
}

// The full-screen advert lies above the game as the phone's does: while it is shown no key
// reaches the game, and Back closes it as its close button would.
TEST_F(DeviceKeyTest, TheInterstitialTakesEveryKeyAndBackClosesIt) {
  struct Case {
    DeviceKey key;
    bool closes;
  };
  for (Case c :
       {Case{DeviceKey::Back, true}, Case{DeviceKey::Menu, false}, Case{DeviceKey::Other, false}}) {
    startGame();
    // Gives the interstitial time to load; without it AdMob_showPending would ask for another load
    // and show nothing.
    game().wait(1000);
    toArabicList();
    listenAfterTheGame();
    root().AdMob_showPending();
    ASSERT_TRUE(game().platform().adverts().interstitialShown());
    log().clear();
    EXPECT_TRUE(game().key(c.key)) << "the key goes no further than the advert";
    EXPECT_EQ(where(), "Scene A/4") << "the list behind the advert stays";
    EXPECT_TRUE(listListening());
    EXPECT_EQ(laterListenerRuns_, 0);
    EXPECT_EQ(game().platform().adverts().interstitialShown(), !c.closes);
    // The advert operations are read a moment later, so that any which follow the key instead of
    // running inside it are counted too.
    game().wait(1);
    std::vector<std::string> closing = {"interstitial.dismissed", "interstitial.load"};
    // Back must give exactly the dismissal and the reload. Menu and Other must leave the advert
    // log empty and the advert up.
    EXPECT_EQ(adOps(), c.closes ? closing : std::vector<std::string>{})
        << "closed by Back, it asks for the next advert as its close button does";
    laterListenerRuns_ = 0;
  }
}

TEST_F(DeviceKeyTest, OnTheArabicListTheKeysReturnToLanguageSelectAndStopTheList) {
  for (DeviceKey key : {DeviceKey::Back, DeviceKey::Menu}) {
    startGame();
    toArabicList();
    ASSERT_TRUE(listListening());
    log().clear();
    EXPECT_TRUE(game().key(key));
    EXPECT_EQ(where(), kLanguageSelect);
    EXPECT_FALSE(listListening());
    EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"(stop all)"}));
    EXPECT_EQ(log().events().back()["ev"], "stop_all_sounds")
        << "all sounds stop after the language select screen's entry";
    log().clear();
    // A drag up the middle of the screen would scroll a live list and make it store its position.
    // With both listeners gone it does nothing.
    game().drag({240, 400}, {240, 100});
    EXPECT_EQ(count("flush"), 0) << "the list no longer follows or stores anything";
  }
}

TEST_F(DeviceKeyTest, OnAnArabicLevelTheKeysTearTheBoardDownAndStoreNothing) {
  for (DeviceKey key : {DeviceKey::Back, DeviceKey::Menu}) {
    startGame();
    toArabicLevel(1);
    // One word is found first, so that there is progress which the teardown could store by
    // mistake; no "flush" event may follow.
    findWord(1);
    game().press(game().tileCentre(3, 0));  // a drag under way is cut short without a check
    game().move(game().tileCentre(4, 0));
    ASSERT_EQ(tilesShown(), 70);
    log().clear();
    EXPECT_TRUE(game().key(key));
    EXPECT_EQ(where(), kLanguageSelect);
    game().wait(20);  // the language select screen's hidden board comes and goes
    EXPECT_EQ(tilesShown(), 0);
    EXPECT_FALSE(root().rt().screen().hasAny(EventType::Move));
    EXPECT_EQ(count("flush"), 0);
    EXPECT_EQ(count("failure"), 0);
    // A CHEK entry of 2 marks a level as done.
    EXPECT_NE(root().CHEK.get(1).toNumber(), 2) << "the level is not marked done";
    // A clock left running would count about three seconds in this time, so a value of 0 shows
    // that it was reset and stopped.
    game().wait(3000);
    EXPECT_EQ(root().seconds.toNumber(), 0) << "the level's clock is stopped";
  }
}

TEST_F(DeviceKeyTest, AfterTheMoreHintsDialogOpenedTheKeysDoNothingForTheRestOfTheLevel) {
  toArabicLevel(1);
  // Asking for a hint on three words brings up the dialog that shuts the gate.
  for (int k : {1, 2, 3}) ASSERT_TRUE(game().tapName("W" + std::to_string(k)));
  ASSERT_TRUE(more_hints::shown(root()));
  log().clear();
  EXPECT_TRUE(game().key(DeviceKey::Back));
  EXPECT_EQ(root().currentLabel(), "P_1");
  // Answering the dialog does not open the gate again: the Menu key after it is swallowed just as
  // Back was before it.
  ASSERT_TRUE(game().tapName("NO"));
  EXPECT_TRUE(game().key(DeviceKey::Menu));
  EXPECT_EQ(root().currentLabel(), "P_1");
  EXPECT_EQ(tilesShown(), 70);
  finishLevel();
  EXPECT_TRUE(game().key(DeviceKey::Back));
  EXPECT_EQ(where(), "Scene A/361") << "the gate stays shut on the result screen too";
  // The log was last cleared while the level was on, so the one "screen" event is the move to the
  // result screen. A second would mean that a key had left it.
  EXPECT_EQ(count("screen"), 1);
}

TEST_F(DeviceKeyTest, WhereTheBoardIsAlreadyGoneTheTeardownIsSkippedWithoutAWord) {
  struct Case {
    const char* where;
    Place place;
  };
  const Case cases[] = {
      {"result screen", Place::ResultScreen},
      {"Arabic list after a level's back button", Place::ArabicListAfterALevel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    startGame();
    goTo(c.place);
    log().clear();
    EXPECT_TRUE(game().key(DeviceKey::Back));
    EXPECT_EQ(where(), kLanguageSelect);
    // The key handler must notice that there is no board; taking one down twice would log a
    // failure.
    EXPECT_EQ(count("failure"), 0);
    EXPECT_EQ(root().theFramAndScence, 0);
  }
}

TEST_F(DeviceKeyTest, TheLastWordRingsTheBellAndAtOnceOnlyTheEndSound) {
  toArabicLevel(1);
  for (int k = 1; k <= 7; ++k) findWord(k);
  log().clear();
  findWord(8);
  auto sounds = soundsStarted();
  ASSERT_GE(sounds.size(), 3u);
  // Just the last three entries are compared, because the eighth word may start other sounds
  // before them. The stop between the two names cuts the bell short and has to come before
  // "Good_End", or it would silence that as well.
  EXPECT_EQ(std::vector<std::string>(sounds.end() - 3, sounds.end()),
            (std::vector<std::string>{"Bell", "(stop all)", "Good_End"}));
  EXPECT_TRUE(root().mySoundChanel1);
}

TEST_F(DeviceKeyTest, TheStageListsBackButtonTakesTheDialogDownBeforeItLeaves) {
  // The button has to work with and without the dialog: taking down one that is not shown must log
  // no failure.
  for (bool dialogUp : {false, true}) {
    SCOPED_TRACE(dialogUp);
    startGame();
    ASSERT_TRUE(game().tapName("Crossword"));
    if (dialogUp) {
      // As the crossword's own offer shows it.
      root().mor_help = root().rt().createGraphic("MORE_HELP");
      root().add(root().mor_help);
    }
    // Kept in a variable of its own, so the test can still ask about this graphic whatever the
    // button does to root().mor_help.
    runtime::GraphicPtr dialog = root().mor_help;
    log().clear();
    ASSERT_TRUE(game().tapName("RETERN"));
    EXPECT_EQ(where(), "Start/1");
    EXPECT_FALSE(root().isShown(dialog.get()));
    EXPECT_EQ(root().theFramAndScence, 0);
    EXPECT_FALSE(root().rt().screen().has(EventType::Release, {"remov_Crossword", nullptr}));
    EXPECT_FALSE(root().rt().screen().has(EventType::Move, {"mov_Crossword", nullptr}));
    EXPECT_EQ(count("failure"), 0);
  }
}

}  // namespace
