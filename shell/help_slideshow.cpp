#include "shell/game_root.h"

void GameRoot::HelpSlide(HelpShow, int) {}
void GameRoot::fl_Scene_help3(runtime::Event&) {}
void GameRoot::fl_ClickToGoToNextFrame(runtime::Event&) {}
void GameRoot::fl_ClickToGoToNextFrameE(runtime::Event&) {}
void GameRoot::fl_ClickToGoToNextFrameCrossword(runtime::Event&) {}
void GameRoot::fl_CB_1(runtime::Event&) {}
void GameRoot::fl_CB_E(runtime::Event&) {}
void GameRoot::fl_CB_Crossword(runtime::Event&) {}
void GameRoot::feel_CB_1(runtime::Event&) {}
void GameRoot::feel_CB_E(runtime::Event&) {}
void GameRoot::feel_CB_Crossword(runtime::Event&) {}
