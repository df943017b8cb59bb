#pragma once

// Drawing: the display list drawn into the window, a frame at a time, on the event thread.
//
//   display list -> steps -> diff -> draw -> present
//
// - steps (step_list.h): the display list listed as drawing steps in target pixels, fills and
//   copies of textures, each with its bounds. Shapes, pictures and glows are rasterised at the
//   window's pixel size and cached by what they show and their size (rasters.h); text comes
//   shaped from text/.
// - diff (frame_diff.h): occlusion drops every step wholly under an occluder, an opaque step
//   without a clip; the dirty rectangles are where the steps differ from the last frame's.
// - draw (painter.h): every step that touches a dirty rectangle is drawn again, clipped to it,
//   into the target. A pixel-aligned fill or copy goes straight into the pixels of SDL's
//   software renderer through the blitter (blitter.h), which draws as SDL would but faster; SDL
//   draws the rest.
// - present: the window puts the dirty rectangles on the screen (window/window.h).
//
// A target that does not keep its pixels between frames, such as a GL renderer's, is drawn whole
// each frame.

#include <SDL.h>

#include <vector>

#include "platform/sdl/draw/painter.h"
#include "platform/sdl/draw/rasters.h"
#include "platform/sdl/draw/step.h"
#include "platform/sdl/draw/step_list.h"
#include "platform/sdl/text/text.h"
#include "runtime/symbols.h"

namespace runtime {
class Root;
}

namespace sdl {

class SimulatedAdverts;

// Draws the stage: each graphic's look for its state and the motion of that state, text fields,
// pictures, visibility, opacity and glows, then the simulated adverts on top. The stage keeps
// its proportions in any window, with bars where the window is wider or taller.
class Renderer {
 public:
  // `target`: the surface that a software renderer made by SDL_CreateSoftwareRenderer draws
  // into; a window's surface is found from the window. Throws std::runtime_error when the
  // shipped fonts cannot be read.
  Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets, bool keepsPicture,
           SDL_Surface* target = nullptr);

  // Draws the stage, all of it when `whole` or when the target does not keep its pixels; the
  // caller presents. Returns the rectangles of the target drawn, none when nothing changed.
  const std::vector<SDL_Rect>& draw(runtime::Root& root, const SimulatedAdverts* adverts,
                                    bool whole = false);
  // Target pixels per stage pixel, and where a point of the target lies on the stage.
  double pixelScale() const { return fit_.scale; }
  void toStage(double& x, double& y) const;
  TextEngine& text() { return text_; }

 private:
  // Fits the stage to the target's size; true when it changed since the last frame.
  bool refit();

  SDL_Renderer* renderer_;
  const runtime::AssetLibrary* assets_;
  bool keepsPicture_;
  TextEngine text_;
  Rasters rasters_;
  Painter painter_;
  StageFit fit_;
  std::vector<Step> steps_, drawn_;
  std::vector<SDL_Rect> dirty_;
};

}  // namespace sdl
