/*
 * Puts up and takes down the more-hints dialog that both puzzles share through the root's mor_help
 * field. Each opening builds a new dialog, so the caller's YES and NO handlers belong to that
 * opening alone.
 */
#include "shell/more_hints.h"

#include "runtime/failure.h"

namespace more_hints {

namespace {

constexpr double kDialogX = 0, kDialogY = 120;

}  // namespace

bool shown(GameRoot& game) {
  return game.mor_help && game.isShown(game.mor_help.get());
}

void open(GameRoot& game, Answer yes, Answer no) {
  // Close a dialog that is still up first: the field is overwritten here, and close reaches only
  // the dialog it holds.
  game.mor_help = game.rt().createGraphic("MORE_HELP");
  game.add(game.mor_help);
  game.mor_help->moveTo(kDialogX, kDialogY);
  game.wire(GameRoot::child(*game.mor_help, "YES"), runtime::EventType::Click, yes.name,
            yes.handler);
  game.wire(GameRoot::child(*game.mor_help, "NO"), runtime::EventType::Click, no.name, no.handler);
  runtime::DisplayObject& notice = GameRoot::child(*game.mor_help, "SymbolNoADS");
  game.wire(notice, runtime::EventType::Click, "F_SymbolNoADS", &GameRoot::F_SymbolNoADS);
  notice.setVisible(false);
  try {
    // A missing interstitial joins the path of a failing isLoaded, and both end in the catch
    // below.
    if (!game._interstitial) throw runtime::Failure("no interstitial to ask");
    if (!game._interstitial->isLoaded()) notice.setVisible(true);
  } catch (const std::exception&) {
    // Without interstitials there is nothing to wait for, so the notice stays hidden.
  }
}

void close(GameRoot& game) {
  // The field keeps its dialog after removal, so a null test alone would not tell whether it is
  // up.
  if (shown(game)) game.remove(game.mor_help.get());
}

runtime::TextField& counterText(GameRoot& game) {
  return GameRoot::childText(game.graphicControl("S_H"), "Help_T");
}

}  // namespace more_hints
