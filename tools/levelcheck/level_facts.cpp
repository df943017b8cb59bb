/*
 * Works out where the words of a level can run on its grid and what follows for each tile.
 * analyseWord collects a word's tracings and the tiles they cover; analyseLevel adds these up per
 * tile to find crossings, idle letters and shared starts. Last, CombinationSearch picks one
 * tracing per word, which needs the finished words and fixed tiles. LevelFacts keeps both results
 * side by side, and its table methods choose between them by language.
 */
#include "tools/levelcheck/level_facts.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace levelcheck {

namespace {

// Up to and including this many combinations are tried one by one; above it the search falls back
// to first tracings.
constexpr long kMostCombinations = 200000;

TileSet tilesOf(const Path& path) {
  TileSet tiles;
  for (Tile tile : path) tiles.set(static_cast<std::size_t>(tile.index()));
  return tiles;
}

// Reads onSome, so it must run after the tracings from the hint tile have been merged. Without a
// run from elsewhere the kind stays None and the differing count stays 0.
void classifyOtherRuns(WordFacts& facts) {
  if (facts.elsewhere.paths.empty()) return;
  int fewest = std::numeric_limits<int>::max();
  bool sharesTile = false;
  for (const Path& other : facts.elsewhere.paths) {
    if ((tilesOf(other) & facts.onSome).any()) sharesTile = true;
    for (const Path& own : facts.fromHint.paths) {
      int differing = 0;
      // Both paths spell the same word, so they are compared letter by letter. If CAT runs over
      // tiles 0, 1, 2 from its hint and over 8, 1, 2 from elsewhere, just the first position
      // differs and the count is 1.
      for (std::size_t i = 0; i < own.size(); ++i) differing += other[i] != own[i] ? 1 : 0;
      fewest = std::min(fewest, differing);
    }
  }
  // With no tracing to compare against, the whole word counts as differing; a word of two or more
  // letters then ends up as SecondRun, because onSome is empty as well.
  if (facts.fromHint.paths.empty()) fewest = static_cast<int>(facts.word.size());
  facts.otherRunDiffering = fewest;
  if (fewest == 1) {
    facts.otherRun = OtherRunKind::FirstLetterCopy;
  } else if (sharesTile) {
    facts.otherRun = OtherRunKind::DifferingRun;
  } else {
    facts.otherRun = OtherRunKind::SecondRun;
  }
}

WordFacts analyseWord(const Grid& grid, const Word& word, Tile hint) {
  WordFacts facts;
  facts.word = word;
  facts.hint = hint;
  facts.fromHint = tracingsFrom(grid, word, hint);
  facts.elsewhere = tracingsElsewhere(grid, word, hint);
  // Starting from a full set lets the loop narrow it by intersection. A word without tracings must
  // keep an empty set, or it would count as lying on every tile.
  if (!facts.fromHint.paths.empty()) facts.onEvery.set();
  for (const Path& path : facts.fromHint.paths) {
    TileSet tiles = tilesOf(path);
    facts.onEvery &= tiles;
    facts.onSome |= tiles;
  }
  classifyOtherRuns(facts);
  return facts;
}

// Holds references to the words and the fixed tiles, so both must outlive the search; the result
// is returned by value. The members carry state from one scoring to the next, so an object serves
// for one run.
class CombinationSearch {
 public:
  CombinationSearch(const std::vector<WordFacts>& words, const TileSet& fixed)
      : words_(words), fixed_(fixed), choice_(words.size(), -1) {}

  CountedCombination run() {
    long combinations = 1;
    for (const WordFacts& word : words_) {
      // A word without tracings counts as one choice, otherwise it would bring the product to
      // zero: 3, 0 and 4 tracings make 3 * 1 * 4 = 12 combinations.
      combinations *= std::max(1, word.tracingCount());
      if (combinations > kMostCombinations) break;
    }
    best_.choice.assign(words_.size(), -1);
    if (combinations > kMostCombinations) {
      // Too many to weigh: keep the first tracing of each word and say so.
      for (std::size_t w = 0; w < words_.size(); ++w) choice_[w] = words_[w].traceable() ? 0 : -1;
      score();
      best_.cut = true;
      return best_;
    }
    visit(0);
    return best_;
  }

 private:
  // Goes through the words depth first, with the last word's tracing changing fastest. A word
  // without tracings gets -1 and the search moves on, so the other words are still weighed.
  void visit(std::size_t word) {
    if (word == words_.size()) {
      score();
      return;
    }
    int count = words_[word].tracingCount();
    if (count == 0) {
      choice_[word] = -1;
      visit(word + 1);
      return;
    }
    for (int k = 0; k < count; ++k) {
      choice_[word] = k;
      visit(word + 1);
    }
  }

  void score() {
    std::array<int, kTiles> on{};
    int bends = 0;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if (choice_[w] < 0) continue;
      const Path& path = words_[w].fromHint.paths[static_cast<std::size_t>(choice_[w])];
      for (Tile tile : path) ++on[static_cast<std::size_t>(tile.index())];
      bends += bendsOf(path);
    }
    TileSet idle;
    int crossed = 0;
    std::vector<Tile> three;
    for (int index = 0; index < kTiles; ++index) {
      auto i = static_cast<std::size_t>(index);
      if (fixed_[i] && on[i] == 0) idle.set(i);
      if (on[i] >= 2) ++crossed;
      if (on[i] >= 3) three.push_back(Tile::at(index));
    }
    // Tuples compare from left to right, so idle letters outweigh crossings and crossings outweigh
    // bends: (1, 5, 9) beats (2, 0, 0).
    auto key = std::make_tuple(static_cast<int>(idle.count()), crossed, bends);
    // The first combination has to be taken unseen, because bestKey_ starts at zeros, which no key
    // can undercut. The strict comparison then keeps the earlier of two equal combinations.
    if (!found_ || key < bestKey_) {
      found_ = true;
      bestKey_ = key;
      best_.choice = choice_;
      best_.idle = idle;
      best_.crossed = crossed;
      best_.bends = bends;
      best_.threeWordTiles = three;
    }
  }

