#pragma once

#include <cstdint>

namespace runtime {
class Root;
}

namespace sdl {

class SimulatedAdverts;

// What the stage shows, as one number: what is visible, where, in which state, with which text
// and opacity, and the adverts over it. Two equal keys draw the same picture, so the window
// skips frames that change only what nobody can see.
std::uint64_t sceneKey(runtime::Root& root, const SimulatedAdverts* adverts);

}  // namespace sdl
