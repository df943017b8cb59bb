/*
 * Runs the level lists of all three languages with one body, which takes the control names and
 * handlers of a list from a table. LevelList arms the scrolling, shows the stored progress and
 * wires the buttons. The locks on the strip hold the state: showProgress opens them, and
 * levelButton reads them back to decide whether a level may start. Each way out disarms the scroll
 * list before it changes the screen.
 */
#include <cstdint>
#include <string>

#include "runtime/failure.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

// Equals the step between the slot offsets of the languages, so no list reads the slots of
// another.
constexpr int kItems = 40;
constexpr int kOpen = 2;  // the state of an open lock and of a done mark
constexpr std::uint32_t kDoneColour = 0x1FF700;

// What the three lists call their controls and handlers.
struct ListNames {
  ScrollListId scroll;
  const char* strip;
  const char* lockPrefix;
  const char* donePrefix;
  const char* helpButton;
  const char* helpName;
  // A pointer to a member function, so that LevelList can wire the handler without knowing the
  // language.
  GameRoot::EventMethod help;
  const char* backButton;
  const char* backName;
  GameRoot::EventMethod back;
  bool exitButton;  // the Arabic list wires no exit button
};

// Indexed by the value of Language, so the rows must keep the order of that enum. The table is
// built on the first call and shared from then on.
const ListNames& namesOf(Language lang) {
  static const ListNames kLists[] = {
      {ScrollListId::Arabic, "bl", "Lock_", "E_", "button_5", "fl_ClickToGoToScene",
       &GameRoot::fl_ClickToGoToScene, "button_6", "fl_ClickToGoToAndPlayFromFrame",
       &GameRoot::fl_ClickToGoToAndPlayFromFrame, false},
      {ScrollListId::English, "bl_E", "Lock_E_", "E_", "button_E", "fl_ClickToGoToSceneE",
       &GameRoot::fl_ClickToGoToSceneE, "button_E6", "fl_button_E6", &GameRoot::fl_button_E6, true},
      {ScrollListId::French, "bl_F", "Lock_F_", "F_", "button_F", "fl_ClickToGoToSceneF",
       &GameRoot::fl_ClickToGoToSceneF, "button_F6", "fl_button_F6", &GameRoot::fl_button_F6, true},
  };
  return kLists[static_cast<std::size_t>(lang)];
}

// "Lock_E_" and 7 give "Lock_E_7".
std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

// "minutes:seconds" of a slot's row in the time store: "0:0" until the level is first won. A
// row that the store lacks reads like one that was never written; a damaged one was set right
// when the store was read.
std::string shownTime(const runtime::Value& row) {
  if (!row.isArray()) return "0:0";
  // Columns 1 and 2 are where alert puts the minutes and seconds, already padded, so a won level
  // reads like "03:07".
  return row.asArray().get(1).toString() + ":" + row.asArray().get(2).toString();
}

// Times come from the store and wins from CHEK, both by the slot n + offset: English level 5 is
// slot 45. Marks and locks are only ever opened here, never closed again.
void showProgress(GameRoot& g, Language lang) {
  const ListNames& names = namesOf(lang);
  // Tested before the strip is touched, so a failure leaves no half-filled list.
  if (!g.MySoTime) throw runtime::Failure("the time store repe2 is not open");
  runtime::Value times = g.MySoTime->get("MySoTime");
  runtime::DisplayObject& strip = g.control(names.strip);
  int offset = languageInfo(lang).slotOffset;
  for (int n = 1; n <= kItems; ++n) {
    // If the store holds no table at all, each level gets an empty value and shows "0:0".
    runtime::Value row = times.isArray() ? times.asArray().get(static_cast<std::size_t>(n + offset))
                                         : runtime::Value();
    GameRoot::childText(strip, numbered("TEXT", n)).setText(shownTime(row));
  }
  // The first level is open without any win; otherwise a new player could never start.
  GameRoot::childGraphic(strip, numbered(names.lockPrefix, 1)).showAndStop(kOpen);
  for (int n = 1; n <= kItems; ++n) {
    // 2 is the mark that alert writes on a win.
    if (!g.CHEK.get(static_cast<std::size_t>(n + offset)).looseEquals(2)) continue;
    GameRoot::childGraphic(strip, numbered(names.donePrefix, n)).showAndStop(kOpen);
    GameRoot::childText(strip, numbered("TEXT", n)).setTextColor(kDoneColour);
    // A win opens the next level too: with levels 1 and 2 won, locks 1 to 3 are open. Level 40 has
    // no next one, so no lock 41 is looked up.
    if (n < kItems)
      GameRoot::childGraphic(strip, numbered(names.lockPrefix, n + 1)).showAndStop(kOpen);
  }
}

}  // namespace

