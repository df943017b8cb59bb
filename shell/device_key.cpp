#include "shell/game_root.h"

void GameRoot::onKeyDown1(runtime::Event&) {}
