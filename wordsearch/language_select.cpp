#include "shell/game_root.h"

void GameRoot::LanguageSelect() {}
void GameRoot::fl_ClickToGoToAndStopAtFrame(runtime::Event&) {}
void GameRoot::fl_E(runtime::Event&) {}
void GameRoot::fl_F(runtime::Event&) {}
void GameRoot::fl_RETER(runtime::Event&) {}
void GameRoot::fl_otherAppButton(runtime::Event&) {}
void GameRoot::fl_TimerHandler(runtime::Event&) {}
