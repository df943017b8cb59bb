/*
 * Builds the playing grid of a stage from its record and takes it down again. StageGrid copies the
 * letters, creates a box for each letter cell, opens the solved ones and fills H and D for the
 * clue lookup. Each box carries its cell index in NU and its letter in TEX, which selection,
 * scoring and OpenCh read back. The helpers in stage_grid are shared by the ways off the grid.
 */
#include "crossword/stage_grid.h"

#include "crossword/progress_stores.h"
#include "crossword/stage_book.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

constexpr double kCellSpacing = 45;
constexpr int kSolved = 3;

}  // namespace

void GameRoot::StageGrid(int stage) {
  const crossword::StageRecord* record = stageBook().stage(stage);
  if (!record) {
    // The list keeps such a stage locked; should a way in appear, the list is the safe place.
    rt().trace("stage " + std::to_string(stage) + " has no record; back to the stage list");
    switchTo(std::string("Start Cross"));
    return;
  }
  wire(control("Ret_2"), record->backOnPress ? EventType::Press : EventType::Click, "fl_Ret_2",
       &GameRoot::fl_Ret_2);
  stop();
  MAP_Crossword = record->MAP_Crossword;
  Stag = stage;
  // The map must be copied before this call, which reads it, and OpenCh can only open boxes that
  // this call has made.
  Main_Crossword();
  OpenCh(Stag);
  wire(rt().screen(), EventType::Release, "fl_charact_UP", &GameRoot::fl_charact_UP);
  // Slot 0 of H and D stays unused, so that an index is also the number of the clue and its
  // picture.
  for (std::size_t k = 1; k <= record->entries.size(); ++k) {
    H[k] = runtime::Value(record->entries[k - 1].head);
    D[k] = runtime::Value(record->entries[k - 1].direction);
  }
}

// The boxes leave the display but stay in Arraycharacter, which scoring still counts; the isShown
// test lets this run twice.
void stage_grid::removeCellBoxes(GameRoot& game) {
  for (const runtime::GraphicPtr& box : game.Arraycharacter)
    if (game.isShown(box.get())) game.remove(box.get());
}

void stage_grid::resetSelection(GameRoot& game) {
  game.Selection = false;
  game.ArrayAddSelect.clear();
  // Both values lie outside the cells 0 to 99, so the next box touched always differs from them.
  game.Noldcharacter = 1001;
  game.Nnewcharacter = 1000;
}

void GameRoot::Main_Crossword() {
  F_Building(fieldWidth2, fieldHeight2);
}

void GameRoot::F_Building(std::int32_t columns, std::int32_t rows) {
  for (std::int32_t j = 0; j < rows; ++j) {
    for (std::int32_t c = 0; c < columns; ++c) {
      const std::string& cell =
          MAP_Crossword.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(c));
      // An empty cell gets no box, so the number of boxes is the number of letter cells, and a gap
      // ends a growing run.
      if (cell == "#") continue;
      runtime::GraphicPtr box = rt().createGraphic("CharacterBox");
      add(box);
      box->moveTo(EX2 + c * kCellSpacing, EY2 + j * kCellSpacing);
      // Row 2, column 3 becomes cell 23, placed 135 right and 90 down from the grid's origin.
      box->attach("NU", j * columns + c);
      box->attach("TEX", cell);
      Arraycharacter.push_back(box);
      // The handlers capture a raw pointer, so they do not become further owners of the box.
      runtime::Graphic* b = box.get();
      wire(
          *box, EventType::Press, "fl_charact_DOWN",
          [this, b](runtime::Event& e) { fl_charact_DOWN(*b, e); }, b);
      wire(
          *box, EventType::Move, "fl_charact_MOVE",
          [this, b](runtime::Event& e) { fl_charact_MOVE(*b, e); }, b);
    }
  }
}

// The letter appears only on solved cells; the Open flag set here is what scoring counts.
void GameRoot::OpenCh(std::int32_t stage) {
  for (const runtime::GraphicPtr& box : Arraycharacter) {
    if (!crossword_stores::cellSolved(*this, stage, runtime::toInt32(box->attached("NU"))))
      continue;
    childText(*box, "TEXT").setText(box->attached("TEX").toString());
    box->attach("Open", true);
    box->showAndStop(kSolved);
  }
}

void GameRoot::fl_Ret_2(runtime::Event&) {
  unwire(rt().screen(), EventType::Release, "fl_charact_UP");
  // A run released a moment ago must not open its answer over the stage list.
  if (Pause_Timer) Pause_Timer->stop();
  stage_grid::removeCellBoxes(*this);
  switchTo(std::string("Start Cross"));
}
