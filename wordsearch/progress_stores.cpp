#include "wordsearch/progress_stores.h"

#include <optional>

namespace {

constexpr std::size_t kSlots = 120;

// The table a store key holds, or none when the key is missing. A key that holds no table is
// reported and treated as missing: the working table then takes its place.
std::optional<runtime::Array> storedTable(GameRoot& game, runtime::LocalStore& store,
                                          const std::string& key) {
  if (!store.has(key)) return std::nullopt;
  runtime::Value value = store.get(key);
  if (value.isArray()) return value.asArray();
  game.rt().trace("store " + store.name() + ": " + key + " holds " + value.toString() +
                  ", not a table; its progress starts empty");
  return std::nullopt;
}

runtime::Array openTable(GameRoot& game, std::shared_ptr<runtime::LocalStore>& field,
                         const char* storeName, const char* key, const runtime::Array& working) {
  field = game.rt().stores().open(storeName);
  if (auto table = storedTable(game, *field, key)) return *table;
  field->set(key, working);
  return working;
}

}  // namespace

void loadProgress(GameRoot& game) {
  game.TIMES = runtime::Array();
  game.TIMES.set(0, 0);
  for (std::size_t n = 1; n <= kSlots; ++n) {
    game.BAND[n] = runtime::Array::of({0, 0, 0, 0});
    game.TIMES.set(n, game.BAND[n]);
  }
  game.CHEK = runtime::Array::of({0});

  runtime::Array done = openTable(game, game.MySoCHEK, "repe1", "MySoCHEK", game.CHEK);
  for (std::size_t n = 1; n <= kSlots; ++n)
    if (runtime::Value entry = done.get(n); entry.truthy()) game.CHEK.set(n, entry);

  runtime::Array times = openTable(game, game.MySoTime, "repe2", "MySoTime", game.TIMES);
  for (std::size_t n = 1; n <= kSlots; ++n) {
    runtime::Value row = times.get(n);
    if (!row.truthy()) continue;
    if (row.isArray()) {
      // The very row of the store, not a copy: the two agree on it from now on.
      game.TIMES.set(n, row);
    } else {
      game.rt().trace("store repe2: the time of slot " + std::to_string(n) + " is " +
                      row.toString() + ", not a row; it starts at 0:0");
      times.set(n, game.TIMES.get(n));
    }
  }
}
