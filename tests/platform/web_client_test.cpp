/*
 * Runs the web client against a local server and a real fetcher process. Callbacks write into an
 * Outcome, but only when the test pumps: the client wakes the Waker, deliver hands finished work
 * to the runtime, and the scheduler runs it. Tests wait for a condition with pumpUntil, and pump a
 * little longer where they must show that nothing more arrives. The log's notes and the process
 * list under /proc tell how the fetcher itself starts, ends or breaks.
 */
#include "platform/sdl/web/web_client.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/desktop/trace_log.h"
#include "platform/sdl/draw/picture.h"
#include "tests/platform/local_web.h"

namespace {

using namespace std::chrono_literals;
using runtime::WebKind;

// The lines the web client adds to the game's log.
class Notes : public runtime::Journal {
 public:
  void note(std::string_view ev, nlohmann::json fields) override {
    // Formatted as the game's log formats it, so tests can match a phrase that begins with the
    // event's name, such as "platform the web fetcher ended".
    lines.push_back(sdl::TraceLog::line(ev, fields));
  }
  int count(const std::string& part) const {
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  std::vector<std::string> lines;
};

// The fetchers this test has started that are not reaped yet.
std::vector<pid_t> fetchersRunning() {
  std::vector<pid_t> found;
  // Linux lists a child under the thread that started it, so every thread of this process is
  // looked through, not just the main one.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream children(task.path() / "children");
    pid_t pid = 0;
    while (children >> pid) {
      std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
      std::string name;
      // The kernel cuts this name to 15 characters, and "kalima-fetch" with its 12 fits. A process
      // that has ended but is not yet reaped is still listed, so an empty result means that it was
      // reaped too.
      if (comm >> name && name == "kalima-fetch") found.push_back(pid);
    }
  }
  return found;
}

struct Outcome {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::optional<runtime::WebResult> result;
  std::optional<std::string> error;
  // A count and not a flag, so that a second answer to one request shows. Success and failure both
  // add to it; progress does not.
  int answers = 0;
  bool done() const { return answers > 0; }
};

class WebClientTest : public ::testing::Test {
 protected:
  void makeClient(sdl::WebLimits limits = {}, sdl::WebFetcher fetcher = {KALIMA_FETCHER}) {
    // A test that wants other limits or another fetcher calls this before the fetches they are
    // meant for. The assignment builds the new client first and then destroys the old one.
    client_ = std::make_unique<sdl::FetcherWebClient>(waker_.wake(), limits, std::move(fetcher));
  }
  void SetUp() override { makeClient(); }

  Outcome& fetch(const std::string& url, WebKind kind = WebKind::Text) {
    // The callbacks keep a reference to this entry. A deque leaves its elements where they are
    // when it grows at the end; a vector could move them and leave the references dangling.
    Outcome& o = outcomes_.emplace_back();
    runtime::WebCallbacks callbacks;
    callbacks.complete = [&o](const runtime::WebResult& r) {
      o.result = r;
      ++o.answers;
    };
    callbacks.progress = [&o](std::uint64_t received, std::uint64_t total) {
      o.progress.emplace_back(received, total);
    };
    callbacks.error = [&o](const std::string& why) {
      o.error = why;
      ++o.answers;
    };
    // Kept so that a test can cancel it: straight after a fetch, requests_.back() is that fetch's
    // request.
    requests_.push_back(client_->fetch(url, kind, std::move(callbacks)));
    return o;
  }

  // The event loop of the window, as far as the web goes: woken by the keeper, it hands the
  // finished work to the runtime and runs what is due.
  void pumpOnce() {
    // Waits 20 ms at most, so the caller's condition and its time limit are looked at even when no
    // wake comes.
    waker_.waitFor(20ms);
    // Comes before the scheduler runs, so that work handed over now is carried out in the same
    // round.
    client_->deliver(rt_);
    rt_.scheduler().runUntil(rt_.now());
  }
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds most = 10s) {
    auto end = std::chrono::steady_clock::now() + most;
    // Tried before any pumping, so a condition that already holds changes nothing. Running out of
    // time gives false, which the callers assert against.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pumpOnce();
    }
    return true;
  }
  void pumpFor(std::chrono::milliseconds time) {
    auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) pumpOnce();
  }

  LocalServer server_;
  runtime::AssetLibrary assets_;
  Notes notes_;
  runtime::Runtime rt_{
      assets_, runtime::Services{&notes_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 1};
  Waker waker_;
  // Declared after the runtime it delivers to and the waker it wakes, and therefore destroyed
  // before both.
  std::unique_ptr<sdl::FetcherWebClient> client_;
  std::deque<Outcome> outcomes_;
  std::vector<std::shared_ptr<runtime::WebRequest>> requests_;
};

