/*
 * Parses the built-in JSON text into one word list per language on first use, then serves
 * references to those lists. A malformed entry throws out of the call that triggered the parsing.
 */
#include "tools/levelcheck/unwanted_words.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/levelcheck/text.h"

extern const char kUnwantedWordsJson[];

namespace levelcheck {

namespace {

std::array<std::vector<Word>, 3> readLists() {
  auto json = nlohmann::json::parse(kUnwantedWordsJson);
  std::array<std::vector<Word>, 3> lists;
  for (Language language : kLanguages) {
    for (const auto& entry : json.at(std::string(codeOf(language)))) {
      auto word = decodeUtf8(entry.get<std::string>());
      if (!word || word->size() < 2) {
        throw std::logic_error("unwanted_words.json: \"" + entry.get<std::string>() +
                               "\" is not a word of two letters or more");
      }
      // The enum value is the array index, here and in the lookup, so it must stay below three.
      lists[static_cast<std::size_t>(language)].push_back(*word);
    }
  }
  return lists;
}

}  // namespace

const std::vector<Word>& unwantedWords(Language language) {
  // Initialised once, even with concurrent first callers; if reading throws, the next call tries
  // again.
  static const auto lists = readLists();
  return lists[static_cast<std::size_t>(language)];
}

}  // namespace levelcheck
