#include "crossword/progress_stores.h"

namespace {

constexpr double kPassMark = 75;  // a stage passes above this, not at it
constexpr std::int32_t kPassed = 2, kComplete = 3;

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
  std::int32_t mark = runtime::toInt32(static_cast<double>(Axx) / boxes * 100);
  rt().trace(std::to_string(boxes) + " Arraycharacter.length");
  rt().trace(std::to_string(Axx) + " عدد المربعات المفتوحة");
  rt().trace(std::to_string(mark) + " mark");
  crossword_stores::storeMark(*this, Stag, mark);
  if (mark > kPassMark) Open_Next_Stag(Stag);
}

void GameRoot::Open_Next_Stag(std::int32_t stage) {
  double status = crossword_stores::status(*this, stage);
  if (status == kPassed || status == kComplete) return;
  playSound(word_R);
  crossword_stores::storeStatus(*this, stage, kPassed);
  Help_Cross += 1;
  crossword_stores::storeHintCount(*this);
}

void GameRoot::This_Stag_End(std::int32_t stage) {
  if (crossword_stores::status(*this, stage) == kComplete) return;
  good_sound();
  crossword_stores::storeStatus(*this, stage, kComplete);
  Help_Cross += 1;
  crossword_stores::storeHintCount(*this);
}
