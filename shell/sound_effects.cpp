#include "shell/game_root.h"

void GameRoot::good_sound() {}
void GameRoot::help_sound() {}
