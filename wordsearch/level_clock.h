#pragma once

#include "runtime/timer.h"
#include "shell/game_root.h"

// The level clock that the language select screen made; a failure before it has.
runtime::Timer& levelClock(GameRoot& game);
