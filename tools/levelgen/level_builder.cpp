/*
 * Builds one level from a recipe by a random search with backtracking. Words are laid in the
 * recipe's order; each gets a few candidate tracings, and after each laying the extra letters
 * planned for that word are placed before the next word is tried. One board holds the whole state
 * and is copied before a laying and put back when the laying leads nowhere. Once all words lie,
 * the late runs, the exact crossing count, the letters still to be covered, the idle letters and
 * the unwanted words decide whether the layout stands. Limits on nodes and walk steps end a search
 * that takes too long.
 */
#include "tools/levelgen/level_builder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>

#include "tools/levelcheck/unwanted_lines.h"
#include "tools/levelcheck/unwanted_words.h"

namespace levelgen {

namespace {

using levelcheck::kColumns;
using levelcheck::kFillerMark;
using levelcheck::kSteps;
using levelcheck::kTiles;
using levelcheck::maskOf;
using levelcheck::opposite;
using levelcheck::Path;
using levelcheck::Step;
using levelcheck::stepBetween;
using levelcheck::stepped;
using levelcheck::Tile;

// A tile with a letter is either owned, pinned or locked; lay() and placeClaim() keep this true,
// and fitOf() and empty() rely on it.
struct Cell {
  Letter letter = kFillerMark;
  // One bit per word: 0b101 means words 0 and 2. Sixteen bits allow word indexes up to 15.
  std::uint16_t owners = 0;  // words whose main tracing lies on the tile
  bool pin = false;          // a letter that a word laid later must cover
  bool locked = false;       // a letter that no word may be laid over
};

// What laying a letter on a tile would mean: refused, on an empty tile, on a pinned letter that it
// satisfies, or on another word's equal letter.
enum class Fit { No, New, Pin, Cross };

// A plain value, so that copying it takes a full snapshot for backtracking.
struct Board {
  std::array<Cell, kTiles> cells{};
  // Indexed by word, not by laying order; an empty path means the word is not laid yet.
  std::vector<Path> paths;
  // Counts layings over owned tiles, so a tile on three words counts twice.
  int crossings = 0;

