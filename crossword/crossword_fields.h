#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "runtime/store.h"

// The crossword's share of the root's state that the rest of the game touches: its hint count,
// its hint store and its stage list's scroll state.
struct CrosswordFields {
  std::int32_t Help_Cross = 0;
  std::shared_ptr<runtime::LocalStore> MySoHelp_Cross;

  double TargeTY_Crossword = std::nan("");
  std::int32_t count_Crossword = 0, velocitX_Crossword = 0, velocitY_Crossword = 0,
               NvelocitX_Crossword = 0, NvelocitY_Crossword = 0, distance_Crossword = 0;
  std::shared_ptr<runtime::LocalStore> MySoBLC;
};
