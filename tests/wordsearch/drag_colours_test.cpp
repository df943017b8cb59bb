#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/content.h"

// The fifteen drag colours of a tile (its states 2 to 16) are told apart at a glance, from each
// other and from a plain tile, a hint mark and a tile shared by two found words.
namespace {

struct Lab {
  double l, a, b;
};

Lab labOf(runtime::Color c) {
  auto linear = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76: a difference of about 2.3 is just noticeable; 25 is plain at a glance.
double difference(runtime::Color p, runtime::Color q) {
  Lab a = labOf(p), b = labOf(q);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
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
