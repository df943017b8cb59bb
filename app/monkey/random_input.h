#pragma once

#include <random>
#include <string>

#include "app/headless_game.h"

namespace monkey {

// The next command of a game, in the replay script's form, drawn for the screen it stands on:
// taps on what is shown, by name and anywhere, drags, traces and the words of a level, keys,
// waits short and long, advert and network events.
std::string nextCommand(std::mt19937_64& rng, app::HeadlessGame& game);

}  // namespace monkey
