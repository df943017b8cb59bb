#include "platform/sdl/web/web_client.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/common/program_files.h"
#include "platform/sdl/draw/picture.h"
#include "platform/sdl/web/fetch/frames.h"
#include "platform/sdl/web/fetcher_process.h"

namespace sdl {

namespace {

using Clock = std::chrono::steady_clock;

struct Transfer {
  std::uint64_t id = 0;
  std::string url;
  runtime::WebKind kind = runtime::WebKind::Text;
  std::size_t limit = 0;
  long timeoutMs = 0;
  bool wantsProgress = false;

  // Both threads.
  std::atomic<bool> cancelled{false};
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
  std::atomic<std::uint64_t> lastDelivered{0};
  std::atomic<bool> progressQueued{false};
};

struct Finished {
  enum class What { Progress, Complete, Error, Note };
  What what = What::Error;
  std::shared_ptr<Transfer> transfer;  // none for a note
  std::string body;
  std::string why;  // an error's reason, a note's text
};

// One fetcher process as the keeper sees it.
struct Run {
  explicit Run(std::size_t largestAnswer)
      : answers({fetch::kProgress, fetch::kDone, fetch::kFailed, fetch::kPeak}, largestAnswer),
        buffer(64 * 1024) {}
  FetcherProcess process;
  fetch::FrameReader answers;
  std::vector<char> buffer;
  std::string outgoing;      // frames not yet sent
  bool inputEnded = false;   // nothing more is sent to it
  bool outputEnded = false;  // nothing more is read from it
  bool exited = false;
  std::string how;     // how it exited, once reaped
  std::string broken;  // why what it says is no longer read
  std::optional<std::uint64_t> peakKib;
};

}  // namespace

struct FetcherWebClient::Core {
  std::function<void()> wake;
  WebLimits limits;
  WebFetcher fetcher;
  int wakeFd = -1;  // the event thread's word to the keeper
  std::thread keeper;

  std::mutex mutex;  // guards the four below
  bool stopping = false;
  std::vector<std::shared_ptr<Transfer>> toStart;
  std::vector<std::shared_ptr<Transfer>> toAbort;
  std::deque<Finished> finished;

  // The event thread's alone: the callbacks of each request still under way.
  std::map<std::uint64_t, runtime::WebCallbacks> callbacks;
  std::uint64_t nextId = 1;

  // The keeper's alone.
  std::deque<std::shared_ptr<Transfer>> waiting;            // for the next fetcher
  std::map<std::uint64_t, std::shared_ptr<Transfer>> sent;  // under way in this one
  std::unique_ptr<Run> run;
  std::optional<Clock::time_point> idleSince;

  void post(Finished f) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      finished.push_back(std::move(f));
    }
    wake();
  }
  void note(std::string text) { post({Finished::What::Note, nullptr, {}, std::move(text)}); }
  bool startKeeper(std::string& why);
  void wakeKeeper() {
    if (wakeFd < 0) return;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd, &one, sizeof one);
  }

  // The keeper: starts a fetcher when requests wait, sends them, reads what comes back, ends the
  // fetcher once it has been idle long enough and reaps it. It sleeps on the fetcher's socket,
  // its end and the event thread's word, and on a timer only while a fetcher idles.
  void keep();
  bool takeRequests();
  void startFetcher();
  void sendWaiting();
  int idleTimeout();
  void flush();
  void receive();
  void answer(fetch::Frame f);
  void conclude();
};

bool FetcherWebClient::Core::startKeeper(std::string& why) {
  wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) {
    why = "the web client cannot start: " + std::system_category().message(errno);
    return false;
  }
  try {
    keeper = std::thread([this] { keep(); });
  } catch (const std::system_error& e) {
    ::close(wakeFd);
    wakeFd = -1;
    why = std::string("the web client cannot start: ") + e.what();
    return false;
  }
  return true;
}

void FetcherWebClient::Core::keep() {
  while (takeRequests()) {
    if (!waiting.empty() && !run) startFetcher();
    if (run && !run->inputEnded) sendWaiting();
    int timeout = idleTimeout();
    std::array<pollfd, 3> fds{};
    nfds_t count = 0;
    fds[count++] = {wakeFd, POLLIN, 0};
    pollfd* socket = nullptr;
    pollfd* exit = nullptr;
    if (run && !run->outputEnded) {
      bool sending = !run->outgoing.empty() && !run->inputEnded;
      socket = &fds[count];
      fds[count++] = {run->process.socket(), static_cast<short>(POLLIN | (sending ? POLLOUT : 0)),
                      0};
    }
    if (run && !run->exited) {
      exit = &fds[count];
      fds[count++] = {run->process.exitFd(), POLLIN, 0};
    }
    if (::poll(fds.data(), count, timeout) < 0) continue;
    if (fds[0].revents) {
      std::uint64_t words = 0;
      [[maybe_unused]] ssize_t n = ::read(wakeFd, &words, sizeof words);
    }
    if (socket && (socket->revents & POLLOUT)) flush();
    if (socket && (socket->revents & (POLLIN | POLLHUP | POLLERR))) receive();
    if (exit && exit->revents) {
      run->exited = true;
      run->how = run->process.reap();
    }
    if (run && run->exited && run->outputEnded) conclude();
  }
  run.reset();  // a fetcher still running is killed: the game does not wait for its transfers
}