  Cell& at(Tile tile) { return cells[static_cast<std::size_t>(tile.index())]; }
  const Cell& at(Tile tile) const { return cells[static_cast<std::size_t>(tile.index())]; }
  bool empty(Tile tile) const {
    const Cell& cell = at(tile);
    return cell.letter == kFillerMark && !cell.pin && !cell.locked;
  }
  // Some word other than this one lies on the tile.
  bool ownedByOther(Tile tile, int word) const {
    // The word's own bit is masked out first: owners 0b110 seen from word 1 leaves 0b100, so word
    // 2 shares the tile.
    return (at(tile).owners & ~(1U << static_cast<unsigned>(word))) != 0;
  }
  bool ownedBy(Tile tile, int word) const {
    return (at(tile).owners & (1U << static_cast<unsigned>(word))) != 0;
  }
};

std::vector<Tile> neighbours(Tile tile) {
  std::vector<Tile> out;
  for (Step step : kSteps) {
    Tile next = stepped(tile, step);
    if (next.inGrid()) out.push_back(next);
  }
  return out;
}

bool contains(const Path& path, Tile tile) {
  return std::find(path.begin(), path.end(), tile) != path.end();
}

// Diagonal tiles are not adjacent, and neither is a tile to itself.
bool adjacent(Tile a, Tile b) {
  return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

bool touches(const Path& path, Tile tile) {
  return std::any_of(path.begin(), path.end(), [tile](Tile on) { return adjacent(on, tile); });
}

class Builder {
 public:
  // A Builder is good for one run, since the board and the node count are not reset. The paths are
  // sized here so that unlaid words can be asked about.
  Builder(const LevelRecipe& recipe, Random& random, const BuildLimits& limits)
      : recipe_(recipe), random_(random), limits_(limits) {
    board_.paths.resize(recipe.words.size());
  }

  std::optional<BuiltLevel> run() {
    if (!layFrom(0)) return std::nullopt;
    BuiltLevel built;
    built.grid = grid();
    // The hint of a word is its first tile. front() needs a laid path, so the recipe's order has
    // to name every word.
    for (const Path& path : board_.paths) built.hints.push_back(path.front());
    return built;
  }

 private:
  levelcheck::Grid grid() const {
    levelcheck::Grid grid;
    for (int index = 0; index < kTiles; ++index) {
      Tile tile = Tile::at(index);
      if (board_.at(tile).letter != kFillerMark) grid.set(tile, board_.at(tile).letter);
    }
    return grid;
  }

  // ---- the search over the words, in the recipe's order

  bool layFrom(std::size_t step) {
    // Returns true with the board left complete, or false with the board to be restored by the
    // caller.
    if (step == recipe_.order.size()) return finish();
    if (++nodes_ > limits_.nodes) return false;
    int word = recipe_.order[step];
    for (const Path& path : optionsFor(word)) {
      // The copy is needed even when attach() fails, because it may have placed some letters
      // before giving up.
      Board saved = board_;
      lay(word, path);
      if (attach(word) && layFrom(step + 1)) return true;
      board_ = saved;
      // Once the node limit is passed, each level of the recursion leaves here instead of trying
      // its remaining paths.
      if (nodes_ > limits_.nodes) return false;
    }
    return false;
  }

  // Words cross only where a tile holds one word so far; a tile on three words is planned.
  Fit fitOf(Tile tile, Letter letter, bool planned = false) const {
    // The tests go from strictest to loosest: locked tiles take nothing, pinned tiles only their
    // own letter, empty tiles anything, and owned tiles an equal letter that may be shared.
    const Cell& cell = board_.at(tile);
    if (cell.locked) return Fit::No;
    if (cell.pin) return cell.letter == letter ? Fit::Pin : Fit::No;
    if (cell.owners == 0) return cell.letter == kFillerMark ? Fit::New : Fit::No;
    if (cell.letter != letter || recipe_.neverShared.count(letter) != 0) return Fit::No;
    // Clearing the lowest set bit leaves 0 when there is one owner: 0b100 & 0b011 is 0, but 0b110
    // & 0b101 is 0b100, a tile already on two words.
    bool single = (cell.owners & (cell.owners - 1)) == 0;
    return single || planned ? Fit::Cross : Fit::No;
  }

  bool isHintTile(Tile tile) const {
    return std::any_of(board_.paths.begin(), board_.paths.end(),
                       [tile](const Path& path) { return !path.empty() && path.front() == tile; });
  }

  // Expects a path whose tiles all passed fitOf(), and does not check again. The crossing is
  // counted before the owner bit is set, or each tile would look like a crossing.
  void lay(int word, const Path& path) {
    const Word& letters = recipe_.words[static_cast<std::size_t>(word)];
    for (std::size_t i = 0; i < path.size(); ++i) {
      Cell& cell = board_.at(path[i]);
      if (cell.owners != 0) ++board_.crossings;
      // The later word that the pin was waiting for has now covered it.
      cell.pin = false;
      cell.letter = letters[i];
      cell.owners = static_cast<std::uint16_t>(cell.owners | (1U << static_cast<unsigned>(word)));
    }
    board_.paths[static_cast<std::size_t>(word)] = path;
  }

  bool laid(int word) const { return !board_.paths[static_cast<std::size_t>(word)].empty(); }

  // Each anchored word still to come will make one crossing at its anchor, so free words must
  // leave room for these.
  int pendingAnchors() const {
    int count = 0;
    for (std::size_t w = 0; w < recipe_.anchors.size(); ++w) {
      if (recipe_.anchors[w].partner >= 0 && !laid(static_cast<int>(w))) ++count;
    }
    return count;
  }

  // Includes the word whose options are being sought, since it is not laid yet.
  int freeWordsLeft() const {
    int count = 0;
    for (std::size_t w = 0; w < recipe_.anchors.size(); ++w) {
      if (recipe_.anchors[w].partner < 0 && !laid(static_cast<int>(w))) ++count;
    }
    return count;
  }

  // Tells whether a pin for this letter could still be covered; without such a word the pin would
  // make finish() fail.
  bool letterStillNeeded(Letter letter, int laidWord) const {
    for (std::size_t w = 0; w < recipe_.words.size(); ++w) {
      if (static_cast<int>(w) == laidWord || laid(static_cast<int>(w))) continue;
      const Word& word = recipe_.words[w];
      if (std::find(word.begin(), word.end(), letter) != word.end()) return true;
    }
    return false;
  }

  // Random walks can repeat themselves or fail, so empty results and duplicates are dropped here.
  void addOption(std::vector<Path>& options, std::optional<Path> path) const {
    if (!path || std::find(options.begin(), options.end(), *path) != options.end()) return;
    options.push_back(std::move(*path));
  }

  // Layings to the word's wished shape, or of any shape when the wish cannot be met here.
  std::vector<Path> optionsFor(int word) {
    const ShapeWish& wish = recipe_.shapes[static_cast<std::size_t>(word)];
    std::vector<Path> options = optionsFor(word, wish);
    // A wish without exact bends or steps is already free, and a second round would only ask for
    // the same thing again.
    if (options.empty() && (wish.bends >= 0 || wish.steps != 0)) {
      ShapeWish any;
      any.maxBends = std::max(wish.maxBends, ShapeWish{}.maxBends);
      options = optionsFor(word, any);
    }
    return options;
  }

  std::vector<Path> optionsFor(int word, const ShapeWish& wish) {
    const Word& letters = recipe_.words[static_cast<std::size_t>(word)];
    const Anchor& anchor = recipe_.anchors[static_cast<std::size_t>(word)];
    auto wanted = static_cast<std::size_t>(limits_.optionsPerWord);
    std::vector<Path> options;
    if (anchor.partner >= 0) {
      // The partner must come earlier in the recipe's order, because its path is indexed here.
      const Path& partner = board_.paths[static_cast<std::size_t>(anchor.partner)];
      Tile tile = partner[static_cast<std::size_t>(anchor.partnerIndex)];
      // Passing true lets an anchor make a tile on three words, which ordinary crossings may not.
      if (fitOf(tile, letters[static_cast<std::size_t>(anchor.ownIndex)], true) != Fit::Cross) {
        return options;
      }
      // Twice as many walks as options are tried, to make up for failed and repeated ones. The
      // budget of 1 is spent on the anchor tile, so the word crosses nothing else.
      for (std::size_t i = 0; i < wanted * 2 && options.size() < wanted; ++i) {
        addOption(options, walk(letters, anchor.ownIndex, tile, wish, 1, anchor.bendThere, true));
      }
      return options;
    }
    // With 5 crossings wanted, 1 made and 1 pending, 3 are needed; if 2 free words are left, extra
    // below becomes 1.
    int need = recipe_.crossings - board_.crossings - pendingAnchors();
    int left = freeWordsLeft();
    // Crossings are not undone further down the search, so an excess cannot be repaired there.
    if (need < 0) return options;
    // Crossings still to make beyond one per word left must come as extra crossings on the way.
    int extra = std::max(0, need - left);
    std::vector<std::pair<Tile, int>> pins;
    std::vector<std::pair<Tile, int>> crossings;
    for (int index = 0; index < kTiles; ++index) {
      Tile tile = Tile::at(index);
      const Cell& cell = board_.at(tile);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] != cell.letter) continue;
        Fit fit = fitOf(tile, letters[i]);
        if (fit == Fit::Pin) pins.emplace_back(tile, static_cast<int>(i));
        // Starting on another word's first tile would make a shared first tile the table lacks.
        if (fit == Fit::Cross && !(i == 0 && isHintTile(tile))) {
          crossings.emplace_back(tile, static_cast<int>(i));
        }
      }
    }
    random_.shuffle(pins);
    random_.shuffle(crossings);
    // Moves crossings that put a hint tile inside another word to the front, whichever of the two
    // words it starts. The stable partition keeps the shuffled order within both groups.
    if (recipe_.hintInside > 0 && random_.chance(recipe_.hintInside)) {
      std::stable_partition(crossings.begin(), crossings.end(), [&](const auto& crossing) {
        return crossing.second == 0 || isHintTile(crossing.first);
      });
    }
    ShapeWish any;
    any.maxBends = std::max(wish.maxBends, ShapeWish{}.maxBends);
    // Pinned letters come first, as a pin left uncovered would spoil the finished layout.
    for (auto [tile, index] : pins) {
      if (options.size() >= wanted) break;
      // A letter that a later word must cover outweighs the shape wished for that word.
      auto path = walk(letters, index, tile, wish, extra, false);
      addOption(options, path ? path : walk(letters, index, tile, any, extra, false));
    }
    // The chance follows the share of words that must still cross: 1 crossing needed with 4 words
    // left gives 0.25.
    bool crossFirst = need > 0 && random_.chance(static_cast<double>(need) / std::max(1, left));
    // When at least as many crossings are needed as words are left, this word has to cross, and
    // freshOptions adds nothing.
    if (need >= left && need > 0) crossFirst = true;
    auto crossingOptions = [&] {
      if (need <= 0) return;
      std::size_t tried = 0;
      for (auto [tile, index] : crossings) {
        // Both lists fill the same limited options, so whichever runs first gets most of the room;
        // the cap on tries keeps a crowded board from costing too much.
        if (options.size() >= wanted || ++tried > 12) break;
        // One crossing is for the starting tile, the rest for extra crossings on the way.
        addOption(options, walk(letters, index, tile, wish, 1 + extra, false));
      }
    };
    auto freshOptions = [&] {
      if (need >= left && need > 0) return;
      std::vector<Tile> starts;
      for (int index = 0; index < kTiles; ++index) {
        Tile tile = Tile::at(index);
        Fit fit = fitOf(tile, letters.front());
        if (fit == Fit::New) starts.push_back(tile);
      }
      random_.shuffle(starts);
      std::size_t tried = 0;
      for (Tile start : starts) {
        if (options.size() >= wanted || ++tried > 24) break;
        addOption(options, walk(letters, 0, start, wish, extra, false));
      }
    };
    if (crossFirst) {
      crossingOptions();
      freshOptions();
    } else {
      freshOptions();
      crossingOptions();
    }
    return options;
  }

