/*
 * Works out steps between neighbouring tiles and describes the shape a word's path makes on the
 * grid. The path functions reduce a path to its successive steps through stepBetween, which in
 * turn tries each direction with stepped. They keep no state and accept paths of any length,
 * including empty ones.
 */
#include "tools/levelcheck/board.h"

#include <algorithm>

namespace levelcheck {

// The result may lie off the grid, for example column -1 when stepping left from column 0; inGrid
// tells.
Tile stepped(Tile from, Step step) {
  switch (step) {
    case Step::Left:
      return Tile{from.col - 1, from.row};
    case Step::Right:
      return Tile{from.col + 1, from.row};
    case Step::Up:
      return Tile{from.col, from.row - 1};
    case Step::Down:
      return Tile{from.col, from.row + 1};
  }
  return from;
}

// Gives no step for equal, diagonal or distant tiles.
std::optional<Step> stepBetween(Tile from, Tile to) {
  for (Step step : kSteps) {
    if (stepped(from, step) == to) return step;
  }
  return std::nullopt;
}

Step opposite(Step step) {
  switch (step) {
    case Step::Left:
      return Step::Right;
    case Step::Right:
      return Step::Left;
    case Step::Up:
      return Step::Down;
    case Step::Down:
      return Step::Up;
  }
  return step;
}

const char* stepName(Step step) {
  switch (step) {
    case Step::Left:
      return "leftward";
    case Step::Right:
      return "rightward";
    case Step::Up:
      return "upward";
    case Step::Down:
      return "downward";
  }
  return "";
}

int Grid::fillerCount() const {
  return static_cast<int>(std::count(cells_.begin(), cells_.end(), kFillerMark));
}

StepMask stepsOf(const Path& path) {
  StepMask mask = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Pairs that are not neighbours add no bit to the mask.
    if (auto step = stepBetween(path[i - 1], path[i])) mask |= maskOf(*step);
  }
  return mask;
}

int bendsOf(const Path& path) {
  int bends = 0;
  for (std::size_t i = 2; i < path.size(); ++i) {
    // Right, right, down has one bend, at the third step.
    if (stepBetween(path[i - 2], path[i - 1]) != stepBetween(path[i - 1], path[i])) ++bends;
  }
  return bends;
}

std::optional<Step> straightDirection(const Path& path) {
  // The size test also guards path[1] below.
  if (path.size() < 2 || bendsOf(path) != 0) return std::nullopt;
  return stepBetween(path[0], path[1]);
}

// Right, down, left turns back: its mask holds both Left and Right.
bool turnsBack(const Path& path) {
  StepMask mask = stepsOf(path);
  auto has = [mask](Step step) { return (mask & maskOf(step)) != 0; };
  return (has(Step::Left) && has(Step::Right)) || (has(Step::Up) && has(Step::Down));
}

}  // namespace levelcheck
