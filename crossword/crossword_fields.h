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

// The crossword's share of the root's state. The stage list's entry gives most of these their
// values on every visit; what it leaves alone carries over from earlier screens.
struct CrosswordFields {
  // Progress stores and what is loaded from them.
  std::shared_ptr<runtime::LocalStore> MySoBLC;
  std::shared_ptr<runtime::LocalStore> MySoArrayStar;
  std::shared_ptr<runtime::LocalStore> MySoArrayChOpen;
  std::shared_ptr<runtime::LocalStore> MySoCHEK_Cross;
  std::shared_ptr<runtime::LocalStore> MySoHelp_Cross;
  runtime::Value CHEK_Cross;  // an Array once the stage list has been entered
  std::int32_t Help_Cross = 0;
  runtime::Value ArrayStar;
  runtime::Value ArraychOpen;
  std::array<runtime::Value, 41> LeveL;  // LeveL[1]..LeveL[40]: the first-use rows of Rapor2

  // The stage list's scrolling.
  double tempy_Crossword = 0;
  double TargeTY_Crossword = std::nan("");
  std::int32_t count_Crossword = 0, velocitX_Crossword = 0, velocitY_Crossword = 0,
               NvelocitX_Crossword = 0, NvelocitY_Crossword = 0, distance_Crossword = 0;

  // The grid, the stage record and the selection.
  std::vector<std::vector<std::string>> MAP_Crossword;  // [row][column], "#" for no cell
  std::int32_t fieldWidth2 = 0, fieldHeight2 = 0, SquareSize2 = 0;
  std::int32_t EX2 = 0, EY2 = 0;
  std::vector<std::int32_t> ArrayF_N_H, ArrayF_N_V;
  std::vector<runtime::GraphicPtr> Arraycharacter;  // the cell boxes, ascending cell index
  std::vector<runtime::GraphicPtr> ArraySelect;
  std::vector<runtime::GraphicPtr> ArrayAddSelect;
  bool Selection = false;
  runtime::Value Direction;
  std::int32_t Head_Select = 0;
  std::int32_t Nnewcharacter = 0, Noldcharacter = 0;
  std::shared_ptr<runtime::Timer> Pause_Timer;
  std::int32_t Stag = 0;
  // H[k], D[k]: head and direction of entry k, shared by every stage and never cleared. Entry 40
  // starts with head 0 and no direction.
  std::array<runtime::Value, 41> H = [] {
    std::array<runtime::Value, 41> h;
    h[40] = runtime::Value(0);
    return h;
  }();
  std::array<runtime::Value, 41> D;

  // The question, the clue picture, the answer screen and scoring.
  std::int32_t Question_number = 0;
  runtime::GraphicPtr displaypicture;
  std::vector<runtime::GraphicPtr> ArrayRequired_word;  // the answer slots, left to right
  std::vector<runtime::GraphicPtr> ArrayWrite;          // the bank's tiles, in bank order
  std::vector<std::string> All_Ch_WR;                   // the bank's letters
  std::int32_t a = 0;
  runtime::Value FW, FH;
  std::vector<std::string> alphabet2;
  std::int32_t Current_C = 0, Nu_click = 0;
  std::shared_ptr<runtime::Timer> myTimer, myTimer2;
  std::int32_t Axx = 0;
};
