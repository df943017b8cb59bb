#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

using Letter = char32_t;
using Word = std::u32string;

inline constexpr int kColumns = 7;
inline constexpr int kRows = 10;
inline constexpr int kTiles = kColumns * kRows;
inline constexpr int kWordsPerLevel = 8;
inline constexpr Letter kFillerMark = U'#';

struct Tile {
  int col = 0;
  int row = 0;

  auto operator<=>(const Tile&) const = default;
  int index() const { return row * kColumns + col; }
  bool inGrid() const { return col >= 0 && col < kColumns && row >= 0 && row < kRows; }
  static Tile at(int index) { return Tile{index % kColumns, index / kColumns}; }
};

// Steps as the screen shows them: row 0 is the top row, column 0 the left column.
enum class Step : std::uint8_t { Left, Right, Up, Down };
inline constexpr std::array<Step, 4> kSteps = {Step::Left, Step::Right, Step::Up, Step::Down};

using StepMask = std::uint8_t;
inline constexpr StepMask maskOf(Step step) {
  return static_cast<StepMask>(1U << static_cast<unsigned>(step));
}

Tile stepped(Tile from, Step step);
std::optional<Step> stepBetween(Tile from, Tile to);
Step opposite(Step step);
const char* stepName(Step step);

// The letters of a level: '#' marks a filler tile, every other entry is a fixed letter.
class Grid {
 public:
  Grid() { cells_.fill(kFillerMark); }

  Letter at(Tile tile) const { return cells_[static_cast<std::size_t>(tile.index())]; }
  void set(Tile tile, Letter letter) { cells_[static_cast<std::size_t>(tile.index())] = letter; }
  bool isFixed(Tile tile) const { return at(tile) != kFillerMark; }
  int fillerCount() const;

  bool operator==(const Grid&) const = default;

 private:
  std::array<Letter, kTiles> cells_{};
};

// A run of tiles over the grid, one tile per letter of a word.
using Path = std::vector<Tile>;

StepMask stepsOf(const Path& path);
int bendsOf(const Path& path);
// The direction of a path that never bends; none for a path of one tile or one that bends.
std::optional<Step> straightDirection(const Path& path);
// A path that runs one way and later the opposite way turns back along a parallel row or column.
bool turnsBack(const Path& path);

}  // namespace levelcheck
