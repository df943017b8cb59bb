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

// How different two colours of CIELAB look: CIEDE2000, where 1 is just noticeable, 10 plain at
// a glance and 20 two colours a child names apart. Unlike the plain distance in CIELAB it does
// not make greens and blues of one lightness look further apart than they do.
inline double colourDifference(Lab p, Lab q) {
  constexpr double kPi = 3.14159265358979323846;
  auto rad = [](double deg) { return deg * kPi / 180; };
  auto deg = [](double r) { return r * 180 / kPi; };
  auto pow7 = [](double v) { return std::pow(v, 7); };
  double cMean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
  double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
  double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  auto hue = [&](double a, double b, double c) {
    return c == 0 ? 0 : std::fmod(deg(std::atan2(b, a)) + 360, 360);
  };
  double h1 = hue(a1, p.b, c1), h2 = hue(a2, q.b, c2);
  double dh = 0;
  if (c1 * c2 != 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
  double dL = q.l - p.l, dC = c2 - c1;
  double dH = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));
  double lMean = (p.l + q.l) / 2, cpMean = (c1 + c2) / 2;
  double hMean = h1 + h2;
  if (c1 * c2 != 0)
    hMean = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2
            : h1 + h2 < 360           ? (h1 + h2 + 360) / 2
                                      : (h1 + h2 - 360) / 2;
  double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
             0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  double turn = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  double rC = 2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25)));
  double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  double rT = -std::sin(rad(2 * turn)) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                   rT * (dC / sC) * (dH / sH));
}

inline double colourDifference(std::uint32_t p, std::uint32_t q) {
  return colourDifference(labOf(p), labOf(q));
}
