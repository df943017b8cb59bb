#include "runtime/utf8.h"
#include "shell/game_root.h"
#include "wordsearch/board.h"

using runtime::EventType;

namespace {

constexpr std::int32_t kFirstColour = 2;
constexpr std::int32_t kLastColour = 16;
constexpr int kFoundInUse = 25;
// A move counts only this close to its tile's centre, so a tile's corners never do.
constexpr double kReach = 35;

}  // namespace

void GameRoot::startDrawing(runtime::Event& e) {
  // A press on the language select finds the hidden board, which it clears as its timer would.
  if (hiddenBoardShown) {
    clearHiddenBoard();
    return;
  }
  auto tile = board::tileUnder(*this, e.x, e.y);
  if (!tile) return;
  visitedVector = {*tile};
  Zi = 1000;
  Zj = 1000;
  color = color + 1 > kLastColour ? kFirstColour : color + 1;
  BoardCell& cell = board::cellAt(*this, *tile);
  int shown = cell.Square->state();
  if (shown == 1) {
    cell.Col = 1;
    cell.Square->showAndStop(color);
  } else if (shown == 20) {
    cell.Square->showAndStop(color);
  } else if (shown != kFoundInUse) {
    cell.Square->showAndStop(kFoundInUse);
  }
  cell.taken = true;
  selectedWord = board::letterAt(*this, *tile);
  // The drag is under way before anything that could fail, so that its release still checks
  // and clears the tiles it coloured.
  unwire(rt().screen(), EventType::Press, "startDrawing");
  wire(rt().screen(), EventType::Move, "drawing", &GameRoot::drawing);
  wire(rt().screen(), EventType::Release, "stopDrawing", &GameRoot::stopDrawing);
  board::showCurrentLetter(*this);
  playSound(button_sound);
}

void GameRoot::drawing(runtime::Event& e) {
  auto tile = board::tileUnder(*this, e.x, e.y);
  if (!tile) return;
  double dx = e.x - EX - (tile->column * SquareSize + SquareSize / 2.0);
  double dy = e.y - EY - (tile->row * SquareSize + SquareSize / 2.0);
  if (dx * dx + dy * dy >= kReach * kReach) return;
  if (visitedVector.empty() || visitedVector.back() == *tile) return;

  if (visitedVector.size() >= 2 && visitedVector[visitedVector.size() - 2] == *tile) {
    BoardCell& last = board::cellAt(*this, visitedVector.back());
    visitedVector.pop_back();
    last.Square->showAndStop(1);
    last.taken = false;
    selectedWord = runtime::dropLastCodePoint(selectedWord);
    board::showCurrentLetter(*this);
    playSound(button_RE_sound);
    return;
  }
  BoardCell& cell = board::cellAt(*this, *tile);
  if (cell.taken) {
    if (Zi == tile->column && Zj == tile->row) return;
    selectedWord += board::letterAt(*this, *tile);
    board::showCurrentLetter(*this);
    Zi = tile->column;
    Zj = tile->row;
    cell.taken_2 = true;
    playSound(button_sound);
    return;
  }
  visitedVector.push_back(*tile);
  cell.Square->showAndStop(color);
  cell.taken = true;
  selectedWord += board::letterAt(*this, *tile);
  board::showCurrentLetter(*this);
  playSound(button_sound);
}

void GameRoot::stopDrawing(runtime::Event&) {
  wire(rt().screen(), EventType::Press, "startDrawing", &GameRoot::startDrawing);
  unwire(rt().screen(), EventType::Move, "drawing");
  unwire(rt().screen(), EventType::Release, "stopDrawing");
  Check_list();
}
