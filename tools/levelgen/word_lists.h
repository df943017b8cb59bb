/*
 * Holds the words of one language level by level, as readWordList fills them from a file.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"

namespace levelgen {

struct LevelWords {
  int level = 0;
  std::string theme;
  std::vector<levelcheck::Word> words;
};

struct WordList {
  levelcheck::Language language = levelcheck::Language::Arabic;
  std::vector<LevelWords> levels;

  // Null when no entry has this number; the pointer leads into levels, so changing that vector can
  // invalidate it.
  const LevelWords* find(int level) const;
};

// tools/levelgen/words/<language>.json; throws levelcheck::LoadError when it cannot be read.
WordList readWordList(const std::filesystem::path& path);

}  // namespace levelgen
