#include "platform/sdl/desktop/url_browser.h"

#include <SDL.h>

namespace sdl {

UrlBrowser::UrlBrowser(runtime::Journal& journal, Opener opener)
    : journal_(&journal), opener_(std::move(opener)) {}

int UrlBrowser::desktopOpen(const char* url) {
  return SDL_OpenURL(url);
}

void UrlBrowser::open(const std::string& url) {
  // The runtime refuses other addresses already; the desktop's opener would also run files and
  // other schemes, so this stays the last gate.
  if (!runtime::isWebAddress(url)) {
    journal_->note("browser", {{"url", url}, {"refused", true}});
    return;
  }
  journal_->note("browser", {{"url", url}});
  if (opener_(url.c_str()) != 0)
    journal_->note("platform",
                   {{"text", "the browser did not open " + url + ": " + SDL_GetError()}});
}

}  // namespace sdl
