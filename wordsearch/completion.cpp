#include "shell/game_root.h"

void GameRoot::alert() {}
void GameRoot::GotoEnd() {}
void GameRoot::fl_Back_button(runtime::Event&) {}
void GameRoot::fl_Back_button_E(runtime::Event&) {}
void GameRoot::fl_Back_button_F(runtime::Event&) {}
