/*
 * Reads a word-list JSON file into a WordList and finds a level in it by number. Levels keep the
 * order of the file and repeated numbers are not refused, so a search gives the first match.
 */
#include "tools/levelgen/word_lists.h"

#include <nlohmann/json.hpp>

#include "runtime/data_files.h"
#include "tools/levelcheck/load_error.h"
#include "tools/levelcheck/text.h"

namespace levelgen {

using levelcheck::LoadError;

const LevelWords* WordList::find(int level) const {
  for (const LevelWords& words : levels) {
    if (words.level == level) return &words;
  }
  return nullptr;
}

WordList readWordList(const std::filesystem::path& path) {
  nlohmann::json root = runtime::readJsonFile<LoadError>(path);
  WordList list;
  // A missing key or a wrong type raises a nlohmann exception, which the catch below turns into a
  // LoadError that names the file.
  try {
    auto language = levelcheck::languageFromCode(root.at("language").get<std::string>());
    if (!language) throw LoadError(path.string() + ": unknown language");
    list.language = *language;
    for (const auto& entry : root.at("levels")) {
      LevelWords level;
      level.level = entry.at("level").get<int>();
      // The theme may be absent and is then empty; the level number and the words are required.
      level.theme = entry.value("theme", "");
      for (const auto& word : entry.at("words")) {
        auto text = levelcheck::decodeUtf8(word.get<std::string>());
        if (!text) throw LoadError(path.string() + ": a word is not UTF-8");
        level.words.push_back(*text);
      }
      list.levels.push_back(std::move(level));
    }
  } catch (const nlohmann::json::exception& error) {
    throw LoadError(path.string() + ": not of the word-list form (" + error.what() + ")");
  }
  return list;
}

}  // namespace levelgen
