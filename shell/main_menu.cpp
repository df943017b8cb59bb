/*
 * Sets up the main menu whenever it is entered: it wires the buttons and the key listener, and
 * fills root fields with the sounds and the dialog that other screens use. The buttons lead to the
 * word search, the crossword or the browser. A screen that plays one of these sounds relies on the
 * menu having been entered before it.
 */
#include "shell/build_settings.h"
#include "shell/game_root.h"

using runtime::EventType;

void GameRoot::MainMenu() {
  AdMob_setVisibility_F();
  wire(control("ourApps1"), EventType::Release, "fl_GoogolePlayButton2",
       &GameRoot::fl_GoogolePlayButton2);
  wire(control("exit_btn"), EventType::Press, "fl_CloseWindow", &GameRoot::fl_CloseWindow);
  // The application is not part of this screen, so a return to the menu wires the same name again
  // and still leaves one listener.
  wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
  outPro = 1;
  // A dialog that is never shown, so that later screens always have one to test.
  mor_help = rt().createGraphic("MORE_HELP");
  bell = std::make_shared<runtime::Sound>(rt().sound(), "Bell");
  f_bell = std::make_shared<runtime::Sound>(rt().sound(), "F_Bell");
  // These fields are untyped, so the sound is stored as its Object base. playSound casts it back
  // down and fails on anything else.
  auto sound = [this](const char* name) -> runtime::Value {
    return std::static_pointer_cast<runtime::Object>(
        std::make_shared<runtime::Sound>(rt().sound(), name));
  };
  button_sound = sound("Button_Sound");
  button_RE_sound = sound("Button_RE_Sound");
  teck = sound("Teck_02");
  word_is_correct = sound("Word_is_correct");
  word_R = sound("Word_R");
  false_Sound = sound("False_Sound");
  // Gives the field a channel before anything has played; good_sound and help_sound replace it
  // with the channel they start.
  mySoundChanel1 = std::make_shared<runtime::SoundChannel>("", -1);
  wire(control("Search_for_words"), EventType::Click, "fl_Search_for_words",
       &GameRoot::fl_Search_for_words);
  wire(control("Crossword"), EventType::Click, "fl_Crossword", &GameRoot::fl_Crossword);
  stop();
}

void GameRoot::fl_Search_for_words(runtime::Event&) {
  switchTo("Start Search", std::string("Scene A"));
}

void GameRoot::fl_Crossword(runtime::Event&) {
  switchTo("Start Cross", std::string("Crossword_puzzle"));
}

void GameRoot::fl_GoogolePlayButton2(runtime::Event&) {
  rt().openInBrowser(settings::kAppsPageUrl);
}

// The first screens of "Scene E" and "Scene F", which nothing leads to.
void GameRoot::EntryPositionEF() {
  outPro = 1;
  theFramAndScence = 2;
  wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
}