TEST_F(WebClientTest, TextsAndPicturesArrive) {
  server_.serve("/text", {"<b>kalima</b> https://example.com/app", "text/html"});
  server_.serve("/picture", {noisePng(40, 30), "image/png"});
  server_.serve("/moved", LocalServer::Answer::redirect("/text"));
  Outcome& text = fetch(server_.url("/text"));
  Outcome& picture = fetch(server_.url("/picture"), WebKind::Image);
  Outcome& moved = fetch(server_.url("/moved"));
  ASSERT_TRUE(pumpUntil([&] { return text.done() && picture.done() && moved.done(); }));
  ASSERT_TRUE(text.result) << text.error.value_or("");
  EXPECT_EQ(text.result->text, "<b>kalima</b> https://example.com/app");
  ASSERT_TRUE(moved.result) << moved.error.value_or("");
  EXPECT_EQ(moved.result->text, text.result->text);
  ASSERT_TRUE(picture.result) << picture.error.value_or("");
  // The result carries the runtime's general picture type; the cast shows that it is the kind made
  // from an SDL surface.
  auto* decoded = dynamic_cast<sdl::SurfacePicture*>(picture.result->picture.get());
  ASSERT_NE(decoded, nullptr) << "the window can draw what arrives";
  EXPECT_EQ(decoded->width(), 40);
  EXPECT_EQ(decoded->height(), 30);
  // Leaves time for a wrongly repeated answer to come in before the answers are counted.
  pumpFor(100ms);
  for (const Outcome* o : {&text, &picture, &moved}) EXPECT_EQ(o->answers, 1);
}

TEST_F(WebClientTest, EveryFaultEndsInOneFailureWithItsReason) {
  std::string picture = noisePng(120, 120);
  server_.serve("/cut", LocalServer::Answer(picture, "image/png").cutAfter(picture.size() / 3));
  // One byte over the limit: 64 * 1024 + 1 = 65537 against 65536.
  server_.serve("/big-text", {std::string(64 * 1024 + 1, 'a')});
  // Without a length told in advance, the limit can be noticed only by counting what arrives.
  server_.serve("/big-text-untold",
                LocalServer::Answer(std::string(200 * 1024, 'a')).untold().inChunks(16 * 1024));
  // Also one byte over, 4194305 against 4194304. These bytes are no picture either, but the
  // failure must name the size.
  server_.serve("/big-picture", {std::string(4 * 1024 * 1024 + 1, 'x'), "image/png"});
  server_.serve("/not-a-picture", {"GIF89a but not really", "image/gif"});
  // The address asked for is plain http and only its redirect leads to a file, so the check of the
  // first address cannot catch it.
  server_.serve("/to-a-file", LocalServer::Answer::redirect("file:///etc/hostname"));
  struct Case {
    std::string url;
    WebKind kind;
    const char* reason;  // a part of the failure's text
  };
  const Case cases[] = {
      {server_.url("/missing"), WebKind::Text, "404"},
      {server_.url("/missing.png"), WebKind::Image, "404"},
      {server_.url("/cut"), WebKind::Image, ""},
      {server_.url("/big-text"), WebKind::Text, "larger than 65536 bytes"},
      {server_.url("/big-text-untold"), WebKind::Text, "larger than 65536 bytes"},
      {server_.url("/big-picture"), WebKind::Image, "larger than 4194304 bytes"},
      {server_.url("/not-a-picture"), WebKind::Image, "not a picture"},
      {server_.url("/to-a-file"), WebKind::Text, ""},
      {"ftp://127.0.0.1/promo.txt", WebKind::Text, "only http and https"},
      {"file:///etc/hostname", WebKind::Text, "only http and https"},
      {"javascript:alert(1)", WebKind::Image, "only http and https"},
      {"http://127.0.0.1:1/nobody-listens", WebKind::Text, ""},
  };
  std::vector<Outcome*> outcomes;
  // All are started before any is waited for, so the failures happen side by side and each must
  // reach its own request.
  for (const Case& c : cases) outcomes.push_back(&fetch(c.url, c.kind));
  ASSERT_TRUE(pumpUntil([&] {
    return std::all_of(outcomes.begin(), outcomes.end(), [](Outcome* o) { return o->done(); });
  }));
  pumpFor(100ms);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].url);
    const Outcome& o = *outcomes[i];
    EXPECT_EQ(o.answers, 1);
    EXPECT_FALSE(o.result);
    ASSERT_TRUE(o.error);
    EXPECT_NE(o.error->find(cases[i].reason), std::string::npos) << *o.error;
  }
}