  // ---- one walk: a tracing of the word through a given tile, at random but to the wish

  struct Walk {
    const Word* letters = nullptr;
    int anchor = 0;
    ShapeWish wish;
    int crossBudget = 0;
    bool bendThere = false;
    Path pos;
    // Stored in reading order even for letters laid backward from the anchor.
    std::vector<int> dirs;  // step from letter j to letter j + 1, or -1 while unknown
    std::vector<int> order;
    int bends = 0;
    int crossUsed = 0;
    int setDirs = 0;
    // The set of directions taken so far, in reading order.
    StepMask used = 0;
    // Not reduced on backtracking, so it bounds the work of the whole walk.
    int steps = 0;
  };

  std::optional<Path> walk(const Word& letters, int anchor, Tile start, const ShapeWish& wish,
                           int crossBudget, bool bendThere, bool planned = false) {
    // planned applies to the starting tile only; extend() asks without it.
    Fit fit = fitOf(start, letters[static_cast<std::size_t>(anchor)], planned);
    if (fit == Fit::No) return std::nullopt;
    Walk w;
    w.letters = &letters;
    w.anchor = anchor;
    w.wish = wish;
    w.crossBudget = crossBudget;
    w.bendThere = bendThere;
    int n = static_cast<int>(letters.size());
    w.pos.assign(letters.size(), Tile{-1, -1});
    // One step fewer than letters; the test avoids wrapping below zero for an empty word.
    w.dirs.assign(letters.size() > 0 ? letters.size() - 1 : 0, -1);
    w.pos[static_cast<std::size_t>(anchor)] = start;
    if (fit == Fit::Cross) w.crossUsed = 1;
    if (w.crossUsed > w.crossBudget) return std::nullopt;
    // The letters before the anchor are laid first, going outward, then those after it. For anchor
    // 2 in a word of 5 the order is 1, 0, 3, 4, so the step into the anchor is known when the step
    // out of it is chosen.
    for (int i = anchor - 1; i >= 0; --i) w.order.push_back(i);
    for (int i = anchor + 1; i < n; ++i) w.order.push_back(i);
    if (!extend(w, 0)) return std::nullopt;
    return w.pos;
  }

