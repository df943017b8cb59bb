/*
 * Checks which addresses the runtime lets out to the browser or a fetch, and the shape of one
 * easing curve. The address tests wire a Runtime to recording fakes held on the stack: a refusal
 * shows as no browser entry plus one trace in the journal. Services takes the fakes by raw
 * pointer, so they are declared before the Runtime and outlive it.
 */
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/runtime/test_assets.h"

namespace {

class RecordingBrowser : public runtime::Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

class TraceJournal : public runtime::Journal {
 public:
  void note(std::string_view ev, nlohmann::json fields) override {
    if (ev == "trace") traces.push_back(fields["text"]);
  }
  std::vector<std::string> traces;
};

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesLeaveTheGame) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"http://example.com/a", true},
      {"HTTPS://example.com", true},
      {"https://example.com/a?b=c", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"http://", false},
      {"http:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n", false},
      {"", false},
      {"market://details?id=x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(runtime::isWebAddress(c.url), c.ok) << c.url;
}

TEST(WebAddressTest, TheBrowserOpensNothingElseAndSaysWhy) {
  runtime::AssetLibrary assets = testAssets();
  RecordingBrowser browser;
  TraceJournal journal;
  runtime::Services services;
  services.browser = &browser;
  services.journal = &journal;
  runtime::Runtime rt(assets, services, 1);
  rt.openInBrowser("https://example.com/store");
  rt.openInBrowser("intent://evil");
  EXPECT_EQ(browser.opened, (std::vector<std::string>{"https://example.com/store"}));
  ASSERT_EQ(journal.traces.size(), 1u);
  // The trace has to quote the refused address, so that the log tells which one it was.
  EXPECT_NE(journal.traces[0].find("intent://evil"), std::string::npos);
}

TEST(WebAddressTest, ARefusedFetchFailsLaterOnTheEventThread) {
  runtime::AssetLibrary assets = testAssets();
  TraceJournal journal;
  runtime::Services services;
  services.journal = &journal;
  runtime::Runtime rt(assets, services, 1);
  std::string why;
  runtime::WebCallbacks callbacks;
  callbacks.error = [&](const std::string& w) { why = w; };
  callbacks.complete = [](const runtime::WebResult&) { FAIL() << "nothing may arrive"; };
  rt.fetch("file:///etc/passwd", runtime::WebKind::Text, callbacks);
  EXPECT_TRUE(why.empty()) << "callbacks never run inside the call that asks";
  // The refusal is queued on the scheduler; running it up to time 0 delivers the error without any
  // delay passing.
  rt.scheduler().runUntil(0);
  EXPECT_NE(why.find("only http and https"), std::string::npos);
  EXPECT_EQ(journal.traces.size(), 1u);
}

TEST(EasingTest, ElasticInOutStartsAndEndsInPlaceAndOvershootsBetween) {
  using runtime::ease;
  using runtime::Easing;
  EXPECT_DOUBLE_EQ(ease(Easing::ElasticInOut, 0), 0);
  EXPECT_DOUBLE_EQ(ease(Easing::ElasticInOut, 1), 1);
  EXPECT_NEAR(ease(Easing::ElasticInOut, 0.5), 0.5, 1e-9);
  // Both start at the curve's end values, so nothing but a real overshoot can push them past 0 and
  // 1.
  double low = 0, high = 1;
  for (int k = 1; k < 100; ++k) {
    double v = ease(Easing::ElasticInOut, k / 100.0);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, 0);
  EXPECT_GT(high, 1);
  // The curve is symmetric about its middle: the values at t and 1 - t add up to 1.
  EXPECT_NEAR(ease(Easing::ElasticInOut, 0.3) + ease(Easing::ElasticInOut, 0.7), 1, 1e-9);
}

}  // namespace
