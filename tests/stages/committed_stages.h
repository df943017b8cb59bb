#pragma once

#include <filesystem>

#include "tools/stagecheck/stage_check.h"

// The committed stage records and what the checker reads beside them.
std::filesystem::path stageFile(int stage);
const stagecheck::CheckSources& committedSources();