  bool finalShapeOk(const Walk& w) const {
    // The steps used must equal the wished set, so a wished direction that was not taken also
    // fails. Negative bends mean that the number is free.
    if (w.wish.steps != 0 && w.used != w.wish.steps) return false;
    if (w.wish.bends >= 0 && w.bends != w.wish.bends) return false;
    return true;
  }

  // Places letter order[k] next to the one already placed and recurses. On success the walk keeps
  // its path; on failure every change made here is taken back.
  bool extend(Walk& w, std::size_t k) {
    if (k == w.order.size()) return finalShapeOk(w);
    int n = static_cast<int>(w.pos.size());
    int i = w.order[k];
    bool backward = i < w.anchor;
    Tile from = w.pos[static_cast<std::size_t>(backward ? i + 1 : i - 1)];
    int dirIndex = backward ? i : i - 1;
    int neighbour = -1;
    // The neighbouring step in reading order, if known, decides whether the new step makes a bend.
    // For the first letter after the anchor this is the step into the anchor, so a bend at the
    // anchor itself is counted too.
    if (backward && i + 1 <= w.anchor - 1) neighbour = w.dirs[static_cast<std::size_t>(i + 1)];
    if (!backward && dirIndex >= 1) neighbour = w.dirs[static_cast<std::size_t>(dirIndex - 1)];
    int remaining = (n - 1) - w.setDirs;
    int cap = w.wish.bends >= 0 ? w.wish.bends : w.wish.maxBends;
    // Spreads the missing bends over the open steps: with 3 wished, 1 made and 4 steps open, the
    // chance to turn is 0.5.
    double turn = w.wish.bends >= 0
                      ? static_cast<double>(w.wish.bends - w.bends) / std::max(1, remaining)
                      : 0.3;
    std::vector<Step> choices(kSteps.begin(), kSteps.end());
    random_.shuffle(choices);
    // Going straight on is tried last when a turn is drawn and first otherwise. It remains a
    // choice either way, so the draw steers the walk without closing off a path.
    if (neighbour >= 0) {
      auto continuing = static_cast<Step>(neighbour);
      // Walking backward reverses the sense: going left away from the anchor continues a stored
      // rightward step.
      Step walking = backward ? opposite(continuing) : continuing;
      auto at = std::find(choices.begin(), choices.end(), walking);
      choices.erase(at);
      if (random_.chance(turn)) {
        choices.push_back(walking);
      } else {
        choices.insert(choices.begin(), walking);
      }
    }
    Letter letter = (*w.letters)[static_cast<std::size_t>(i)];
    for (Step step : choices) {
      if (++w.steps > limits_.walkSteps) return false;
      Tile cell = stepped(from, step);
      // The walk's letters are not on the board yet, so only this test keeps the word off its own
      // tiles. Unplaced letters hold (-1, -1), which no tile in the grid equals.
      if (!cell.inGrid() || contains(w.pos, cell)) continue;
      Step forward = backward ? opposite(step) : step;
      if (w.wish.steps != 0 && (w.wish.steps & maskOf(forward)) == 0) continue;
      int bend = (neighbour >= 0 && neighbour != static_cast<int>(forward)) ? 1 : 0;
      // Refuses to go straight through the anchor when a bend is asked for there. It can apply
      // only when the anchor has letters on both sides.
      if (!backward && dirIndex == w.anchor && w.bendThere && w.anchor >= 1 &&
          w.dirs[static_cast<std::size_t>(w.anchor - 1)] == static_cast<int>(forward)) {
        continue;
      }
      if (w.bends + bend > cap) continue;
      // Gives up early when too few steps remain: with 4 bends wished, 1 made and 3 steps open, a
      // straight step leaves at most 3 in all.
      if (w.wish.bends >= 0 && w.bends + bend + (remaining - 1) < w.wish.bends) continue;
      Fit fit = fitOf(cell, letter);
      if (fit == Fit::No || (fit == Fit::Cross && w.crossUsed >= w.crossBudget)) continue;
      if (fit == Fit::Cross && i == 0 && isHintTile(cell)) continue;
      // Saved whole, because an earlier step may have set the same bit and clearing it on the way
      // back would lose that.
      StepMask usedBefore = w.used;
      w.pos[static_cast<std::size_t>(i)] = cell;
      w.dirs[static_cast<std::size_t>(dirIndex)] = static_cast<int>(forward);
      w.bends += bend;
      w.used = static_cast<StepMask>(w.used | maskOf(forward));
      w.crossUsed += fit == Fit::Cross ? 1 : 0;
      ++w.setDirs;
      if (extend(w, k + 1)) return true;
      --w.setDirs;
      w.crossUsed -= fit == Fit::Cross ? 1 : 0;
      w.used = usedBefore;
      w.bends -= bend;
      w.dirs[static_cast<std::size_t>(dirIndex)] = -1;
      w.pos[static_cast<std::size_t>(i)] = Tile{-1, -1};
      // Tells a limit reached deeper down from an ordinary dead end, and stops trying other steps.
      if (w.steps > limits_.walkSteps) return false;
    }
    return false;
  }

