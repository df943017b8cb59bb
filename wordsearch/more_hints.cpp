/*
 * Removes the dialog in mor_help only when one is set and on display, and looks up the counter's
 * text.
 */
#include "wordsearch/more_hints.h"

namespace more_hints {

bool shown(GameRoot& game) {
  return game.mor_help && game.isShown(game.mor_help.get());
}

void close(GameRoot& game) {
  if (shown(game)) game.remove(game.mor_help.get());
}

runtime::TextField& counterText(GameRoot& game) {
  return GameRoot::childText(game.graphicControl("S_H"), "Help_T");
}

}  // namespace more_hints
