#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/journal.h"
#include "runtime/store.h"

namespace sdl {

// The folder of the game's stores under SDL's preference path (~/.local/share/kalima/stores),
// or nothing when there is no home to keep them in.
std::optional<std::filesystem::path> prefStoreFolder();

// Stores in that folder, in the same file format as the replay tool's; without a folder they
// live for the run only, and the log says so.
std::unique_ptr<runtime::StoreBackend> windowStores(runtime::Journal& journal);

}  // namespace sdl