  // ---- what goes with a word once it lies: second copies of its letters, runs elsewhere

  bool attach(int word) {
    // Runs right after the word is laid, so that later words have to go around the locked letters
    // and cover the pinned ones.
    for (const TwinPlan& twin : recipe_.twins) {
      if (twin.word == word && !makeTwin(twin)) return false;
    }
    for (const RunPlan& run : recipe_.runs) {
      if (run.word == word && !run.afterAllWords && !makeRun(run)) return false;
    }
    return true;
  }

  // A letter for a tile off the word: an idle letter, a letter a later word must cover, or one
  // that another word already put there.
  enum class Claim { Existing, Pin, Idle };

  bool placeClaim(Tile tile, Letter letter, Claim claim) {
    Cell& cell = board_.at(tile);
    switch (claim) {
      case Claim::Existing:
        // Another word already holds the letter, so the tile stays as it is.
        return true;
      case Claim::Pin:
        cell.letter = letter;
        // The letter is promised to a later word; finish() refuses the layout if none covers it.
        cell.pin = true;
        return true;
      case Claim::Idle:
        cell.letter = letter;
        // Locked letters belong to no word, and fitOf() keeps words off them.
        cell.locked = true;
        return true;
    }
    return false;
  }

  // Puts a second copy of one of the word's letters where the tracing can use it in place of its
  // own, which gives the hint tile another tracing.
  bool makeTwin(const TwinPlan& twin) {
    const Path& path = board_.paths[static_cast<std::size_t>(twin.word)];
    const Word& letters = recipe_.words[static_cast<std::size_t>(twin.word)];
    auto n = path.size();
    if (n < 2) return false;
    std::vector<std::pair<Tile, std::size_t>> spots;
    if (twin.atEnd) {
      // A second last letter must touch the last but one, so that the tracing can end on either.
      for (Tile tile : neighbours(path[n - 2])) {
        if (!contains(path, tile)) spots.emplace_back(tile, n - 1);
      }
    } else {
      for (std::size_t p = 1; p + 1 < n; ++p) {
        if (twin.index > 0 && p != static_cast<std::size_t>(twin.index)) continue;
        // Only a bend has a free opposite corner; on a straight stretch the sum below would give
        // the letter's own tile.
        if (stepBetween(path[p - 1], path[p]) == stepBetween(path[p], path[p + 1])) continue;
        // The fourth corner of the square touches both neighbours: from (0,0) over (1,0) to (1,1)
        // it is (0,1).
        Tile corner{path[p - 1].col + path[p + 1].col - path[p].col,
                    path[p - 1].row + path[p + 1].row - path[p].row};
        if (!contains(path, corner)) spots.emplace_back(corner, p);
      }
    }
    random_.shuffle(spots);
    for (auto [tile, index] : spots) {
      Letter letter = letters[index];
      if (recipe_.neverShared.count(letter) != 0) continue;
      // Whether the word's own tile is shared with another word has to match the plan, so a spot
      // with the wrong sharing is passed over.
      bool mainShared = board_.ownedByOther(path[index], twin.word);
      if (mainShared != twin.mainShared) continue;
      if (!twin.covered) {
        // An uncovered copy stands as an idle letter and so needs an empty tile.
        if (board_.empty(tile)) return placeClaim(tile, letter, Claim::Idle);
        continue;
      }
      const Cell& cell = board_.at(tile);
      // A covered copy may lie on a word already laid; failing that, it is pinned for a word still
      // to come.
      if (board_.ownedByOther(tile, twin.word) && cell.letter == letter) return true;
      if (board_.empty(tile) && letterStillNeeded(letter, twin.word)) {
        return placeClaim(tile, letter, Claim::Pin);
      }
    }
    return false;
  }

