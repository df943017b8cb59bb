#include "tools/stagecheck/picture_words.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stagecheck {

std::vector<PictureWord> readPictureWords(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot be read");
  std::vector<PictureWord> out;
  try {
    nlohmann::json file = nlohmann::json::parse(in);
    for (const nlohmann::json& j : file.at("words"))
      out.push_back({j.at("grid").get<std::string>(), j.at("word").get<std::string>(),
                     j.at("gloss").get<std::string>(), j.at("picture").get<std::string>()});
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return out;
}

}  // namespace stagecheck
