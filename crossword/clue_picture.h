#pragma once

#include <cstdint>

#include "runtime/display.h"
#include "shell/game_root.h"

// A new clue picture of entry k of a stage (k = 0: the picture all stages share). A picture the
// assets lack is traced and the shared one stands in, so the answer screen is still built.
runtime::GraphicPtr makeCluePicture(GameRoot& game, std::int32_t stage, std::int32_t entry);
