// kalima-fetch: the game window's web transfers, in a process of their own so that libcurl and
// its TLS library never load into the game. It reads requests on its standard input and writes
// what comes of them on its standard output, in frames (platform/sdl/web/fetch/frames.h), until its
// input ends; then it tells its peak resident memory and exits. Errors go to standard error,
// which is the game's log.
#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/sdl/web/fetch/transfers.h"

namespace {

std::uint64_t peakKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6));
  return 0;
}

// Transfers abandoned at the end are left to the end of the process: no clean-up waits for them.
[[noreturn]] void end(int status) {
  std::fflush(stderr);
  _exit(status);
}

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "kalima-fetch: %s\n", why.c_str());
  end(1);
}

}  // namespace

int main() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) fail("libcurl does not start");
  CURLM* multi = curl_multi_init();
  if (!multi) fail("libcurl could not make its transfer queue");
  fetch::Transfers transfers(multi, STDIN_FILENO, STDOUT_FILENO);
  std::string why;
  if (!transfers.run(why)) fail("the game's requests are malformed: " + why);
  fetch::writeAll(STDOUT_FILENO, fetch::encode(fetch::kPeak, {peakKib()}));
  end(0);
}
