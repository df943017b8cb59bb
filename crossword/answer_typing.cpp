/*
 * Moves letters between the bank and the slots. A pressed free tile fills the slot at Current_C, a
 * pressed slot gives its letter back, and both then call ArrwoX, which finds the next empty slot
 * or, past the last one, has the word checked.
 */
#include "crossword/answer_slots.h"
#include "shell/more_hints.h"

namespace {

constexpr int kFree = 1, kUsed = 2;

}  // namespace

void GameRoot::fl_charWrite_DOWN(runtime::Graphic& tile, runtime::Event&) {
  if (tile.state() == kFree && Current_C < answer_slots::count(*this)) {
    playSound(teck);
    runtime::Graphic& slot = answer_slots::byNumber(*this, Current_C);
    childText(slot, "TEXT").setText(tile.attached("TEX").toString());
    slot.attach("wrote", true);
    tile.attach("brother", Current_C);
    tile.showAndStop(kUsed);
    Current_C += 1;
    Nu_click += 1;
    ArrwoX();
    tile.setVisible(false);
  }
  more_hints::close(*this);
}

void GameRoot::fl_Required_word_DOWN(runtime::Graphic& slot, runtime::Event&) {
  if (slot.attached("Open").truthy()) return;
  std::int32_t nu = runtime::toInt32(slot.attached("NU"));
  for (const runtime::GraphicPtr& tile : ArrayWrite) {
    // A freed tile keeps its old brother number, so its state must be tested too.
    if (tile->state() != kUsed || !tile->attached("brother").looseEquals(nu)) continue;
    tile->showAndStop(kFree);
    childText(slot, "TEXT").setText("");
    Nu_click -= 1;
    playSound(button_RE_sound);
    // With slots 0 to 2 typed, giving back 1 moves Current_C from 3 to 1. The wrote flag must be
    // false before ArrwoX runs, or it would skip the emptied slot.
    if (nu < Current_C) Current_C = nu;
    slot.attach("wrote", false);
    ArrwoX();
    tile->setVisible(true);
    tile->showAndStop(kFree);
    break;
  }
  more_hints::close(*this);
}

void GameRoot::ArrwoX() {
  runtime::DisplayObject& arrow = control("Arrwo_Or");
  for (;;) {
    arrow.setVisible(true);
    if (Current_C == a) {
      arrow.setVisible(false);
      Check_Up();
      return;
    }
    if (Current_C < answer_slots::count(*this)) {
      runtime::Graphic& slot = answer_slots::byNumber(*this, Current_C);
      // Slots that were opened, or are still typed beyond a gap, are stepped over. Current_C rises
      // each time round, so the loop ends.
      if (answer_slots::filled(slot)) {
        Current_C += 1;
        continue;
      }
      arrow.setX(slot.x());
    }
    return;
  }
}

void GameRoot::Check_Up() {
  for (const runtime::GraphicPtr& slot : ArrayRequired_word) {
    if (childText(*slot, "TEXT").text() != slot->attached("TEX").toString()) {
      playSound(false_Sound);
      return;
    }
  }
  // A run that was solved before has nothing new to accept.
  if (Nu_click == 0) return;
  f_The_word_is_correct();
  playSound(word_is_correct);
  SetOpen(Stag);
  Axx = 0;
  Check_All(Stag);
}