TEST_F(WebClientTest, ASlowAnswerReportsItsProgressFirst) {
  std::string picture = noisePng(200, 200);
  // Noise hardly compresses, which keeps the file large enough for several pieces of 16 KiB and so
  // for several reports of progress.
  server_.serve("/slow.png", LocalServer::Answer(picture, "image/png").inChunks(16 * 1024, 40));
  // 48 KiB in pieces of 8 KiB makes six, sent without telling the length.
  server_.serve("/slow-untold.txt",
                LocalServer::Answer(std::string(48 * 1024, 't')).untold().inChunks(8 * 1024, 40));
  Outcome& told = fetch(server_.url("/slow.png"), WebKind::Image);
  Outcome& untold = fetch(server_.url("/slow-untold.txt"));
  ASSERT_TRUE(pumpUntil([&] { return told.done() && untold.done(); }));
  ASSERT_TRUE(told.result) << told.error.value_or("");
  ASSERT_TRUE(untold.result) << untold.error.value_or("");
  ASSERT_GE(told.progress.size(), 3u);
  std::uint64_t last = 0;
  for (auto [received, total] : told.progress) {
    // Equal values are allowed: a report may repeat the last count but must not fall below it.
    EXPECT_GE(received, last);
    EXPECT_EQ(total, picture.size());
    last = received;
  }
  EXPECT_LT(told.progress.front().first, picture.size()) << "progress comes while it loads";
  ASSERT_FALSE(untold.progress.empty());
  // A total of 0 stands for a length the server did not tell.
  for (auto [received, total] : untold.progress) EXPECT_EQ(total, 0u) << received;
}

TEST_F(WebClientTest, ATransferOverTheTimeLimitFails) {
  makeClient({.timeoutMs = 300});
  // 40 pieces with 50 ms between them take about 2 seconds, far over the limit of 300 ms. Data
  // keeps flowing all the while, so the limit has to cover the whole transfer and not just a
  // silence.
  server_.serve("/stalls", LocalServer::Answer(std::string(40 * 1024, 's')).inChunks(1024, 50));
  auto start = std::chrono::steady_clock::now();
  Outcome& o = fetch(server_.url("/stalls"));
  ASSERT_TRUE(pumpUntil([&] { return o.done(); }));
  ASSERT_TRUE(o.error);
  EXPECT_NE(o.error->find("300 ms"), std::string::npos) << *o.error;
  // Well under the 2 seconds of the full answer, so the transfer was given up and not waited out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
}

TEST_F(WebClientTest, NoCallbackRunsAfterACancel) {
  std::string picture = noisePng(200, 200);
  server_.serve("/slow.png", LocalServer::Answer(picture, "image/png").inChunks(8 * 1024, 30));
  server_.serve("/quick", {"quick"});
  Outcome& midway = fetch(server_.url("/slow.png"), WebKind::Image);
  // Held separately, because the fetches below change what requests_.back() returns.
  auto midwayRequest = requests_.back();
  Outcome& atOnce = fetch(server_.url("/slow.png"), WebKind::Image);
  // Cancelled before any pumping, so not even progress may be heard.
  requests_.back()->cancel();
  // An address refused for its scheme must not call back from within fetch: the failure waits for
  // the pump, which gives this cancel time to stop it.
  Outcome& refused = fetch("ftp://127.0.0.1/x");
  requests_.back()->cancel();
  ASSERT_TRUE(pumpUntil([&] { return !midway.progress.empty(); }));
  midwayRequest->cancel();
  // A second cancel of the same request must change nothing.
  midwayRequest->cancel();

  // Finished and handed to the runtime, but cancelled before the runtime runs it.
  Outcome& late = fetch(server_.url("/quick"));
  auto lateRequest = requests_.back();
  auto end = std::chrono::steady_clock::now() + 5s;
  // Like pumpOnce but without running the scheduler. Something due there means that the answer has
  // been handed over and only its callback is left to run.
  while (rt_.scheduler().nextDue() == std::nullopt && std::chrono::steady_clock::now() < end) {
    waker_.waitFor(20ms);
    client_->deliver(rt_);
  }
  lateRequest->cancel();
  // Runs what was queued before the cancel and gives the slow transfers time to report, had they
  // gone on.
  pumpFor(500ms);

  std::size_t seen = midway.progress.size();
  EXPECT_EQ(midway.answers, 0);
  EXPECT_EQ(midway.progress.size(), seen);
  for (const Outcome* o : {&atOnce, &refused, &late}) {
    EXPECT_EQ(o->answers, 0);
    EXPECT_TRUE(o->progress.empty());
  }
}

