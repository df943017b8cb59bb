#pragma once

#include <curl/curl.h>

#include <string>

namespace sdl {

// The libcurl calls the web client makes. libcurl is opened at the first request rather than
// linked: with its TLS and protocol libraries it is a third of what the game loads, and most
// runs fetch nothing.
struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_version_info) version_info;
};

// Opens libcurl and initialises it, once, from any thread: only a libcurl whose initialisation
// is thread-safe is taken. False, with the reason, when it cannot be opened.
bool openCurl(std::string& why);
// The calls, once openCurl has succeeded.
const CurlLibrary& curl();

}  // namespace sdl
