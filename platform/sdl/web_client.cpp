/*
 * Fetches texts and pictures with libcurl on one worker thread and hands the results to the
 * runtime on the event thread. fetch() files the callbacks under an id and queues a transfer; the
 * worker swaps the queues out, drives the multi handle and posts what came of it; deliver() turns
 * that into runtime tasks that call the callbacks. The callbacks stay on the event thread and the
 * easy handles on the worker, so fetch(), cancel() and deliver() must all run on the event thread.
 */
#include "platform/sdl/web_client.h"

#include "platform/sdl/curl_library.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/sdl/picture.h"

namespace sdl {

namespace {

struct Finished;

// The fields down to `report` are set in fetch() before the transfer is queued and only read
// afterwards, so they need no lock of their own.
struct Transfer : std::enable_shared_from_this<Transfer> {
  std::uint64_t id = 0;
  std::string url;
  runtime::WebKind kind = runtime::WebKind::Text;
  std::size_t limit = 0;
  long timeoutMs = 0;
  bool wantsProgress = false;
  // How the worker hands a progress report over.
  std::function<void(Finished)> report;

  // Both threads.
  std::atomic<bool> cancelled{false};
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
  std::atomic<std::uint64_t> lastDelivered{0};
  std::atomic<bool> progressQueued{false};

  // The worker's alone.
  CURL* easy = nullptr;
  std::string body;
  // Tells a stop for size from other stops: libcurl reports only that a callback refused.
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

struct Finished {
  enum class What { Progress, Complete, Error };
  What what = What::Error;
  std::shared_ptr<Transfer> transfer;
  std::string body;
  std::string why;
};

// libcurl takes any count other than the one it passed as a failed write, so returning 0 ends the
// transfer. With a limit of 65536, 60000 bytes held and 6000 more arriving make 66000 and are
// refused; 5536 more fill it exactly and are kept.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  if (t->cancelled) return 0;
  if (t->body.size() + bytes > t->limit) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, bytes);
  return bytes;
}

// Called even while no body comes, so a cancelled transfer can stop here too; a result other than
// 0 aborts it. `total` is 0 while the size is unknown, and then the bytes are counted as they
// arrive in writeBody.
int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (t->cancelled) return 1;
  if (total > 0 && static_cast<std::uint64_t>(total) > t->limit) {
    t->tooLarge = true;
    return 1;
  }
  t->received = static_cast<std::uint64_t>(now);
  t->total = static_cast<std::uint64_t>(total);
  // One report waits at a time, and it reads the latest figures when it is delivered.
  if (t->wantsProgress && now > 0 && t->received != t->lastDelivered &&
      !t->progressQueued.exchange(true))
    t->report({Finished::What::Progress, t->shared_from_this(), {}, {}});
  return 0;
}

// The size test comes first, since a refusal by writeBody or onProgress gets here as a general
// write or abort code. The error buffer may be empty, and then the code's standard text serves.
std::string whyFailed(CURLcode code, const Transfer& t) {
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return "the answer is larger than " + std::to_string(t.limit) + " bytes";
  if (code == CURLE_OPERATION_TIMEDOUT)
    return "no whole answer within " + std::to_string(t.timeoutMs) + " ms";
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return "only http and https addresses are fetched";
  if (t.error[0]) return t.error;
  return curl().easy_strerror(code);
}

}  // namespace

struct CurlWebClient::Core {
  std::function<void()> wake;
  WebLimits limits;
  CURLM* multi = nullptr;  // made by the worker before `opened` is set
  std::atomic<bool> opened{false};
  std::thread worker;

  std::mutex mutex;  // guards the five below
  bool stopping = false;
  std::string failure;  // why libcurl could not be opened
  std::vector<std::shared_ptr<Transfer>> toStart;
  std::vector<std::shared_ptr<Transfer>> toAbort;
  std::deque<Finished> finished;

  // The event thread's alone: the callbacks of each request still under way.
  std::map<std::uint64_t, runtime::WebCallbacks> callbacks;
  std::uint64_t nextId = 1;

  // The worker's alone.
  std::map<CURL*, std::shared_ptr<Transfer>> active;

