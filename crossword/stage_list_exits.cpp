/*
 * Leaves the stage list for the start screen, disarming its scrolling first.
 */
#include "shell/game_root.h"
#include "shell/more_hints.h"

void GameRoot::fl_RETERN(runtime::Event&) {
  disarmScrollList(ScrollListId::Crossword);
  theFramAndScence = 0;
  more_hints::close(*this);
  switchTo(1, std::string("Start"));
}
