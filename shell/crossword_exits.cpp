#include "shell/game_root.h"

void GameRoot::fl_RETERN(runtime::Event&) {}
void GameRoot::fl_Ret_1(runtime::Event&) {}
