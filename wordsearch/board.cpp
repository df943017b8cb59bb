/*
 * Builds the tiles of a board from MAP, finds the tile under a pointer and takes the board down
 * again. Main needs the geometry fields, LEVEL, MAP and alphabet set beforehand, and leaves the
 * board waiting for a press. SquareVector is indexed by column first and MAP by row first; cellAt
 * and letterAt hide that difference from the drag and hint code.
 */
#include "wordsearch/board.h"

#include <cmath>

#include "runtime/failure.h"
#include "runtime/utf8.h"

using runtime::EventType;

namespace board {

std::optional<TilePoint> tileUnder(const GameRoot& game, double x, double y) {
  double size = game.SquareSize;
  // Rounding down matters left of and above the grid: with EX 100 and size 64, x = 90 gives column
  // -1 and so no tile, where a plain cast would give column 0. x = 170 gives column 1.
  double column = std::floor((x - game.EX) / size);
  double row = std::floor((y - game.EY) / size);
  if (column < 0 || column >= game.fieldWidth || row < 0 || row >= game.fieldHeight)
    return std::nullopt;
  return TilePoint{static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)};
}

BoardCell& cellAt(GameRoot& game, TilePoint tile) {
  return game.SquareVector.at(static_cast<std::size_t>(tile.column))
      .at(static_cast<std::size_t>(tile.row));
}

const std::string& letterAt(const GameRoot& game, TilePoint tile) {
  return game.MAP.at(static_cast<std::size_t>(tile.row)).at(static_cast<std::size_t>(tile.column));
}

void showCurrentLetter(GameRoot& game) {
  GameRoot::childText(game.graphicControl("LEATR"), "TEXT")
      .setText(runtime::lastCodePoint(game.selectedWord));
}

// Press is wired between drags, Move and Release during one. All three are dropped so that a
// teardown works in either state.
void removeListeners(GameRoot& game) {
  runtime::EventTarget& screen = game.rt().screen();
  game.unwire(screen, EventType::Press, "startDrawing");
  game.unwire(screen, EventType::Move, "drawing");
  game.unwire(screen, EventType::Release, "stopDrawing");
}

// Tiles already gone stay gone, so that a take-down stopped half-way can be done again.
void removeTiles(GameRoot& game) {
  for (auto& column : game.SquareVector)
    for (BoardCell& cell : column)
      if (game.isShown(cell.Square.get())) game.remove(cell.Square.get());
}

void play(const std::shared_ptr<runtime::Sound>& sound) {
  if (!sound) throw runtime::Failure("no sound to play");
  sound->play();
}

}  // namespace board

void GameRoot::Main() {
  // Drops the cells of an earlier board. The rows are then pushed in order, so the cell of column
  // c and row r is at [c][r].
  SquareVector.assign(static_cast<std::size_t>(fieldWidth), {});
  for (std::int32_t c = 0; c < fieldWidth; ++c) {
    for (std::int32_t r = 0; r < fieldHeight; ++r) {
      BoardCell cell;
      cell.taken = false;
      cell.Square = rt().createGraphic("SQUARE");
      double x = EX + c * SquareSize, y = EY + r * SquareSize;
      // The language select screen's board is never seen.
      if (LEVEL == 0) x -= 1000, y -= 1000;
      cell.Square->moveTo(x, y);
      // A reference, so a letter drawn for "#" is written back into MAP and letterAt later returns
      // the letter that the tile shows.
      std::string& letter = MAP.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
      if (letter == "#") {
        // A draw of 0.5 from 26 letters picks index 13.
        double drawn = std::floor(rt().random() * static_cast<double>(alphabet.size()));
        letter = alphabet.at(static_cast<std::size_t>(drawn));
      }
      childText(*cell.Square, "TEXT").setText(letter);
      cell.Square->showAndStop(1);
      cell.px = x;
      cell.tmam = false;
      cell.taken_Now = false;
      cell.Col = 1;
      cell.twen = true;
      add(cell.Square);
      SquareVector[static_cast<std::size_t>(c)].push_back(std::move(cell));
    }
  }
  wire(rt().screen(), EventType::Press, "startDrawing", &GameRoot::startDrawing);
}

// The listeners go first, so that the drag handlers are already unwired if removing a tile fails.
void GameRoot::takeDownBoard() {
  board::removeListeners(*this);
  board::removeTiles(*this);
}