bool FetcherWebClient::Core::takeRequests() {
  std::vector<std::shared_ptr<Transfer>> starting, aborting;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping) return false;
    starting.swap(toStart);
    aborting.swap(toAbort);
  }
  for (const auto& t : aborting)
    if (sent.erase(t->id) && run && !run->inputEnded)
      run->outgoing += fetch::encode(fetch::kCancel, {t->id});
  waiting.insert(waiting.end(), starting.begin(), starting.end());
  std::erase_if(waiting, [](const auto& t) { return t->cancelled.load(); });
  return true;
}

void FetcherWebClient::Core::startFetcher() {
  run = std::make_unique<Run>(std::max(limits.textBytes, limits.imageBytes));
  std::string why;
  if (run->process.start(fetcher.path.empty() ? program::webFetcher().string() : fetcher.path, why))
    return;
  run.reset();
  note(why);
  for (const auto& t : waiting) post({Finished::What::Error, t, {}, why});
  waiting.clear();
}

void FetcherWebClient::Core::sendWaiting() {
  for (const auto& t : waiting) {
    sent[t->id] = t;
    run->outgoing += fetch::encode(
        fetch::kGet, {t->id, t->limit, static_cast<std::uint64_t>(t->timeoutMs), t->wantsProgress},
        t->url);
  }
  waiting.clear();
}

int FetcherWebClient::Core::idleTimeout() {
  if (!run || run->inputEnded || !sent.empty() || !waiting.empty()) {
    idleSince.reset();
    return -1;
  }
  Clock::time_point now = Clock::now();
  if (!idleSince) idleSince = now;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(
      *idleSince + std::chrono::milliseconds(fetcher.idleMs) - now);
  if (left.count() > 0) return static_cast<int>(left.count());
  // What is still to be sent only cancels transfers, which its end abandons anyway.
  run->process.endInput();
  run->inputEnded = true;
  run->outgoing.clear();
  idleSince.reset();
  return -1;
}

void FetcherWebClient::Core::flush() {
  ssize_t n = ::send(run->process.socket(), run->outgoing.data(), run->outgoing.size(),
                     MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n > 0) {
    run->outgoing.erase(0, static_cast<std::size_t>(n));
  } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
    // It reads no more: its end, which is near, says what became of it.
    run->inputEnded = true;
    run->outgoing.clear();
  }
}

