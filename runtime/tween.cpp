/*
 * Moves a property along an easing curve: update turns the time into a share of the duration, and
 * ease bends that share before the setter gets the value.
 */
#include "runtime/tween.h"

#include <cmath>
#include <numbers>

namespace runtime {

double ease(Easing easing, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (easing == Easing::Linear) return t;
  // The elastic curve overshoots and settles, at both ends.
  const double period = 0.3 * 1.5;
  const double s = period / 4;
  const double twoPi = 2 * std::numbers::pi;
  // The halves meet at t = 0.5, where u is 0, the sine is -1 and both formulas give 0.5.
  double u = t * 2;
  if (u < 1) {
    u -= 1;
    return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * twoPi / period);
  }
  u -= 1;
  return std::pow(2, -10 * u) * std::sin((u - s) * twoPi / period) * 0.5 + 1;
}

Tween::Tween(std::shared_ptr<DisplayObject> target, Setter setter, double from, double to,
             double durationMs, Easing easing, double startMs)
    : target_(std::move(target)),
      setter_(std::move(setter)),
      from_(from),
      to_(to),
      duration_(durationMs),
      easing_(easing),
      start_(startMs) {}

bool Tween::update(double nowMs) {
  if (stopped_) return false;
  // A duration of zero or less jumps straight to the end and avoids a division by zero.
  double t = duration_ <= 0 ? 1 : (nowMs - start_) / duration_;
  setter_(*target_, from_ + (to_ - from_) * ease(easing_, t));
  // Marked only after the setter has run, so the end value is applied.
  if (t >= 1) stopped_ = true;
  return !stopped_;
}

}  // namespace runtime
