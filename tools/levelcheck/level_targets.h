#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"

namespace levelcheck {

struct OutsideLetter {
  Letter letter = 0;
  int word = 0;  // 1-based, clue order

  bool operator==(const OutsideLetter&) const = default;
};

// The facts of one level as the level tables give them.
struct LevelTarget {
  int level = 0;
  int slot = 0;
  std::string theme;
  int fillerTiles = 0;
  std::vector<int> wordLengths;
  int crossedTiles = 0;
  std::optional<std::pair<int, int>> sharedFirstTile;  // 1-based word numbers
  int idleLetters = 0;
  std::vector<OutsideLetter> outsideFillerSet;  // Arabic only
  Word accented;                                // French only: clue order, repeats written out
};

// levels/data/wordsearch-targets.json: the per-level rows and the set-wide facts.
class LevelTargets {
 public:
  static LevelTargets read(const std::filesystem::path& path);
  static LevelTargets fromJson(const nlohmann::json& json, const std::string& source);

  const std::vector<LevelTarget>& levels(Language language) const;
  const LevelTarget* find(Language language, int level) const;
  const nlohmann::json& facts(Language language) const;

  std::vector<Word> fillerSet(Language language) const;
  // Letters a grid may hold beyond the filler set: Arabic hamza forms, French accented capitals.
  std::set<Letter> lettersBeyondFillerSet(Language language) const;

 private:
  std::array<std::vector<LevelTarget>, 3> levels_;
  nlohmann::json facts_;
};

}  // namespace levelcheck
