/*
 * Joins the stage records with the picture word list into a map from clue-picture names to SVG
 * paths, and writes it as JSON. recordWords collects the words of each stage, clueCatalogue looks
 * up their pictures, and writeClueCatalogue prints the result.
 */
#include "tools/stagecheck/clue_catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "crossword/stage_book.h"
#include "runtime/data_files.h"

namespace stagecheck {

using nlohmann::json;

std::string cluePicturePath(const std::string& picture) {
  return "pictures/clues/" + picture + ".svg";
}

std::map<int, std::vector<std::string>> recordWords(const std::filesystem::path& stages) {
  std::map<int, std::vector<std::string>> out;
  for (const auto& entry : std::filesystem::directory_iterator(stages)) {
    if (entry.path().extension() != ".json") continue;
    json record = runtime::readJsonFile(entry.path());
    auto& words = out[record.at("stage").get<int>()];
    // An entry without a word still takes its place as an empty string, so later entries keep
    // their numbers.
    for (const json& e : record.at("entries")) words.push_back(e.value("word", ""));
  }
  return out;
}

std::map<std::string, std::string> clueCatalogue(const std::filesystem::path& stages,
                                                 const std::vector<PictureWord>& words) {
  std::map<std::string, std::string> out;
  // Entries are numbered from 1, so number 0 is free for the shared picture.
  out[crossword::cluePictureName(1, 0)] = cluePicturePath(kSharedPicture);
  for (const auto& [stage, grids] : recordWords(stages)) {
    for (std::size_t k = 0; k < grids.size(); ++k) {
      // The match is on the grid spelling, and the first listed word wins.
      auto word = std::find_if(words.begin(), words.end(),
                               [&](const PictureWord& w) { return w.grid == grids[k]; });
      if (word == words.end())
        throw std::runtime_error("stage " + std::to_string(stage) + ": entry " +
                                 std::to_string(k + 1) + ": the word \"" + grids[k] +
                                 "\" is not in the word list");
      out[crossword::cluePictureName(stage, static_cast<int>(k + 1))] =
          cluePicturePath(word->picture);
    }
  }
  return out;
}

void writeClueCatalogue(const std::filesystem::path& file, const std::filesystem::path& stages,
                        const std::vector<PictureWord>& words) {
  // Built before the file is opened, so a word missing from the list throws while the old
  // catalogue is still intact.
  std::map<std::string, std::string> catalogue = clueCatalogue(stages, words);
  std::ofstream out(file);
  out << "{\"size\": 240,\n \"pictures\": {\n";
  std::size_t i = 0;
  // The map is sorted by name, so equal input gives equal text; dump() adds the quotes and
  // escapes, and the last pair gets no comma.
  for (const auto& [name, path] : catalogue)
    out << "  " << json(name).dump() << ": " << json(path).dump()
        << (++i < catalogue.size() ? ",\n" : "\n");
  out << " }}\n";
}

}  // namespace stagecheck
