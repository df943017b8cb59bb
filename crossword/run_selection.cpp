/*
 * Follows a press, drag and release over the letter boxes and turns them into one whole run of the
 * grid. The press starts ArraySelect, moves extend it or take it back, and the release grows it in
 * both directions to the ends of the run, sorts it and sets Head_Select. A short timer then leads
 * to F_Choose, which clears the grid and switches to the answer screen. ArraySelect, Direction and
 * Head_Select outlive the release, while the other drag state is reset.
 */
#include <algorithm>
#include <cstdlib>

#include "crossword/stage_grid.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

constexpr int kNormal = 1, kSelected = 2;
constexpr double kHandOffMs = 15;

std::int32_t cellOf(const runtime::GraphicPtr& box) {
  return runtime::toInt32(box->attached("NU"));
}

bool isDirection(const runtime::Value& d, const char* which) {
  return d.isString() && d.asString() == which;
}

// A released run waits for the answer screen; until then it is handed on as it stands.
bool handingOn(const GameRoot& g) {
  return g.Pause_Timer && g.Pause_Timer->running();
}

runtime::GraphicPtr boxAt(const GameRoot& g, std::int32_t cell) {
  for (const runtime::GraphicPtr& box : g.Arraycharacter)
    if (cellOf(box) == cell) return box;
  return nullptr;
}

// Grows one frontier a box at a time, up to a cell without a box or a cell of the edge table.
void grow(GameRoot& g, std::int32_t& frontier, std::int32_t step,
          const std::vector<std::int32_t>& edge) {
  // The edge is tested before each step, so a run cannot spill into the next row: from 7 with step
  // 1 it takes 8 and 9, then stops at 9 although 10 may have a box.
  while (std::find(edge.begin(), edge.end(), frontier) == edge.end()) {
    runtime::GraphicPtr next = boxAt(g, frontier + step);
    if (!next) return;
    // Growth goes to a list of its own, as the caller joins both directions only when they are
    // finished.
    g.ArrayAddSelect.push_back(next);
    next->showAndStop(kSelected);
    frontier += step;
  }
}

}  // namespace

void GameRoot::fl_charact_DOWN(runtime::Graphic& box, runtime::Event&) {
  if (handingOn(*this)) return;
  Selection = true;
  Nnewcharacter = runtime::toInt32(box.attached("NU"));
  ArraySelect.push_back(std::static_pointer_cast<runtime::Graphic>(box.shared_from_this()));
  box.showAndStop(kSelected);
  playSound(button_sound);
}

void GameRoot::fl_charact_MOVE(runtime::Graphic& box, runtime::Event&) {
  if (!Selection || ArraySelect.empty()) return;
  Noldcharacter = Nnewcharacter;
  Nnewcharacter = runtime::toInt32(box.attached("NU"));
  // Further moves inside the same box change nothing and play no sound.
  if (Noldcharacter == Nnewcharacter) return;
  std::int32_t last = cellOf(ArraySelect.back());
  // Distance is measured from the last selected cell, not from the last cell passed over, so a
  // stray path outside the run adds nothing until it touches a neighbour.
  std::int32_t d = std::abs(Nnewcharacter - last);
  // The last cell of a row and the first of the next are no neighbours.
  bool acrossRows = d == 1 && Nnewcharacter / fieldWidth2 != last / fieldWidth2;
  if (!acrossRows) {
    // While one cell is held the direction is still open; from the second cell on it is fixed,
    // until dragging back leaves a single cell again.
    if (ArraySelect.size() == 1) {
      if (d == 1) Direction = "H";
      if (d == fieldWidth2) Direction = "V";
    }
    if ((d == 1 && isDirection(Direction, "H")) ||
        (d == fieldWidth2 && isDirection(Direction, "V"))) {
      ArraySelect.push_back(std::static_pointer_cast<runtime::Graphic>(box.shared_from_this()));
      box.showAndStop(kSelected);
    }
    std::size_t n = ArraySelect.size();
    // Dragging back shortens the run: 12, 13, 14 and then 13 again makes the first and third from
    // the end equal, so 14 returns to normal and 12, 13 remain.
    if (n > 2 && cellOf(ArraySelect[n - 1]) == cellOf(ArraySelect[n - 3])) {
      ArraySelect[n - 2]->showAndStop(kNormal);
      ArraySelect.resize(n - 2);
      playSound(button_RE_sound);
    }
  }
  playSound(button_sound);
}

void GameRoot::fl_charact_UP(runtime::Event&) {
  if (ArraySelect.empty() || handingOn(*this)) return;
  // A single cell names no direction, so it is let go and no answer screen follows.
  if (ArraySelect.size() == 1) {
    ArraySelect.front()->showAndStop(kNormal);
    ArraySelect.clear();
  } else {
    std::int32_t smallest = cellOf(ArraySelect.front()), largest = smallest;
    for (const runtime::GraphicPtr& box : ArraySelect) {
      smallest = std::min(smallest, cellOf(box));
      largest = std::max(largest, cellOf(box));
    }
    // Each direction has two frontiers, which start at the outermost selected cells and move
    // apart.
    std::int32_t Last_R = largest, First_D = largest, First_L = smallest, First_T = smallest;
    if (isDirection(Direction, "H")) {
      grow(*this, Last_R, 1, ArrayF_N_H);
      grow(*this, First_L, -1, ArrayF_N_H);
    }
    if (isDirection(Direction, "V")) {
      grow(*this, First_T, -fieldWidth2, ArrayF_N_V);
      grow(*this, First_D, fieldWidth2, ArrayF_N_V);
    }
    ArraySelect.insert(ArraySelect.end(), ArrayAddSelect.begin(), ArrayAddSelect.end());
    StorArray();
    // Sorting leaves the smallest cell first and the reversal puts it last in a column, so the
    // head is the smallest index either way, as the stage entries have it.
    if (isDirection(Direction, "V")) reverse(ArraySelect);
    Head_Select = cellOf(isDirection(Direction, "V") ? ArraySelect.back() : ArraySelect.front());
    Pause_Timer = rt().createTimer(kHandOffMs, 1);
    wire(*Pause_Timer, EventType::Complete, "F_Choose", &GameRoot::F_Choose);
    Pause_Timer->start();
  }
  // The grown cells are already copied into ArraySelect, so clearing ArrayAddSelect here loses
  // nothing.
  stage_grid::resetSelection(*this);
  // Selecting a solved box changed its look; this restores it.
  OpenCh(Stag);
}

// An exchange sort by cell index: each place takes the smallest of what follows it.
void GameRoot::StorArray() {
  for (std::size_t p = 0; p < ArraySelect.size(); ++p)
    for (std::size_t q = p + 1; q < ArraySelect.size(); ++q)
      if (cellOf(ArraySelect[q]) < cellOf(ArraySelect[p]))
        std::swap(ArraySelect[p], ArraySelect[q]);
}

void GameRoot::reverse(std::vector<runtime::GraphicPtr>& list) {
  for (std::size_t p = 0; p < list.size() / 2; ++p) std::swap(list[p], list[list.size() - 1 - p]);
}

void GameRoot::F_Choose(runtime::Event&) {
  Pause_Timer->stop();
  // The release handler sits on the screen, not on a box, so it would outlive the boxes removed
  // next.
  unwire(rt().screen(), EventType::Release, "fl_charact_UP");
  stage_grid::removeCellBoxes(*this);
  switchTo(std::string("ANSER"));
}
