#include "runtime/failure.h"
#include "shell/game_root.h"
#include "shell/more_hints.h"
#include "wordsearch/board.h"
#include "wordsearch/level_clock.h"

namespace {

// The one body of the three level screens' back buttons: abandon the level, store nothing.
// The clock stops first, so that nothing that fails after it leaves it ticking.
void backToList(GameRoot& game, Language lang) {
  levelClock(game).stop();
  board::removeListeners(game);
  more_hints::close(game);
  board::removeTiles(game);
  game.switchTo(languageInfo(lang).listLabel);
}

}  // namespace

void GameRoot::alert() {
  good_sound();
  levelClock(*this).stop();
  if (!MySoCHEK || !MySoTime) throw runtime::Failure("the progress stores are not open");
  CHEK.set(static_cast<std::size_t>(LEVEL), 2);
  MySoCHEK->set("MySoCHEK", CHEK);
  MySoCHEK->flush();
  runtime::Value row = TIMES.get(static_cast<std::size_t>(LEVEL));
  if (!row.isArray()) throw runtime::Failure("the time table has no row " + std::to_string(LEVEL));
  row.asArray().set(1, minStr);
  row.asArray().set(2, secStr);
  MySoTime->set("MySoTime", TIMES);
  MySoTime->flush();
  GotoEnd();
}

void GameRoot::GotoEnd() {
  takeDownBoard();
  switchTo("eee", std::string("Scene A"));
}

void GameRoot::fl_Back_button(runtime::Event&) {
  backToList(*this, Language::Arabic);
}

void GameRoot::fl_Back_button_E(runtime::Event&) {
  backToList(*this, Language::English);
}

void GameRoot::fl_Back_button_F(runtime::Event&) {
  backToList(*this, Language::French);
}
