/*
 * Turns two player gestures, opening a stage from the list and picking a run on the grid, into
 * presses, moves and waits on the headless game. A fatal assertion only returns from the helper
 * that holds it, so callers wrap both in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "tests/stages/stage_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

void openStageFromList(app::HeadlessGame& game, int stage) {
  runtime::DisplayObject& strip = game.root().control("bl_Crossword");
  std::string name = "Button_P" + std::to_string(stage);
  for (int tries = 0;; ++tries) {
    // The button is looked up and measured again on each pass, because the drag below moves the
    // strip.
    runtime::DisplayObject& button = GameRoot::child(strip, name);
    double centre = button.stageY() + button.height() / 2;
    if (centre > 140 && centre < 660) break;
    ASSERT_LT(tries, 100) << "the list does not bring stage " << stage << " into view: " << centre
                          << " strip " << strip.y();
    // The drag starts on a card of the strip: the strip takes the press, the gaps do not.
    app::Point from{240, 400};
    for (int n = 1; n <= 40; ++n) {
      runtime::DisplayObject& card = GameRoot::child(strip, "Button_P" + std::to_string(n));
      double y = card.stageY() + card.height() / 2;
      if (y > 300 && y < 500) from = {card.stageX() + card.width() / 2, y};
    }
    // One drag covers at most 250: a button centred at 900 asks for -500, gets -250, and the next
    // pass carries on from there.
    double shift = std::clamp(400 - centre, -250.0, 250.0);
    game.press(from);
    for (int k = 1; k <= 12; ++k) game.move({from.x, from.y + shift * k / 12});
    game.release({from.x, from.y + shift});
    game.wait(400);
  }
  ASSERT_EQ(GameRoot::child(strip, "Lock_" + std::to_string(stage)).asGraphic()->state(), 2)
      << "stage " << stage << " is locked";
  ASSERT_TRUE(game.tapName(name));
  game.wait(40);
  ASSERT_EQ(game.root().Stag, stage);
}

void selectRun(app::HeadlessGame& game, const crossword::GridRun& run) {
  auto from = game.cellCentre(run.cells[0]), to = game.cellCentre(run.cells[1]);
  ASSERT_TRUE(from && to) << "the run at " << run.head << " has no boxes";
  game.press(*from);
  game.move(*to);
  game.release(*to);
  game.wait(40);
  ASSERT_EQ(game.root().currentLabel(), "ANSER");
}
