#pragma once

#include "shell/game_root.h"

namespace crossword {

// One store lost or damaged on its own must not lock a stage for good. Where the stores hold less
// than a stage's solved cells prove (its mark, its pass, its completion), the stage gets it back,
// written and flushed at once. Nothing is ever lowered, and no hint is paid again: the rewards
// were paid when the stage first passed. Where the stores agree, nothing is written.
void giveBackProvenProgress(GameRoot& game);

}  // namespace crossword
