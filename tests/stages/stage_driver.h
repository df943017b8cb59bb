#pragma once

#include "app/headless_game.h"
#include "crossword/stage_rules.h"

// Drags the stage list until stage n's button stands well inside the screen, as a finger would,
// then taps it; the test fails when the list cannot bring it there.
void openStageFromList(app::HeadlessGame& game, int stage);

// Selects the run as a finger would, by two of its boxes: a press on its first, a move to its
// second and the release there; the answer screen opens.
void selectRun(app::HeadlessGame& game, const crossword::GridRun& run);
