#pragma once

#include <cmath>
#include <numbers>

namespace sdl {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double s) { return {s, 0, 0, s, 0, 0}; }
  static Affine rotate(double degrees) {
    double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
  // This transform after `inner`: first inner, then this.
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  double x(double px, double py) const { return a * px + c * py + tx; }
  double y(double px, double py) const { return b * px + d * py + ty; }
  // How much lengths grow, on average over both axes.
  double size() const { return std::sqrt(std::fabs(a * d - b * c)); }
  bool axisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

}  // namespace sdl