  std::optional<Claim> claimFor(Tile tile, Letter letter, int word, bool idleAllowed,
                                bool pinAllowed, int onWord) const {
    const Cell& cell = board_.at(tile);
    // An equal letter of another word is preferred, as it needs no new letter. When onWord is
    // given, the tile must lie on that word.
    if (board_.ownedByOther(tile, word) && cell.letter == letter && !cell.pin &&
        recipe_.neverShared.count(letter) == 0 && (onWord < 0 || board_.ownedBy(tile, onWord))) {
      return Claim::Existing;
    }
    if (!board_.empty(tile)) return std::nullopt;
    // Idle goes before Pin, so callers that allow both get pins only after their idle letters are
    // used up.
    if (idleAllowed) return Claim::Idle;
    if (pinAllowed && onWord < 0 && letterStillNeeded(letter, word)) return Claim::Pin;
    return std::nullopt;
  }

  bool makeRun(const RunPlan& run) {
    switch (run.kind) {
      case RunKind::FirstLetterCopy:
        return makeFirstLetterCopy(run);
      case RunKind::DifferingRun:
        return makeDifferingRun(run);
      case RunKind::SecondRun:
        return makeSecondRun(run);
    }
    return false;
  }

  bool makeFirstLetterCopy(const RunPlan& run) {
    const Path& path = board_.paths[static_cast<std::size_t>(run.word)];
    Letter first = recipe_.words[static_cast<std::size_t>(run.word)].front();
    if (recipe_.neverShared.count(first) != 0) return false;
    std::vector<Tile> spots;
    // A copy beside the second tile can start the word and then follow the word's own tiles.
    for (Tile tile : neighbours(path[1])) {
      if (!contains(path, tile)) spots.push_back(tile);
    }
    random_.shuffle(spots);
    for (Tile tile : spots) {
      // Runs placed after all words may not pin, because no word is left to cover the letter.
      auto claim = claimFor(tile, first, run.word, run.idleTiles > 0, !run.afterAllWords, -1);
      if (claim) return placeClaim(tile, first, *claim);
    }
    return false;
  }

