#include "shell/game_root.h"

void GameRoot::ResultScreen() {}
void GameRoot::fl_B_2(runtime::Event&) {}
