#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/draw/blitter.h"
#include "platform/sdl/draw/step.h"

namespace sdl {

// Draws a frame's steps within its dirty rectangles: in each, every step that touches it, in
// order, clipped to it. On SDL's software renderer a pixel-aligned fill or copy goes straight
// into the target's pixels through the blitter, which draws it as SDL would but faster; SDL
// draws the rest.
class Painter {
 public:
  // `target`: the surface that a software renderer made by SDL_CreateSoftwareRenderer draws
  // into; for a window's, null.
  Painter(SDL_Renderer* renderer, SDL_Surface* target);

  // Everything is drawn, and nothing left queued in SDL, once this returns.
  void paint(const std::vector<Step>& steps, const std::vector<SDL_Rect>& dirty);

 private:
  // What the blitter needs to draw a step: the pixels that a copy reads, and the part of them.
  struct Blit {
    std::optional<Pixels> from;
    SDL_Rect src{};
  };
  // None for a step that SDL must draw: one that is not pixel-aligned, or a copy of a texture
  // whose pixels the blitter cannot read or does not mix as SDL does.
  static std::optional<Blit> blitOf(const Step& step);
  // Draws a step within `clip`, which lies inside the target, by the blitter.
  static void blit(const Step& step, const Blit& b, const SDL_Rect& clip, const Pixels& to);
  // Draws a step within `clip` by SDL.
  void drawBySdl(const Step& step, const SDL_Rect& clip);
  // The pixels that the frame is drawn into, when the renderer is SDL's software one.
  std::optional<Pixels> targetPixels() const;

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  bool software_ = false;
};

}  // namespace sdl
