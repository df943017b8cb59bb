#pragma once

// The web: the runtime's web requests (here), made by the web fetcher kalima-fetch in a process
// of its own (fetcher_process.h); the fetcher's program, which alone links libcurl, is in fetch/.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"
#include "runtime/web.h"

namespace sdl {

struct WebLimits {
  long timeoutMs = 15000;
  std::size_t textBytes = 64 * 1024;
  std::size_t imageBytes = 4 * 1024 * 1024;
};

// Where the web fetcher is, and how long it stays once nothing is under way.
struct WebFetcher {
  std::string path;  // empty: the game's own (program::webFetcher)
  int idleMs = 5000;
};

// Fetches texts and pictures through the web fetcher kalima-fetch, a process of its own, so that
// libcurl and its TLS library never load into the game. The fetcher starts at the first request
// and ends once nothing has been under way for a while; the next request starts it again. One
// keeper thread writes the requests to it and reads what comes back. The keeper never runs game
// code: it queues what it finished and calls `wake`, and the event loop then calls deliver(),
// which posts progress, completion and failure to the runtime, on the event thread, in order,
// and says in the runtime's journal how each fetcher ended. Only http and https are fetched,
// redirects included; a body over its size limit, a transfer over the time limit and a picture
// that cannot be decoded are failures, as are the requests under way when the fetcher cannot be
// started or stops.
class FetcherWebClient : public runtime::WebClient {
 public:
  // `wake` is called from the keeper thread whenever deliver() has something to hand over, such
  // as by pushing an SDL user event. The keeper starts with the first request.
  explicit FetcherWebClient(std::function<void()> wake, WebLimits limits = {},
                            WebFetcher fetcher = {});
  ~FetcherWebClient() override;
  FetcherWebClient(const FetcherWebClient&) = delete;
  FetcherWebClient& operator=(const FetcherWebClient&) = delete;

  std::shared_ptr<runtime::WebRequest> fetch(const std::string& url, runtime::WebKind kind,
                                             runtime::WebCallbacks callbacks) override;

  // On the event thread: posts what the keeper has finished to the runtime's queue.
  void deliver(runtime::Runtime& runtime);

 private:
  struct Core;
  class Request;
  std::shared_ptr<Core> core_;
};

}  // namespace sdl
