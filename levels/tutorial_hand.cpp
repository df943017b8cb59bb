/*
 * Gives two GameRoot event handlers empty bodies, so calling either has no effect.
 */
#include "shell/game_root.h"

void GameRoot::fl_hand_help(runtime::Event&) {}
void GameRoot::fl_FadeSymbolOut(runtime::Event&) {}
