#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/content.h"
#include "tests/support/colour_difference.h"

// The fifteen drag colours of a tile (its states 2 to 16) are told apart at a glance, from each
// other and from a plain tile, a hint mark and a tile shared by two found words.
namespace {

double difference(runtime::Color p, runtime::Color q) {
  return colourDifference(p.rgb(), q.rgb());
}

constexpr double kAtAGlance = 25;

runtime::Color fillOf(const runtime::SymbolDef& tile, int state) {
  return tile.lookAt(state)->shapes.front().fill;
}

TEST(DragColours, AreToldApartFromEachOtherAndFromTheMarks) {
  const runtime::SymbolDef& tile = *app::assets().symbol("SQUARE");
  std::vector<std::pair<std::string, runtime::Color>> marks = {
      {"plain", fillOf(tile, 1)},
      {"hint mark", fillOf(tile, tile.labels.at("Help"))},
      {"shared found tile", fillOf(tile, tile.labels.at("Help2"))}};
  for (int s = 2; s <= 16; ++s) {
    for (int t = s + 1; t <= 16; ++t)
      EXPECT_GE(difference(fillOf(tile, s), fillOf(tile, t)), kAtAGlance) << s << " and " << t;
    for (const auto& [what, colour] : marks)
      EXPECT_GE(difference(fillOf(tile, s), colour), kAtAGlance) << s << " and the " << what;
  }
}

}  // namespace
