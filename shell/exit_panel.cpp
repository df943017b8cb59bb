#include "shell/game_root.h"

void GameRoot::fl_CloseWindow(runtime::Event&) {}
void GameRoot::registerPanelBehaviours() {}
