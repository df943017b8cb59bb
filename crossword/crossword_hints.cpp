#include "crossword/answer_slots.h"
#include "crossword/progress_stores.h"
#include "shell/more_hints.h"

namespace {

// The count is kept plus one: 1 is no hint left.
constexpr std::int32_t kNoHintLeft = 1;

}  // namespace

void GameRoot::fl_MouseClickHandler_5(runtime::Event&) {
  if (Current_C >= answer_slots::count(*this) || Help_Cross <= kNoHintLeft) return;
  runtime::Graphic& slot = answer_slots::byNumber(*this, Current_C);
  childText(slot, "TEXT").setText(slot.attached("TEX").toString());
  slot.attach("Open", true);
  Current_C += 1;
  Nu_click += 1;
  ArrwoX();
  Help_Cross -= 1;
  crossword_stores::storeHintCount(*this);
}

void GameRoot::fl_MOR_HELP_Cross(runtime::Event&) {
  AdMob__BanerBaene_installx();
  Crossword_mor_help();
}

void GameRoot::Crossword_mor_help() {
  AdMob__BanerBaene_installx();
  if (more_hints::shown(*this) || Help_Cross != kNoHintLeft) return;
  outPro = 1;
  more_hints::open(*this, {"F_Mor_Help_Cross", &GameRoot::F_Mor_Help_Cross},
                   {"F_NO_Help_Cross", &GameRoot::F_NO_Help_Cross});
}

// The crossword's offer grants what the word search's does, its own count included; its counter
// then shows the crossword's hints, where the word search's shows that level's.
void GameRoot::F_Mor_Help_Cross(runtime::Event& e) {
  outPro = 1;
  F_Mor_Help(e);
  more_hints::counterText(*this).setText(crossword_stores::shownHintCount(*this));
}

void GameRoot::F_NO_Help_Cross(runtime::Event& e) {
  outPro = 1;
  F_NO_Help(e);
}
