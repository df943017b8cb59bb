#pragma once

#include <memory>
#include <optional>

#include "runtime/sound.h"
#include "shell/game_root.h"

// Pieces of the board that its handlers, the level set-up and every way off a level share.
namespace board {

// The tile under a pointer at (x, y) in the current geometry, or none off the grid.
std::optional<TilePoint> tileUnder(const GameRoot& game, double x, double y);
BoardCell& cellAt(GameRoot& game, TilePoint tile);
const std::string& letterAt(const GameRoot& game, TilePoint tile);

// The current-letter display shows the last letter of the selection (or nothing).
void showCurrentLetter(GameRoot& game);

// The teardown in two halves, as the back buttons remove the dialog between them.
void removeListeners(GameRoot& game);
// Removes every tile without a test: a tile that is not shown is a failure.
void removeTiles(GameRoot& game);

// Plays a sound made by the main menu; a failure when there is none yet.
void play(const std::shared_ptr<runtime::Sound>& sound);

}  // namespace board
