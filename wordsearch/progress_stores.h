#pragma once

#include "shell/game_root.h"

// Builds the empty completion and time tables and reads the stores "repe1" and "repe2" over
// them. Where a key is missing, the key and the working table become one and the same array.
void loadProgress(GameRoot& game);
