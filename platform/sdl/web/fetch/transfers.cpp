/*
 * Runs the web transfers on one thread around a libcurl multi handle. run loops: it lets libcurl
 * work, reports finished transfers, sleeps until a socket or the request input stirs, and reads
 * requests. A get frame becomes a Transfer in active_, which libcurl's callbacks fill while
 * curl_multi_perform runs; finish sends the outcome and release takes the entry out. A failed
 * write sets gone_, which silences later sends, aborts running transfers and ends the loop.
 */
#include "platform/sdl/web/fetch/transfers.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>

namespace fetch {

namespace {

// The longest address the game sends.
constexpr std::size_t kLongestAddress = 1024 * 1024;

}  // namespace

// One download under way. libcurl keeps raw pointers to it and to its error buffer, so it must
// stay at one address until its easy handle is cleaned up.
struct Transfers::Transfer {
  Transfers* owner = nullptr;
  std::uint64_t id = 0;
  std::size_t limit = 0;
  long timeoutMs = 0;
  bool wantsProgress = false;
  CURL* easy = nullptr;
  std::string body;
  // Set when a callback stops the transfer for its size; libcurl's own code then names only a
  // write error or an abort.
  bool tooLarge = false;
  std::uint64_t reported = 0;  // the bytes so far last told
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::string whyFailed(CURLcode code, const std::string& error, std::size_t limit, long timeoutMs,
                      bool tooLarge) {
  // Size comes first, since the code and message libcurl gives for a stopped callback would hide
  // the real reason.
  if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return "the answer is larger than " + std::to_string(limit) + " bytes";
  if (code == CURLE_OPERATION_TIMEDOUT)
    return "no whole answer within " + std::to_string(timeoutMs) + " ms";
  if (code == CURLE_UNSUPPORTED_PROTOCOL) return "only http and https addresses are fetched";
  if (!error.empty()) return error;
  return curl_easy_strerror(code);
}

}  // namespace

// A write may take only part of the bytes, so it goes on from where the last one stopped, and
// again after a signal.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

Transfers::Transfers(CURLM* multi, int in, int out)
    : multi_(multi), in_(in), out_(out), requests_({kGet, kCancel}, kLongestAddress) {}

Transfers::~Transfers() {
  while (!active_.empty()) release(active_.begin()->first);
}

// True when the input ended or the output failed; false, with why filled in, when a request was
// malformed.
bool Transfers::run(std::string& why) {
  for (;;) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    // finish removes the handle, after which m is no longer valid; both values are read before the
    // call.
    while (CURLMsg* m = curl_multi_info_read(multi_, &left))
      if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result);
    if (gone_) return true;
    // With nothing under way the fetcher sleeps until the game writes.
    curl_waitfd request{in_, CURL_WAIT_POLLIN, 0};
    curl_multi_poll(multi_, &request, 1, active_.empty() ? std::numeric_limits<int>::max() : 1000,
                    nullptr);
    // libcurl does not pass on a hang-up alone, which is how a pipe ends: asked again.
    pollfd in{in_, POLLIN, 0};
    // Does not wait. poll reports a hang-up unasked, so a closed pipe gets through to the read,
    // which then returns 0.
    if (::poll(&in, 1, 0) <= 0) continue;
    if (!readRequests()) {
      why = requests_.why();
      return !requests_.broken();
    }
  }
}

// False ends run: at the end of the input, on a read error, or on a broken frame. Frames completed
// before the broken one are still carried out.
bool Transfers::readRequests() {
  std::array<char, 4096> buffer;
  ssize_t n = ::read(in_, buffer.data(), buffer.size());
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  if (n == 0) return false;
  requests_.add(buffer.data(), static_cast<std::size_t>(n));
  while (std::optional<Frame> f = requests_.next()) {
    if (f->kind == kGet.name)
      start(*f);
    else if (active_.count(f->numbers[0]))
      release(f->numbers[0]);  // cancelled: nothing more is said of it
  }
  return !requests_.broken();
}

// The reader has checked the count of numbers for the kind, so all four are there.
void Transfers::start(const Frame& get) {
  auto t = std::make_unique<Transfer>();
  t->owner = this;
  t->id = get.numbers[0];
  t->limit = static_cast<std::size_t>(get.numbers[1]);
  t->timeoutMs = static_cast<long>(get.numbers[2]);
  t->wantsProgress = get.numbers[3] != 0;
  // A get with an id still in use replaces the older transfer, of which nothing more is said.
  if (active_.count(t->id)) release(t->id);
  CURL* e = curl_easy_init();
  if (!e) {
    send(encode(kFailed, {t->id}, "the web client could not start a transfer"));
    return;
  }
  t->easy = e;
  // libcurl copies this string, so the frame need not outlive the call.
  curl_easy_setopt(e, CURLOPT_URL, get.body.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Makes HTTP statuses from 400 up failures, instead of passing the error page on as the answer.
  curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->timeoutMs);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "kalima");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfers::writeBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  // The callback runs only with this at 0. It is set even when no progress is wanted, because it
  // also stops transfers.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfers::onProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(multi_, e);
  // Moving the pointer leaves the Transfer where it is, so the addresses given to libcurl stay
  // good.
  active_[t->id] = std::move(t);
}

// The id must be in active_. The handle leaves the multi handle before its clean-up, and the
// Transfer goes last because the handle points into it.
void Transfers::release(std::uint64_t id) {
  auto it = active_.find(id);
  curl_multi_remove_handle(multi_, it->second->easy);
  curl_easy_cleanup(it->second->easy);
  active_.erase(it);
}

void Transfers::finish(CURL* easy, CURLcode code) {
  void* user = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
  auto* t = static_cast<Transfer*>(user);
  if (code == CURLE_OK)
    send(encode(kDone, {t->id}, t->body));
  else
    send(encode(kFailed, {t->id}, whyFailed(code, t->error, t->limit, t->timeoutMs, t->tooLarge)));
  release(t->id);
}

void Transfers::send(const std::string& frame) {
  if (!gone_ && !writeAll(out_, frame)) gone_ = true;
}

// Returning less than was handed over makes libcurl fail the transfer. With a limit of 1000 and
// 900 bytes held, a block of 200 is refused whole.
std::size_t Transfers::writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  if (t->body.size() + bytes > t->limit) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, bytes);
  return bytes;
}

// total is 0 while the size is unknown, so only an announced size is tested here. Any result but 0
// aborts the transfer.
int Transfers::onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (total > 0 && static_cast<std::uint64_t>(total) > t->limit) {
    t->tooLarge = true;
    return 1;
  }
  auto received = static_cast<std::uint64_t>(now);
  // libcurl also calls this when nothing new has come, so a frame is sent only when the count has
  // changed.
  if (t->wantsProgress && received > 0 && received != t->reported) {
    t->reported = received;
    t->owner->send(encode(kProgress, {t->id, received, static_cast<std::uint64_t>(total)}));
  }
  return t->owner->gone_ ? 1 : 0;
}

}  // namespace fetch
