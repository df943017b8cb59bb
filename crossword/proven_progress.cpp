/*
 * Compares the stored mark and status of every stage that has a record with what its solved cells
 * prove, and restores whatever falls short. One pass derives mark and status from the solved-cell
 * store, through the same markOf and kPassMark that scoring uses. What was lost is gathered in two
 * lists, one for each store, and a list that is not empty is stored in one call after the pass.
 */
#include "crossword/proven_progress.h"

#include <string>
#include <vector>

#include "crossword/progress_stores.h"
#include "crossword/stage_book.h"
#include "crossword/stage_marks.h"
#include "crossword/stage_rules.h"

namespace crossword {

namespace {

struct SolvedCells {
  std::int32_t letters = 0;
  std::int32_t solved = 0;
};

SolvedCells solvedCells(GameRoot& game, const StageRecord& record) {
  SolvedCells count;
  for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
    const auto row = static_cast<std::size_t>(cell / kGridSide);
    const auto column = static_cast<std::size_t>(cell % kGridSide);
    if (record.MAP_Crossword.at(row).at(column) == "#") continue;
    ++count.letters;
    if (crossword_stores::cellSolved(game, record.Stag, cell)) ++count.solved;
  }
  return count;
}

}  // namespace

void giveBackProvenProgress(GameRoot& game) {
  std::vector<crossword_stores::StageValue> marks, statuses;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const StageRecord* record = game.stageBook().stage(stage);
    if (!record) continue;
    SolvedCells count = solvedCells(game, *record);
    // This also keeps markOf from dividing by zero, since a grid without letter cells has no
    // solved ones.
    if (count.solved == 0) continue;
    std::int32_t mark = markOf(count.solved, count.letters);
    // 38 of 50 cells give mark 76 and so kPassed, while 3 of 4 give exactly 75, which proves no
    // status.
    std::int32_t status = count.solved == count.letters ? kComplete
                          : mark > kPassMark            ? kPassed
                                                        : 0;
    runtime::Value storedMark = crossword_stores::storedMark(game, stage);
    // An absent mark counts as lost by itself, whatever number an undefined value would turn into.
    bool markLost = storedMark.isUndefined() || storedMark.toNumber() < mark;
    bool statusLost = status > crossword_stores::status(game, stage);
    if (!markLost && !statusLost) continue;
    game.rt().trace("stage " + std::to_string(stage) + ": " + std::to_string(count.solved) +
                    " of " + std::to_string(count.letters) + " cells solved, mark " +
                    std::to_string(mark) + (status ? ", status " + std::to_string(status) : "") +
                    "; the stores held less, and it is given back");
    if (markLost) marks.push_back({stage, mark});
    if (statusLost) statuses.push_back({stage, status});
  }
  if (!marks.empty()) crossword_stores::storeMarks(game, marks);
  if (!statuses.empty()) crossword_stores::storeStatuses(game, statuses);
}

}  // namespace crossword
