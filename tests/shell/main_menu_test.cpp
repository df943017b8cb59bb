/*
 * Checks the main menu's store link and what the menu renews each time it is entered. The link is
 * tested with separate press and release points, and the browser events in the log show whether it
 * opened. Re-entry is tested by keeping the old dialog and sounds, coming back from the stage
 * list, and comparing them with the root's new ones. Each sound field is then played to see which
 * library sound it starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/build_settings.h"
#include "tests/support/game_test.h"

namespace {

using app::Point;

// Has to lie off the link, since the slide cases press or release here and expect the link to tell
// the two points apart.
constexpr Point kEmptyScreen{20, 20};

class MainMenuTest : public GameTest {
 protected:
  // A missing name is recorded as a failure, and the empty point is returned so that the test can
  // go on.
  Point centre(const std::string& name) {
    auto p = game().centreOf(name);
    EXPECT_TRUE(p) << name;
    return p.value_or(kEmptyScreen);
  }
  // Collects each browser event still in the log, so callers clear the log before the touch they
  // want to judge.
  std::vector<std::string> opened() {
    std::vector<std::string> urls;
    for (const auto& e : events("browser")) urls.push_back(e["url"].get<std::string>());
    return urls;
  }
};

TEST_F(MainMenuTest, TheStoreLinkOpensTheMakersPageWhereverTheFingerLiftsOffIt) {
  struct Case {
    const char* touch;
    bool pressOnLink;
    bool releaseOnLink;
  };
  const Case cases[] = {
      {"tap on the link", true, true},
      {"slide onto the link", false, true},
      {"slide off the link", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touch);
    startGame();
    log().clear();
    game().press(c.pressOnLink ? centre("ourApps1") : kEmptyScreen);
    game().release(c.releaseOnLink ? centre("ourApps1") : kEmptyScreen);
    // Only the release decides: sliding onto the link gives exactly one address, sliding off it
    // gives an empty list.
    EXPECT_EQ(opened(), c.releaseOnLink ? std::vector<std::string>{settings::kAppsPageUrl}
                                        : std::vector<std::string>{});
    EXPECT_EQ(where(), "Start/1");
  }
}

TEST_F(MainMenuTest, EveryEntryHidesTheBannerAndMakesFreshSoundsAndAHiddenDialog) {
  startGame();
  game().wait(600);  // the banner is handed over and shows over the menu
  tapName("Crossword");
  ASSERT_TRUE(game().platform().adverts().bannerShown()) << "the stage list shows it";
  runtime::GraphicPtr oldDialog = root().mor_help;
  // The shared pointers keep the old sounds alive, so a new sound cannot be given the same address
  // and pass for the old one.
  std::shared_ptr<runtime::Object> oldButtonSound = root().button_sound.asObject();
  std::shared_ptr<runtime::Sound> oldBell = root().bell;

  tapName("RETERN");
  ASSERT_EQ(where(), "Start/1");
  EXPECT_FALSE(game().platform().adverts().bannerShown());
  ASSERT_TRUE(root().mor_help);
  EXPECT_NE(root().mor_help, oldDialog);
  EXPECT_FALSE(root().isShown(root().mor_help.get())) << "a placeholder, never on display";
  EXPECT_NE(root().button_sound.asObject(), oldButtonSound);
  EXPECT_NE(root().bell, oldBell);

  // Each field plays its own library sound.
  struct Case {
    const char* field;
    std::function<void()> play;
    const char* sound;
  };
  GameRoot& g = root();
  const Case cases[] = {
      {"bell", [&] { g.bell->play(); }, "Bell"},
      {"f_bell", [&] { g.f_bell->play(); }, "F_Bell"},
      {"button_sound", [&] { GameRoot::playSound(g.button_sound); }, "Button_Sound"},
      {"button_RE_sound", [&] { GameRoot::playSound(g.button_RE_sound); }, "Button_RE_Sound"},
      {"teck", [&] { GameRoot::playSound(g.teck); }, "Teck_02"},
      {"word_is_correct", [&] { GameRoot::playSound(g.word_is_correct); }, "Word_is_correct"},
      {"word_R", [&] { GameRoot::playSound(g.word_R); }, "Word_R"},
      {"false_Sound", [&] { GameRoot::playSound(g.false_Sound); }, "False_Sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Cleared before each play, so the list must hold this field's sound and no other.
    log().clear();
    c.play();
    EXPECT_EQ(soundsStarted(), (std::vector<std::string>{c.sound}));
  }
  EXPECT_TRUE(events("failure").empty());
}

}  // namespace
