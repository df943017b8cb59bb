#include "shell/game_root.h"

void GameRoot::Help_Text() {}
void GameRoot::moreHintsCheck(int, runtime::Event&) {}
void GameRoot::AddAds5() {}
void GameRoot::hint(int, runtime::Event&) {}
void GameRoot::F_Mor_Help(runtime::Event&) {}
void GameRoot::F_NO_Help(runtime::Event&) {}
void GameRoot::F_SymbolNoADS(runtime::Event&) {}
