#pragma once

#include "shell/game_root.h"

// What every way off the stage grid (to the answer screen, back to the list, into another
// stage) does to the grid's cell boxes and its selection.
namespace stage_grid {

// Takes the cell boxes that are on the stage off it.
void removeCellBoxes(GameRoot& game);
// Ends the selection: no press held, no cells added to the run, no cell remembered.
void resetSelection(GameRoot& game);

}  // namespace stage_grid
