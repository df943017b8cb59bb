#pragma once

#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"

namespace levelcheck {

// The words of tools/levelcheck/unwanted_words.json that no grid may show in a straight line:
// obscenities, slurs and sexual words, as the grids spell them.
const std::vector<Word>& unwantedWords(Language language);

}  // namespace levelcheck
