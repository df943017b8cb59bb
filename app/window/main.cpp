// kalima: the word-puzzle game in a window. It takes no arguments and writes what happens, one
// line per event, on standard error.
#include <cstdio>
#include <exception>

#include "app/window/window_game.h"

int main() {
  try {
    app::WindowGame game;
    game.start();
    game.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kalima cannot run: %s\n", e.what());
    return 1;
  }
  return 0;
}
