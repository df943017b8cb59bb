#pragma once

#include "runtime/display.h"
#include "shell/game_root.h"

// The more-hints dialog `mor_help`, shared by both puzzles, and the hint counter it updates.
namespace more_hints {

bool shown(GameRoot& game);
// A new dialog over the screen, its YES and NO wired to the offer's own handlers and the
// no-advert notice shown only while an interstitial exists but has not loaded.
struct Answer {
  const char* name;
  GameRoot::EventMethod handler;
};
void open(GameRoot& game, Answer yes, Answer no);
// Takes the dialog off the display when it is up; otherwise nothing.
void close(GameRoot& game);
// The text of the level screen's hint counter `S_H`.
runtime::TextField& counterText(GameRoot& game);

}  // namespace more_hints
