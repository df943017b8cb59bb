/*
 * Parses a whole file as JSON and turns an unopenable file or a syntax error into a LoadError that
 * begins with the path.
 */
#include "tools/levelcheck/json_file.h"

#include <fstream>

namespace levelcheck {

nlohmann::json readJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(path.string() + ": cannot be opened");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& error) {
    throw LoadError(path.string() + ": not valid JSON (" + error.what() + ")");
  }
}

}  // namespace levelcheck
