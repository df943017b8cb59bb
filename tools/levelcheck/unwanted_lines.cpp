/*
 * Looks for unwanted words in straight lines by trying each word from every tile in eight
 * directions. A line may contain one tile that is not fixed, provided the filler set holds the
 * letter needed there. Lines that lie on a tracing of the level's own words are dropped, so the
 * tracings must be gathered before the scan.
 */
#include "tools/levelcheck/unwanted_lines.h"

#include <algorithm>
#include <array>

namespace levelcheck {

namespace {

// Shorter words with a filler turn up by chance in most grids; they count on fixed letters only.
constexpr std::size_t kShortestWithFiller = 4;

constexpr std::array<LineDirection, 8> kDirections = {{
    {1, 0, "rightward"},
    {-1, 0, "leftward"},
    {0, 1, "downward"},
    {0, -1, "upward"},
    {1, 1, "down and rightward"},
    {-1, 1, "down and leftward"},
    {1, -1, "up and rightward"},
    {-1, -1, "up and leftward"},
}};

Tile along(Tile start, LineDirection direction, std::size_t step) {
  auto k = static_cast<int>(step);
  return Tile{start.col + direction.cols * k, start.row + direction.rows * k};
}

// The line must be a contiguous stretch of the path. The reversed search catches an unwanted word
// that reads against the direction in which the level's word is traced.
bool runsAlong(const Path& path, const Path& line) {
  return std::search(path.begin(), path.end(), line.begin(), line.end()) != path.end() ||
         std::search(path.rbegin(), path.rend(), line.begin(), line.end()) != path.rend();
}

}  // namespace

std::vector<UnwantedLine> unwantedLines(const Grid& grid, const std::set<Letter>& fillerSet,
                                        const std::vector<Word>& unwanted,
                                        const std::vector<Path>& ownTracings) {
  std::vector<UnwantedLine> found;
  for (const Word& word : unwanted) {
    for (int index = 0; index < kTiles; ++index) {
      for (LineDirection direction : kDirections) {
        Tile start = Tile::at(index);
        // On a straight line, if both ends are in the grid then so is every tile between, so this
        // one test covers the reads below. The word must not be empty, as its size less one is the
        // last offset.
        if (!along(start, direction, word.size() - 1).inGrid()) continue;
        std::optional<Tile> filler;
        bool spells = true;
        for (std::size_t i = 0; i < word.size() && spells; ++i) {
          Tile tile = along(start, direction, i);
          if (!grid.isFixed(tile)) {
            // Tests filler before it is set on the next line, so the first open tile can pass and
            // a second one always ends the match.
            spells = !filler && fillerSet.count(word[i]) != 0;
            filler = tile;
          } else {
            spells = grid.at(tile) == word[i];
          }
        }
        // With one filler tile, a three-letter word is dropped and a four-letter word is kept.
        if (!spells || (filler && word.size() < kShortestWithFiller)) continue;
        Path line;
        for (std::size_t i = 0; i < word.size(); ++i) line.push_back(along(start, direction, i));
        // Tracings cover fixed letters only, so a line with a filler tile cannot lie on one and
        // skips the search.
        bool onOwnWord =
            !filler && std::any_of(ownTracings.begin(), ownTracings.end(),
                                   [&](const Path& path) { return runsAlong(path, line); });
        if (!onOwnWord) found.push_back(UnwantedLine{word, start, direction, filler});
      }
    }
  }
  return found;
}

// Pools the tracings from the hint with those that start elsewhere, so a line on either kind is
// excused.
std::vector<UnwantedLine> unwantedLines(const Grid& grid, const std::set<Letter>& fillerSet,
                                        const std::vector<Word>& unwanted,
                                        const LevelFacts& facts) {
  std::vector<Path> tracings;
  for (const WordFacts& word : facts.words) {
    tracings.insert(tracings.end(), word.fromHint.paths.begin(), word.fromHint.paths.end());
    tracings.insert(tracings.end(), word.elsewhere.paths.begin(), word.elsewhere.paths.end());
  }
  return unwantedLines(grid, fillerSet, unwanted, tracings);
}

}  // namespace levelcheck