TEST_F(WebClientTest, TheClientCanGoWhileTransfersAreUnderWay) {
  server_.serve("/slow", LocalServer::Answer(std::string(64 * 1024, 'z')).inChunks(1024, 20));
  Outcome& o = fetch(server_.url("/slow"));
  pumpFor(100ms);
  auto start = std::chrono::steady_clock::now();
  // Destroyed in mid-transfer, and it must not hang on the answer still coming in.
  client_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // The requests outlive their client here, so cancel has to work with no client behind it.
  for (const auto& request : requests_) request->cancel();
  // Runs whatever was already queued; none of it may answer a cancelled request.
  rt_.scheduler().runUntil(rt_.now());
  EXPECT_EQ(o.answers, 0);
}

TEST_F(WebClientTest,
       OneFetcherServesSeveralRequestsAndEndsOnceIdleAndTheNextRequestStartsAnother) {
  // An idle time of 50 ms lets the fetcher end within the test.
  makeClient({}, {.path = KALIMA_FETCHER, .idleMs = 50});
  for (const char* path : {"/one", "/two", "/three"})
    server_.serve(path, LocalServer::Answer(std::string(16 * 1024, path[1])).inChunks(1024, 30));
  Outcome& one = fetch(server_.url("/one"));
  Outcome& two = fetch(server_.url("/two"));
  Outcome& three = fetch(server_.url("/three"));
  // Progress on all three shows that they overlap. Counting processes earlier could find one
  // fetcher merely because one request had begun.
  ASSERT_TRUE(pumpUntil(
      [&] { return !one.progress.empty() && !two.progress.empty() && !three.progress.empty(); }));
  EXPECT_EQ(fetchersRunning().size(), 1u) << "while all three are under way";
  const std::string ended = "platform the web fetcher ended; its peak was ";
  // The fetcher ends only after being idle, so by the time this note appears the three answers are
  // in.
  ASSERT_TRUE(pumpUntil([&] { return notes_.count(ended) > 0; }));
  for (Outcome* o : {&one, &two, &three}) {
    ASSERT_TRUE(o->result) << o->error.value_or("");
    EXPECT_EQ(o->result->text.size(), 16u * 1024);
  }
  EXPECT_EQ(notes_.count(ended), 1);
  EXPECT_TRUE(fetchersRunning().empty()) << "it is reaped";
  // A peak in KiB of a plausible size: more than nothing, less than a gigabyte.
  std::string line = notes_.lines.back();
  // rfind with position 0 can match only at the start, so this asks whether the line begins with
  // the phrase.
  ASSERT_EQ(line.rfind(ended, 0), 0u) << line;
  // Reads the digits after the phrase and stops at the space before "KiB".
  unsigned long kib = std::stoul(line.substr(ended.size()));
  EXPECT_GT(kib, 100u);
  EXPECT_LT(kib, 1024u * 1024);
  EXPECT_EQ(line.substr(line.size() - 4), " KiB");

  server_.serve("/again", {"again"});
  Outcome& again = fetch(server_.url("/again"));
  // Waits for the second note as well as the answer, since the new fetcher ends some time after
  // its last work.
  ASSERT_TRUE(pumpUntil([&] { return again.done() && notes_.count(ended) == 2; }));
  ASSERT_TRUE(again.result) << again.error.value_or("");
  EXPECT_EQ(again.result->text, "again");
  // The notes say "ended" for a fetcher that leaves when idle and "stopped" for one that breaks;
  // none broke here.
  EXPECT_EQ(notes_.count("stopped"), 0);
}

