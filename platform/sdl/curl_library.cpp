/*
 * Loads libcurl at run time into one shared table of function pointers. The first openCurl runs
 * load, which opens the library, resolves the entries, checks thread safety and initialises
 * libcurl; later calls get the stored result. curl() hands out the table unchecked, so openCurl
 * must have returned true first.
 */
#include "platform/sdl/curl_library.h"

#include <dlfcn.h>

namespace sdl {

namespace {

CurlLibrary library{};

template <class F>
bool resolve(void* handle, const char* name, F& into, std::string& why) {
  into = reinterpret_cast<F>(dlsym(handle, name));
  if (!into) why = std::string("libcurl lacks ") + name;
  return into != nullptr;
}

bool load(std::string& why) {
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    why = std::string("libcurl cannot be opened: ") + (error ? error : "unknown reason");
    return false;
  }
  CurlLibrary& l = library;
  // The chain stops at the first missing symbol, so `why` names that one and the entries after it
  // stay null.
  bool ok = resolve(handle, "curl_global_init", l.global_init, why) &&
            resolve(handle, "curl_easy_init", l.easy_init, why) &&
            resolve(handle, "curl_easy_setopt", l.easy_setopt, why) &&
            resolve(handle, "curl_easy_cleanup", l.easy_cleanup, why) &&
            resolve(handle, "curl_easy_strerror", l.easy_strerror, why) &&
            resolve(handle, "curl_multi_init", l.multi_init, why) &&
            resolve(handle, "curl_multi_add_handle", l.multi_add_handle, why) &&
            resolve(handle, "curl_multi_remove_handle", l.multi_remove_handle, why) &&
            resolve(handle, "curl_multi_perform", l.multi_perform, why) &&
            resolve(handle, "curl_multi_poll", l.multi_poll, why) &&
            resolve(handle, "curl_multi_wakeup", l.multi_wakeup, why) &&
            resolve(handle, "curl_multi_info_read", l.multi_info_read, why) &&
            resolve(handle, "curl_multi_cleanup", l.multi_cleanup, why) &&
            resolve(handle, "curl_version_info", l.version_info, why);
  // Needs ok first, as version_info may still be null when a symbol was missing.
  if (ok && !(l.version_info(CURLVERSION_NOW)->features & CURL_VERSION_THREADSAFE)) {
    why = "this libcurl cannot be started beside other threads";
    ok = false;
  }
  if (ok && l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    why = "libcurl does not start";
    ok = false;
  }
  // Kept open: transfers of an ending run may still be in its code.
  return ok;
}

}  // namespace

bool openCurl(std::string& why) {
  static std::string reason;
  // A static local is initialised once even when threads race: the others wait until load ends. A
  // failure is kept as well, not retried.
  static const bool opened = load(reason);
  why = reason;
  return opened;
}

const CurlLibrary& curl() {
  return library;
}

}  // namespace sdl
