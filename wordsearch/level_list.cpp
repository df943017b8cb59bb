#include "shell/game_root.h"

void GameRoot::LevelList(Language) {}
void GameRoot::levelButton(Language, int, runtime::Event&) {}
void GameRoot::fl_ClickToGoToScene(runtime::Event&) {}
void GameRoot::fl_ClickToGoToSceneE(runtime::Event&) {}
void GameRoot::fl_ClickToGoToSceneF(runtime::Event&) {}
void GameRoot::fl_ClickToGoToAndPlayFromFrame(runtime::Event&) {}
void GameRoot::fl_button_E6(runtime::Event&) {}
void GameRoot::fl_button_F6(runtime::Event&) {}
