/*
 * Runs a frame from the display list to the painted target and remembers its steps for comparison
 * with the next. The order matters: the stage is fitted before steps are listed, and occluded
 * steps are dropped before the comparison, so both lists compared have been through the same
 * reduction.
 */
#include "platform/sdl/draw/renderer.h"

#include "platform/sdl/draw/frame_diff.h"

namespace sdl {

Renderer::Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets, bool keepsPicture,
                   SDL_Surface* target)
    : renderer_(renderer),
      assets_(&assets),
      keepsPicture_(keepsPicture),
      text_(renderer, assets.folder() / "fonts"),
      rasters_(renderer, assets),
      painter_(renderer, target) {}

bool Renderer::refit() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w == fit_.w && h == fit_.h) return false;
  fit_ = fitStage(w, h, assets_->stageWidth(), assets_->stageHeight());
  rasters_.resized();
  return true;
}

void Renderer::toStage(double& x, double& y) const {
  // A target without width or height gives scale 0; the point is then left as it is rather than
  // divided by zero.
  if (fit_.scale <= 0) return;
  x = (x - fit_.offX) / fit_.scale;
  y = (y - fit_.offY) / fit_.scale;
}

const std::vector<SDL_Rect>& Renderer::draw(runtime::Root& root, const SimulatedAdverts* adverts,
                                            bool whole) {
  const bool resized = refit();
  listSteps(root, adverts, fit_, text_, rasters_, steps_);
  text_.endFrame();
  rasters_.endFrame();
  dropOccluded(steps_);
  const SDL_Rect all{0, 0, fit_.w, fit_.h};
  if (whole || resized || !keepsPicture_ || drawn_.empty())
    dirty_.assign(1, all);
  else
    dirty_ = dirtyRectangles(drawn_, steps_, all);
  painter_.paint(steps_, dirty_);
  // The steps just painted become the next frame's reference, and the older list's storage is
  // reused.
  std::swap(drawn_, steps_);
  return dirty_;
}

}  // namespace sdl
