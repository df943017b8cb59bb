#include "shell/game_root.h"

using runtime::EventType;

// The crossword's stage list, as far as the rest of the game meets it: its exit, help and back
// buttons, the key gate, its scroll list, the crossword hint store and the banner. The stages
// themselves are not playable yet, so no stage button is wired.
void GameRoot::StageList() {
  wire(control("exit_btn"), EventType::Press, "fl_CloseWindow", &GameRoot::fl_CloseWindow);
  wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
  outPro = 1;
  wire(control("button_E"), EventType::Click, "fl_Scene_help3", &GameRoot::fl_Scene_help3);
  wire(control("RETERN"), EventType::Click, "fl_RETERN", &GameRoot::fl_RETERN);
  armScrollList(ScrollListId::Crossword);
  Help_Cross = 3;
  MySoHelp_Cross = rt().stores().open("repeHelpCrossword");
  if (!MySoHelp_Cross->get("MySoHelp_Cross").truthy())
    MySoHelp_Cross->set("MySoHelp_Cross", runtime::Value(3));
  Help_Cross = runtime::toInt32(MySoHelp_Cross->get("MySoHelp_Cross"));
  stop();
  AdMob_setVisibility_T();
}
