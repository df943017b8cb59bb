#pragma once

#include <cstdint>

#include "shell/game_root.h"

// The answer screen's slots by their number from the right, where typing starts.
namespace answer_slots {

runtime::Graphic& byNumber(GameRoot& game, std::int32_t nu);
std::int32_t count(const GameRoot& game);
bool filled(const runtime::Graphic& slot);  // typed from the bank or opened

}  // namespace answer_slots
