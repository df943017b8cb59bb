#pragma once

#include <filesystem>

// Where the game's own files lie, found from its binary so that an installed game works in any
// prefix. Installed, the binary is in <prefix>/bin, its assets, level and stage records in
// <prefix>/share/kalima and its web fetcher in <prefix>/libexec/kalima; in a build tree the
// fetcher is beside the binary and the records are read from the source tree.
namespace program {

// The running binary, as the system names it; empty when it cannot say.
std::filesystem::path binary();
// <prefix>/share/kalima of an installed game; empty for a game run from its build tree.
std::filesystem::path installedData();
// The web fetcher kalima-fetch.
std::filesystem::path webFetcher();

}  // namespace program
