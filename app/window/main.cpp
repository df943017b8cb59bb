// kalima: the word-puzzle game in a window. It takes no arguments and writes what happens, one
// line per event, on standard error; an end that no one asked for also leaves a line in
// kalima-end.log beside the stores.
#include <cstdio>
#include <exception>

#include "app/window/window_game.h"
#include "platform/sdl/abnormal_end.h"
#include "platform/sdl/pref_stores.h"

int main() {
  if (auto stores = sdl::prefStoreFolder())
    sdl::reportAbnormalEnds(stores->parent_path() / "kalima-end.log");
  try {
    app::WindowGame game;
    game.start();
    game.run();
  } catch (const std::exception& e) {
    sdl::reportEnd(std::string("kalima cannot run: ") + e.what());
    return 1;
  }
  return 0;
}