TEST_F(WebClientTest, AFetcherThatDiesFailsWhatIsUnderWayAndTheNextRequestStartsAnother) {
  server_.serve("/slow", LocalServer::Answer(std::string(64 * 1024, 's')).inChunks(1024, 50));
  server_.serve("/quick", {"quick"});
  Outcome& slow = fetch(server_.url("/slow"));
  Outcome& cancelled = fetch(server_.url("/slow"));
  auto cancelledRequest = requests_.back();
  // Both must have reached the fetcher before it is killed, or the number of transfers in the note
  // would prove little.
  ASSERT_TRUE(pumpUntil([&] { return !slow.progress.empty() && !cancelled.progress.empty(); }));
  // Cancelled before the kill, so the note below speaks of 1 transfer and not of 2.
  cancelledRequest->cancel();
  std::vector<pid_t> fetchers = fetchersRunning();
  ASSERT_EQ(fetchers.size(), 1u);
  // SIGKILL cannot be caught, so the fetcher has no chance to report anything: the client must
  // learn of it from the process's end.
  ASSERT_EQ(::kill(fetchers[0], SIGKILL), 0);
  ASSERT_TRUE(pumpUntil([&] { return slow.done(); }));
  ASSERT_TRUE(slow.error);
  EXPECT_EQ(*slow.error, "the web fetcher stopped: it was killed by signal 9 (Killed)");
  EXPECT_EQ(notes_.count("platform the web fetcher stopped with 1 transfer under way: it was "
                         "killed by signal 9 (Killed)"),
            1);

  // Nothing is reset in between: the same client must start a new fetcher by itself.
  Outcome& quick = fetch(server_.url("/quick"));
  ASSERT_TRUE(pumpUntil([&] { return quick.done(); }));
  ASSERT_TRUE(quick.result) << quick.error.value_or("");
  EXPECT_EQ(quick.result->text, "quick");
  pumpFor(100ms);
  EXPECT_EQ(cancelled.answers, 0) << "a cancelled request hears nothing of the end";
  EXPECT_EQ(slow.answers, 1);
}

// Fetchers that cannot be started or that break at once, as small scripts in a folder of the
// test's own.
class BrokenFetcherTest : public WebClientTest {
 protected:
  BrokenFetcherTest() {
    // mkdtemp writes the folder's real name over the six X's, so it needs a string that it may
    // change and that ends in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "kalima-fetchers-XXXXXX");
    folder_ = ::mkdtemp(pattern.data());
  }
  ~BrokenFetcherTest() override { std::filesystem::remove_all(folder_); }
  std::string script(const std::string& name, const std::string& text,
                     std::filesystem::perms perms = std::filesystem::perms::owner_all) {
    std::filesystem::path path = folder_ / name;
    // The unnamed stream closes the file at the end of this statement. Linux refuses to run a file
    // still open for writing, and the permissions set next may take away the right to write.
    std::ofstream(path) << text;
    std::filesystem::permissions(path, perms);
    return path;
  }
  std::filesystem::path folder_;
};

TEST_F(BrokenFetcherTest, EveryRequestFailsWithItsReasonAndTheNextTriesAgain) {
  server_.serve("/text", {"text"});
  std::string missing = (folder_ / "missing").string();
  struct Case {
    std::string fetcher;
    std::string why;  // the whole failure
    std::string note;
  };
  // The second script can be read but not executed, which is why starting it is denied. The last
  // two sleep for 60 seconds after their bad output, longer than pumpUntil waits, so the client
  // must act on the frame and not on the process's end. "boasts" announces 99999999999 bytes and
  // must be refused on its header alone, before any body comes.
  const Case cases[] = {
      {missing, "the web fetcher cannot be started: " + missing + ": No such file or directory",
       "platform the web fetcher cannot be started: " + missing},
      {script("unreadable", "#!/bin/sh\n", std::filesystem::perms::owner_read),
       "the web fetcher cannot be started: " + (folder_ / "unreadable").string() +
           ": Permission denied",
       "platform the web fetcher cannot be started: "},
      {script("gives-up", "#!/bin/sh\nexit 3\n"),
       "the web fetcher stopped: it exited with status 3",
       "platform the web fetcher stopped with 1 transfer under way: it exited with status 3"},
      {script("babbles", "#!/bin/sh\necho nonsense\nexec sleep 60\n"),
       "the web fetcher stopped: it sent a malformed frame: a header of no known kind: "
       "\"nonsense\"",
       "platform the web fetcher stopped with 1 transfer under way: it sent a malformed frame"},
      {script("boasts", "#!/bin/sh\necho done 1 99999999999\nexec sleep 60\n"),
       "the web fetcher stopped: it sent a malformed frame: a body of 99999999999 bytes, over "
       "the largest of 4194304",
       "platform the web fetcher stopped with 1 transfer under way: it sent a malformed frame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fetcher);
    makeClient({}, {c.fetcher});
    // Emptied for each case, so that the count of 2 below comes from this fetcher's two attempts.
    notes_.lines.clear();
    // The second attempt must fail with the same words as the first: the client tries the fetcher
    // again, and adds a note each time.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Outcome& o = fetch(server_.url("/text"));
      ASSERT_TRUE(pumpUntil([&] { return o.done(); }));
      ASSERT_TRUE(o.error);
      EXPECT_EQ(*o.error, c.why);
    }
    EXPECT_EQ(notes_.count(c.note), 2) << testing::PrintToString(notes_.lines);
    EXPECT_TRUE(fetchersRunning().empty());
  }
}

}  // namespace
