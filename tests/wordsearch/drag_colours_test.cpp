#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/content.h"
#include "tests/support/colour_difference.h"

// The fifteen drag colours of a tile (its states 2 to 16) are told apart at a glance, from each
// other and from a plain tile, a hint mark and a tile shared by two found words, and the letter
// stays readable on each.
namespace {

double difference(runtime::Color p, runtime::Color q) {
  return colourDifference(p.rgb(), q.rgb());
}

// Any two words of a level may be found in any two of the colours, so every two of them stand
// this far apart; two drags in a row, the likeliest neighbours on the board and in the clue
// list, further still.
constexpr double kFarApart = 20;
constexpr double kInARow = 40;

runtime::Color fillOf(const runtime::SymbolDef& tile, int state) {
  return tile.lookAt(state)->shapes.front().fill;
}

// The contrast of two colours as the guidelines for readable text reckon it: 4.5 for text.
double contrast(runtime::Color p, runtime::Color q) {
  auto luminance = [](runtime::Color c) {
    auto linear = [](std::uint8_t v) {
      double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  double a = luminance(p), b = luminance(q);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(DragColours, AreFarApartFromEachOtherAndFromTheMarks) {
  const runtime::SymbolDef& tile = *app::assets().symbol("SQUARE");
  std::vector<std::pair<std::string, runtime::Color>> marks = {
      {"plain", fillOf(tile, 1)},
      {"hint mark", fillOf(tile, tile.labels.at("Help"))},
      {"shared found tile", fillOf(tile, tile.labels.at("Help2"))}};
  for (int s = 2; s <= 16; ++s) {
    for (int t = s + 1; t <= 16; ++t)
      EXPECT_GE(difference(fillOf(tile, s), fillOf(tile, t)), kFarApart) << s << " and " << t;
    EXPECT_GE(difference(fillOf(tile, s), fillOf(tile, s == 16 ? 2 : s + 1)), kInARow)
        << s << " and the next";
    for (const auto& [what, colour] : marks)
      EXPECT_GE(difference(fillOf(tile, s), colour), kFarApart) << s << " and the " << what;
  }
}

TEST(DragColours, KeepTheLetterReadable) {
  const runtime::SymbolDef& tile = *app::assets().symbol("SQUARE");
  const runtime::Color letter = app::assets().symbol("SquareLetter")->text.color;
  for (int s = 2; s <= 16; ++s) EXPECT_GE(contrast(fillOf(tile, s), letter), 4.5) << s;
}

// Pairs of the published CIEDE2000 test data (Sharma, Wu and Dalal), where the formula's turns
// of hue are easiest to get wrong.
TEST(DragColours, AreMeasuredByCiede2000) {
  struct Pair {
    Lab p, q;
    double difference;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
      {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
      {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
  };
  for (const Pair& pair : pairs)
    EXPECT_NEAR(colourDifference(pair.p, pair.q), pair.difference, 1e-4) << pair.difference;
}

}  // namespace
