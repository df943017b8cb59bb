#include "shell/game_root.h"

void GameRoot::LevelScreen(Language, int) {}
void GameRoot::White_filter() {}