  const std::vector<WordFacts>& words_;
  const TileSet& fixed_;
  std::vector<int> choice_;
  bool found_ = false;
  std::tuple<int, int, int> bestKey_;
  CountedCombination best_;
};

}  // namespace

// Gives -1 when the word has no tracing, which keeps that case apart from a straight tracing with
// 0 bends.
int WordFacts::fewestBends() const {
  int fewest = -1;
  for (const Path& path : fromHint.paths) {
    int bends = bendsOf(path);
    if (fewest < 0 || bends < fewest) fewest = bends;
  }
  return fewest;
}

std::optional<Step> WordFacts::straight() const {
  for (const Path& path : fromHint.paths) {
    if (auto direction = straightDirection(path)) return direction;
  }
  return std::nullopt;
}

bool WordFacts::everyTracingSteps(Step step) const {
  // all_of is true for an empty list, so an untraceable word has to be turned away first.
  if (fromHint.paths.empty()) return false;
  return std::all_of(fromHint.paths.begin(), fromHint.paths.end(),
                     [step](const Path& path) { return (stepsOf(path) & maskOf(step)) != 0; });
}

bool WordFacts::someTracingStepsOnly(StepMask allowed) const {
  return std::any_of(fromHint.paths.begin(), fromHint.paths.end(), [allowed](const Path& path) {
    // A tracing passes when none of its steps falls outside the allowed mask. The cast brings the
    // inverted mask back from int to the mask's own type.
    return (stepsOf(path) & static_cast<StepMask>(~allowed)) == 0;
  });
}

// The pointer leads into this object's own paths. It is null for an index past the chosen words
// and for a word without a tracing.
const Path* LevelFacts::countedPath(std::size_t word) const {
  if (word >= counted.choice.size() || counted.choice[word] < 0) return nullptr;
  return &words[word].fromHint.paths[static_cast<std::size_t>(counted.choice[word])];
}

// French counts tiles within the one chosen combination, the other languages count tiles that stay
// crossed whichever tracings are taken. A crossing that depends on the chosen tracing can
// therefore count for French and not for the others.
int LevelFacts::tableCrossed(Language language) const {
  return language == Language::French ? counted.crossed : static_cast<int>(crossedTiles.size());
}

int LevelFacts::tableIdle(Language language) const {
  return static_cast<int>(language == Language::French ? counted.idle.count() : idle.count());
}

LevelFacts analyseLevel(const Grid& grid, const std::vector<Word>& words,
                        const std::vector<Tile>& hints) {
  LevelFacts facts;
  facts.fillerTiles = grid.fillerCount();
  for (int index = 0; index < kTiles; ++index) {
    if (grid.isFixed(Tile::at(index))) facts.fixed.set(static_cast<std::size_t>(index));
  }
  // Stops at the shorter list, so each word analysed has a hint tile of its own.
  for (std::size_t w = 0; w < words.size() && w < hints.size(); ++w) {
    facts.words.push_back(analyseWord(grid, words[w], hints[w]));
  }
  TileSet onSomeWord;
  for (const WordFacts& word : facts.words) {
    onSomeWord |= word.onSome;
    for (int index = 0; index < kTiles; ++index) {
      auto i = static_cast<std::size_t>(index);
      facts.wordsOnEvery[i] += word.onEvery[i] ? 1 : 0;
      facts.wordsOnSome[i] += word.onSome[i] ? 1 : 0;
    }
  }
  for (int index = 0; index < kTiles; ++index) {
    auto i = static_cast<std::size_t>(index);
    if (facts.wordsOnEvery[i] >= 2) facts.crossedTiles.push_back(Tile::at(index));
    if (facts.wordsOnEvery[i] >= 3) facts.threeWordTiles.push_back(Tile::at(index));
    // A tile on every tracing of two words and on one of several tracings of a third has counts 2
    // and 3: it is listed here and as crossed, but not as a sure three-word tile.
    if (facts.wordsOnEvery[i] < 3 && facts.wordsOnSome[i] >= 3) {
      facts.possibleThreeWordTiles.push_back(Tile::at(index));
    }
  }
  facts.idle = facts.fixed & ~onSomeWord;
  for (std::size_t a = 0; a < facts.words.size(); ++a) {
    for (std::size_t b = a + 1; b < facts.words.size(); ++b) {
      if (facts.words[a].hint == facts.words[b].hint) {
        facts.sharedFirstTiles.emplace_back(static_cast<int>(a), static_cast<int>(b));
      }
    }
  }
  for (const WordFacts& word : facts.words) {
    Tile hint = word.hint;
    // A hint outside the grid has no bit in the tile sets, so it must be skipped before its index
    // is used below.
    if (!hint.inGrid()) continue;
    if (std::find(facts.hintTilesInside.begin(), facts.hintTilesInside.end(), hint) !=
        facts.hintTilesInside.end()) {
      continue;
    }
    bool inside =
        std::any_of(facts.words.begin(), facts.words.end(), [hint](const WordFacts& other) {
          // Words starting on the same tile are left out, since for them the tile is a start and
          // not an inner letter.
          return other.hint != hint && other.onEvery[static_cast<std::size_t>(hint.index())];
        });
    if (inside) facts.hintTilesInside.push_back(hint);
  }
  facts.counted = CombinationSearch(facts.words, facts.fixed).run();
  return facts;
}

}  // namespace levelcheck
