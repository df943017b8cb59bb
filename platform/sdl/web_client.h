#pragma once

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

// Fetches texts and pictures with libcurl on one worker thread. The worker never runs game code:
// it queues what it finished and calls `wake`, and the event loop then calls deliver(), which
// posts progress, completion and failure to the runtime, on the event thread, in order. Only
// http and https are fetched, redirects included; a body over its size limit, a transfer over
// the time limit and a picture that cannot be decoded are failures.
class CurlWebClient : public runtime::WebClient {
 public:
  // `wake` is called from the worker thread whenever deliver() has something to hand over, such
  // as by pushing an SDL user event. The worker opens libcurl at the first request.
  explicit CurlWebClient(std::function<void()> wake, WebLimits limits = {});
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  std::shared_ptr<runtime::WebRequest> fetch(const std::string& url, runtime::WebKind kind,
                                             runtime::WebCallbacks callbacks) override;

  // On the event thread: posts what the worker has finished to the runtime's queue.
  void deliver(runtime::Runtime& runtime);

 private:
  struct Core;
  class Request;
  std::shared_ptr<Core> core_;
};

}  // namespace sdl
