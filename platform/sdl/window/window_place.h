#pragma once

#include <SDL.h>

namespace sdl {

// The edges that a window manager draws around a window: its title bar and borders.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where the first window opens: the largest size of the stage's proportions whose frame (the
// window with its borders) fits the usable area of the screen, the frame centred in it. In SDL's
// terms, the window's own area without the borders.
SDL_Rect fittedPlace(const SDL_Rect& usable, double stageWidth, double stageHeight,
                     const Borders& borders);

// The first screen's usable area (without the panels of the desktop), as SDL reports it; a
// 480x800 area at the origin when SDL cannot say.
SDL_Rect usableArea();

// Once SDL has shown the window and knows its borders: the window fitted again with them, should
// they leave its frame too large for the screen.
void fitWithBorders(SDL_Window* window, double stageWidth, double stageHeight);

}  // namespace sdl
