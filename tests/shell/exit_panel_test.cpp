/*
 * Tests the exit panel, the controls and clips on it, and the promotions it fetches from the web.
 * startServing writes the files to serve into a temporary folder, starts the game and runs one
 * frame, in which the panel sets itself up and sends its requests for three texts and three
 * images. Tests then wait longer than the web delay to see the answers, or choose a long delay to
 * keep them away. Results are read from the panel's children and from the logged web, browser,
 * advert and sound events.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/content.h"
#include "shell/build_settings.h"
#include "shell/exit_panel.h"
#include "tests/support/game_test.h"

namespace {

using runtime::EventType;

// The first bytes of a PNG of the given size: all the headless web client reads of a picture.
std::string pngHeader(int w, int h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  // The length is passed because these four bytes begin with zeros; built from the bare literal,
  // the string would end at the first zero and be empty.
  b += std::string("\0\0\0\x0d", 4) + "IHDR";
  // Width and height go in with the highest byte first: 300 becomes 00 00 01 2C.
  for (int v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
  return b;
}

class ExitPanelTest : public GameTest {
 protected:
  ~ExitPanelTest() override {
    // The path stays empty in a test that never called startServing, and then there is nothing to
    // delete.
    if (!webRoot_.empty()) std::filesystem::remove_all(webRoot_);
  }

  // Starts the game with a web host that serves these files, and lets the main menu's panel set
  // itself up.
  void startServing(const std::map<std::string, std::string>& files, double delayMs = 50) {
    // The counter separates the folders of tests in one process, and the process id those of test
    // runs going on at the same time.
    static int runs = 0;
    webRoot_ = std::filesystem::path(::testing::TempDir()) /
               ("exit-panel-web-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::filesystem::create_directories(webRoot_);
    // The stream is a temporary and closes at the end of the statement, so each file is complete
    // before the game starts. Binary mode keeps the picture bytes and line breaks as given.
    for (const auto& [name, body] : files) std::ofstream(webRoot_ / name, std::ios::binary) << body;
    headless::Options options;
    options.webRoot = webRoot_;
    startGame(options);
    // Set before the first frame, because that frame sends the panel's requests and they must
    // already run with this delay.
    game().platform().web().setDelay(delayMs);
    game().frames(1);
  }

  // Looked up anew on each call, so after a change of screen it gives the new screen's panel. A
  // reference kept from before would belong to the old one.
  runtime::Graphic& panel() { return root().graphicControl("ExitClipe"); }
  runtime::DisplayObject& part(const std::string& name) { return GameRoot::child(panel(), name); }
  runtime::Graphic& clip(const std::string& name) { return GameRoot::childGraphic(panel(), name); }
  runtime::TextField& infoBox() { return GameRoot::childText(panel(), "infoBox"); }
  ExitPanel& code() { return *ExitPanel::of(panel()); }
  bool wired(const std::string& child, EventType type, const std::string& handler) {
    return part(child).has(type, {handler});
  }
  // Keeps the order of the log, so a test can compare the sequence of the requests as well as
  // their number.
  std::vector<std::string> webOps(const std::string& op) {
    std::vector<std::string> urls;
    for (const auto& e : events("web"))
      if (e["op"] == op) urls.push_back(e["url"].get<std::string>());
    return urls;
  }

  std::filesystem::path webRoot_;
};

TEST_F(ExitPanelTest, SetUpHidesThePanelWiresItAndStartsAllSixFetches) {
  // With no files to serve, all six fetches will fail, but not before the delay is over. The
  // checks here run earlier and see the untouched first message.
  startServing({});
  EXPECT_FALSE(panel().visible());
  EXPECT_EQ(panel().state(), 2);
  EXPECT_FALSE(panel().playing());
  EXPECT_FALSE(clip("playHand").playing());
  EXPECT_EQ(clip("playHand").state(), 1);
  EXPECT_TRUE(clip("boyMovie").playing()) << "the figure runs on, hidden";
  EXPECT_EQ(infoBox().text(), ExitPanel::kClickToLoad);
  EXPECT_TRUE(wired("ourApps1m1", EventType::Release, "fl_GoogolePlayButtonm2"));
  EXPECT_TRUE(wired("button_yes", EventType::Press, "fl_CloseWindoww1"));
  EXPECT_TRUE(wired("button_No", EventType::Press, "fl_CloseWindowwn1"));
  for (int n = 1; n <= 3; ++n) {
    std::string k = std::to_string(n);
    EXPECT_TRUE(wired("demo" + k + "Ax", EventType::Release, "fl_ClickToGoToWebPage" + k));
    EXPECT_TRUE(wired("btnLoad" + k + "Ax", EventType::Click, "doLoad" + k + "Ax"));
  }
  // The requests go out in a fixed order, the three texts before the three images.
  std::vector<std::string> want;
  for (const char* url : settings::kPromotionTexts) want.push_back(url);
  for (const char* url : settings::kPromotionImages) want.push_back(url);
  EXPECT_EQ(webOps("request"), want);

  tapName("exit_btn");
  tapName("button_No");
  tapName("exit_btn");
  game().wait(200);
  EXPECT_EQ(webOps("request").size(), 6u) << "the set-up runs once for each panel";
}

TEST_F(ExitPanelTest, AHiddenPanelLetsItsScreenComeToRest) {
  startServing({});
  // Long enough for the hidden figure to play to its end. After that nothing on the screen moves
  // and the runtime stops asking for frames.
  game().frames(120);
  EXPECT_FALSE(rt().wantsFrames()) << "the figure has run its course, hidden";
  tapName("exit_btn");
  EXPECT_TRUE(rt().wantsFrames());
  // Opening the panel restarts its clips. After a long showing, No must bring the screen to rest
  // again within 120 frames.
  game().frames(400);
  tapName("button_No");
  game().frames(120);
  EXPECT_FALSE(rt().wantsFrames());
}

TEST_F(ExitPanelTest, ExitButtonStopsSoundsHidesTheBannerAndShowsThePanelOverTheSameScreen) {
  startServing({});
  game().wait(600);  // the banner is handed over and shows
  struct Case {
    const char* screen;
    const char* openWith;  // a control of the main menu that leads there, if any
  };
  // The first round ends with the banner hidden, so the second also proves that entering the stage
  // list shows it again.
  for (const Case& c : {Case{"Start/1", nullptr}, Case{"Crossword_puzzle/1", "Crossword"}}) {
    SCOPED_TRACE(c.screen);
    if (c.openWith) {
      tapName(c.openWith);
      game().frames(1);
    }
    ASSERT_EQ(where(), c.screen);
    ASSERT_TRUE(game().platform().adverts().bannerShown());
    // A copy, not a reference, so the later comparison is with the controls as they were before
    // the panel opened.
    auto controls = root().placedControls();
    log().clear();
    tapName("exit_btn");
    EXPECT_TRUE(panel().visible());
    EXPECT_TRUE(clip("playHand").playing());
    EXPECT_TRUE(clip("boyMovie").playing());
    EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"(stop all)"}));
    ASSERT_FALSE(adOps().empty());
    EXPECT_EQ(adOps().back(), "banner.hide");
    EXPECT_FALSE(game().platform().adverts().bannerShown());
    EXPECT_EQ(where(), c.screen);
    EXPECT_EQ(root().placedControls(), controls) << "the screen beneath stays as it was";
    EXPECT_TRUE(events("screen").empty());

    // Lets both clips move off state 1, so that the check after No proves they were sent back to
    // it.
    game().frames(10);
    log().clear();
    tapName("button_No");
    EXPECT_FALSE(panel().visible());
    for (const char* name : {"playHand", "boyMovie"}) {
      EXPECT_EQ(clip(name).state(), 1) << name;
      EXPECT_FALSE(clip(name).playing()) << name;
    }
    game().frames(30);
    EXPECT_TRUE(adOps().empty()) << "the banner stays hidden";
    EXPECT_TRUE(soundsStarted().empty()) << "no stopped sound resumes";
    EXPECT_FALSE(game().platform().adverts().bannerShown());
  }
}

TEST_F(ExitPanelTest, EveryScreenWithAnExitButtonHoldsItsOwnPanelAboveItsControls) {
  startServing({});
  // Position and scene name as switchTo takes them.
  const std::pair<int, const char*> screens[] = {
      {1, "Scene A"}, {4, "Scene E"}, {4, "Scene F"}, {1, "Crossword_puzzle"}, {1, "Start"}};
  for (const auto& [position, scene] : screens) {
    SCOPED_TRACE(scene);
    log().clear();
    root().switchTo(position, std::string(scene));
    game().frames(1);
    const auto& controls = root().placedControls();
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls.back()->name(), "ExitClipe") << "drawn above the screen's other controls";
    EXPECT_EQ(controls.back()->symbolName(), "Symbol3copy_8");
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(panel().state(), 2);
    EXPECT_EQ(webOps("request").size(), 6u) << "each new panel fetches the promotions again";
    // Shown directly and not through the exit button, which keeps the sounds and the banner out of
    // this test.
    panel().setVisible(true);
    runtime::DisplayObject& exit = root().control("exit_btn");
    // The hit test at the middle of the exit button must return the button itself, although the
    // panel is drawn above the other controls.
    EXPECT_EQ(rt().hitTest(exit.stageX() + exit.width() / 2, exit.stageY() + exit.height() / 2),
              &exit)
        << "the exit button stays in reach while the panel is up";
    panel().setVisible(false);
  }
}

TEST_F(ExitPanelTest, APanelThatLeavesWithItsScreenTakesItsFetchesWithIt) {
  startServing({{"text1.txt", "https://example.com/one"}, {"image1.png", pngHeader(8, 8)}}, 200);
  tapName("Crossword");
  game().frames(1);
  game().wait(500);
  // Two panels send 6 requests each, 12 in all, but the first is gone before its 200 ms are over.
  // The second gets 2 files and 4 errors; had the first panel heard back too, there would be 4 and
  // 8.
  EXPECT_EQ(webOps("request").size(), 12u);
  EXPECT_EQ(webOps("complete").size(), 2u) << "only the stage list's panel hears back";
  EXPECT_EQ(webOps("error").size(), 4u);
  EXPECT_TRUE(events("failure").empty());
  EXPECT_EQ(GameRoot::childText(panel(), "textA1").text(), "https://example.com/one");
}

TEST_F(ExitPanelTest, ProgressShowsWholeKilobytesOfTheAnnouncedTotal) {
  // The long delay keeps the real fetches from ending during the test and writing their own
  // message over the one checked.
  startServing({}, 10000);
  struct Case {
    std::uint64_t received, total;
    const char* text;
  };
  // Both figures are cut down to whole kilobytes: 1536 / 1024 gives 1, and 1023 bytes still read
  // as 0. An unknown total arrives as 0 and is shown that way. In the last case 5 MB and 1023
  // bytes stay at 5120.
  const Case cases[] = {
      {1536, 4096, "Loading: 1 KB of 4 KB."},
      {1536, 0, "Loading: 1 KB of 0 KB."},
      {1023, 1023, "Loading: 0 KB of 0 KB."},
      {5u * 1024 * 1024 + 1023, 6u * 1024 * 1024, "Loading: 5120 KB of 6144 KB."},
  };
  for (int n = 1; n <= 3; ++n)
    for (const Case& c : cases) {
      code().updateInfoAx(n, c.received, c.total);
      EXPECT_EQ(infoBox().text(), c.text) << "image " << n;
    }
}

TEST_F(ExitPanelTest, APlacedImageCoversItsAreaAndLaterMessagesGoToTheHiddenStatusLine) {
  startServing({{"image1.png", pngHeader(300, 200)}});
  game().wait(100);
  const runtime::DisplayObject& placed = part("image1Ax");
  const runtime::DisplayObject& area = part("demo1Ax");
  EXPECT_EQ(panel().children().back().get(), &placed) << "the image lies on top of the panel";
  EXPECT_EQ(placed.x(), area.x());
  EXPECT_EQ(placed.y(), area.y());
  // The picture is 300 by 200, so equal sizes mean that it was stretched to its area and not
  // placed at its own size.
  EXPECT_EQ(placed.width(), area.width());
  EXPECT_EQ(placed.height(), area.height());
  EXPECT_FALSE(infoBox().visible());
  EXPECT_EQ(infoBox().text(), ExitPanel::kLoadingError)
      << "images 2 and 3 failed after image 1 was placed";

  tapName("exit_btn");
  EXPECT_FALSE(game().centreOf("infoBox")) << "nothing of the status line is shown";
  // A progress message that arrives after an image was placed may change the text but must not
  // bring the status line back.
  code().updateInfoAx(3, 2048, 4096);
  EXPECT_FALSE(infoBox().visible());
}

TEST_F(ExitPanelTest, ARetryAfterAFailureTriesOnceMore) {
  startServing({});
  game().wait(100);
  EXPECT_EQ(infoBox().text(), ExitPanel::kLoadingError);
  EXPECT_EQ(GameRoot::childText(panel(), "textA1").text(), "قريبًا · Soon")
      << "a failed text leaves the editor's text";
  tapName("exit_btn");
  log().clear();
  // The position is noted while the button is visible, because once it is hidden it can no longer
  // be found by name.
  auto retry = game().centreOf("btnLoad2Ax");
  ASSERT_TRUE(retry);
  tapName("btnLoad2Ax");
  EXPECT_EQ(infoBox().text(), ExitPanel::kLoadingStarts);
  // The retry hides its button and removes the handler before the answer is in, which is what
  // limits it to one more try.
  EXPECT_FALSE(part("btnLoad2Ax").visible());
  EXPECT_FALSE(wired("btnLoad2Ax", EventType::Click, "doLoad2Ax"));
  // Buttons count from 1 and the array from 0, so button 2 asks for element 1.
  EXPECT_EQ(webOps("request"), (std::vector<std::string>{settings::kPromotionImages[1]}));
  game().wait(100);
  EXPECT_EQ(infoBox().text(), ExitPanel::kLoadingError);
  log().clear();
  game().tap(*retry);
  EXPECT_TRUE(webOps("request").empty()) << "no retry is left after the second failure";
  // The retries are kept separately: using up the one for image 2 leaves those for images 1 and 3
  // in place.
  for (int n : {1, 3}) {
    std::string k = std::to_string(n);
    EXPECT_TRUE(part("btnLoad" + k + "Ax").visible());
    EXPECT_TRUE(wired("btnLoad" + k + "Ax", EventType::Click, "doLoad" + k + "Ax"));
  }
}

TEST_F(ExitPanelTest, TheRetryOfAPlacedImageChangesNothing) {
  startServing({{"image1.png", pngHeader(64, 64)}});
  game().wait(100);
  tapName("exit_btn");
  std::string before = infoBox().text();
  log().clear();
  // Image 1 is already there, so the tap sends no request. Unlike a retry after a failure, it also
  // leaves the button visible and wired.
  tapName("btnLoad1Ax");
  EXPECT_TRUE(webOps("request").empty());
  EXPECT_TRUE(part("btnLoad1Ax").visible());
  EXPECT_TRUE(wired("btnLoad1Ax", EventType::Click, "doLoad1Ax"));
  EXPECT_EQ(infoBox().text(), before);
  EXPECT_FALSE(infoBox().visible());
  EXPECT_TRUE(events("failure").empty());
}

TEST_F(ExitPanelTest, AReleaseOnAPromotionOpensWhatItsTextFieldShows) {
  // Each text tests one rule: markup is stripped down to the text shown, a link inside the markup
  // does not count, and a line break at the end is dropped. The 300 ms delay leaves time for a tap
  // before any text has arrived.
  startServing({{"text1.txt", "<font color=\"#FF0000\"><b>https://example.com/app1</b></font>"},
                {"text2.txt", "<a href=\"https://example.com/x\">javascript:alert(1)</a>"},
                {"text3.txt", "https://example.com/app3\r\n"},
                {"image1.png", pngHeader(10, 10)}},
               300);
  tapName("exit_btn");
  log().clear();
  tapName("demo1Ax");
  EXPECT_TRUE(events("browser").empty()) << "the editor's text is no address";
  ASSERT_EQ(traces().size(), 1u);
  EXPECT_NE(traces()[0].find("قريبًا · Soon"), std::string::npos) << traces()[0];

  game().wait(400);
  EXPECT_TRUE(GameRoot::childText(panel(), "textA1").isHtml());
  EXPECT_EQ(GameRoot::childText(panel(), "textA1").text(), "https://example.com/app1");
  log().clear();
  tapName("demo1Ax");  // the placed picture covers the area
  tapName("demo2Ax");
  tapName("demo3Ax");
  tapName("ourApps1m1");
  auto opened = events("browser");
  // Four taps give three openings. The second promotion shows a javascript address, which is
  // refused and accounts for the one trace.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0]["url"], "https://example.com/app1");
  EXPECT_EQ(opened[1]["url"], "https://example.com/app3") << "a text file's last line break";
  EXPECT_EQ(opened[2]["url"], settings::kAppsPageUrl);
  EXPECT_EQ(traces().size(), 1u) << "the markup's own link is never followed";
}

TEST_F(ExitPanelTest, YesQuitsAtOnceWhateverFetchesAreUnderWay) {
  // The delay is far longer than the test, so all six fetches are still open when the game quits.
  // Nothing may be logged after the quit.
  startServing({}, 10000);
  tapName("exit_btn");
  tapName("button_yes");
  EXPECT_TRUE(game().platform().quit());
  ASSERT_FALSE(log().events().empty());
  EXPECT_EQ(log().events().back()["ev"], "quit");
}

TEST_F(ExitPanelTest, TheHandHidesTheHintButtonAndTheHintClipBringsItBack) {
  startServing({});
  tapName("exit_btn");
  // The hand starts on state 1, so 72 frames take it to 73 and the next to 74, where it stops,
  // hides the hint button and starts the hint clip on state 2.
  game().frames(72);
  EXPECT_EQ(clip("playHand").state(), 73);
  EXPECT_TRUE(part("h1nt12").visible());
  game().frames(1);
  EXPECT_EQ(clip("playHand").state(), 74);
  EXPECT_FALSE(clip("playHand").playing());
  EXPECT_FALSE(part("h1nt12").visible());
  EXPECT_EQ(clip("h1nt1xxx2").state(), 2);
  EXPECT_TRUE(clip("h1nt1xxx2").playing());

  // From state 2, 197 frames lead to 199. The button comes back on 200, one frame later.
  game().frames(197);
  EXPECT_EQ(clip("h1nt1xxx2").state(), 199);
  EXPECT_FALSE(part("h1nt12").visible());
  game().frames(1);
  EXPECT_TRUE(part("h1nt12").visible());
  EXPECT_TRUE(clip("h1nt1xxx2").playing()) << "it plays on to its last state";
  int last = clip("h1nt1xxx2").totalStates();
  // The clip is on state 200, so this many frames take it exactly to its last state. One more
  // wraps it to state 1, where it stops.
  game().frames(last - 200);
  EXPECT_EQ(clip("h1nt1xxx2").state(), last);
  game().frames(1);
  EXPECT_EQ(clip("h1nt1xxx2").state(), 1);
  EXPECT_FALSE(clip("h1nt1xxx2").playing());
  EXPECT_TRUE(part("h1nt12").visible());

  // Pressed again while the panel is up, the hand plays on to its end and rests on state 1.
  tapName("exit_btn");
  // The hand goes on from state 74, where it had stopped: 74 + 162 = 236, its last state, and the
  // next frame wraps it to 1.
  game().frames(162);
  EXPECT_EQ(clip("playHand").state(), 236);
  game().frames(1);
  EXPECT_EQ(clip("playHand").state(), 1);
  EXPECT_FALSE(clip("playHand").playing());
  EXPECT_TRUE(events("failure").empty());
}

TEST_F(ExitPanelTest, TheClipsOutsideThePanelSwapNothing) {
  startServing({});
  // Hidden first, because a swap made by the clip outside the panel would then show the button and
  // be noticed.
  part("h1nt12").setVisible(false);
  auto hint = rt().createGraphic("Symbol33hintsxxx_30");
  root().add(hint);
  // One frame leads to state 200, on which the panel's own hint clip brings the button back.
  hint->playFrom(199);
  game().frames(1);
  EXPECT_EQ(hint->state(), 200);
  EXPECT_FALSE(part("h1nt12").visible()) << "a hint clip elsewhere leaves the panel's button";

  root().switchTo(1, std::string("Scene help"));
  auto hand = rt().createGraphic("Symbol33bnjjj_29");
  root().add(hand);
  // The next state is 74, on which the hand would hide the button. It must still stop there when
  // the screen has no panel to look in.
  hand->playFrom(73);
  game().frames(1);
  EXPECT_EQ(hand->state(), 74);
  EXPECT_FALSE(hand->playing());
  EXPECT_TRUE(events("failure").empty()) << "no panel on this screen: the swap is skipped";
}

}  // namespace

namespace {

// The panel speaks the game's three languages, as the other screens do: each English line has
// its French line in the same piece of artwork.
TEST(ExitPanelTexts, EveryEnglishLineHasItsFrenchLine) {
  struct Line {
    const char* symbol;
    const char* english;
    const char* french;
  };
  // A null French text marks a line that already holds both languages, so just its first text is
  // looked up.
  const Line lines[] = {
      {"Symbol3copy_8", "Do you want to leave the game?", "Voulez-vous quitter le jeu ?"},
      {"Symbol3copy_8", "More apps by us · Nos autres applis", nullptr},
      {"ExitPanelYesButton", "Yes, leave", "Oui, quitter"},
      {"ExitPanelNoButton", "No, keep playing", "Non, je continue"},
      {"ExitPanelAppsButton", "Our apps in the store", "Nos applis dans la boutique"},
  };
  for (const Line& line : lines) {
    const runtime::SymbolDef* def = app::assets().symbol(line.symbol);
    // An ASSERT, because the pointer is used right after it and a missing symbol would otherwise
    // crash the test.
    ASSERT_TRUE(def) << line.symbol;
    std::vector<std::string> texts;
    // Texts are gathered from the symbol's first look alone, so both languages have to be present
    // there.
    for (const runtime::Shape& shape : def->looks.front().shapes) texts.push_back(shape.text);
    auto has = [&](const char* t) {
      return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has(line.english)) << line.symbol << ": " << line.english;
    if (line.french) {
      EXPECT_TRUE(has(line.french)) << line.symbol << ": " << line.french;
    }
  }
}

}  // namespace
