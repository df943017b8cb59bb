#include <algorithm>

#include "runtime/failure.h"
#include "shell/more_hints.h"
#include "wordsearch/board.h"
#include "wordsearch/hint_tiles.h"

namespace {

constexpr int kOfferedHints = 5;
// The crossword keeps its hint count plus one.
constexpr std::int32_t kOfferedCrosswordCount = kOfferedHints + 1;

}  // namespace

void GameRoot::Help_Text() {
  more_hints::counterText(*this).setText(std::to_string(COU_HELP - HELP));
  help_sound();
}

void GameRoot::moreHintsCheck(int, runtime::Event&) {
  AdMob__BanerBaene_installx();
  AddAds5();
}

void GameRoot::AddAds5() {
  AdMob__BanerBaene_installx();
  if (more_hints::shown(*this)) return;
  if (COU_HELP - HELP != 0) return;
  // The device key must not tear the level down under the dialog.
  outPro = 1;
  more_hints::open(*this, {"F_Mor_Help", &GameRoot::F_Mor_Help},
                   {"F_NO_Help", &GameRoot::F_NO_Help});
}

void GameRoot::hint(int k, runtime::Event&) {
  if (HELP >= COU_HELP) return;
  const runtime::GraphicPtr& tile =
      board::cellAt(*this, {hintColumn(*this, k), hintRow(*this, k)}).Square;
  if (!tile) throw runtime::Failure("the hint tile of word " + std::to_string(k) + " is not built");
  int state = tile->state();
  // A mark is a look only: the tile's restore state stays, so a missed drag wipes it.
  tile->showAndStop(state == 1 || state == 20 ? "Help" : "Help2");
  HELP += 1;
  Help_Text();
}

void GameRoot::F_Mor_Help(runtime::Event&) {
  more_hints::close(*this);
  // The hints come whether or not an advert is ready to show.
  AdMob_showPending();
  COU_HELP = kOfferedHints;
  HELP = 0;
  more_hints::counterText(*this).setText(std::to_string(COU_HELP - HELP));
  // A reward never takes hints away: a crossword count above the offer's stays as it is.
  Help_Cross = std::max(Help_Cross, kOfferedCrosswordCount);
  // The crossword's store is open only once its stage list has been visited in this run.
  if (!MySoHelp_Cross) return;
  MySoHelp_Cross->set("MySoHelp_Cross", runtime::Value(Help_Cross));
  MySoHelp_Cross->flush();
}

void GameRoot::F_NO_Help(runtime::Event&) {
  more_hints::close(*this);
}

void GameRoot::F_SymbolNoADS(runtime::Event&) {
  more_hints::close(*this);
}
