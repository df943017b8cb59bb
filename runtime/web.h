#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display.h"

namespace runtime {

enum class WebKind { Text, Image };

struct WebResult {
  std::string text;                  // WebKind::Text: the body
  std::shared_ptr<Picture> picture;  // WebKind::Image: the decoded picture
};

struct WebCallbacks {
  std::function<void(const WebResult&)> complete;
  std::function<void(std::uint64_t received, std::uint64_t total)> progress;
  std::function<void(const std::string& why)> error;
};

class WebRequest {
 public:
  virtual ~WebRequest() = default;
  // No callback of this request runs after a cancel.
  virtual void cancel() = 0;
};

// Fetches texts and pictures. Every callback arrives later, on the event thread; an image that
// cannot be decoded is an error.
class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::shared_ptr<WebRequest> fetch(const std::string& url, WebKind kind,
                                            WebCallbacks callbacks) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

// Only http and https addresses leave the game; anything else is refused.
bool isWebAddress(const std::string& url);

}  // namespace runtime
