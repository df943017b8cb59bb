#include "runtime/failure.h"
#include "shell/game_root.h"
#include "wordsearch/more_hints.h"

void GameRoot::fl_RETERN(runtime::Event&) {
  disarmScrollList(ScrollListId::Crossword);
  theFramAndScence = 0;
  more_hints::close(*this);
  switchTo(1, std::string("Start"));
}

void GameRoot::fl_Ret_1(runtime::Event&) {
  // The return to the stage's grid belongs to the crossword's answer screen, which is not built
  // yet; nothing wires this button until it is.
  throw runtime::Failure("the crossword's answer screen cannot return to its stage yet");
}
