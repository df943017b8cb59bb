/*
 * Draws one game through two offscreen stages and counts the pixels in which partial, whole and
 * SDL-only drawings differ. The first stage is redrawn piecemeal as the game plays; the second
 * serves just for whole drawings to check the first against.
 */
#include "tests/platform/redraw_check.h"

#include <algorithm>

#include <gtest/gtest.h>

RedrawCheck::RedrawCheck(app::HeadlessGame& game, int width, int height)
    : game_(&game),
      stage_(std::make_unique<OffscreenStage>(game.rt().assets(), width, height)),
      bySdl_(std::make_unique<OffscreenStage>(game.rt().assets(), width, height,
                                              OffscreenStage::Drawing::BySdlAlone)) {
  // One whole drawing first, so that later partial ones have a picture to build on.
  stage_->draw(game.root());
}

double RedrawCheck::play(int frames) {
  double most = 0;
  for (int f = 0; f < frames; ++f) {
    game_->frames(1);
    most = std::max(most, drawChanged());
  }
  return most;
}

long RedrawCheck::differFromWholeRedraw(const std::string& name) {
  drawChanged();
  // Copied before the whole redraw, which goes onto the same stage.
  std::vector<std::uint32_t> partial = stage_->pixels();
  stage_->save(name);
  stage_->draw(game_->root());
  std::vector<std::uint32_t> whole = stage_->pixels();
  long differ = 0, fromSdl = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) differ += partial[i] != whole[i];
  bySdl_->draw(game_->root());
  std::vector<std::uint32_t> sdl = bySdl_->pixels();
  for (std::size_t i = 0; i < whole.size(); ++i) fromSdl += sdl[i] != whole[i];
  if (fromSdl) {
    bySdl_->save(name + "_by_sdl");
    ADD_FAILURE() << name << ": " << fromSdl << " pixels differ from SDL's own drawing";
  }
  return differ;
}
