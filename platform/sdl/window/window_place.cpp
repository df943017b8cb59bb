/*
 * Works out the largest place on the first screen for a window of the stage's proportions, and
 * corrects it once the borders are known.
 */
#include "platform/sdl/window/window_place.h"

#include <algorithm>
#include <cmath>

namespace sdl {

SDL_Rect fittedPlace(const SDL_Rect& usable, double stageWidth, double stageHeight,
                     const Borders& borders) {
  int roomW = usable.w - borders.left - borders.right;
  int roomH = usable.h - borders.top - borders.bottom;
  // The tighter side decides: a 480x800 stage in 1000x600 of room gets 0.75, so 360x600, with 320
  // left free on each side.
  double scale = std::min(roomW / stageWidth, roomH / stageHeight);
  int w = std::max(1, static_cast<int>(std::floor(stageWidth * scale)));
  int h = std::max(1, static_cast<int>(std::floor(stageHeight * scale)));
  return {usable.x + borders.left + (roomW - w) / 2, usable.y + borders.top + (roomH - h) / 2, w,
          h};
}

SDL_Rect usableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
    area = {0, 0, 480, 800};
  return area;
}

void fitWithBorders(SDL_Window* window, double stageWidth, double stageHeight) {
  Borders b;
  if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  // Without borders, the place would be the one already worked out.
  if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;
  SDL_Rect place = fittedPlace(usableArea(), stageWidth, stageHeight, b);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // The window is only ever shrunk here, never enlarged.
  if (w <= place.w && h <= place.h) return;
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace sdl
