#pragma once

#include <memory>
#include <string>

#include "app/headless_game.h"
#include "tests/platform/offscreen_stage.h"

// A game drawn as the window draws it, only what changed since the last drawing, and compared
// with a whole redraw of the same frame: the two pictures must be the very same. So must the
// whole redraw and one by SDL alone, without the window's own blits.
class RedrawCheck {
 public:
  RedrawCheck(app::HeadlessGame& game, int width, int height);

  // Frames of the game, each drawn as the window draws it; the largest share of the picture
  // that one of them drew again.
  double play(int frames);
  // Draws what changed since the last drawing; the share of the picture drawn.
  double drawChanged() { return stage_->drawChanged(game_->root()); }
  // How many pixels differ from a whole redraw of the same frame; the partial picture is saved
  // under the render folder first. A whole redraw that differs from SDL's own is a failure of
  // the test.
  long differFromWholeRedraw(const std::string& name);

 private:
  app::HeadlessGame* game_;
  std::unique_ptr<OffscreenStage> stage_, bySdl_;
};
