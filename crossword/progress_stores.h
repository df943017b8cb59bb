#pragma once

#include <cstdint>
#include <string>

#include "shell/game_root.h"

// The crossword's five stores: opening them with their first-use values on every stage-list
// entry, and the few reads and writes the engine makes. Content of a shape the game never writes
// is traced and read as absent, so a damaged file costs only what it had already lost.
namespace crossword_stores {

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

// Each writer stores and flushes at once.
void storeSolvedCell(GameRoot& game, std::int32_t stage, std::int32_t cell);
void storeMark(GameRoot& game, std::int32_t stage, std::int32_t mark);
void storeStatus(GameRoot& game, std::int32_t stage, std::int32_t status);
// Stores Help_Cross and shows the stored count less one in the hint counter.
void storeHintCount(GameRoot& game);
// The stored hint count less one, as the counter shows it.
std::string shownHintCount(GameRoot& game);

}  // namespace crossword_stores
