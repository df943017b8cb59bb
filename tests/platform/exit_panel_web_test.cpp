/*
 * Plays the real game's exit panel against a web server on this machine, with the window's own
 * fetcher between them. The panel asks for three texts and three images; ToLocalServer turns each
 * address towards the server, counts the answer and passes it on to the panel's callbacks. Nothing
 * arrives by itself: pumpUntil must run for answers to be delivered, and the tests use the count
 * to know when all six are in. One test serves everything well, the other makes every download
 * fail in some way and then retries one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/content.h"
#include "platform/headless/recorder.h"
#include "platform/headless/web.h"
#include "platform/sdl/web/web_client.h"
#include "shell/exit_panel.h"
#include "shell/game_root.h"
#include "tests/platform/local_web.h"

namespace {

using namespace std::chrono_literals;

// Sends the game's promotion addresses to the test's server, by their last path segment (a name
// in `elsewhere` goes where it says instead), and counts the answers each name gets.
class ToLocalServer : public runtime::WebClient {
 public:
  ToLocalServer(LocalServer& server, sdl::FetcherWebClient& client)
      : server_(&server), client_(&client) {}
  // Only the part after the last slash matters: an address ending in "/image2.png" becomes the
  // server's "/image2.png", unless `elsewhere` names another target. The callbacks are wrapped, so
  // a success and an error each count as one answer.
  std::shared_ptr<runtime::WebRequest> fetch(const std::string& url, runtime::WebKind kind,
                                             runtime::WebCallbacks callbacks) override {
    std::string name = url.substr(url.rfind('/') + 1);
    auto other = elsewhere.find(name);
    std::string target = other != elsewhere.end() ? other->second : server_->url("/" + name);
    // The name is captured by value because the answer comes after this call has returned. `this`
    // is captured as well, so the client must outlive its requests.
    auto count = [this, name] { ++answers[name]; };
    auto complete = std::move(callbacks.complete);
    auto error = std::move(callbacks.error);
    callbacks.complete = [count, complete](const runtime::WebResult& r) {
      // Counting comes before the panel's own callback, and happens even where the panel gave
      // none.
      count();
      if (complete) complete(r);
    };
    callbacks.error = [count, error](const std::string& why) {
      count();
      if (error) error(why);
    };
    return client_->fetch(target, kind, std::move(callbacks));
  }
  int answered() const {
    int n = 0;
    for (const auto& [name, count] : answers) n += count;
    return n;
  }
  // Must be filled before the game starts, since fetch() looks a name up when the request is made.
  std::map<std::string, std::string> elsewhere;
  std::map<std::string, int> answers;

 private:
  LocalServer* server_;
  sdl::FetcherWebClient* client_;
};

// The real game on a runtime whose web is the window's, through its fetcher, against a server on
// this machine.
class ExitPanelWebTest : public ::testing::Test {
 protected:
  void startGame() {
    root_ = std::make_shared<GameRoot>(rt_, app::levelBook(), app::stageBook());
    rt_.setRoot(root_);
    root_->start();
    while (root_->playing()) rt_.frame();
    // The loop above runs frames until the root no longer plays; only after this further one can
    // the tests look for the panel's children.
    rt_.frame();  // the panel's set-up
  }

  runtime::Graphic& panel() { return root_->graphicControl("ExitClipe"); }
  runtime::TextField& text(const std::string& name) { return GameRoot::childText(panel(), name); }
  bool placed(int n) { return panel().childByName("image" + std::to_string(n) + "Ax") != nullptr; }

  // Presses and releases at the centre of a visible child of the panel, or the screen's control.
  void tap(const std::string& name) {
    runtime::DisplayObject* o = panel().childByName(name);
    // Controls such as "exit_btn" are not in the panel but placed on the root, so the root is
    // asked second.
    if (!o) o = root_->placed(name);
    ASSERT_NE(o, nullptr) << name;
    double x = o->stageX() + o->width() / 2, y = o->stageY() + o->height() / 2;
    // Pressing alone would not tell that something else lies over the control; the hit test makes
    // that a failure which names it.
    ASSERT_EQ(rt_.hitTest(x, y), o) << name << " is not the topmost at its centre";
    rt_.press(x, y);
    rt_.release(x, y);
  }

  // The window's loop for the web: woken by the keeper, it hands over and runs what is due. Every
  // status line the panel shows on the way is kept.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds most = 10s) {
    auto end = std::chrono::steady_clock::now() + most;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Waits in short turns of at most 20 ms, so that the runtime's scheduled tasks and the time
      // limit are looked at even when no answer wakes it.
      waker_.waitFor(20ms);
      fetcher_.deliver(rt_);
      rt_.scheduler().runUntil(rt_.now());
      // The lines are gathered on each turn because later ones replace them: a progress line may
      // be gone by the time the caller's condition holds.
      if (rt_.hasRoot() && root_->placed("ExitClipe")) statusLines_.insert(text("infoBox").text());
    }
    return true;
  }

  std::vector<nlohmann::json> events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : recorder_.events())
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }

  // The order of these members matters. The fetcher takes the waker's callback, web_ points to the
  // server and the fetcher, and rt_ is given pointers to the recorder, web_ and browser_; each is
  // built before what uses it and destroyed after it.
  LocalServer server_;
  Waker waker_;
  sdl::FetcherWebClient fetcher_{waker_.wake(), {}, {KALIMA_FETCHER}};
  ToLocalServer web_{server_, fetcher_};
  headless::Recorder recorder_{[] { return 0.0; }};
  headless::Browser browser_{recorder_};
  bool quit_ = false;
  runtime::Runtime rt_{app::assets(),
                       runtime::Services{&recorder_, nullptr, nullptr, nullptr, &web_, &browser_,
                                         [this] { quit_ = true; }},
                       1};
  std::shared_ptr<GameRoot> root_;
  std::set<std::string> statusLines_;
};

TEST_F(ExitPanelWebTest, TextsAndImagesArriveAndThePanelStaysUsable) {
  for (int n = 1; n <= 3; ++n) {
    std::string k = std::to_string(n);
    server_.serve(
        "/text" + k + ".txt",
        {"<font color=\"#3A6EA5\"><b>https://example.com/app" + k + "</b></font>", "text/plain"});
    // The pictures are 61, 62 and 63 wide and 50 high, each a size of its own, while the checks
    // below want each as large as its area on the panel.
    server_.serve("/image" + k + ".png", {noisePng(60 + n, 50), "image/png"});
  }
  startGame();
  // Six answers are three texts and three images.
  ASSERT_TRUE(pumpUntil([&] { return web_.answered() == 6; }));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(placed(n)) << n;
  for (int n = 1; n <= 3; ++n) {
    std::string k = std::to_string(n);
    // The field shows the text without the font and bold tags it was served with.
    EXPECT_EQ(text("textA" + k).text(), "https://example.com/app" + k);
    const runtime::DisplayObject& area = *panel().childByName("demo" + k + "Ax");
    const runtime::DisplayObject& image = *panel().childByName("image" + k + "Ax");
    EXPECT_EQ(image.width(), area.width());
    EXPECT_EQ(image.height(), area.height());
  }
  EXPECT_FALSE(text("infoBox").visible());

  tap("exit_btn");
  EXPECT_TRUE(panel().visible());
  // The tap on the second area opens the address that the second text file brought.
  tap("demo2Ax");
  ASSERT_EQ(events("browser").size(), 1u);
  EXPECT_EQ(events("browser")[0]["url"], "https://example.com/app2");
  tap("button_No");
  EXPECT_FALSE(panel().visible());
  tap("exit_btn");
  tap("button_yes");
  EXPECT_TRUE(quit_);
  EXPECT_TRUE(events("failure").empty());
}

TEST_F(ExitPanelWebTest, FaultsShowThePanelsMessagesAndItsButtonsWorkThroughout) {
  std::string picture = noisePng(200, 200);
  // Sent in pieces of 16384 bytes and cut off halfway, this image reports progress but never
  // completes. Image 1 is not served at all until the retry below.
  server_.serve("/image2.png", LocalServer::Answer(picture, "image/png")
                                   .inChunks(16 * 1024, 60)
                                   .cutAfter(picture.size() / 2));
  server_.serve("/image3.png", {"this is no picture", "image/png"});
  // Each text fails differently: the first is 71680 bytes long, the second is not served, and the
  // third is sent to an ftp address.
  server_.serve("/text1.txt", {std::string(70 * 1024, 'w')});
  web_.elsewhere["text3.txt"] = "ftp://127.0.0.1/text3.txt";
  startGame();

  // While image 2 is still coming, the panel opens and closes and its store link works.
  ASSERT_TRUE(pumpUntil([&] { return text("infoBox").text().rfind("Loading: ", 0) == 0; }));
  tap("exit_btn");
  tap("ourApps1m1");
  tap("button_No");
  tap("exit_btn");
  EXPECT_TRUE(panel().visible());

  // Failures count as answers too, so six still means that everything has ended.
  ASSERT_TRUE(pumpUntil([&] { return web_.answered() == 6; }));
  EXPECT_EQ(text("infoBox").text(), ExitPanel::kLoadingError);
  EXPECT_TRUE(text("infoBox").visible());
  // Image 2's progress, announced in whole kilobytes of its length.
  const std::regex progress(R"(Loading: (\d+) KB of (\d+) KB\.)");
  bool sawProgress = false;
  for (const std::string& line : statusLines_) {
    std::smatch m;
    // The total picks out the lines about image 2. As only half of it is sent, the amount loaded
    // must stay below that total.
    if (std::regex_match(line, m, progress) && std::stoul(m[2]) == picture.size() / 1024) {
      sawProgress = true;
      EXPECT_LT(std::stoul(m[1]), picture.size() / 1024) << line;
    }
  }
  EXPECT_TRUE(sawProgress);
  for (const char* name : {"textA1", "textA2", "textA3"})
    EXPECT_EQ(text(name).text(), "قريبًا · Soon") << name << " keeps the editor's text";
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(placed(n));

  // The retry of image 1 finds it served now.
  server_.serve("/image1.png", {noisePng(32, 32), "image/png"});
  tap("btnLoad1Ax");
  EXPECT_EQ(text("infoBox").text(), ExitPanel::kLoadingStarts);
  EXPECT_FALSE(panel().childByName("btnLoad1Ax")->visible());
  ASSERT_TRUE(pumpUntil([&] { return placed(1); }));
  EXPECT_FALSE(text("infoBox").visible());

  // The one page opened is the store link tapped while image 2 was still coming.
  ASSERT_EQ(events("browser").size(), 1u);
  tap("button_yes");
  EXPECT_TRUE(quit_);
  EXPECT_TRUE(events("failure").empty());
}

}  // namespace
