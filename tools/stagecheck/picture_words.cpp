/*
 * Reads the picture word list from JSON, keeping the order of the file.
 */
#include "tools/stagecheck/picture_words.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/data_files.h"

namespace stagecheck {

std::vector<PictureWord> readPictureWords(const std::filesystem::path& path) {
  nlohmann::json file = runtime::readJsonFile(path);
  std::vector<PictureWord> out;
  try {
    // The values must follow the field order of PictureWord, where the key "word" fills written.
    // All four keys are required, and one bad entry fails the whole list.
    for (const nlohmann::json& j : file.at("words"))
      out.push_back({j.at("grid").get<std::string>(), j.at("word").get<std::string>(),
                     j.at("gloss").get<std::string>(), j.at("picture").get<std::string>()});
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return out;
}

}  // namespace stagecheck
