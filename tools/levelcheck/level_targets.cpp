/*
 * Turns the JSON level tables into LevelTarget rows for each language, plus a block of set-wide
 * facts kept as raw JSON. read() parses a file and hands it to fromJson(), which builds the whole
 * object or throws LoadError. The accessors then work on that finished object: levels() and find()
 * serve the typed rows, while fillerSet() and lettersBeyondFillerSet() decode letters from the
 * facts on each call.
 */
#include "tools/levelcheck/level_targets.h"

#include "runtime/data_files.h"
#include "tools/levelcheck/load_error.h"
#include "tools/levelcheck/text.h"

namespace levelcheck {

namespace {

using nlohmann::json;

// A value that is not a string takes the same path as text that cannot be decoded: both leave text
// empty and throw. So does a string of no characters or of two.
Letter letterOf(const json& value, const std::string& source) {
  auto text = value.is_string() ? decodeUtf8(value.get<std::string>()) : std::nullopt;
  if (!text || text->size() != 1) throw LoadError(source + ": a letter is not one character");
  return text->front();
}

LevelTarget targetFromJson(const json& row, const std::string& source) {
  LevelTarget target;
  target.level = row.at("level").get<int>();
  target.slot = row.at("slot").get<int>();
  target.theme = row.at("theme").get<std::string>();
  target.fillerTiles = row.at("filler_tiles").get<int>();
  target.wordLengths = row.at("word_lengths").get<std::vector<int>>();
  target.crossedTiles = row.at("crossed_tiles").get<int>();
  const json& shared = row.at("shared_first_tile");
  // The key itself must be present, but any value other than a two-element array, such as null,
  // means that no words share a first tile.
  if (shared.is_array() && shared.size() == 2) {
    target.sharedFirstTile = std::make_pair(shared[0].get<int>(), shared[1].get<int>());
  }
  target.idleLetters = row.at("idle_letters").get<int>();
  // Only some rows carry this key and the next, so they are looked up with find(), where at()
  // would throw.
  if (auto outside = row.find("outside_filler_set"); outside != row.end()) {
    for (const json& entry : *outside) {
      target.outsideFillerSet.push_back(
          OutsideLetter{letterOf(entry.at("letter"), source), entry.at("word").get<int>()});
    }
  }
  if (auto accented = row.find("accented"); accented != row.end()) {
    for (const json& letter : *accented) target.accented.push_back(letterOf(letter, source));
  }
  return target;
}

}  // namespace

// Errors of the JSON library are turned into LoadError naming the source. A LoadError from
// letterOf() is no json::exception and passes through as it is.
LevelTargets LevelTargets::fromJson(const json& root, const std::string& source) {
  LevelTargets targets;
  try {
    for (Language language : kLanguages) {
      auto& rows = targets.levels_[static_cast<std::size_t>(language)];
      for (const json& row : root.at(std::string(codeOf(language)))) {
        rows.push_back(targetFromJson(row, source));
      }
    }
    targets.facts_ = root.at("facts");
    // Looks up each language's alphabet now, so that a table without one fails on loading and not
    // later in fillerSet().
    for (Language language : kLanguages) targets.facts(language).at("alphabet");
  } catch (const json::exception& error) {
    throw LoadError(source + ": not of the targets form (" + error.what() + ")");
  }
  return targets;
}

LevelTargets LevelTargets::read(const std::filesystem::path& path) {
  return fromJson(runtime::readJsonFile<LoadError>(path), path.string());
}

const std::vector<LevelTarget>& LevelTargets::levels(Language language) const {
  return levels_[static_cast<std::size_t>(language)];
}

// Null when the language has no row for the level. The pointer leads into this object and must not
// outlive it.
const LevelTarget* LevelTargets::find(Language language, int level) const {
  for (const LevelTarget& target : levels(language)) {
    if (target.level == level) return &target;
  }
  return nullptr;
}

const json& LevelTargets::facts(Language language) const {
  return facts_.at(std::string(codeOf(language)));
}

std::vector<Word> LevelTargets::fillerSet(Language language) const {
  std::vector<Word> letters;
  for (const json& letter : facts(language).at("alphabet")) {
    letters.push_back(Word(1, letterOf(letter, "targets")));
  }
  return letters;
}

// Either section may be absent, and a letter named in both is held once.
std::set<Letter> LevelTargets::lettersBeyondFillerSet(Language language) const {
  std::set<Letter> letters;
  const json& facts = this->facts(language);
  if (auto outside = facts.find("letters_outside_filler_set"); outside != facts.end()) {
    for (const json& entry : outside->at("letters")) {
      letters.insert(letterOf(entry.at("letter"), "targets"));
    }
  }
  if (auto accented = facts.find("accented_capitals"); accented != facts.end()) {
    for (const json& entry : *accented) letters.insert(letterOf(entry.at("letter"), "targets"));
  }
  return letters;
}

}  // namespace levelcheck