  // Tiles c0..c(d-1) that spell the word's first d letters and join its tracing at letter d.
  bool makeDifferingRun(const RunPlan& run) {
    const Path& path = board_.paths[static_cast<std::size_t>(run.word)];
    const Word& letters = recipe_.words[static_cast<std::size_t>(run.word)];
    auto d = static_cast<std::size_t>(run.differing);
    // The run joins at path[d], so at least one own letter must follow the differing ones: a word
    // of 4 letters allows at most 3.
    if (d + 1 > path.size()) return false;
    std::vector<Tile> chain(d);
    int idleLeft = run.idleTiles;
    // Filled from the joining end back to the start.
    std::function<bool(std::size_t)> fill = [&](std::size_t k) -> bool {
      if (k == d) return true;
      std::size_t i = d - 1 - k;
      // The last chain tile touches the joining tile, and each earlier one touches its successor.
      Tile from = k == 0 ? path[d] : chain[i + 1];
      std::vector<Tile> spots = neighbours(from);
      random_.shuffle(spots);
      for (Tile tile : spots) {
        // Only the entries after i are filled so far, so the search for repeats begins there.
        if (contains(path, tile) ||
            std::find(chain.begin() + static_cast<long>(i) + 1, chain.end(), tile) != chain.end()) {
          continue;
        }
        // Next to the tracing's own letters the run would give the hint tile a second tracing
        // or turn into a copy of the first letter.
        if (i >= 1 && adjacent(path[i - 1], tile)) continue;
        // Touching own letter i + 1 would let the run join too early: with d = 3, a second tile
        // next to path[2] makes a run differing in 2 tiles.
        if (i + 1 < d && adjacent(path[i + 1], tile)) continue;
        if (i == 0 && adjacent(path[1], tile)) continue;
        auto claim = claimFor(tile, letters[i], run.word, idleLeft > 0, !run.afterAllWords, -1);
        if (!claim) continue;
        chain[i] = tile;
        if (*claim == Claim::Idle) --idleLeft;
        // Letters go onto the board during this search, so a dead end puts back the single cell it
        // changed.
        Cell saved = board_.at(tile);
        placeClaim(tile, letters[i], *claim);
        if (fill(k + 1)) return true;
        board_.at(tile) = saved;
        if (*claim == Claim::Idle) ++idleLeft;
      }
      return false;
    };
    // The planned number of idle letters must be used exactly; a chain that needs fewer is
    // refused, and layFrom() restores the board.
    return fill(0) && idleLeft == 0;
  }

  // A whole second tracing of the word, apart from its own, on idle letters and other words.
  struct RunSearch {
    const RunPlan* plan = nullptr;
    Path path;
    // Runs parallel to path; the claims are put on the board only once the whole run is found.
    std::vector<Claim> claims;
    int idle = 0;
    int other = 0;
    // Shared by all starting tiles, so it limits the search for the run as a whole.
    int steps = 0;
  };

