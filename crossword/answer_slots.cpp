/*
 * Finds a slot by its number from the right in an array kept left to right, and tells whether it
 * already holds a letter.
 */
#include "crossword/answer_slots.h"

#include "runtime/failure.h"

namespace answer_slots {

runtime::Graphic& byNumber(GameRoot& game, std::int32_t nu) {
  std::int32_t slots = count(game);
  if (nu < 0 || nu >= slots) throw runtime::Failure("no answer slot " + std::to_string(nu));
  // Of five slots, number 0 is index 4 and number 4 is index 0.
  return *game.ArrayRequired_word[static_cast<std::size_t>(slots - 1 - nu)];
}

std::int32_t count(const GameRoot& game) {
  return static_cast<std::int32_t>(game.ArrayRequired_word.size());
}

bool filled(const runtime::Graphic& slot) {
  return slot.attached("wrote").truthy() || slot.attached("Open").truthy();
}

}  // namespace answer_slots
