#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/content.h"
#include "tests/support/asset_lookup.h"
#include "tests/support/colour_difference.h"
#include "wordsearch/language.h"

// The fifteen drag colours of a tile (its states 2 to 16) are told apart at a glance, from each
// other and from a plain tile, a hint mark and a tile shared by two found words; a found word's
// clue glows in its colour over the bar behind the clues, and the letter stays readable on each.
namespace {

double difference(runtime::Color p, runtime::Color q) {
  return colourDifference(p.rgb(), q.rgb());
}

// Any two words of a level may be found in any two of the colours, so every two of them stand
// this far apart; two drags in a row or with one between, the likeliest neighbours on the board
// and in the clue list, further still.
constexpr double kFarApart = 20;
constexpr double kNearInTime = 35;
// A glow in a colour this close to the bar it is drawn over is faint, however strong.
constexpr double kOverTheBar = 30;
// Above the 3 that large bold letters need for the guidelines for readable text.
constexpr double kReadable = 3.5;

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
    for (int later : {1, 2})
      EXPECT_GE(difference(fillOf(tile, s), fillOf(tile, (s - 2 + later) % 15 + 2)), kNearInTime)
          << s << " and " << later << " later";
    for (const auto& [what, colour] : marks)
      EXPECT_GE(difference(fillOf(tile, s), colour), kFarApart) << s << " and the " << what;
  }
}

TEST(DragColours, GlowPlainlyOverTheBarBehindTheCluesAndKeepTheLetterReadable) {
  const runtime::SymbolDef& tile = *app::assets().symbol("SQUARE");
  const runtime::Color letter = app::assets().symbol("SquareLetter")->text.color;
  // The bar: the last shape of the level's background under the first clue's middle.
  const runtime::SymbolDef& background = *app::assets().symbol("LevelBackground");
  const runtime::SymbolDef& clue = *app::assets().symbol("LevelClueButton");
  const std::vector<runtime::Placement> placed = asset_lookup::placedAt(
      languageInfo(Language::Arabic).scene, levelPosition(Language::Arabic, 1));
  const runtime::Placement& first = *asset_lookup::find(placed, "W1");
  const double x = first.x + clue.width / 2, y = first.y + clue.height / 2;
  runtime::Color bar;
  for (const runtime::Shape& s : background.lookAt(1)->shapes)
    if (s.x <= x && x < s.x + s.w && s.y <= y && y < s.y + s.h) bar = s.fill;
  for (int s = 2; s <= 16; ++s) {
    EXPECT_GE(difference(fillOf(tile, s), bar), kOverTheBar) << s;
    EXPECT_GE(contrast(fillOf(tile, s), letter), kReadable) << s;
  }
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
