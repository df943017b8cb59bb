#include "tools/levelcheck/unwanted_lines.h"

#include <algorithm>
#include <array>

namespace levelcheck {

namespace {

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

Path lineFrom(Tile start, LineDirection direction, std::size_t length) {
  Path line;
  for (std::size_t i = 0; i < length; ++i) {
    auto step = static_cast<int>(i);
    line.push_back(Tile{start.col + direction.cols * step, start.row + direction.rows * step});
  }
  return line;
}

bool runsAlong(const Path& path, const Path& line) {
  return std::search(path.begin(), path.end(), line.begin(), line.end()) != path.end() ||
         std::search(path.rbegin(), path.rend(), line.begin(), line.end()) != path.rend();
}

bool onOwnWord(const LevelFacts& facts, const Path& line) {
  return std::any_of(facts.words.begin(), facts.words.end(), [&](const WordFacts& word) {
    auto along = [&](const Path& path) { return runsAlong(path, line); };
    return std::any_of(word.fromHint.paths.begin(), word.fromHint.paths.end(), along) ||
           std::any_of(word.elsewhere.paths.begin(), word.elsewhere.paths.end(), along);
  });
}

}  // namespace

std::vector<UnwantedLine> unwantedLines(const Grid& grid, const std::set<Letter>& fillerSet,
                                        const std::vector<Word>& unwanted,
                                        const LevelFacts& facts) {
  std::vector<UnwantedLine> found;
  for (const Word& word : unwanted) {
    for (int index = 0; index < kTiles; ++index) {
      for (LineDirection direction : kDirections) {
        Path line = lineFrom(Tile::at(index), direction, word.size());
        if (!line.back().inGrid()) continue;
        std::optional<Tile> filler;
        bool spells = true;
        for (std::size_t i = 0; i < line.size() && spells; ++i) {
          if (!grid.isFixed(line[i])) {
            spells = !filler && fillerSet.count(word[i]) != 0;
            filler = line[i];
          } else {
            spells = grid.at(line[i]) == word[i];
          }
        }
        if (spells && (filler || !onOwnWord(facts, line))) {
          found.push_back(UnwantedLine{word, line.front(), direction, filler});
        }
      }
    }
  }
  return found;
}

}  // namespace levelcheck
