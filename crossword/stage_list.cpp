/*
 * Runs the stage list: it wires the buttons, opens the progress stores, shows stars and locks, and
 * leads a tapped stage to its grid. Entering the list also resets the working state that the grid
 * and the selection rely on, among it the edge tables and the grid's origin. Progress is repaired
 * before anything is drawn, so the stars and locks show the repaired values. A tap is then judged
 * by the state of the lock as drawn.
 */
#include <cstdint>
#include <string>

#include "crossword/clue_picture.h"
#include "crossword/progress_stores.h"
#include "crossword/proven_progress.h"
#include "crossword/stage_grid.h"
#include "crossword/stage_position.h"
#include "crossword/stage_rules.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

constexpr int kStages = 40;
constexpr int kEarned = 2;  // the state of an earned star, an open lock and a shown done mark
constexpr std::uint32_t kDoneColour = 0x1FF700;
// A star each above 30 % and above 70 % of the cells solved, and one at all of them.
constexpr double kFirstStar = 30, kSecondStar = 70, kThirdStar = 100;

std::string numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

void showStars(GameRoot& g) {
  runtime::DisplayObject& strip = g.control("bl_Crossword");
  for (int k = 1; k <= kStages; ++k) {
    double p = crossword_stores::storedMark(g, k).toNumber();
    runtime::DisplayObject& button = GameRoot::child(strip, numbered("Button_P", k));
    // The limits are strict for the first two: a mark of 30 earns no star, 31 one, 71 two and 100
    // all three.
    if (p > kFirstStar) GameRoot::childGraphic(button, "star_1").showAndStop(kEarned);
    if (p > kSecondStar) GameRoot::childGraphic(button, "star_2").showAndStop(kEarned);
    if (p == kThirdStar) GameRoot::childGraphic(button, "star_3").showAndStop(kEarned);
  }
}

bool done(const GameRoot& g, int stage) {
  double s = crossword_stores::status(g, stage);
  return s == 2 || s == 3;
}

void showLocksAndMarks(GameRoot& g) {
  runtime::DisplayObject& strip = g.control("bl_Crossword");
  // Stage 1 has no stage before it to open it, so its lock is opened outright.
  GameRoot::childGraphic(strip, "Lock_1").showAndStop(kEarned);
  for (int k = 1; k <= kStages; ++k) {
    if (!done(g, k)) continue;
    GameRoot::childGraphic(strip, numbered("E_", k)).showAndStop(kEarned);
    // A finished stage opens the one after it, and the last has none to open.
    if (k < kStages) GameRoot::childGraphic(strip, numbered("Lock_", k + 1)).showAndStop(kEarned);
    GameRoot::childText(strip, numbered("TEXT", k)).setTextColor(kDoneColour);
  }
}

// The working state that every stage and answer screen starts from.
void resetEngine(GameRoot& g) {
  // An empty grid of the full size, so that indexing it is valid before a stage copies its own map
  // in.
  g.MAP_Crossword.assign(10, std::vector<std::string>(10, "#"));
  g.fieldWidth2 = 10;
  g.fieldHeight2 = 10;
  g.SquareSize2 = 40;
  // Half the grid's nominal width left of the centre: a display 800 wide gives 400 - 10 * 20 =
  // 200.
  g.EX2 = runtime::toInt32(g.rt().displayWidth() / 2 - g.fieldWidth2 * (g.SquareSize2 / 2.0));
  g.EY2 =
      runtime::toInt32(g.rt().displayHeight() / 2 - g.fieldHeight2 * (g.SquareSize2 / 2.0) - 50);
  g.Arraycharacter.clear();
  g.ArraySelect.clear();
  g.ArrayAddSelect.clear();
  g.ArrayF_N_H.clear();
  // The first and last cell of each row: 0, 9, 10, 19 and so on to 99. Growth along a row stops at
  // them.
  for (std::int32_t row = 0; row < 10; ++row) {
    g.ArrayF_N_H.push_back(row * 10);
    g.ArrayF_N_H.push_back(row * 10 + 9);
  }
  g.ArrayF_N_V.clear();
  // The top row 0 to 9 and the bottom row 90 to 99, where growth along a column stops.
  for (std::int32_t c = 0; c < 10; ++c) g.ArrayF_N_V.push_back(c);
  for (std::int32_t c = 90; c < 100; ++c) g.ArrayF_N_V.push_back(c);
  g.Pause_Timer = g.rt().createTimer(10, 1);
  // The picture is created but not added to the display; getpicture checks for that before
  // removing it.
  g.displaypicture = makeCluePicture(g, 1, 0);
  g.ArrayRequired_word.clear();
  g.a = 0;
  g.Axx = 0;
  g.FW = 7;
  g.FH = 2;
  g.ArrayWrite.clear();
  g.All_Ch_WR.clear();
  g.alphabet2 = crossword::fillerLetters();
  g.Current_C = 0;
  g.Nu_click = 0;
}

}  // namespace

void GameRoot::StageList() {
  wire(control("exit_btn"), EventType::Press, "fl_CloseWindow", &GameRoot::fl_CloseWindow);
  wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
  outPro = 1;
  wire(control("button_E"), EventType::Click, "fl_Scene_help3", &GameRoot::fl_Scene_help3);
  wire(control("RETERN"), EventType::Click, "fl_RETERN", &GameRoot::fl_RETERN);
  armScrollList(ScrollListId::Crossword);
  tempy_Crossword = 0;
  runtime::DisplayObject& strip = control("bl_Crossword");
  // Each handler captures its own n by value and is wired under its own name, such as
  // fl_Button_U_CRP7.
  for (int n = 1; n <= kStages; ++n)
    wire(child(strip, numbered("Button_P", n)), EventType::Click, numbered("fl_Button_U_CRP", n),
         [this, n](runtime::Event& e) { stageButton(n, e); });
  crossword_stores::openStars(*this);
  crossword_stores::buildSolvedRows(*this);
  crossword_stores::openSolvedCells(*this);
  crossword_stores::openStatuses(*this);
  crossword_stores::openHintCount(*this);
  // All the stores must be open by now, since this reads solved cells, marks and statuses and may
  // write the last two.
  crossword::giveBackProvenProgress(*this);
  stop();
  resetEngine(*this);
  showStars(*this);
  showLocksAndMarks(*this);
  AdMob_setVisibility_T();
}

void GameRoot::stageButton(int n, runtime::Event&) {
  if (!scrollTapped(ScrollListId::Crossword)) return;
  // The drawn state of the lock is the gate, so whatever showLocksAndMarks opens can be entered.
  if (childGraphic(control("bl_Crossword"), numbered("Lock_", n)).state() != kEarned) return;
  // Stages 2 and 22 leave the banner over their grids, and 14 and 34 open in silence.
  if (n != 2 && n != 22) AdMob_setVisibility_F();
  // A run still waiting for its answer screen must not fire F_Choose after the switch to another
  // stage.
  if (Pause_Timer) Pause_Timer->stop();
  stage_grid::removeCellBoxes(*this);
  stage_grid::resetSelection(*this);
  disarmScrollList(ScrollListId::Crossword);
  theFramAndScence = 0;
  // Stage 7 is reached by position 110, stage 27 by the label C27.
  if (n <= 20)
    switchTo(stagePosition(n));
  else
    switchTo(numbered("C", n));
  if (n != 14 && n != 34) playSound(teck);
}
