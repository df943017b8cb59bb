/*
 * Turns a selected run into the number of its clue and shows that clue's picture. The head and
 * direction are looked up in H and D, which the stage grid fills from the stage's entries, and the
 * index found becomes Question_number. getpicture then swaps the picture on display for the one of
 * that number.
 */
#include "crossword/clue_picture.h"
#include "crossword/stage_book.h"
#include "shell/game_root.h"

namespace {

constexpr std::size_t kEntryFields = 40;
constexpr double kPictureAboveCentre = 150;

// An entry matches only with a head and a direction of its own.
bool matches(const runtime::Value& head, const runtime::Value& direction, std::int32_t selHead,
             const runtime::Value& selDirection) {
  return head.isNumber() && head.asNumber() == selHead && direction.isString() &&
         selDirection.isString() && direction.asString() == selDirection.asString();
}

}  // namespace

void GameRoot::Know_the_question_number(std::int32_t head, const runtime::Value& direction) {
  // Slots count from 1 and the first match wins; without a match Question_number keeps the value
  // it had.
  for (std::size_t k = 1; k <= kEntryFields; ++k) {
    if (matches(H[k], D[k], head, direction)) {
      Question_number = static_cast<std::int32_t>(k);
      break;
    }
  }
  getpicture(Question_number, Stag);
  rt().trace("H= " + std::to_string(Head_Select) + " ; D= " + Direction.toString());
  rt().trace("Question_number\t= " + std::to_string(Question_number) + " / " +
             std::to_string(Stag));
}

void GameRoot::getpicture(std::int32_t question, std::int32_t stage) {
  // The old picture must come off before the pointer is overwritten, or it would stay on display
  // under the new one.
  if (displaypicture && isShown(displaypicture.get())) remove(displaypicture.get());
  const crossword::StageRecord* record = stageBook().stage(stage);
  std::int32_t pictures = record ? static_cast<std::int32_t>(record->entries.size()) : 0;
  // A number past the stage's entries falls back to picture 0: with 12 entries, question 13 gives
  // 0.
  displaypicture = makeCluePicture(*this, stage, question <= pictures ? question : 0);
  add(displaypicture);
  displaypicture->moveTo(rt().displayWidth() / 2, rt().displayHeight() / 2 - kPictureAboveCentre);
}
