#pragma once

#include <cmath>
#include <cstdint>

struct Lab {
  double l, a, b;
};

// A colour 0xRRGGBB in CIELAB: l is the lightness, 0 to 100.
inline Lab labOf(std::uint32_t rgb) {
  auto linear = [](std::uint32_t v) {
    double c = static_cast<double>(v & 0xFF) / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  double r = linear(rgb >> 16), g = linear(rgb >> 8), b = linear(rgb);
  double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// How different two colours look: CIE76, where about 2.3 is just noticeable and 25 is plain at a
// glance.
inline double colourDifference(std::uint32_t p, std::uint32_t q) {
  Lab a = labOf(p), b = labOf(q);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}
