#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/draw/step.h"

namespace sdl {

// Occlusion: drops every step whose bounds lie wholly inside a later occluder, as it never
// shows; a screen's background hides the stage's white, and a change under it costs nothing.
void dropOccluded(std::vector<Step>& steps);

// The dirty rectangles of a frame, within `bounds` (the target): where its steps differ from
// the last frame's. A step that is not pixel-aligned lies wholly in one of them, as clipping
// would change its pixels, and none of them overlap, so that drawing every step that touches
// each, clipped to it, gives the very picture a whole redraw would.
std::vector<SDL_Rect> dirtyRectangles(const std::vector<Step>& last, const std::vector<Step>& now,
                                      const SDL_Rect& bounds);

}  // namespace sdl