  bool growRun(RunSearch& search, Tile tile) {
    const RunPlan& run = *search.plan;
    const Path& own = board_.paths[static_cast<std::size_t>(run.word)];
    const Word& letters = recipe_.words[static_cast<std::size_t>(run.word)];
    // A word of 5 letters with 2 idle tiles needs 3 tiles from other words, laid already or still
    // to come.
    int otherWanted = static_cast<int>(letters.size()) - run.idleTiles;
    if (++search.steps > limits_.walkSteps * 4) return false;
    // Keeping a gap to the word's own tracing stops the two from joining. The run's own tiles are
    // checked too, because they are not on the board yet.
    if (contains(own, tile) || touches(own, tile) || contains(search.path, tile)) return false;
    Letter letter = letters[search.path.size()];
    std::vector<Claim> tries;
    // Idle is ruled out here and offered separately, so on an empty tile both a pin and an idle
    // letter can be tried.
    auto claim = claimFor(tile, letter, run.word, false, !run.afterAllWords, run.onWord);
    if (claim && search.other < otherWanted) tries.push_back(*claim);
    if (board_.empty(tile) && search.idle < run.idleTiles) tries.push_back(Claim::Idle);
    random_.shuffle(tries);
    for (Claim choice : tries) {
      // A reference, so the count raised here is the one lowered again on backtracking.
      int& count = choice == Claim::Idle ? search.idle : search.other;
      search.path.push_back(tile);
      search.claims.push_back(choice);
      ++count;
      bool done = false;
      if (search.path.size() == letters.size()) {
        done = search.other == otherWanted && search.idle == run.idleTiles;
      } else {
        std::vector<Tile> next = neighbours(tile);
        random_.shuffle(next);
        for (Tile step : next) {
          if ((done = growRun(search, step))) break;
        }
      }
      if (done) return true;
      --count;
      search.claims.pop_back();
      search.path.pop_back();
    }
    return false;
  }

  bool makeSecondRun(const RunPlan& run) {
    const Word& letters = recipe_.words[static_cast<std::size_t>(run.word)];
    RunSearch search;
    search.plan = &run;
    std::vector<Tile> starts;
    for (int index = 0; index < kTiles; ++index) starts.push_back(Tile::at(index));
    random_.shuffle(starts);
    for (Tile start : starts) {
      if (search.steps > limits_.walkSteps * 4) break;
      // A failed growRun() leaves the path, claims and both counts empty again, so the same search
      // can go on from the next start.
      if (!growRun(search, start)) continue;
      for (std::size_t i = 0; i < search.path.size(); ++i) {
        placeClaim(search.path[i], letters[i], search.claims[i]);
      }
      return true;
    }
    return false;
  }

  // ---- the end of a try: late runs, every letter a later word had to cover, idle letters

  bool finish() {
    // Late runs go first, while the tiles that plain idle letters would take are still empty.
    for (const RunPlan& run : recipe_.runs) {
      if (run.afterAllWords && !makeRun(run)) return false;
    }
    // The walks only keep crossings within a budget and may use fewer, so the exact number is
    // settled here.
    if (board_.crossings != recipe_.crossings) return false;
    for (const Cell& cell : board_.cells) {
      if (cell.pin) return false;
    }
    if (recipe_.plainIdle > 0) {
      if (recipe_.idleLetters.empty()) return false;
      std::vector<Tile> free;
      for (int index = 0; index < kTiles; ++index) {
        if (board_.empty(Tile::at(index))) free.push_back(Tile::at(index));
      }
      // Too few empty tiles refuse this layout, and the search goes on with another laying.
      if (free.size() < static_cast<std::size_t>(recipe_.plainIdle)) return false;
      random_.shuffle(free);
      for (int k = 0; k < recipe_.plainIdle; ++k) {
        // Letters are drawn with repetition, but the shuffled tiles are distinct, so each idle
        // letter gets its own tile.
        Letter letter = recipe_.idleLetters[random_.below(recipe_.idleLetters.size())];
        placeClaim(free[static_cast<std::size_t>(k)], letter, Claim::Idle);
      }
    }
    // A layout that the checker would refuse for an unwanted word sends the search on to the
    // next laying rather than ending the try. Only the words' own tracings are known here, so
    // this is stricter than the checker, never looser.
    return levelcheck::unwantedLines(grid(), recipe_.fillerSet,
                                     levelcheck::unwantedWords(recipe_.language), board_.paths)
        .empty();
  }

  const LevelRecipe& recipe_;
  Random& random_;
  const BuildLimits& limits_;
  Board board_;
  int nodes_ = 0;
};

}  // namespace

// Makes a single try with a fresh board. No result means that the search ran out of layings or of
// nodes, not that the recipe is impossible, since the layings are a random sample. The random
// source moves on, so another call can end differently.
std::optional<BuiltLevel> buildLevel(const LevelRecipe& recipe, Random& random,
                                     const BuildLimits& limits) {
  return Builder(recipe, random, limits).run();
}

}  // namespace levelgen
