#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace runtime {

// The bytes of a regular file, or nothing when there is no file by that name. Anything else by
// that name (a folder, a FIFO, a device) is refused before a byte is read, as a FIFO would hold
// the game until something wrote to it; throws std::runtime_error naming the file.
std::optional<std::string> readRegularFile(const std::filesystem::path& file);

// The same for a file the game goes on without: nothing where there are no bytes to be had, with
// why not in `why`, naming the file.
std::optional<std::string> tryReadRegularFile(const std::filesystem::path& file, std::string& why);

// The content of a JSON file; throws std::runtime_error naming the file when it is missing, is
// not a regular file, cannot be read or is not valid JSON.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// The same, throwing Error with that message, so that each reader reports a broken file as its
// own kind of error.
template <class Error>
nlohmann::json readJsonFile(const std::filesystem::path& file) {
  try {
    return readJsonFile(file);
  } catch (const std::runtime_error& e) {
    throw Error(e.what());
  }
}

}  // namespace runtime
