#include "wordsearch/progress_stores.h"

#include "shell/stored_values.h"

namespace {

constexpr std::size_t kSlots = 120;

// What the game writes in each slot of the two tables.
constexpr stored::ValueRule kDone{"2, the mark of a level won",
                                  [](const runtime::Value& v) { return v.strictEquals(2); }};

// The clock's minutes or seconds as a win stores them: "00" to "59".
bool isClockText(const runtime::Value& v) {
  if (!v.isString() || v.asString().size() != 2) return false;
  const std::string& t = v.asString();
  return t[0] >= '0' && t[0] <= '5' && t[1] >= '0' && t[1] <= '9';
}

constexpr stored::ValueRule kTimeRow{
    "a time row, [0, 0, 0, 0] or [0, \"mm\", \"ss\", 0]", [](const runtime::Value& v) {
      if (!v.isArray() || v.asArray().length() != 4) return false;
      const runtime::Array& row = v.asArray();
      if (!row.get(0).strictEquals(0) || !row.get(3).strictEquals(0)) return false;
      bool neverWon = row.get(1).strictEquals(0) && row.get(2).strictEquals(0);
      return neverWon || (isClockText(row.get(1)) && isClockText(row.get(2)));
    }};

}  // namespace

void loadProgress(GameRoot& game) {
  game.TIMES = runtime::Array();
  game.TIMES.set(0, 0);
  for (std::size_t n = 1; n <= kSlots; ++n) {
    game.BAND[n] = runtime::Array::of({0, 0, 0, 0});
    game.TIMES.set(n, game.BAND[n]);
  }
  game.CHEK = runtime::Array::of({0});

  game.MySoCHEK = game.rt().stores().open("repe1");
  runtime::Array done = stored::storedTable(game.rt(), *game.MySoCHEK, "MySoCHEK", game.CHEK);
  stored::dropForeignEntries(game.rt(), *game.MySoCHEK, "MySoCHEK", done, 1, kSlots, kDone);
  for (std::size_t n = 1; n <= kSlots; ++n)
    if (runtime::Value entry = done.get(n); entry.truthy()) game.CHEK.set(n, entry);

  game.MySoTime = game.rt().stores().open("repe2");
  runtime::Array times = stored::storedTable(game.rt(), *game.MySoTime, "MySoTime", game.TIMES);
  // A damaged row takes the fresh zero row, which the store and the table then share.
  stored::dropForeignEntries(game.rt(), *game.MySoTime, "MySoTime", times, 1, kSlots, kTimeRow,
                             [&game](std::size_t n) { return game.TIMES.get(n); });
  // The very rows of the store, not copies: the two agree on them from now on.
  for (std::size_t n = 1; n <= kSlots; ++n)
    if (runtime::Value row = times.get(n); row.isArray()) game.TIMES.set(n, row);
}
