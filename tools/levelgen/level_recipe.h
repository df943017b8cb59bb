#pragma once

#include <optional>
#include <set>
#include <vector>

#include "tools/levelcheck/board.h"
#include "tools/levelcheck/language.h"

namespace levelgen {

using levelcheck::Letter;
using levelcheck::StepMask;
using levelcheck::Word;

// What the main tracing of a word should look like; the builder keeps to it where it can.
struct ShapeWish {
  int bends = -1;      // exactly this many, or -1 for any number up to maxBends
  StepMask steps = 0;  // exactly these step directions, or 0 for any
  int maxBends = 4;
};

// Where a word is laid: anywhere, or with one of its letters on a tile of a word laid before it.
struct Anchor {
  int partner = -1;        // the word laid before; -1 lays the word anywhere
  int partnerIndex = 0;    // which letter of the partner's tracing
  int ownIndex = 0;        // which letter of this word goes on that tile
  bool bendThere = false;  // the word must turn on that tile
};

// A second copy of one letter next to the tracing, so that the word has a second tracing.
struct TwinPlan {
  int word = 0;
  int index = 0;  // the letter doubled: the last one, or one where the tracing turns
  bool atEnd = true;
  bool covered = false;     // the copy is a letter of a later word rather than a letter of its own
  bool mainShared = false;  // the tile it doubles is itself a crossing
};

// A tracing of a word that starts elsewhere than on its hint tile.
enum class RunKind { FirstLetterCopy, DifferingRun, SecondRun };

struct RunPlan {
  int word = 0;
  RunKind kind = RunKind::FirstLetterCopy;
  int differing = 1;           // tiles that differ from the tracing from the hint tile
  int idleTiles = 0;           // of the run's own tiles, how many stay idle letters
  int onWord = -1;             // the run's other tiles must lie on this word; -1 for any word
  bool afterAllWords = false;  // found among the letters of all words rather than planned early
};

struct LevelRecipe {
  levelcheck::Language language = levelcheck::Language::Arabic;
  int level = 0;
  std::vector<Word> words;
  std::vector<Anchor> anchors;    // per word
  std::vector<ShapeWish> shapes;  // per word
  std::vector<int> order;         // the order in which the words are laid
  int crossings = 0;              // extra words on tiles, summed over the tiles
  int plainIdle = 0;              // idle letters that no word uses
  std::vector<TwinPlan> twins;
  std::vector<RunPlan> runs;
  std::set<Letter> fillerSet;       // the letters a filler tile may draw
  std::set<Letter> neverShared;     // letters whose tiles lie on one word only
  std::vector<Letter> idleLetters;  // letters safe to leave idle: no word of the level holds them
  double hintInside = 0;  // chance of trying first the crossings that put a hint tile inside a word
};

}  // namespace levelgen
