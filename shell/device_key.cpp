#include "shell/game_root.h"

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
    // On the result screen, or a list after a level's back button, the board is already down
    // and the clock stopped.
    if (MY_CLOCK) MY_CLOCK->stop();
    takeDownBoard();
  }
  disarmScrollList(ScrollListId::Arabic);
  switchTo(1, std::string("Scene A"));
  rt().sound().stopAll();
}
