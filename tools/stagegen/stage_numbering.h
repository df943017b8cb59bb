#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/stagecheck/picture_words.h"
#include "tools/stagecheck/stage_targets.h"
#include "tools/stagegen/layout_search.h"

namespace stagegen {

// One entry of a record: head, direction and the word its picture shows.
struct NumberedEntry {
  int head = 0;
  std::string direction;
  int word = 0;
};

// Numbers the answers 1..n: the entries the facts fix first, the entries that name no run with
// a word of their own (the least used that the stage lacks), the rest in a shuffled order.
std::vector<NumberedEntry> numberEntries(const stagecheck::StageTarget& target,
                                         const Layout& layout,
                                         const std::vector<stagecheck::PictureWord>& words,
                                         const std::vector<int>& usage, std::uint64_t seed);

// The record file's text.
std::string recordText(const stagecheck::StageTarget& target, const Layout& layout,
                       const std::vector<NumberedEntry>& entries,
                       const std::vector<stagecheck::PictureWord>& words);

}  // namespace stagegen