void FetcherWebClient::Core::receive() {
  ssize_t n = ::recv(run->process.socket(), run->buffer.data(), run->buffer.size(), MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  if (n > 0) {
    run->answers.add(run->buffer.data(), static_cast<std::size_t>(n));
    while (std::optional<fetch::Frame> f = run->answers.next()) answer(std::move(*f));
    if (!run->answers.broken()) return;
    // A fetcher that says nonsense is taken for dead.
    run->broken = "it sent a malformed frame: " + run->answers.why();
  }
  // The fetcher's output ends with it; one that lingers without it is of no more use. Killing
  // it changes nothing of an end under way, which its exit status tells.
  run->outputEnded = true;
  run->inputEnded = true;
  run->outgoing.clear();
  run->process.kill();
}

void FetcherWebClient::Core::answer(fetch::Frame f) {
  if (f.kind == fetch::kPeak.name) {
    run->peakKib = f.numbers[0];
    return;
  }
  auto it = sent.find(f.numbers[0]);
  if (it == sent.end()) return;  // cancelled meanwhile
  std::shared_ptr<Transfer> t = it->second;
  if (f.kind == fetch::kProgress.name) {
    t->received = f.numbers[1];
    t->total = f.numbers[2];
    // One report waits at a time, and it reads the latest figures when it is delivered.
    if (t->wantsProgress && t->received != t->lastDelivered && !t->progressQueued.exchange(true))
      post({Finished::What::Progress, t, {}, {}});
    return;
  }
  sent.erase(it);
  if (f.kind == fetch::kDone.name)
    post({Finished::What::Complete, t, std::move(f.body), {}});
  else
    post({Finished::What::Error, t, {}, std::move(f.body)});
}

void FetcherWebClient::Core::conclude() {
  // A request cancelled while its end came is not under way: the keeper may not have heard yet.
  std::erase_if(sent, [](const auto& entry) { return entry.second->cancelled.load(); });
  if (run->peakKib && run->broken.empty() && sent.empty()) {
    note("the web fetcher ended; its peak was " + std::to_string(*run->peakKib) + " KiB");
  } else {
    std::string how = run->broken.empty() ? run->how : run->broken;
    std::string text = "the web fetcher stopped";
    if (!sent.empty())
      text += " with " + std::to_string(sent.size()) +
              (sent.size() == 1 ? " transfer" : " transfers") + " under way";
    note(text + ": " + how);
    for (const auto& [id, t] : sent)
      post({Finished::What::Error, t, {}, "the web fetcher stopped: " + how});
    sent.clear();
  }
  run.reset();
  idleSince.reset();
}

FetcherWebClient::FetcherWebClient(std::function<void()> wake, WebLimits limits, WebFetcher fetcher)
    : core_(std::make_shared<Core>()) {
  core_->wake = std::move(wake);
  core_->limits = limits;
  core_->fetcher = std::move(fetcher);
}

FetcherWebClient::~FetcherWebClient() {
  if (!core_->keeper.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->stopping = true;
  }
  core_->wakeKeeper();
  core_->keeper.join();
  ::close(core_->wakeFd);
}

class FetcherWebClient::Request : public runtime::WebRequest {
 public:
  Request(std::shared_ptr<Transfer> transfer, std::weak_ptr<Core> core)
      : transfer_(std::move(transfer)), core_(std::move(core)) {}

  void cancel() override {
    if (transfer_->cancelled.exchange(true)) return;
    std::shared_ptr<Core> core = core_.lock();
    if (!core) return;
    core->callbacks.erase(transfer_->id);
    {
      std::lock_guard<std::mutex> lock(core->mutex);
      core->toAbort.push_back(transfer_);
    }
    core->wakeKeeper();
  }

 private:
  std::shared_ptr<Transfer> transfer_;
  std::weak_ptr<Core> core_;
};

std::shared_ptr<runtime::WebRequest> FetcherWebClient::fetch(const std::string& url,
                                                             runtime::WebKind kind,
                                                             runtime::WebCallbacks callbacks) {
  auto t = std::make_shared<Transfer>();
  t->id = core_->nextId++;
  t->url = url;
  t->kind = kind;
  t->limit = kind == runtime::WebKind::Image ? core_->limits.imageBytes : core_->limits.textBytes;
  t->timeoutMs = core_->limits.timeoutMs;
  t->wantsProgress = static_cast<bool>(callbacks.progress);
  core_->callbacks[t->id] = std::move(callbacks);
  auto request = std::make_shared<Request>(t, core_);
  // Refused here, and still answered later, as every request is.
  std::string refusal;
  if (!runtime::isWebAddress(url)) refusal = "only http and https addresses are fetched";
  // The keeper, and the fetcher with it, start with the first request: most runs fetch little,
  // and the game's first frame need not wait for them.
  else if (!core_->keeper.joinable())
    core_->startKeeper(refusal);
  if (!refusal.empty()) {
    core_->post({Finished::What::Error, t, {}, refusal});
    return request;
  }
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->toStart.push_back(t);
  }
  core_->wakeKeeper();
  return request;
}

void FetcherWebClient::deliver(runtime::Runtime& runtime) {
  std::deque<Finished> batch;
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    batch.swap(core_->finished);
  }
  for (Finished& f : batch) {
    if (f.what == Finished::What::Note) {
      runtime.journal().note("platform", {{"text", f.why}});
      continue;
    }
    std::shared_ptr<Transfer> t = f.transfer;
    auto entry = core_->callbacks.find(t->id);
    if (entry == core_->callbacks.end()) continue;  // cancelled
    if (f.what == Finished::What::Progress) {
      t->progressQueued = false;
      std::uint64_t received = t->received, total = t->total;
      t->lastDelivered = received;
      runtime.post(runtime.now(), "web progress " + t->url,
                   [t, progress = entry->second.progress, received, total] {
                     if (!t->cancelled) progress(received, total);
                   });
      continue;
    }
    runtime::WebCallbacks callbacks = std::move(entry->second);
    core_->callbacks.erase(entry);
    runtime.post(runtime.now(), "web " + t->url,
                 [t, callbacks, what = f.what, body = std::move(f.body), why = std::move(f.why)] {
                   if (t->cancelled) return;
                   auto fail = [&](const std::string& reason) {
                     if (callbacks.error) callbacks.error(reason);
                   };
                   if (what == Finished::What::Error) return fail(why);
                   runtime::WebResult result;
                   if (t->kind == runtime::WebKind::Image) {
                     result.picture = decodePicture(body);
                     if (!result.picture) return fail("the answer is not a picture");
                   } else {
                     result.text = body;
                   }
                   if (callbacks.complete) callbacks.complete(result);
                 });
  }
}

}  // namespace sdl
