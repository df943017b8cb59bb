#pragma once

#include <vector>

#include "app/headless_game.h"
#include "app/replay/script.h"

namespace replay {

// Runs a parsed script on the game and logs through the game's recorder. Returns the exit
// status: 0 when every expect held, 1 when one failed; throws ScriptError for a command that
// cannot be carried out (a tap-name with no such control).
int play(app::HeadlessGame& game, const std::vector<Command>& script);

// The root's display list as the log shows it.
nlohmann::json displayList(const runtime::Root& root);

}  // namespace replay
