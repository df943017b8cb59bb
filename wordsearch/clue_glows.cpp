#include "wordsearch/clue_glows.h"

namespace clue_glows {

namespace {

// Drawn outside the button, the button itself shown, at distance 0 so the angle has no effect.
runtime::Glow glow(std::uint32_t color, double alpha, double blur, double strength, double angle) {
  runtime::Glow g;
  g.color = color;
  g.alpha = alpha;
  g.blurX = blur;
  g.blurY = blur;
  g.strength = strength;
  g.quality = 8;
  g.angle = angle;
  g.distance = 0;
  g.inner = false;
  g.knockout = false;
  return g;
}

}  // namespace

runtime::Glow levelStart() {
  return glow(0xFFFFFF, 0.5, 7, 12, 0);
}

runtime::Glow foundWord() {
  return glow(0x00FF00, 1, 10, 1, 45);
}

runtime::Glow inColourOf(runtime::Glow found, const runtime::SymbolDef& tile, int colour) {
  // A tile's colour is the face of its look: the first shape.
  if (const runtime::Keyframe* look = tile.lookAt(colour); look && !look->shapes.empty())
    found.color = look->shapes.front().fill.rgb();
  return found;
}

}  // namespace clue_glows
