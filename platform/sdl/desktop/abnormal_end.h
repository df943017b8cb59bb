#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// Makes every end of the window that no one asked for, an exception that nothing caught or a
// fatal signal, leave one line that says why, on standard error and at the end of `logFile`.
void reportAbnormalEnds(const std::filesystem::path& logFile);

// Writes such a line: for a failure caught at the top, such as a game that cannot start.
void reportEnd(const std::string& why);

}  // namespace sdl
