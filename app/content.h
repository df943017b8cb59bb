#pragma once

#include <filesystem>
#include <thread>

#include "crossword/stage_book.h"
#include "levels/level_book.h"
#include "runtime/symbols.h"

namespace app {

// Where the game finds its editor content and level and stage records: in the installed game's
// data folder, or in the source tree it was built from.
std::filesystem::path assetsFolder();
std::filesystem::path levelsFolder();
std::filesystem::path stagesFolder();

// Loaded once per process; a broken file stops the program with a message naming it.
const runtime::AssetLibrary& assets();
const levels::LevelBook& levelBook();
const crossword::StageBook& stageBook();

// Loads the three on a thread of its own, so that they load while the window starts; the first
// call of each waits for it. A broken file is reported by that call, on the caller's thread.
std::jthread loadInBackground();

}  // namespace app
