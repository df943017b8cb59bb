#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/web/fetch/frames.h"

namespace fetch {

// The web fetcher's work: the transfers the game asks for on `in`, made on one libcurl multi
// handle, their progress and answers written to `out` as they come. Only http and https are
// fetched, redirects included (five at most); a body over its size limit and a transfer over
// its time limit are failures.
class Transfers {
 public:
  // `multi` is libcurl's, made after curl_global_init.
  Transfers(CURLM* multi, int in, int out);
  ~Transfers();
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  // Until the game's requests end or it reads no more. False, with the reason, when what the
  // game wrote was not frames of requests.
  bool run(std::string& why);

 private:
  struct Transfer;
  static std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user);
  static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

  // What has come on `in`: false once it has ended.
  bool readRequests();
  void start(const Frame& get);
  void release(std::uint64_t id);
  void finish(CURL* easy, CURLcode code);
  void send(const std::string& frame);

  CURLM* multi_;
  int in_, out_;
  bool gone_ = false;  // the game reads no more
  FrameReader requests_;
  std::map<std::uint64_t, std::unique_ptr<Transfer>> active_;
};

// Writes all of `bytes` to `fd`; false once it cannot.
bool writeAll(int fd, const std::string& bytes);

}  // namespace fetch
