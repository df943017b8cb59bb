/*
 * Looks up the clue's symbol name in the assets before creating its graphic, and switches to the
 * name for stage 1, entry 0 when the lookup fails.
 */
#include "crossword/clue_picture.h"

#include "crossword/stage_book.h"

runtime::GraphicPtr makeCluePicture(GameRoot& game, std::int32_t stage, std::int32_t entry) {
  std::string name = crossword::cluePictureName(stage, entry);
  if (!game.rt().assets().symbol(name)) {
    game.rt().trace("the clue picture " + name + " is missing; the shared picture stands in");
    name = crossword::cluePictureName(1, 0);
  }
  return game.rt().createGraphic(name);
}
