#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/display.h"

class GameRoot;

namespace app {

struct Point {
  double x = 0;
  double y = 0;
};

// Every object under `top` that is shown (it and its parents visible), in drawing order, bottom
// first, with the centre of its box.
void visitShown(const runtime::DisplayObject& top,
                const std::function<void(const runtime::DisplayObject&, Point)>& f);
// The centre of the topmost visible object under `top` that the test picks, if any is shown.
std::optional<Point> centreOfTopmost(
    const runtime::DisplayObject& top,
    const std::function<bool(const runtime::DisplayObject&)>& pick);
// The centre of the topmost visible object of that instance name under `top`, if any is shown.
std::optional<Point> centreOf(const runtime::DisplayObject& top, const std::string& name);
// The centre of a word-search tile in the board geometry the root holds now.
Point tileCentre(const GameRoot& root, int column, int row);

}  // namespace app
