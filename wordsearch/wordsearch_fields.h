#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/store.h"
#include "runtime/timer.h"
#include "runtime/value.h"

// One tile of the board and what the engine knows of it.
struct BoardCell {
  bool taken = false;
  runtime::GraphicPtr Square;
  double px = 0;
  bool tmam = false;
  bool taken_Now = false;
  std::int32_t Col = 1;
  bool twen = true;
  bool taken_2 = false;
};

// A tile of the board by column and row.
struct TilePoint {
  std::int32_t column = 0;
  std::int32_t row = 0;
  bool operator==(const TilePoint&) const = default;
};

// The word search's share of the root's state.
struct WordSearchFields {
  // The more-hints dialog.
  runtime::GraphicPtr mor_help;

  // The level clock.
  std::shared_ptr<runtime::Timer> MY_CLOCK;
  runtime::Value minutes;
  runtime::Value seconds;
  std::string minStr;
  std::string secStr;
  std::int32_t MY_CLOCK_T = 0;

  // The level record of the level being played.
  std::int32_t LEVEL = 0;
  std::vector<std::vector<std::string>> MAP;
  std::vector<std::string> MY_WORD;
  std::vector<std::string> alphabet;
  std::int32_t A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0, A7 = 0, A8 = 0;
  std::int32_t B1 = 0, B2 = 0, B3 = 0, B4 = 0, B5 = 0, B6 = 0, B7 = 0, B8 = 0;

  // The board.
  std::int32_t fieldWidth = 0;
  std::int32_t fieldHeight = 0;
  std::int32_t SquareSize = 0;
  std::int32_t EX = 0;
  std::int32_t EY = 0;
  std::vector<std::vector<BoardCell>> SquareVector;  // [column][row]
  runtime::Value MyObject;
  std::vector<TilePoint> visitedVector;
  std::string selectedWord;
  std::int32_t correct = 0;
  std::int32_t color = 0;
  std::int32_t star = 0;
  std::int32_t en = 0;
  std::int32_t Zi = 0;
  std::int32_t Zj = 0;
  runtime::Glow dropShadow2;

  // Progress.
  std::shared_ptr<runtime::LocalStore> MySoCHEK;
  std::shared_ptr<runtime::LocalStore> MySoTime;
  runtime::Array CHEK;
  runtime::Array TIMES;
  std::array<runtime::Array, 121> BAND;  // BAND[1]..BAND[120]: the rows of TIMES
  std::shared_ptr<runtime::Timer> fl_TimerInstance;
  // The language select's hidden board is built and not yet cleared.
  bool hiddenBoardShown = false;
  std::int32_t i = 0;

  // Hints.
  std::int32_t HELP = 0;
  std::int32_t C_H = 0;
  std::int32_t COU_HELP = 0;

  // Scroll lists of the three level lists.
  double TargeTY = std::nan("");
  std::int32_t count = 0, velocitX = 0, velocitY = 0, NvelocitX = 0, NvelocitY = 0, distance = 0;
  double TargeTY_E = std::nan("");
  std::int32_t count_E = 0, velocitX_E = 0, velocitY_E = 0, NvelocitX_E = 0, NvelocitY_E = 0,
               distance_E = 0;
  double TargeTY_F = std::nan("");
  std::int32_t count_F = 0, velocitX_F = 0, velocitY_F = 0, NvelocitX_F = 0, NvelocitY_F = 0,
               distance_F = 0;
  std::shared_ptr<runtime::LocalStore> MySoBLA, MySoBLE, MySoBLF;
};
