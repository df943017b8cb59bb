#include "platform/sdl/desktop/pref_stores.h"

#include <SDL.h>

#include <cstdlib>

namespace sdl {

std::optional<std::filesystem::path> prefStoreFolder() {
  // SDL takes an empty XDG_DATA_HOME as a folder and would make ours at the filesystem's root;
  // the XDG rules say an empty value counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("", "kalima");
  if (!pref) return std::nullopt;
  std::filesystem::path folder = std::filesystem::path(pref) / "stores";
  SDL_free(pref);
  return folder;
}

std::unique_ptr<runtime::StoreBackend> windowStores(runtime::Journal& journal) {
  if (auto folder = prefStoreFolder()) {
    journal.note("platform", {{"text", "stores are kept in " + folder->string()}});
    return std::make_unique<runtime::DirectoryStoreBackend>(*folder);
  }
  journal.note("platform", {{"text", std::string("no folder for the stores, progress lasts only "
                                                 "this run: ") +
                                         SDL_GetError()}});
  return std::make_unique<runtime::MemoryStoreBackend>();
}

}  // namespace sdl
