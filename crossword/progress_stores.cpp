/*
 * Keeps the crossword's progress in local stores and in the root's fields. The open functions
 * fetch a store into its field, check what it holds and supply first-use values; later reads and
 * writes of a store go through that field and throw while it is null. buildSolvedRows must run
 * before openSolvedCells, which takes its default rows from it. The writers change a value or
 * table and then flush it.
 */
#include "crossword/progress_stores.h"

#include <algorithm>

#include "crossword/stage_marks.h"
#include "runtime/failure.h"
#include "shell/more_hints.h"
#include "shell/stored_values.h"

namespace crossword_stores {

namespace {

constexpr std::size_t kStages = 40;
constexpr std::size_t kRowLength = 101;  // cells 0..99 and one index that nothing reads
constexpr std::int32_t kFirstHintCount = 3;

// What the game writes under each key, entry by entry.
constexpr stored::ValueRule kMark{
    "a mark, a whole number from 0 to 100",
    [](const runtime::Value& v) { return stored::wholeNumberIn(v, 0, crossword::kFullMark); }};
constexpr stored::ValueRule kRow{"a row of 101 cells", [](const runtime::Value& v) {
                                   return v.isArray() && v.asArray().length() == kRowLength;
                                 }};
constexpr stored::ValueRule kCell{"a cell, 0 or true", [](const runtime::Value& v) {
                                    return v.strictEquals(0) || v.strictEquals(true);
                                  }};
constexpr stored::ValueRule kStatus{"a status, 2 or 3", [](const runtime::Value& v) {
                                      return v.strictEquals(crossword::kPassed) ||
                                             v.strictEquals(crossword::kComplete);
                                    }};
// 0 is refused too: the count is kept plus one, so 1 already means no hint is left.
constexpr stored::ValueRule kHintCount{
    "a hint count, a whole number from 1 to 999",
    [](const runtime::Value& v) { return stored::wholeNumberIn(v, 1, kMostHintCount); }};

runtime::LocalStore& open(GameRoot& game, std::shared_ptr<runtime::LocalStore>& field,
                          const char* name) {
  field = game.rt().stores().open(name);
  return *field;
}

runtime::LocalStore& opened(const std::shared_ptr<runtime::LocalStore>& field, const char* name) {
  if (!field) throw runtime::Failure(std::string("the store ") + name + " is not open");
  return *field;
}

// Throws rather than return an empty table, so that a store not yet opened, or a value that is no
// array, does not pass for a player without progress.
runtime::Array table(const std::shared_ptr<runtime::LocalStore>& field, const char* name,
                     const char* key) {
  runtime::Value value = opened(field, name).get(key);
  if (!value.isArray()) throw runtime::Failure(std::string(key) + " of " + name + " is no table");
  return value.asArray();
}

}  // namespace

void openStars(GameRoot& game) {
  game.ArrayStar = runtime::Array();
  runtime::LocalStore& store = open(game, game.MySoArrayStar, "Rapor1");
  runtime::Array marks = stored::storedTable(game.rt(), store, "ArrayStar", game.ArrayStar);
  stored::dropForeignEntries(game.rt(), store, "ArrayStar", marks, 1, kStages, kMark);
}

void buildSolvedRows(GameRoot& game) {
  runtime::Array rows;
  // Stages count from 1, so index 0 of the table stays unset. LeveL and the table are given the
  // same row, and openSolvedCells falls back on LeveL for a stage whose stored row fails its
  // check.
  for (std::size_t s = 1; s <= kStages; ++s) {
    runtime::Array row;
    for (std::size_t cell = 0; cell < kRowLength; ++cell) row.set(cell, 0);
    game.LeveL[s] = row;
    rows.set(s, row);
  }
  game.ArraychOpen = rows;
}

void openSolvedCells(GameRoot& game) {
  runtime::LocalStore& store = open(game, game.MySoArrayChOpen, "Rapor2");
  runtime::Array rows = stored::storedTable(game.rt(), store, "ArrayChOpen", game.ArraychOpen);
  // A stage whose row is lost or damaged starts again unsolved; the other stages keep their cells.
  for (std::size_t s = 1; s <= kStages; ++s) {
    const std::string place = "ArrayChOpen[" + std::to_string(s) + "]";
    runtime::Value row = rows.get(s);
    if (!stored::checkStored(game.rt(), store, place, row, kRow)) {
      rows.set(s, game.LeveL[s]);
      continue;
    }
    stored::dropForeignEntries(game.rt(), store, place, row.asArray(), 0, kRowLength - 1, kCell,
                               [](std::size_t) { return runtime::Value(0); });
  }
}

void openStatuses(GameRoot& game) {
  // This array goes into CHEK_Cross before it is filled, so the copying below relies on both
  // naming the same array.
  runtime::Array loaded = runtime::Array::of({0});
  game.CHEK_Cross = loaded;
  runtime::LocalStore& store = open(game, game.MySoCHEK_Cross, "repeCrossword");
  runtime::Array statuses = stored::storedTable(game.rt(), store, "CHEK_Cross", loaded);
  stored::dropForeignEntries(game.rt(), store, "CHEK_Cross", statuses, 1, kStages, kStatus);
  // Stages without a status are not copied and stay undefined, which status() reads as 0.
  for (std::size_t s = 1; s <= kStages; ++s)
    if (runtime::Value entry = statuses.get(s); entry.truthy()) loaded.set(s, entry);
}

void openHintCount(GameRoot& game) {
  // A count of 3 is shown as 2 hints. It is stored when the stored count fails kHintCount, for
  // example when it is 0 or 1000, and the last line reads the store back so that Help_Cross agrees
  // with it.
  game.Help_Cross = kFirstHintCount;
  runtime::LocalStore& store = open(game, game.MySoHelp_Cross, "repeHelpCrossword");
  if (!stored::checkStored(game.rt(), store, "MySoHelp_Cross", store.get("MySoHelp_Cross"),
                           kHintCount))
    store.set("MySoHelp_Cross", runtime::Value(game.Help_Cross));
  game.Help_Cross = runtime::toInt32(store.get("MySoHelp_Cross"));
}

runtime::Value storedMark(GameRoot& game, std::int32_t stage) {
  return table(game.MySoArrayStar, "Rapor1", "ArrayStar").get(static_cast<std::size_t>(stage));
}

bool cellSolved(GameRoot& game, std::int32_t stage, std::int32_t cell) {
  runtime::Value row =
      table(game.MySoArrayChOpen, "Rapor2", "ArrayChOpen").get(static_cast<std::size_t>(stage));
  // The comparison is strict, so a 0, a missing cell and a missing row all count as unsolved.
  return row.isArray() && row.asArray().get(static_cast<std::size_t>(cell)).strictEquals(true);
}

double status(const GameRoot& game, std::int32_t stage) {
  // Until CHEK_Cross holds an array, each stage counts as not passed.
  if (!game.CHEK_Cross.isArray()) return 0;
  runtime::Value entry = game.CHEK_Cross.asArray().get(static_cast<std::size_t>(stage));
  return entry.isUndefined() ? 0 : entry.toNumber();
}

void storeSolvedCell(GameRoot& game, std::int32_t stage, std::int32_t cell) {
  runtime::Array rows = table(game.MySoArrayChOpen, "Rapor2", "ArrayChOpen");
  runtime::Value row = rows.get(static_cast<std::size_t>(stage));
  if (!row.isArray())
    throw runtime::Failure("Rapor2 has no row for stage " + std::to_string(stage));
  // The row is changed in place with no set on the store, so this relies on the array being the
  // store's own data when it is flushed.
  row.asArray().set(static_cast<std::size_t>(cell), true);
  game.MySoArrayChOpen->flush();
}

void storeMarks(GameRoot& game, const std::vector<StageValue>& marks) {
  runtime::Array kept = table(game.MySoArrayStar, "Rapor1", "ArrayStar");
  for (const StageValue& m : marks) {
    auto s = static_cast<std::size_t>(m.stage);
    runtime::Value before = kept.get(s);
    // With 60 stored, a new 40 leaves 60 and a new 80 replaces it. A stage without a mark takes
    // the new one, even a 0.
    kept.set(s, before.isUndefined() ? m.value : std::max(m.value, runtime::toInt32(before)));
  }
  game.MySoArrayStar->flush();
}

void storeStatuses(GameRoot& game, const std::vector<StageValue>& statuses) {
  if (!game.CHEK_Cross.isArray()) throw runtime::Failure("CHEK_Cross is not loaded");
  // The array in memory is updated first and then stored whole, so both hold the same statuses
  // after the single flush.
  for (const StageValue& s : statuses)
    game.CHEK_Cross.asArray().set(static_cast<std::size_t>(s.stage), s.value);
  runtime::LocalStore& store = opened(game.MySoCHEK_Cross, "repeCrossword");
  store.set("CHEK_Cross", game.CHEK_Cross);
  store.flush();
}

void storeHintCount(GameRoot& game) {
  runtime::LocalStore& store = opened(game.MySoHelp_Cross, "repeHelpCrossword");
  store.set("MySoHelp_Cross", runtime::Value(game.Help_Cross));
  store.flush();
  // This must follow the set, as shownHintCount reads the store and not Help_Cross.
  more_hints::counterText(game).setText(shownHintCount(game));
}

std::string shownHintCount(GameRoot& game) {
  runtime::LocalStore& store = opened(game.MySoHelp_Cross, "repeHelpCrossword");
  // A stored 3 is shown as 2, and a stored 1 as 0.
  return runtime::numberToString(store.get("MySoHelp_Cross").toNumber() - 1);
}

}  // namespace crossword_stores
