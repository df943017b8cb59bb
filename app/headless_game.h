#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/stage_points.h"
#include "crossword/stage_book.h"
#include "platform/headless/platform.h"
#include "shell/game_root.h"

namespace app {

// The real game on the headless platform, with the moves a finger and a test make: how the
// replay tool and the scenario tests drive it.
class HeadlessGame {
 public:
  explicit HeadlessGame(headless::Options options = {});
  HeadlessGame(headless::Options options, const runtime::AssetLibrary& assets,
               const levels::LevelBook& levels, const crossword::StageBook& stages);
  ~HeadlessGame();

  // The start of the run: the start-up position, then frames until the root stops.
  void start();

  GameRoot& root() { return *root_; }
  headless::Platform& platform() { return platform_; }
  runtime::Runtime& rt() { return platform_.runtime(); }
  headless::Recorder& recorder() { return platform_.recorder(); }

  // As the player's finger and keys reach the game: past the adverts above it.
  void press(Point p) { platform_.input().press(p.x, p.y); }
  void move(Point p) { platform_.input().move(p.x, p.y); }
  void release(Point p) { platform_.input().release(p.x, p.y); }
  void tap(Point p);
  void drag(Point from, Point to, int moves = 8);
  bool key(runtime::DeviceKey key) { return platform_.input().key(key); }
  void wait(double ms) { platform_.advance(ms); }
  void frames(int n) { platform_.frames(n); }

  // The centre of the topmost visible object of that instance name, if any is shown.
  std::optional<Point> centreOf(const std::string& name) const;
  // Taps that object's centre; false when there is none on the stage.
  bool tapName(const std::string& name);
  // The centre of a word-search tile in the current board geometry.
  Point tileCentre(int column, int row) const;
  // Presses the first tile, moves over each later one, releases on the last.
  void trace(const std::vector<std::pair<int, int>>& tiles);
  // The centre of the crossword cell box of that cell index, if one is shown.
  std::optional<Point> cellCentre(int index) const;
  // The instance names of the visible objects whose centres lie on the stage, and the cell
  // indexes of the crossword's visible cell boxes: what a finger can reach by name.
  std::vector<std::string> shownNames() const;
  std::vector<int> shownCells() const;

 private:
  headless::Platform platform_;
  std::shared_ptr<GameRoot> root_;
};

}  // namespace app
