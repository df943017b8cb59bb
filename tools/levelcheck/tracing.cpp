/*
 * Finds, by depth-first search, the paths that spell a word on a grid's fixed letters. Both entry
 * points lend a Tracer their own result object, which it fills up to the given limit; the cut flag
 * then ends the search.
 */
#include "tools/levelcheck/tracing.h"

#include <algorithm>

namespace levelcheck {

namespace {

class Tracer {
 public:
  Tracer(const Grid& grid, const Word& word, Tracings& out, std::size_t most)
      : grid_(grid), word_(word), out_(out), most_(most) {}

  void from(Tile start) {
    if (word_.empty() || !start.inGrid() || !matches(start, 0)) return;
    path_.assign(1, start);
    extend();
  }

 private:
  bool matches(Tile tile, std::size_t index) const {
    return grid_.isFixed(tile) && grid_.at(tile) == word_[index];
  }

  // Expects path_ to spell the first path_.size() letters already, so that size is also the index
  // of the next letter to match.
  void extend() {
    if (path_.size() == word_.size()) {
      if (out_.paths.size() < most_) {
        out_.paths.push_back(path_);
      } else {
        // Reached only by a further complete run, so a word with exactly most_ runs leaves cut
        // false.
        out_.cut = true;
      }
      return;
    }
    for (Step step : kSteps) {
      Tile next = stepped(path_.back(), step);
      if (!next.inGrid() || !matches(next, path_.size())) continue;
      if (std::find(path_.begin(), path_.end(), next) != path_.end()) continue;
      path_.push_back(next);
      extend();
      // Restores the path for the next direction; the tile becomes free for other runs.
      path_.pop_back();
      if (out_.cut) return;
    }
  }

  const Grid& grid_;
  const Word& word_;
  Tracings& out_;
  std::size_t most_;
  Path path_;
};

}  // namespace

Tracings tracingsFrom(const Grid& grid, const Word& word, Tile start, std::size_t most) {
  Tracings out;
  Tracer(grid, word, out, most).from(start);
  return out;
}

Tracings tracingsElsewhere(const Grid& grid, const Word& word, Tile skipped, std::size_t most) {
  Tracings out;
  Tracer tracer(grid, word, out, most);
  for (int index = 0; index < kTiles && !out.cut; ++index) {
    Tile start = Tile::at(index);
    if (start != skipped) tracer.from(start);
  }
  return out;
}

}  // namespace levelcheck