  // Called from both threads. `wake` runs after the lock is released, so it may lead straight to
  // deliver(), which takes the same mutex.
  void post(Finished f) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      finished.push_back(std::move(f));
    }
    wake();
  }
  // Opens libcurl, then runs the transfers until stopped.
  void run();
  bool open();
  // Before `opened` is set there is nothing to wake: the worker looks at the queues only after
  // opening, and so finds what was queued meanwhile. The acquire pairs with the release in open(),
  // which makes `multi` visible.
  void wakeWorker() {
    if (opened.load(std::memory_order_acquire)) curl().multi_wakeup(multi);
  }
  void start(const std::shared_ptr<Transfer>& t);
  std::shared_ptr<Transfer> release(CURL* easy);
  void finish(CURL* easy, CURLcode code);
};

bool CurlWebClient::Core::open() {
  // libcurl and its TLS library load here, beside the event thread, which meanwhile draws.
  std::string why;
  if (openCurl(why)) {
    multi = curl().multi_init();
    if (multi) {
      opened.store(true, std::memory_order_release);
      return true;
    }
    why = "libcurl could not make its transfer queue";
  }
  std::vector<std::shared_ptr<Transfer>> starting;
  {
    // Setting `failure` and emptying `toStart` under one lock leaves no gap: a request queued
    // before is answered below, and a later one sees `failure` in fetch().
    std::lock_guard<std::mutex> lock(mutex);
    failure = why;
    starting.swap(toStart);
  }
  for (const auto& t : starting) post({Finished::What::Error, t, {}, why});
  return false;
}

void CurlWebClient::Core::run() {
  if (!open()) return;
  for (;;) {
    std::vector<std::shared_ptr<Transfer>> starting, aborting;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) break;
      starting.swap(toStart);
      aborting.swap(toAbort);
    }
    // `easy` is null for a transfer that never started or has already finished. One queued and
    // cancelled within the same turn is passed over here and again below.
    for (const auto& t : aborting)
      if (t->easy) release(t->easy);
    for (const auto& t : starting)
      if (!t->cancelled) start(t);
    int running = 0;
    curl().multi_perform(multi, &running);
    int left = 0;
    // finish() gets copies of both fields, since the message is gone once release() takes the
    // handle out of the multi.
    while (CURLMsg* m = curl().multi_info_read(multi, &left))
      if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result);
    // Sleeps for at most a second, less when a socket is ready or wakeWorker() is called. A wakeup
    // sent before this call still ends it, so work queued since the swap is not left waiting.
    curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  while (!active.empty()) release(active.begin()->first);
}

void CurlWebClient::Core::start(const std::shared_ptr<Transfer>& t) {
  CURL* e = curl().easy_init();
  if (!e) {
    post({Finished::What::Error, t, {}, "the web client could not start a transfer"});
    return;
  }
  t->easy = e;
  curl().easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl().easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
  curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl().easy_setopt(e, CURLOPT_FAILONERROR, 1L);
  curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
  curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
  curl().easy_setopt(e, CURLOPT_USERAGENT, "kalima");
  curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &writeBody);
  // libcurl holds plain pointers to the transfer and its error buffer; the entry in `active` keeps
  // them valid until release().
  curl().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &onProgress);
  curl().easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  active[e] = t;
  curl().multi_add_handle(multi, e);
}

// The handle must be in `active`, as the lookup is not checked. The returned pointer keeps the
// transfer alive once its entry is gone.
std::shared_ptr<Transfer> CurlWebClient::Core::release(CURL* easy) {
  auto it = active.find(easy);
  std::shared_ptr<Transfer> t = it->second;
  active.erase(it);
  curl().multi_remove_handle(multi, easy);
  curl().easy_cleanup(easy);
  t->easy = nullptr;
  return t;
}

void CurlWebClient::Core::finish(CURL* easy, CURLcode code) {
  std::shared_ptr<Transfer> t = release(easy);
  if (t->cancelled) return;
  if (code == CURLE_OK)
    post({Finished::What::Complete, t, std::move(t->body), {}});
  else
    post({Finished::What::Error, t, {}, whyFailed(code, *t)});
}

