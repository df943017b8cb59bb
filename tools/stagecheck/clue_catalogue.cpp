#include "tools/stagecheck/clue_catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "crossword/stage_book.h"

namespace stagecheck {

using nlohmann::json;

std::string cluePicturePath(const std::string& picture) {
  return "pictures/clues/" + picture + ".svg";
}

std::map<std::string, std::string> clueCatalogue(const std::filesystem::path& stages,
                                                 const std::vector<PictureWord>& words) {
  std::map<std::string, std::string> out;
  out[crossword::cluePictureName(1, 0)] = cluePicturePath(kSharedPicture);
  for (const auto& entry : std::filesystem::directory_iterator(stages)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    json record = json::parse(in);
    int stage = record.at("stage").get<int>();
    int k = 0;
    for (const json& e : record.at("entries")) {
      ++k;
      std::string grid = e.value("word", "");
      const PictureWord* word = nullptr;
      for (const auto& w : words)
        if (w.grid == grid) word = &w;
      if (!word)
        throw std::runtime_error(entry.path().string() + ": entry " + std::to_string(k) +
                                 ": the word \"" + grid + "\" is not in the word list");
      out[crossword::cluePictureName(stage, k)] = cluePicturePath(word->picture);
    }
  }
  return out;
}

void writeClueCatalogue(const std::filesystem::path& file, const std::filesystem::path& stages,
                        const std::vector<PictureWord>& words) {
  std::map<std::string, std::string> catalogue = clueCatalogue(stages, words);
  std::ofstream out(file);
  out << "{\"size\": 240,\n \"pictures\": {\n";
  std::size_t i = 0;
  for (const auto& [name, path] : catalogue)
    out << "  " << json(name).dump() << ": " << json(path).dump()
        << (++i < catalogue.size() ? ",\n" : "\n");
  out << " }}\n";
}

}  // namespace stagecheck
