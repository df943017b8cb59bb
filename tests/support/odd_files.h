#pragma once

#include <filesystem>
#include <functional>

// Files that are not regular files, where the game expects one, and a guard for readers that
// would wait on them.
namespace odd_files {

enum class Kind { Fifo, Folder };
const char* nameOf(Kind kind);

inline constexpr const char* kFolderContent = "kept.txt";

// Puts a FIFO or a folder at `path` in place of what was there. The folder holds one file,
// kFolderContent, so that a test can see it kept.
void putInPlace(const std::filesystem::path& path, Kind kind);

// Runs `read`, and rethrows what it threw. A reader that opens the FIFO at `fifo` waits for a
// writer: should `read` not be back after a while and someone hold the FIFO open to read, a writer
// opens it and closes it at once, which ends the wait with an empty file instead of hanging the
// test. Returns whether it had to.
bool waitedOn(const std::filesystem::path& fifo, const std::function<void()>& read);

}  // namespace odd_files
