#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"
#include "tools/levelcheck/tracing.h"

namespace levelcheck {

using TileSet = std::bitset<kTiles>;

// How a word can also be traced from a tile other than its hint tile.
enum class OtherRunKind {
  None,
  FirstLetterCopy,  // another copy of the first letter next to the second letter
  DifferingRun,     // a run that shares some tiles with a tracing from the hint tile
  SecondRun,        // a complete run apart from every tracing from the hint tile
};

struct WordFacts {
  Word word;
  Tile hint;
  Tracings fromHint;
  Tracings elsewhere;
  TileSet onEvery;  // tiles on every tracing from the hint tile
  TileSet onSome;   // tiles on some tracing from the hint tile
  OtherRunKind otherRun = OtherRunKind::None;
  int otherRunDiffering = 0;  // fewest tiles in which a run from elsewhere differs

  bool traceable() const { return !fromHint.paths.empty(); }
  int tracingCount() const { return static_cast<int>(fromHint.paths.size()); }
  int fewestBends() const;
  std::optional<Step> straight() const;
  bool everyTracingSteps(Step step) const;
  bool someTracingStepsOnly(StepMask allowed) const;
};

// The French way of counting: one tracing per word from its hint tile, the combination that
// leaves the fewest letters on no word, then puts the fewest tiles on two or more words, then
// bends the least; the first such combination in tracing order.
struct CountedCombination {
  std::vector<int> choice;  // per word, an index into its tracings; -1 when it has none
  TileSet idle;
  int crossed = 0;
  int bends = 0;
  std::vector<Tile> threeWordTiles;
  bool cut = false;  // too many combinations to try them all
};

struct LevelFacts {
  int fillerTiles = 0;
  std::vector<WordFacts> words;
  TileSet fixed;
  std::array<int, kTiles> wordsOnEvery{};
  std::array<int, kTiles> wordsOnSome{};
  std::vector<Tile> crossedTiles;  // on two or more words whichever tracings are taken
  TileSet idle;                    // fixed letters on no tracing of any word from its hint tile
  std::vector<std::pair<int, int>> sharedFirstTiles;  // 0-based word indices, first < second
  std::vector<Tile> threeWordTiles;                   // on three words whichever tracings
  std::vector<Tile> possibleThreeWordTiles;           // on three words for some tracings only
  std::vector<Tile>
      hintTilesInside;  // hint tiles on every tracing of another word, not as its start
  CountedCombination counted;

  const Path* countedPath(std::size_t word) const;
  // The figures of the level tables, each language counting in its own way.
  int tableCrossed(Language language) const;
  int tableIdle(Language language) const;
};

LevelFacts analyseLevel(const Grid& grid, const std::vector<Word>& words,
                        const std::vector<Tile>& hints);

}  // namespace levelcheck