CurlWebClient::CurlWebClient(std::function<void()> wake, WebLimits limits)
    : core_(std::make_shared<Core>()) {
  core_->wake = std::move(wake);
  core_->limits = limits;
}

// `stopping` makes run() release its transfers and return, so the join must come before
// multi_cleanup, which wants the easy handles removed first. Without a worker there is no multi
// either.
CurlWebClient::~CurlWebClient() {
  if (!core_->worker.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->stopping = true;
  }
  core_->wakeWorker();
  core_->worker.join();
  if (core_->multi) curl().multi_cleanup(core_->multi);
  core_->multi = nullptr;
}

class CurlWebClient::Request : public runtime::WebRequest {
 public:
  Request(std::shared_ptr<Transfer> transfer, std::weak_ptr<Core> core)
      : transfer_(std::move(transfer)), core_(std::move(core)) {}

  // Acts only the first time, and the weak pointer lets a request outlive the client. Erasing the
  // callbacks makes deliver() drop a result already queued; the flag stops a task already handed
  // to the runtime.
  void cancel() override {
    if (transfer_->cancelled.exchange(true)) return;
    std::shared_ptr<Core> core = core_.lock();
    if (!core) return;
    core->callbacks.erase(transfer_->id);
    {
      std::lock_guard<std::mutex> lock(core->mutex);
      core->toAbort.push_back(transfer_);
    }
    core->wakeWorker();
  }

 private:
  std::shared_ptr<Transfer> transfer_;
  std::weak_ptr<Core> core_;
};

std::shared_ptr<runtime::WebRequest> CurlWebClient::fetch(const std::string& url,
                                                          runtime::WebKind kind,
                                                          runtime::WebCallbacks callbacks) {
  auto t = std::make_shared<Transfer>();
  t->id = core_->nextId++;
  t->url = url;
  t->kind = kind;
  t->limit = kind == runtime::WebKind::Image ? core_->limits.imageBytes : core_->limits.textBytes;
  t->timeoutMs = core_->limits.timeoutMs;
  t->wantsProgress = static_cast<bool>(callbacks.progress);
  // The plain pointer stays valid because only the worker calls `report`, and the destructor joins
  // it. A shared one would make Core own itself through its queued transfers.
  t->report = [core = core_.get()](Finished f) { core->post(std::move(f)); };
  core_->callbacks[t->id] = std::move(callbacks);
  auto request = std::make_shared<Request>(t, core_);
  if (!runtime::isWebAddress(url)) {
    // Refused here, and still answered later, as every request is.
    core_->post({Finished::What::Error, t, {}, "only http and https addresses are fetched"});
    return request;
  }
  std::string failure;
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    failure = core_->failure;
    if (failure.empty()) core_->toStart.push_back(t);
  }
  if (!failure.empty()) {
    core_->post({Finished::What::Error, t, {}, failure});
    return request;
  }
  // The worker, and libcurl with it, start with the first request: most runs fetch little,
  // and the game's first frame need not wait for them.
  if (!core_->worker.joinable()) core_->worker = std::thread([core = core_.get()] { core->run(); });
  core_->wakeWorker();
  return request;
}

void CurlWebClient::deliver(runtime::Runtime& runtime) {
  std::deque<Finished> batch;
  {
    std::lock_guard<std::mutex> lock(core_->mutex);
    batch.swap(core_->finished);
  }
  for (Finished& f : batch) {
    std::shared_ptr<Transfer> t = f.transfer;
    auto entry = core_->callbacks.find(t->id);
    if (entry == core_->callbacks.end()) continue;  // cancelled
    if (f.what == Finished::What::Progress) {
      // Cleared before the figures are read, so bytes arriving in between can queue a new report.
      // A report queued at 1000 bytes and taken up at 5000 says 5000, and a further call with 5000
      // queues nothing.
      t->progressQueued = false;
      std::uint64_t received = t->received, total = t->total;
      t->lastDelivered = received;
      runtime.post(runtime.now(), "web progress " + t->url,
                   [t, progress = entry->second.progress, received, total] {
                     if (!t->cancelled) progress(received, total);
                   });
      continue;
    }
    // This is the last answer for the id: with its entry gone, anything later under it is dropped.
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
