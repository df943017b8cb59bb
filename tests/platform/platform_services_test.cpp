// The window platform's small services: where the stores live, what the browser opens, and the
// lines of the window's log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/desktop/pref_stores.h"
#include "platform/sdl/desktop/trace_log.h"
#include "platform/sdl/desktop/url_browser.h"

namespace {

// Keeps what the platform noted.
struct Notes : runtime::Journal {
  // In the order noted, which the tests below rely on when they index it.
  std::vector<std::pair<std::string, nlohmann::json>> seen;
  void note(std::string_view ev, nlohmann::json fields) override {
    seen.emplace_back(std::string(ev), std::move(fields));
  }
};

// Gives each test an empty home of its own under the temporary folder and points HOME at it, so
// the stores stay out of the user's real one. The process id keeps parallel runs apart.
// XDG_DATA_HOME is left to each test to set.
class PrefStoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("kalima-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home_);
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(home_); }
  std::filesystem::path home_;
};

TEST_F(PrefStoresTest, AnEmptyDataHomeCountsAsUnset) {
  // Set but empty is not the same as unset: taken as it is, it would put the folder at /kalima,
  // which the last check rules out.
  setenv("XDG_DATA_HOME", "", 1);
  auto folder = sdl::prefStoreFolder();
  // Stops here if there is no folder, as the next line dereferences it.
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, home_ / ".local/share/kalima/stores");
  EXPECT_FALSE(std::filesystem::exists("/kalima")) << "the folder went to the filesystem's root";
}

TEST_F(PrefStoresTest, StoresLiveUnderTheDataHomeAndSurviveTheRun) {
  setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
  Notes notes;
  {
    // These stores are gone at the end of the block, so the later read goes through a new object
    // and must find what was left on disk.
    auto stores = sdl::windowStores(notes);
    ASSERT_TRUE(stores->write("repe1", "{\"MySoCHEK\":[1]}"));
  }
  EXPECT_TRUE(std::filesystem::exists(home_ / "data/kalima/stores"));
  auto again = sdl::windowStores(notes);
  // A missing entry becomes an empty text and fails the comparison, where dereferencing it would
  // be undefined.
  EXPECT_EQ(again->read("repe1").value_or(""), "{\"MySoCHEK\":[1]}");
}

TEST(UrlBrowser, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool opens;
  };
  // Only http and https open. Other schemes, a bare path and an empty text must be refused.
  const Case cases[] = {
      {"https://example.com/store/apps", true},
      {"http://example.com/promo", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"/usr/bin/xterm", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Notes notes;
    std::vector<std::string> opened;
    // Stands in for the desktop: it records the address and returns 0 for success, so no real
    // browser starts.
    sdl::UrlBrowser browser(notes, [&](const char* url) {
      opened.emplace_back(url);
      return 0;
    });
    browser.open(c.url);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    // An address is noted once whether it opens or not; the check also guards the indexing below.
    ASSERT_EQ(notes.seen.size(), 1u);
    EXPECT_EQ(notes.seen[0].first, "browser");
    // A note without the field counts as not refused.
    EXPECT_EQ(notes.seen[0].second.value("refused", false), !c.opens);
  }
}

TEST(UrlBrowser, ADesktopThatCannotOpenTheAddressIsLogged) {
  Notes notes;
  // The opener reports failure, so a second note must follow the usual one for the address.
  sdl::UrlBrowser browser(notes, [](const char*) { return -1; });
  browser.open("https://example.com/");
  ASSERT_EQ(notes.seen.size(), 2u);
  EXPECT_EQ(notes.seen[1].first, "platform");
}

TEST(TraceLog, OneReadableLinePerEvent) {
  using nlohmann::json;
  struct Case {
    const char* ev;
    json fields;
    const char* line;
  };
  // A null label leaves its part of the line out. The two spaces after "trace" are the separator
  // and the text's own leading space. A false "ok" is written as "refused", and a flush names its
  // store but not the data.
  const Case cases[] = {
      {"screen",
       {{"scene", "Start"}, {"pos", 1}, {"global", 2}, {"label", nullptr}},
       "screen Start/1 (global 2)"},
      {"screen",
       {{"scene", "Scene A"}, {"pos", 1}, {"global", 3}, {"label", "Start Search"}},
       "screen Scene A/1 (global 3) label Start Search"},
      {"trace",
       {{"text", " no ad present to change visibility of!"}},
       "trace  no ad present to change visibility of!"},
      {"failure",
       {{"in", "fl_Crossword"}, {"what", "no symbol"}},
       "failure in fl_Crossword: no symbol"},
      {"ad", {{"op", "interstitial.show"}, {"ok", false}}, "ad interstitial.show refused"},
      {"sound", {{"name", "Bell"}}, "sound Bell"},
      {"flush", {{"store", "repe1"}, {"data", {{"MySoCHEK", {1}}}}}, "flush repe1"},
      {"quit", json::object(), "quit"},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::TraceLog::line(c.ev, c.fields), c.line);
}

}  // namespace
