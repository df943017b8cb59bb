#pragma once

#include <functional>
#include <string>

#include "runtime/journal.h"
#include "runtime/web.h"

namespace sdl {

// Opens web addresses in the desktop's browser through SDL_OpenURL.
class UrlBrowser : public runtime::Browser {
 public:
  using Opener = std::function<int(const char* url)>;
  explicit UrlBrowser(runtime::Journal& journal, Opener opener = desktopOpen);
  void open(const std::string& url) override;

 private:
  static int desktopOpen(const char* url);
  runtime::Journal* journal_;
  Opener opener_;
};

}  // namespace sdl
