/*
 * Settles a finished selection by looking selectedWord up in MY_WORD. A miss returns each tile to
 * the look kept in Col and frees those without tmam. A match copies the tiles' present look into
 * Col and taken into tmam, so a later miss cannot undo a found word.
 */
#include <algorithm>

#include "shell/game_root.h"
#include "wordsearch/board.h"
#include "wordsearch/clue_glows.h"

namespace {

// What a found word's entry becomes, so that it never matches again; no grid holds it.
constexpr const char* kFound = "+";

template <class F>
void forEveryTile(GameRoot& game, F&& f) {
  for (auto& column : game.SquareVector)
    for (BoardCell& cell : column) f(cell);
}

}  // namespace

void GameRoot::Check_list() {
  GameRoot::childText(graphicControl("LEATR"), "TEXT").setText("");
  auto found = std::find(MY_WORD.begin(), MY_WORD.end(), selectedWord);
  if (found == MY_WORD.end()) {
    board::play(f_bell);
    Zi = 1000;
    Zj = 1000;
    forEveryTile(*this, [](BoardCell& cell) {
      cell.taken_2 = false;
      cell.Square->showAndStop(cell.Col);
      if (!cell.tmam) cell.taken = false;
    });
    return;
  }
  // Index 2 lights W3. Found entries are overwritten in place, not erased, so indexes keep
  // matching buttons and the size stays the winning count.
  auto word = static_cast<std::size_t>(found - MY_WORD.begin());
  const runtime::SymbolDef& tile = *SquareVector.front().front().Square->def();
  graphicControl("W" + std::to_string(word + 1))
      .setFilters({clue_glows::inColourOf(dropShadow2, tile, color)});
  board::play(bell);
  forEveryTile(*this, [](BoardCell& cell) {
    cell.Col = cell.Square->state();
    if (cell.taken_2) {
      cell.Square->showAndStop("Help2");
      cell.Col = cell.Square->state();
      cell.taken_2 = false;
    }
    cell.tmam = cell.taken;
  });
  *found = kFound;
  ++correct;
  if (correct == static_cast<std::int32_t>(MY_WORD.size())) alert();
}
