#include <exception>

#include "shell/game_root.h"
#include "wordsearch/level_clock.h"

using runtime::DeviceKey;

void GameRoot::onKeyDown1(runtime::Event& e) {
  if (e.key != DeviceKey::Back && e.key != DeviceKey::Menu) return;
  // Cancelled before anything else, so that nothing below can let the key close the
  // application.
  e.preventDefault();
  e.stopImmediatePropagation();
  if (outPro != 0) return;
  if (currentLabel() == "EXitPanel") {
    if (!graphicControl("ExitClipe").visible()) fl_CloseWindow(e);
    return;
  }
  if (theFramAndScence == 2) {
    try {
      takeDownBoard();
      levelClock(*this).stop();
    } catch (const std::exception&) {
      // The board is already down (result screen, a list after a level's back button) or was
      // never built: there is nothing left to take down.
    }
  }
  disarmScrollList(ScrollListId::Arabic);
  switchTo(1, std::string("Scene A"));
  rt().sound().stopAll();
}
