/*
 * Turns a finished layout into the numbered entries of a stage, and those into the text of its
 * record. The numbers that the target fixes are claimed first, then the entries without a run get
 * spare words, and the remaining answers share out the numbers still free. Entry e is kept at
 * position e - 1, and recordText writes the entries in that order, so a position in the list is
 * what carries the number. The same target, layout, words, usage and seed give the same numbering.
 */
#include "tools/stagegen/stage_numbering.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "crossword/stage_rules.h"
#include "runtime/utf8.h"

namespace stagegen {

namespace {

// A word qualifies only if each of its letters is also a filler letter. It is split by code points
// because one letter can take several bytes in UTF-8.
bool usable(const stagecheck::StageTarget& target, const std::string& grid) {
  const auto& filler = crossword::fillerLetters();
  for (const std::string& cp : runtime::splitCodePoints(grid))
    if (std::find(filler.begin(), filler.end(), cp) == filler.end()) return false;
  (void)target;
  return true;
}

}  // namespace

std::vector<NumberedEntry> numberEntries(const stagecheck::StageTarget& target,
                                         const Layout& layout,
                                         const std::vector<stagecheck::PictureWord>& words,
                                         const std::vector<int>& usage, std::uint64_t seed) {
  int n = target.entries;
  std::vector<NumberedEntry> out(static_cast<std::size_t>(n));
  // One slot more than there are entries, so that an entry number indexes it directly; slot 0
  // stays unused.
  std::vector<bool> taken(static_cast<std::size_t>(n + 1), false);
  std::vector<bool> placed(layout.answers.size(), false);
  // Ties an entry number to the first unclaimed answer with this head and direction. It throws
  // when the layout has no such run or when an earlier fact has already claimed it.
  auto fix = [&](int entry, int head, const std::string& direction) {
    for (std::size_t a = 0; a < layout.answers.size(); ++a) {
      const Placement& p = layout.answers[a];
      if (placed[a] || p.head != head || (p.across ? "H" : "V") != direction) continue;
      out[static_cast<std::size_t>(entry - 1)] = {head, direction, p.word};
      taken[static_cast<std::size_t>(entry)] = placed[a] = true;
      return;
    }
    throw std::logic_error("stage " + std::to_string(target.stage) + ": no answer for entry " +
                           std::to_string(entry));
  };
  // A whole row starts at its first cell, so row 2 has head 2 * kGridSide, while column 2 starts
  // in the top row at cell 2.
  for (const auto& line : target.wholeLines)
    fix(line.entry, line.row ? line.index * crossword::kGridSide : line.index,
        line.row ? "H" : "V");
  for (const auto& h : target.headsAtCell0) fix(h.entry, 0, h.direction);
  for (const auto& k : target.known) fix(k.entry, k.head, k.direction);

  // Starts with the words of the layout, so that an entry without a run never repeats an answer of
  // its stage.
  std::vector<bool> inStage(words.size(), false);
  for (const Placement& p : layout.answers) inStage[static_cast<std::size_t>(p.word)] = true;
  for (const auto& u : target.unnamed) {
    int best = -1;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (inStage[w] || !usable(target, words[w].grid)) continue;
      // The strict comparison keeps the earliest word on a tie: usages 3, 1, 1 pick the second
      // word.
      if (best < 0 || usage[w] < usage[static_cast<std::size_t>(best)]) best = static_cast<int>(w);
    }
    // Marked at once, so that the next entry without a run takes another word.
    inStage[static_cast<std::size_t>(best)] = true;
    out[static_cast<std::size_t>(u.entry - 1)] = {u.head, u.direction, best};
    taken[static_cast<std::size_t>(u.entry)] = true;
  }

  std::vector<int> freeNumbers;
  for (int k = 1; k <= n; ++k)
    if (!taken[static_cast<std::size_t>(k)]) freeNumbers.push_back(k);
  // Unsigned arithmetic wraps in a defined way, so a seed gives the same order on every platform,
  // which std::shuffle does not promise.
  std::uint64_t state = seed;
  // A Fisher-Yates shuffle from the end: with i = 3, slot 2 is swapped with one of slots 0 to 2.
  // The draw uses the high bits because the low bits of such a generator repeat after short
  // periods.
  for (std::size_t i = freeNumbers.size(); i > 1; --i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    std::swap(freeNumbers[i - 1], freeNumbers[static_cast<std::size_t>((state >> 33) % i)]);
  }
  std::size_t next = 0;
  for (std::size_t a = 0; a < layout.answers.size(); ++a) {
    if (placed[a]) continue;
    const Placement& p = layout.answers[a];
    if (next >= freeNumbers.size())
      throw std::logic_error("stage " + std::to_string(target.stage) +
                             ": more answers than entries");
    out[static_cast<std::size_t>(freeNumbers[next++] - 1)] = {p.head, p.across ? "H" : "V", p.word};
  }
  return out;
}

std::string recordText(const stagecheck::StageTarget& target, const Layout& layout,
                       const std::vector<NumberedEntry>& entries,
                       const std::vector<stagecheck::PictureWord>& words) {
  using nlohmann::json;
  std::string s = "{\"stage\": " + std::to_string(target.stage) + ", \"back_button\": \"" +
                  (target.backOnPress ? "press" : "click") + "\",\n \"MAP_Crossword\": [\n";
  for (std::size_t r = 0; r < layout.grid.size(); ++r)
    s += "  " + json(layout.grid[r]).dump() + (r + 1 < layout.grid.size() ? ",\n" : "\n");
  s += " ],\n \"entries\": [\n";
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const NumberedEntry& e = entries[k];
    // nlohmann::json sorts object keys, so the text has direction, head, word whatever the order
    // here.
    json j = {{"head", e.head},
              {"direction", e.direction},
              {"word", words[static_cast<std::size_t>(e.word)].grid}};
    // JSON allows no comma after the last item, hence the test.
    s += "  " + j.dump() + (k + 1 < entries.size() ? ",\n" : "\n");
  }
  return s + " ]}\n";
}

}  // namespace stagegen
