#include <array>

#include "levels/level_book.h"
#include "shell/game_root.h"
#include "wordsearch/clue_glows.h"
#include "wordsearch/hint_tiles.h"
#include "wordsearch/level_clock.h"

using runtime::EventType;

namespace {

constexpr int kClues = 8;

// Where the screens of a language write the hint tiles among the other steps. Nothing reads
// the hint tiles or counters before the entry ends, so the orders all come to the same.
enum class HintSteps {
  CountersThenTiles,     // Arabic levels 1 to 21
  TilesThenCounters,     // the other Arabic levels and all English ones
  EighthTileSecond,      // Arabic level 35: as above, but A8, B8 right after A1, B1
  TilesRightAfterBoard,  // French levels
};

HintSteps hintStepsOf(Language lang, int n) {
  if (lang == Language::French) return HintSteps::TilesRightAfterBoard;
  if (lang == Language::English) return HintSteps::TilesThenCounters;
  if (n <= 21) return HintSteps::CountersThenTiles;
  return n == 35 ? HintSteps::EighthTileSecond : HintSteps::TilesThenCounters;
}

void writeHintTiles(GameRoot& game, const levels::LevelRecord& record, HintSteps steps) {
  static constexpr std::array<int, kClues> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr std::array<int, kClues> kEighthSecond = {1, 8, 2, 3, 4, 5, 6, 7};
  for (int k : steps == HintSteps::EighthTileSecond ? kEighthSecond : kInOrder) {
    hintColumn(game, k) = record.A.at(static_cast<std::size_t>(k - 1));
    hintRow(game, k) = record.B.at(static_cast<std::size_t>(k - 1));
  }
}

void resetHints(GameRoot& game) {
  game.HELP = 0;
  game.COU_HELP = game.C_H;
  game.Help_Text();
}

GameRoot::EventMethod backHandlerOf(Language lang) {
  switch (lang) {
    case Language::Arabic:
      return &GameRoot::fl_Back_button;
    case Language::English:
      return &GameRoot::fl_Back_button_E;
    case Language::French:
      break;
  }
  return &GameRoot::fl_Back_button_F;
}

// Each clue button with the names of its two press handlers, word 1 first.
struct Clue {
  const char* button;
  const char* moreHints;
  const char* hint;
};
constexpr std::array<Clue, kClues> kClueButtons = {{{"W1", "fl_MOR_HELP", "f_W1"},
                                                    {"W2", "f2_MOR_HELP", "f_W2"},
                                                    {"W3", "f3_MOR_HELP", "f_W3"},
                                                    {"W4", "f4_MOR_HELP", "f_W4"},
                                                    {"W5", "f5_MOR_HELP", "f_W5"},
                                                    {"W6", "f6_MOR_HELP", "f_W6"},
                                                    {"W7", "f7_MOR_HELP", "f_W7"},
                                                    {"W8", "f8_MOR_HELP", "f_W8"}}};

const Clue& clue(int k) {
  return kClueButtons.at(static_cast<std::size_t>(k - 1));
}

}  // namespace

void GameRoot::LevelScreen(Language lang, int n) {
  const LanguageInfo& info = languageInfo(lang);
  const levels::LevelRecord* record = levelBook().level(lang, n);
  if (!record) {
    // The list keeps such a level locked; should a way in appear, the list is the safe place.
    rt().trace(std::string("level ") + info.levelPrefix + std::to_string(n) +
               " has no record; back to its list");
    switchTo(info.listLabel);
    return;
  }
  for (int k = 1; k <= kClues; ++k)
    childText(control(clue(k).button), "caption")
        .setText(record->MY_WORD.at(static_cast<std::size_t>(k - 1)));

  seconds = 0;
  minutes = 0;
  // A level won before the first tick shows and stores 00:00, not the last level's time.
  doClock();
  runtime::Timer& clock = levelClock(*this);
  clock.stop();
  clock.reset();
  clock.start();
  if (lang == Language::Arabic && n == 1) {
    wire(control("hand_help"), EventType::Click, "fl_hand_help", &GameRoot::fl_hand_help);
    control("hand_help").setAlpha(1);
  }
  LEVEL = record->LEVEL;
  if (lang == Language::English && n == 1) rt().trace(std::to_string(LEVEL));
  MAP = record->MAP;
  MY_WORD = record->MY_WORD;
  alphabet = record->alphabet;
  correct = 0;
  White_filter();
  Main();

  HintSteps steps = hintStepsOf(lang, n);
  if (steps == HintSteps::TilesRightAfterBoard) writeHintTiles(*this, *record, steps);
  wire(control("Back_button"), EventType::Click, info.backHandler, backHandlerOf(lang));
  for (int k = 1; k <= kClues; ++k)
    wire(control(clue(k).button), EventType::Press, clue(k).moreHints,
         [this, k](runtime::Event& e) { moreHintsCheck(k, e); });
  if (steps == HintSteps::CountersThenTiles) {
    resetHints(*this);
    writeHintTiles(*this, *record, steps);
  } else if (steps == HintSteps::TilesRightAfterBoard) {
    resetHints(*this);
  } else {
    writeHintTiles(*this, *record, steps);
    resetHints(*this);
  }
  for (int k = 1; k <= kClues; ++k)
    wire(control(clue(k).button), EventType::Press, clue(k).hint,
         [this, k](runtime::Event& e) { hint(k, e); });
}

// The white glow of a level's start, which also clears a found-word glow of an earlier level.
void GameRoot::White_filter() {
  runtime::Glow white = clue_glows::levelStart();
  for (int k = 1; k <= static_cast<int>(MY_WORD.size()); ++k)
    graphicControl(clue(k).button).setFilters({white});
}
