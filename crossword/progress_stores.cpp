#include "crossword/progress_stores.h"

#include "runtime/failure.h"
#include "shell/more_hints.h"

namespace crossword_stores {

namespace {

constexpr std::size_t kStages = 40;
constexpr std::size_t kRowLength = 101;  // cells 0..99 and one index that nothing reads
constexpr std::int32_t kFirstHintCount = 3;

runtime::LocalStore& open(GameRoot& game, std::shared_ptr<runtime::LocalStore>& field,
                          const char* name) {
  field = game.rt().stores().open(name);
  return *field;
}

runtime::LocalStore& opened(const std::shared_ptr<runtime::LocalStore>& field, const char* name) {
  if (!field) throw runtime::Failure(std::string("the store ") + name + " is not open");
  return *field;
}

void traceForeign(GameRoot& game, const runtime::LocalStore& store, const std::string& what,
                  const runtime::Value& value, const std::string& instead) {
  game.rt().trace("store " + store.name() + ": " + what + " holds " + value.toString() +
                  ", not what the game writes; " + instead);
}

// A key holds its first-use table when it is absent, or holds something that is no table.
void keepTable(GameRoot& game, runtime::LocalStore& store, const char* key,
               const runtime::Value& firstUse) {
  runtime::Value value = store.get(key);
  if (!value.truthy()) {
    store.set(key, firstUse);
  } else if (!value.isArray()) {
    traceForeign(game, store, key, value, "it starts empty");
    store.set(key, firstUse);
  }
}

// A row as the game writes it: 0 or true for each of its 101 entries.
bool holdsCells(const runtime::Array& row) {
  if (row.length() < kRowLength) return false;
  for (std::size_t cell = 0; cell < kRowLength; ++cell)
    if (!row.get(cell).strictEquals(0) && !row.get(cell).strictEquals(true)) return false;
  return true;
}

runtime::Array table(const std::shared_ptr<runtime::LocalStore>& field, const char* name,
                     const char* key) {
  runtime::Value value = opened(field, name).get(key);
  if (!value.isArray()) throw runtime::Failure(std::string(key) + " of " + name + " is no table");
  return value.asArray();
}

}  // namespace

void openStars(GameRoot& game) {
  game.ArrayStar = runtime::Array();
  keepTable(game, open(game, game.MySoArrayStar, "Rapor1"), "ArrayStar", game.ArrayStar);
}

void buildSolvedRows(GameRoot& game) {
  runtime::Array rows;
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
  keepTable(game, store, "ArrayChOpen", game.ArraychOpen);
  runtime::Array rows = store.get("ArrayChOpen").asArray();
  // A stage whose row is damaged starts that stage again; the other stages keep their cells.
  for (std::size_t s = 1; s <= kStages; ++s) {
    runtime::Value row = rows.get(s);
    if (row.isArray()) {
      if (!holdsCells(row.asArray()))
        traceForeign(game, store, "the row of stage " + std::to_string(s),
                     std::to_string(row.asArray().length()) + " entries",
                     "what is not a solved cell counts unsolved");
      continue;
    }
    traceForeign(game, store, "the row of stage " + std::to_string(s), row,
                 "that stage starts unsolved");
    rows.set(s, game.LeveL[s]);
  }
}

void openStatuses(GameRoot& game) {
  runtime::Array loaded = runtime::Array::of({0});
  game.CHEK_Cross = loaded;
  runtime::LocalStore& store = open(game, game.MySoCHEK_Cross, "repeCrossword");
  keepTable(game, store, "CHEK_Cross", loaded);
  runtime::Array stored = store.get("CHEK_Cross").asArray();
  for (std::size_t s = 1; s <= kStages; ++s)
    if (runtime::Value entry = stored.get(s); entry.truthy()) loaded.set(s, entry);
}

void openHintCount(GameRoot& game) {
  game.Help_Cross = kFirstHintCount;
  runtime::LocalStore& store = open(game, game.MySoHelp_Cross, "repeHelpCrossword");
  runtime::Value count = store.get("MySoHelp_Cross");
  if (!count.truthy()) {
    store.set("MySoHelp_Cross", runtime::Value(game.Help_Cross));
  } else if (!count.isNumber() || runtime::toInt32(count) < 1) {
    // Below 1 the player could neither use a hint nor be offered more.
    traceForeign(game, store, "MySoHelp_Cross", count, "the count starts again at two hints");
    store.set("MySoHelp_Cross", runtime::Value(game.Help_Cross));
  }
  game.Help_Cross = runtime::toInt32(store.get("MySoHelp_Cross"));
}

runtime::Value storedMark(GameRoot& game, std::int32_t stage) {
  return table(game.MySoArrayStar, "Rapor1", "ArrayStar").get(static_cast<std::size_t>(stage));
}

bool cellSolved(GameRoot& game, std::int32_t stage, std::int32_t cell) {
  runtime::Value row =
      table(game.MySoArrayChOpen, "Rapor2", "ArrayChOpen").get(static_cast<std::size_t>(stage));
  return row.isArray() && row.asArray().get(static_cast<std::size_t>(cell)).strictEquals(true);
}

double status(const GameRoot& game, std::int32_t stage) {
  if (!game.CHEK_Cross.isArray()) return 0;
  return game.CHEK_Cross.asArray().get(static_cast<std::size_t>(stage)).toNumber();
}

void storeSolvedCell(GameRoot& game, std::int32_t stage, std::int32_t cell) {
  runtime::Array rows = table(game.MySoArrayChOpen, "Rapor2", "ArrayChOpen");
  runtime::Value row = rows.get(static_cast<std::size_t>(stage));
  if (!row.isArray())
    throw runtime::Failure("Rapor2 has no row for stage " + std::to_string(stage));
  row.asArray().set(static_cast<std::size_t>(cell), true);
  game.MySoArrayChOpen->flush();
}

void storeMark(GameRoot& game, std::int32_t stage, std::int32_t mark) {
  table(game.MySoArrayStar, "Rapor1", "ArrayStar").set(static_cast<std::size_t>(stage), mark);
  game.MySoArrayStar->flush();
}

void storeStatus(GameRoot& game, std::int32_t stage, std::int32_t value) {
  if (!game.CHEK_Cross.isArray()) throw runtime::Failure("CHEK_Cross is not loaded");
  game.CHEK_Cross.asArray().set(static_cast<std::size_t>(stage), value);
  runtime::LocalStore& store = opened(game.MySoCHEK_Cross, "repeCrossword");
  store.set("CHEK_Cross", game.CHEK_Cross);
  store.flush();
}

void storeHintCount(GameRoot& game) {
  runtime::LocalStore& store = opened(game.MySoHelp_Cross, "repeHelpCrossword");
  store.set("MySoHelp_Cross", runtime::Value(game.Help_Cross));
  store.flush();
  more_hints::counterText(game).setText(shownHintCount(game));
}

std::string shownHintCount(GameRoot& game) {
  runtime::LocalStore& store = opened(game.MySoHelp_Cross, "repeHelpCrossword");
  return runtime::numberToString(store.get("MySoHelp_Cross").toNumber() - 1);
}

}  // namespace crossword_stores
