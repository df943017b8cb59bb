// kalima: the word-puzzle game in a window. It writes what happens, one line per event, on
// standard error; an end that no one asked for also leaves a line in kalima-end.log beside the
// stores. `--renderer software|auto`, or KALIMA_RENDERER, picks how it draws; without either it
// draws in software unless the machine has a graphics card.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/content.h"
#include "app/window/window_game.h"
#include "platform/sdl/desktop/abnormal_end.h"
#include "platform/sdl/desktop/pref_stores.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: kalima [--renderer software|auto]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto stores = sdl::prefStoreFolder())
    sdl::reportAbnormalEnds(stores->parent_path() / "kalima-end.log");
  sdl::WindowOptions options;
  const char* word = std::getenv("KALIMA_RENDERER");
  if (word && !*word) word = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc)
      word = argv[++i];
    else
      return usage();
  }
  if (word) {
    auto choice = sdl::rendererChoiceNamed(word);
    if (!choice) return usage();
    options.renderer = *choice;
  }
  try {
    std::jthread content = app::loadInBackground();
    app::WindowGame game(options);
    game.start();
    game.run();
  } catch (const std::exception& e) {
    sdl::reportEnd(std::string("kalima cannot run: ") + e.what());
    return 1;
  }
  return 0;
}
