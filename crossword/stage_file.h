#pragma once

#include <filesystem>

#include "crossword/stage_book.h"

namespace crossword {

// Reads one stage file and checks its form and every stage rule; throws StageError naming the
// file, the stage, the entry and the rule.
StageRecord readStageFile(const std::filesystem::path& file);

// Reads one stage file's form only, for tools that report every broken rule themselves.
StageRecord readStageForm(const std::filesystem::path& file);

}  // namespace crossword
