#pragma once

#include "runtime/display.h"
#include "runtime/symbols.h"

// The two glows of the clue buttons.
namespace clue_glows {

// The white glow that every clue carries at a level's start.
runtime::Glow levelStart();
// The found-word glow (`dropShadow2`).
runtime::Glow foundWord();
// A found word's glow on its clue: `found` in the colour that `tile` shows in the drag colour
// that found the word, so that the clue glows as the word's tiles are coloured.
runtime::Glow inColourOf(runtime::Glow found, const runtime::SymbolDef& tile, int colour);

}  // namespace clue_glows
