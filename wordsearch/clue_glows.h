#pragma once

#include "runtime/display.h"

// The two glows of the clue buttons.
namespace clue_glows {

// The white glow that every clue carries at a level's start.
runtime::Glow levelStart();
// The green glow of a found word (`dropShadow2`).
runtime::Glow foundWord();

}  // namespace clue_glows
