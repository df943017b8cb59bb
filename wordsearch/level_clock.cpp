#include "shell/game_root.h"

void GameRoot::update(runtime::Event&) {}
void GameRoot::doClock() {}
