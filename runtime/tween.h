#pragma once

#include <functional>
#include <memory>

#include "runtime/display.h"

namespace runtime {

enum class Easing { Linear, ElasticInOut };

double ease(Easing easing, double t);

// Moves one numeric property of a graphic from one value to another over a time.
class Tween {
 public:
  using Setter = std::function<void(DisplayObject&, double)>;
  Tween(std::shared_ptr<DisplayObject> target, Setter setter, double from, double to,
        double durationMs, Easing easing, double startMs);
  // Sets the property for the time; false once the tween has reached its end.
  bool update(double nowMs);
  void stop() { stopped_ = true; }
  bool finished() const { return stopped_; }

 private:
  std::shared_ptr<DisplayObject> target_;
  Setter setter_;
  double from_, to_, duration_;
  Easing easing_;
  double start_;
  bool stopped_ = false;
};

}  // namespace runtime
