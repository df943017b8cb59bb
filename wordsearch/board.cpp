#include "shell/game_root.h"

void GameRoot::Main() {}
void GameRoot::startDrawing(runtime::Event&) {}
void GameRoot::drawing(runtime::Event&) {}
void GameRoot::stopDrawing(runtime::Event&) {}
void GameRoot::Check_list() {}
void GameRoot::takeDownBoard() {}
