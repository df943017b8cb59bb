/*
 * Sets up the language select screen, resets the state that the levels share and sends the player
 * on to a level list. It also builds a board out of sight, which either a short timer or the first
 * press clears, whichever comes first; hiddenBoardShown makes sure that this happens once. The
 * language buttons set language before they switch screens.
 */
#include <cmath>

#include "levels/level_book.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"
#include "wordsearch/clue_glows.h"
#include "wordsearch/progress_stores.h"

using runtime::EventType;

namespace {

constexpr double kClockPeriodMs = 1000;
constexpr double kHiddenBoardMs = 10;
constexpr std::int32_t kHintsPerLevel = 2;

}  // namespace

void GameRoot::LanguageSelect() {
  outPro = 1;
  theFramAndScence = 0;
  wire(control("exit_btn"), EventType::Press, "fl_CloseWindow", &GameRoot::fl_CloseWindow);
  wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
  wire(control("RETER"), EventType::Click, "fl_RETER", &GameRoot::fl_RETER);
  AdMob_setVisibility_F();

  // Made here but not started. levelClock fails until this line has run.
  MY_CLOCK = rt().createTimer(kClockPeriodMs, 0);
  wire(*MY_CLOCK, EventType::Tick, "update", &GameRoot::update);
  minutes = 0;
  seconds = 0;

  const levels::LevelRecord& hidden = levelBook().hiddenBoard();
  // Must be set before Main, which moves the board of level 0 out of sight.
  LEVEL = 0;
  MAP = hidden.MAP;
  MY_WORD = hidden.MY_WORD;
  alphabet = hidden.alphabet;

  // Main and tileUnder both work from these fields, so they are set before the board is built.
  fieldWidth = 7;
  fieldHeight = 10;
  SquareSize = 64;
  // Centres the board of 7 * 64 = 448 across the display: a width of 640 gives 320 - 224 = 96. The
  // next line does the same for the height, then moves the board up by 80.
  EX = runtime::toInt32(rt().displayWidth() / 2 - fieldWidth * (SquareSize / 2));
  EY = runtime::toInt32(rt().displayHeight() / 2 - fieldHeight * (SquareSize / 2) - 80);
  star = 16;
  en = 2;
  // star is the upper end and en the lower, so the factor is negative: a draw of 0 gives 16 and
  // 0.5 gives 9. The result stays within 2..16, the range that startDrawing cycles through.
  color = runtime::toInt32(std::floor(star + rt().random() * (en - star)));

  Main();
  // Set only after Main, when there is a whole board to clear.
  hiddenBoardShown = true;
  fl_TimerInstance = rt().createTimer(kHiddenBoardMs, 1);
  wire(*fl_TimerInstance, EventType::Tick, "fl_TimerHandler", &GameRoot::fl_TimerHandler);
  fl_TimerInstance->start();
  dropShadow2 = clue_glows::foundWord();

  loadProgress(*this);

  wire(control("otherAppButton"), EventType::Release, "fl_otherAppButton",
       &GameRoot::fl_otherAppButton);
  language = "";
  stop();
  wire(control("BU_a"), EventType::Click, "fl_ClickToGoToAndStopAtFrame",
       &GameRoot::fl_ClickToGoToAndStopAtFrame);
  wire(control("BU_e"), EventType::Click, "fl_E", &GameRoot::fl_E);
  wire(control("BU_f"), EventType::Click, "fl_F", &GameRoot::fl_F);
  C_H = kHintsPerLevel;
  AdMob_setVisibility_F();
}

void GameRoot::fl_ClickToGoToAndStopAtFrame(runtime::Event&) {
  language = languageInfo(Language::Arabic).code;
  // No scene is named because the Arabic list is in "Scene A" like this screen; the other two
  // lists need theirs.
  switchTo(languageInfo(Language::Arabic).listLabel);
}

void GameRoot::fl_E(runtime::Event&) {
  const LanguageInfo& info = languageInfo(Language::English);
  language = info.code;
  switchTo(info.listLabel, std::string(info.scene));
}

void GameRoot::fl_F(runtime::Event&) {
  const LanguageInfo& info = languageInfo(Language::French);
  language = info.code;
  switchTo(info.listLabel, std::string(info.scene));
}

void GameRoot::fl_RETER(runtime::Event&) {
  switchTo(1, std::string("Start"));
}

void GameRoot::fl_otherAppButton(runtime::Event&) {
  rt().openInBrowser(settings::kOtherAppUrl);
}

void GameRoot::fl_TimerHandler(runtime::Event&) {
  clearHiddenBoard();
}

// Once per board, and never another screen's: leaving the screen clears it first. The timer
// stops before anything that could fail, so that no failure leaves it ticking.
void GameRoot::clearHiddenBoard() {
  if (!hiddenBoardShown) return;
  // Dropped before the teardown, so that a tick after a press, or a second call, returns at the
  // test above.
  hiddenBoardShown = false;
  if (fl_TimerInstance) {
    fl_TimerInstance->stop();
    unwire(*fl_TimerInstance, EventType::Tick, "fl_TimerHandler");
  }
  // This also unwires the press handler that Main wired for the hidden board.
  takeDownBoard();
}
