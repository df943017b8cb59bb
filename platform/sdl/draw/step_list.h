#pragma once

#include <vector>

#include "platform/sdl/draw/rasters.h"
#include "platform/sdl/draw/step.h"
#include "platform/sdl/text/text.h"

namespace runtime {
class Root;
}

namespace sdl {

class SimulatedAdverts;

// Where the stage stands in the target: its proportions kept, in the middle, with bars where
// the target is wider or taller.
struct StageFit {
  int w = 0, h = 0;  // the target's pixels
  double scale = 0;  // target pixels per stage pixel
  double offX = 0, offY = 0;
  SDL_Rect stage{};  // the stage's pixels
};
StageFit fitStage(int w, int h, double stageW, double stageH);

// Lists a frame as drawing steps in target pixels, in the order they draw: the bars and the
// stage's white, then each visible display object's look for its state and the motion of that
// state, text fields, pictures, opacity and glows, and the simulated adverts on top. The
// textures come from the caches, made at the target's pixel size.
void listSteps(runtime::Root& root, const SimulatedAdverts* adverts, const StageFit& fit,
               TextEngine& text, Rasters& rasters, std::vector<Step>& steps);

}  // namespace sdl