void GameRoot::LevelList(Language lang) {
  const ListNames& names = namesOf(lang);
  if (names.exitButton)
    wire(control("exit_btn"), EventType::Press, "fl_CloseWindow", &GameRoot::fl_CloseWindow);
  else
    outPro = 0;
  armScrollList(names.scroll);
  showProgress(*this, lang);
  wire(control(names.helpButton), EventType::Click, names.helpName, names.help);
  wire(control(names.backButton), EventType::Click, names.backName, names.back);
  runtime::DisplayObject& strip = control(names.strip);
  const char* prefix = languageInfo(lang).levelButtonPrefix;
  // The lambda copies lang and n, so each button keeps its own number after the loop has moved on.
  // The handler name is numbered as well, such as "fl_Button_U_PE7", which keeps the forty apart.
  for (int n = 1; n <= kItems; ++n)
    wire(child(strip, numbered("Button_P", n)), EventType::Click, numbered(prefix, n),
         [this, lang, n](runtime::Event& e) { levelButton(lang, n, e); });
  AdMob_setVisibility_T();
  AdMob__BanerBaene_installx();
}

// Goes on only when scrollTapped accepts the click and the lock of the level is open. Both tests
// come before any change, so a refused click leaves the list armed and usable.
void GameRoot::levelButton(Language lang, int n, runtime::Event&) {
  const ListNames& names = namesOf(lang);
  if (!scrollTapped(names.scroll)) return;
  // Reads the look that showProgress gave the lock, so the strip must be filled before a click can
  // count.
  if (childGraphic(control(names.strip), numbered(names.lockPrefix, n)).state() != kOpen) return;
  theFramAndScence = 2;
  AdMob_setVisibility_F();
  disarmScrollList(names.scroll);
  // English level 7 switches to the label "PE_7".
  switchTo(numbered(languageInfo(lang).levelPrefix, n));
}

namespace {

void openHelp(GameRoot& g, ScrollListId list, const char* scene) {
  g.disarmScrollList(list);
  g.playFrom(1, std::string(scene));
}

// Every list goes back to the language select screen, the first screen of "Scene A".
void backToLanguageSelect(GameRoot& g, ScrollListId list, bool withinCurrentScene) {
  // The Arabic list is already in "Scene A", so position 1 is enough for it; the English and
  // French lists must name the scene, or they would land on the first screen of their own.
  g.disarmScrollList(list);
  g.theFramAndScence = 0;
  if (withinCurrentScene)
    g.switchTo(1);
  else
    g.switchTo(1, std::string("Scene A"));
}

}  // namespace

void GameRoot::fl_ClickToGoToScene(runtime::Event&) {
  openHelp(*this, ScrollListId::Arabic, "Scene help");
}

void GameRoot::fl_ClickToGoToSceneE(runtime::Event&) {
  // English and French share this help scene; Arabic has its own.
  openHelp(*this, ScrollListId::English, "Scene help2");
}

void GameRoot::fl_ClickToGoToSceneF(runtime::Event&) {
  openHelp(*this, ScrollListId::French, "Scene help2");
}

void GameRoot::fl_ClickToGoToAndPlayFromFrame(runtime::Event&) {
  backToLanguageSelect(*this, ScrollListId::Arabic, true);
}

void GameRoot::fl_button_E6(runtime::Event&) {
  backToLanguageSelect(*this, ScrollListId::English, false);
}

void GameRoot::fl_button_F6(runtime::Event&) {
  backToLanguageSelect(*this, ScrollListId::French, false);
}
