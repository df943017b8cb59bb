#include "crossword/progress_stores.h"
#include "crossword/stage_marks.h"

namespace {

// A stage's first pass and its first completion are worth a hint each.
void reward(GameRoot& game, std::int32_t stage, std::int32_t status) {
  crossword_stores::storeStatuses(game, {{stage, status}});
  if (game.Help_Cross < crossword_stores::kMostHintCount) game.Help_Cross += 1;
  crossword_stores::storeHintCount(game);
}

}  // namespace

void GameRoot::SetOpen(std::int32_t stage) {
  for (const runtime::GraphicPtr& box : ArraySelect) {
    box->attach("Open", true);
    crossword_stores::storeSolvedCell(*this, stage, runtime::toInt32(box->attached("NU")));
  }
}

void GameRoot::Check_All(std::int32_t) {
  const auto boxes = static_cast<std::int32_t>(Arraycharacter.size());
  for (const runtime::GraphicPtr& box : Arraycharacter) {
    if (!box->attached("Open").truthy()) continue;
    Axx += 1;
    // Completion comes before the mark is stored, so a word that solves a stage not yet passed
    // completes it without passing it.
    if (Axx == boxes) This_Stag_End(Stag);
  }
  std::int32_t mark = crossword::markOf(Axx, boxes);
  rt().trace(std::to_string(boxes) + " Arraycharacter.length");
  rt().trace(std::to_string(Axx) + " عدد المربعات المفتوحة");
  rt().trace(std::to_string(mark) + " mark");
  crossword_stores::storeMarks(*this, {{Stag, mark}});
  if (mark > crossword::kPassMark) Open_Next_Stag(Stag);
}

void GameRoot::Open_Next_Stag(std::int32_t stage) {
  double status = crossword_stores::status(*this, stage);
  if (status == crossword::kPassed || status == crossword::kComplete) return;
  playSound(word_R);
  reward(*this, stage, crossword::kPassed);
}

void GameRoot::This_Stag_End(std::int32_t stage) {
  if (crossword_stores::status(*this, stage) == crossword::kComplete) return;
  good_sound();
  reward(*this, stage, crossword::kComplete);
}
