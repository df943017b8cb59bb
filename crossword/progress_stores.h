#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_root.h"

// The crossword's five stores: opening them with their first-use values on every stage-list
// entry, and the few reads and writes the engine makes. Content of a shape the game never writes
// is traced and read as absent, so a damaged file costs only what it had already lost.
namespace crossword_stores {

// Far above what play reaches (two hints at the start and two for each of the 40 stages): the
// count saturates here, and a stored count above it is damage.
constexpr std::int32_t kMostHintCount = 999;

void openStars(GameRoot& game);        // "Rapor1"
void buildSolvedRows(GameRoot& game);  // the first-use rows of "Rapor2"
void openSolvedCells(GameRoot& game);  // "Rapor2"
void openStatuses(GameRoot& game);     // "repeCrossword", loaded into CHEK_Cross
void openHintCount(GameRoot& game);    // "repeHelpCrossword", loaded into Help_Cross

// The stored mark of a stage, undefined when it has none.
runtime::Value storedMark(GameRoot& game, std::int32_t stage);
bool cellSolved(GameRoot& game, std::int32_t stage, std::int32_t cell);
// A stage's status from CHEK_Cross: 0 when not passed.
double status(const GameRoot& game, std::int32_t stage);

// Each writer stores and flushes at once, one flush for all the stages it is given.
struct StageValue {
  std::int32_t stage;
  std::int32_t value;
};
void storeSolvedCell(GameRoot& game, std::int32_t stage, std::int32_t cell);
// A mark never falls: a stage whose solved cells were lost keeps the stars it had earned.
void storeMarks(GameRoot& game, const std::vector<StageValue>& marks);
void storeStatuses(GameRoot& game, const std::vector<StageValue>& statuses);
// Stores Help_Cross and shows the stored count less one in the hint counter.
void storeHintCount(GameRoot& game);
// The stored hint count less one, as the counter shows it.
std::string shownHintCount(GameRoot& game);

}  // namespace crossword_stores
