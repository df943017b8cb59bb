/*
 * Drives the help slideshows through the running game by tapping named buttons and pressing device
 * keys, then checks the place reached, the logged events and the banner. The first tests loop over
 * one table of shows inside a single started game, so whatever one show leaves behind is still
 * there when the next one opens. The later tests start from particular lists and check what the
 * trip to help changes or keeps: the language, the banner and the listeners.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_test.h"

namespace {

using runtime::EventType;

struct Slideshow {
  const char* scene;
  const char* next;
  const char* list;  // where it returns: "scene/position"
};

// The French-list test takes the row at index 1, so the order of the rows matters.
const Slideshow kSlideshows[] = {
    {"Scene help", "B_1", "Scene A/4"},
    {"Scene help2", "B_E_1", "Scene E/4"},
    {"Scene help3", "B_Crossword", "Crossword_puzzle/1"},
};

class HelpSlideshowTest : public GameTest {
 protected:
  // Opens a slideshow as its list's help button does.
  void open(const Slideshow& s) {
    root().playFrom(1, std::string(s.scene));
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper: the
    // calling test runs on.
    ASSERT_EQ(where(), std::string(s.scene) + "/1");
  }
  std::string slide(const Slideshow& s, int k) {
    return std::string(s.scene) + "/" + std::to_string(k);
  }
};

TEST_F(HelpSlideshowTest, SevenNextClicksReachTheLastSlideAndTheEighthReturnsToTheList) {
  startGame();
  for (const Slideshow& s : kSlideshows) {
    SCOPED_TRACE(s.scene);
    open(s);
    EXPECT_FALSE(root().playing()) << "slide 1 stays on itself";
    // k is the slide expected after the tap, so the loop taps seven times, for slides 2 to 8.
    for (int k = 2; k <= 8; ++k) {
      tapName(s.next);
      EXPECT_EQ(where(), slide(s, k));
      EXPECT_FALSE(root().playing());
    }
    // Emptied here so that the count below covers the last tap alone, not the seven slide changes
    // before it.
    log().clear();
    tapName(s.next);
    EXPECT_EQ(where(), s.list);
    EXPECT_EQ(events("screen").size(), 1u) << "the last slide's button only returns";
  }
}

TEST_F(HelpSlideshowTest, TheHomeButtonReturnsToTheListFromAnySlide) {
  startGame();
  for (const Slideshow& s : kSlideshows)
    for (int k : {1, 5, 8}) {
      SCOPED_TRACE(slide(s, k));
      open(s);
      // One tap fewer than the slide's number: none for slide 1, four for slide 5, seven for slide
      // 8.
      for (int step = 1; step < k; ++step) tapName(s.next);
      ASSERT_EQ(where(), slide(s, k));
      log().clear();
      tapName("ButtonHomee");
      EXPECT_EQ(where(), s.list);
      EXPECT_EQ(events("screen").size(), 1u);
    }
}

TEST_F(HelpSlideshowTest, WhileHelpIsUpTheBannerIsHiddenAndTheDeviceKeysAreSwallowed) {
  startGame();
  game().wait(600);  // the banner is handed over and shows
  for (const Slideshow& s : kSlideshows) {
    SCOPED_TRACE(s.scene);
    // Reset for each show, so that the 1 checked below comes from this opening and not from an
    // earlier one.
    root().outPro = 0;
    log().clear();
    open(s);
    EXPECT_EQ(root().outPro, 1);
    // The whole list is compared, so a second hide or any other advert operation during the
    // opening fails as well.
    EXPECT_EQ(adOps(), (std::vector<std::string>{"banner.hide"}));
    EXPECT_TRUE(rt().application().has(EventType::KeyDown, {"onKeyDown1"}));
    for (int k = 1; k <= 8; ++k) {
      for (runtime::DeviceKey key : {runtime::DeviceKey::Back, runtime::DeviceKey::Menu})
        game().key(key);
      EXPECT_EQ(where(), slide(s, k));
      EXPECT_FALSE(game().platform().quit());
      // No tap on slide 8, where the button would leave the show before the home button is tried.
      if (k < 8) tapName(s.next);
    }
    EXPECT_FALSE(game().platform().adverts().bannerShown());
    tapName("ButtonHomee");
  }
}

TEST_F(HelpSlideshowTest, TheFrenchListsHelpReturnsToTheEnglishListAndKeepsTheLanguage) {
  startGame();
  root().language = "F";
  root().switchTo("F_MAIN", std::string("Scene F"));
  // The English and French lists share this show, and its way back is fixed to the English list;
  // only the language field still tells that the player came from French.
  open(kSlideshows[1]);
  tapName("ButtonHomee");
  EXPECT_EQ(where(), "Scene E/4");
  EXPECT_EQ(root().language, "F");
}

TEST_F(HelpSlideshowTest, EachLevelListsHelpReturnsToAListThatShowsTheBannerAgain) {
  struct Case {
    const char* language;  // the button of LanguageSelect that opens the list
    const char* help;
    const char* scene;
    const char* list;
  };
  // The French case has to stay last: the language check after the loop reads what the final pass
  // left.
  const Case cases[] = {{"BU_a", "button_5", "Scene help", "Scene A/4"},
                        {"BU_e", "button_E", "Scene help2", "Scene E/4"},
                        {"BU_f", "button_F", "Scene help2", "Scene E/4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    startGame();
    game().wait(600);  // the banner is handed over
    tapName("Search_for_words");
    tapName(c.language);
    // Makes sure there is a banner to hide, otherwise the check after opening help would prove
    // nothing.
    ASSERT_TRUE(game().platform().adverts().bannerShown());
    tapName(c.help);
    EXPECT_EQ(where(), std::string(c.scene) + "/1");
    EXPECT_FALSE(game().platform().adverts().bannerShown());
    tapName("ButtonHomee");
    EXPECT_EQ(where(), c.list);
    EXPECT_TRUE(game().platform().adverts().bannerShown());
  }
  EXPECT_EQ(root().language, "F") << "the French list's help leaves the language as it was";

  // Back on the Arabic list after its help acts again: it leaves for the language select.
  startGame();
  tapName("Search_for_words");
  tapName("BU_a");
  tapName("button_5");
  tapName("B_1");
  tapName("ButtonHomee");
  ASSERT_EQ(where(), "Scene A/4");
  game().key(runtime::DeviceKey::Back);
  EXPECT_EQ(where(), "Scene A/1");
}

TEST_F(HelpSlideshowTest, TheStageListsHelpDropsTheListsListenersAndReturnsToABannerShown) {
  startGame();
  game().wait(600);
  tapName("Crossword");
  // The handlers do nothing because only their names count: the checks below ask whether a
  // listener of that name is still registered.
  auto nothing = [](runtime::Event&) {};
  root().wire(rt().screen(), EventType::Move, "mov_Crossword", nothing);
  root().wire(rt().screen(), EventType::Release, "remov_Crossword", nothing);
  log().clear();
  tapName("button_E");
  EXPECT_EQ(where(), "Scene help3/1");
  EXPECT_FALSE(root().playing());
  EXPECT_FALSE(rt().screen().has(EventType::Move, {"mov_Crossword"}));
  EXPECT_FALSE(rt().screen().has(EventType::Release, {"remov_Crossword"}));
  EXPECT_FALSE(game().platform().adverts().bannerShown());
  tapName("ButtonHomee");
  EXPECT_EQ(where(), "Crossword_puzzle/1");
  EXPECT_TRUE(game().platform().adverts().bannerShown()) << "the stage list shows it again";
}

}  // namespace
