#include "shell/game_root.h"

void GameRoot::armScrollList(ScrollListId) {}
void GameRoot::disarmScrollList(ScrollListId) {}
bool GameRoot::scrollTapped(ScrollListId) {
  return false;
}
void GameRoot::scrollPress(ScrollListId, runtime::Event&) {}
void GameRoot::scrollMove(ScrollListId, runtime::Event&) {}
void GameRoot::scrollRelease(ScrollListId, runtime::Event&) {}
