#include "shell/game_root.h"

void GameRoot::StageList() {}
