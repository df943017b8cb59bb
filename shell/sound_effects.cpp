#include "shell/game_root.h"

namespace {

// The end and hint sounds cut off whatever sounds and start from the beginning each time.
void playAlone(GameRoot& game, const char* librarySound) {
  game.rt().sound().stopAll();
  game.mySoundChanel1 = runtime::Sound(game.rt().sound(), librarySound).play();
}

}  // namespace

void GameRoot::good_sound() {
  playAlone(*this, "Good_End");
}

void GameRoot::help_sound() {
  playAlone(*this, "HELPE_sound");
}
