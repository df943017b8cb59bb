/*
 * Fills the crossword grid by a randomised depth-first search until the figures of a stage target
 * hold exactly. searchLayout gives each thread its own Search and runs numbered attempts in
 * rounds; an attempt starts from an empty State and descends one answer at a time. At each level
 * the candidates are listed, scored and laid on a copy of the State, and branches whose figures
 * can no longer come out are cut. Runs fixed by the target are laid first and in list order,
 * because the number of placed answers doubles as the index of the next requirement.
 */
#include "tools/stagegen/layout_search.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <thread>

#include "crossword/stage_rules.h"
#include "runtime/utf8.h"

namespace stagegen {

namespace {

constexpr int kSide = crossword::kGridSide;
constexpr int kCells = kSide * kSide;
// Bit flags: a cell where two runs cross carries both, which makes 3.
constexpr std::uint8_t kAcross = 1, kDown = 2;
// Few answers of a small grid cross more than this many others.
constexpr int kMostCrossings = 4;
// No word stands in more stages than this, so that a player meets many different pictures.
constexpr int kMostStages = 3;

// splitmix64: the same numbers on every platform and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must be above zero; the result lies between 0 and n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2 to the power 53, so the
  // result is at least 0 and below 1.
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

 private:
  std::uint64_t state_;
};

// A word from the caller's list, at the same index, with its letters as ids into letterText_.
struct Word {
  std::vector<int> letters;
  std::array<int, 4> specials{};  // cells of each of the stage's special letters
  bool usable = false;
};

// A run the facts fix before anything else is laid: a whole line, a head at cell 0, an entry
// named beside an entry that names no run.
struct Requirement {
  int head = 0;
  bool across = true;
  int minLength = 2, maxLength = kSide;
};

// A grid in progress. Each step of the descent works on its own copy, so going back needs no undo.
// letter is -1 in an empty cell, and shortest starts above the grid side so that the first answer
// replaces it.
struct State {
  std::array<int, kCells> letter;
  std::array<std::uint8_t, kCells> dirs{};
  std::vector<Placement> placed;
  std::vector<std::uint8_t> used;
  int cells = 0, crossings = 0, across = 0, down = 0, twoLetter = 0;
  int shortest = kSide + 1, longest = 0;
  std::array<int, 4> specials{};
};

// How a search weighs a candidate: missing the crossings it should add, chance, length (long
// answers early leave more to cross in dense stages) and how often earlier stages used its word.
// Attempts take turns.
struct Weights {
  double crossings, noise, length, usage;
};
// The attempt number modulo 4 picks the row, so a round of eight attempts uses each row twice.
constexpr std::array<Weights, 4> kWeights = {
    {{1.5, 2.0, 0.0, 1.2}, {2.5, 1.0, 0.3, 0.6}, {2.5, 1.0, 0.6, 0.4}, {3.0, 0.7, 0.4, 0.3}}};

struct Candidate {
  Placement at;
  int crossings = 0;
  double score = 0;
};

// Belongs to one thread at a time, since attempt changes the generator and the counters. It refers
// to the caller's target and usage counts, so both must outlive it; the word list is converted and
// not kept.
class Search {
 public:
  Search(const stagecheck::StageTarget& target, const std::vector<stagecheck::PictureWord>& list,
         const std::vector<int>& usage, std::uint64_t seed)
      : t_(target), usage_(usage), seed_(seed), random_(seed) {
    blocked_.fill(false);
    for (int r : t_.emptyRows)
      for (int c = 0; c < kSide; ++c) blocked_[static_cast<std::size_t>(r * kSide + c)] = true;
    for (int c : t_.emptyColumns)
      for (int r = 0; r < kSide; ++r) blocked_[static_cast<std::size_t>(r * kSide + c)] = true;
    // Row 3 gives head 30 and column 3 gives head 3, both with a length of exactly 10.
    for (const auto& line : t_.wholeLines)
      requirements_.push_back({line.row ? line.index * kSide : line.index, line.row, kSide, kSide});
    for (const auto& head : t_.headsAtCell0) {
      requirements_.push_back({0, head.direction == "H", 2, kSide - 1});
      cellZero_ |= head.direction == "H" ? kAcross : kDown;
    }
    // Any run through cell 0 would have its head there, so without such a head the cell must stay
    // empty.
    if (cellZero_ == 0) blocked_[0] = true;
    pinRunsBesideUnnamed();
    readWords(list);
  }

  // Attempt number n draws its own numbers, so attempts may run side by side in any order.
  bool attempt(long budget, int n, Layout& out) {
    State s;
    s.letter.fill(-1);
    s.used.assign(words_.size(), 0);
    nodesLeft_ = budget;
    attempt_ = n;
    // Adding 1 keeps attempt 0 from multiplying to zero and drawing from the bare seed.
    random_ = Random(seed_ ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(n + 1)));
    if (!descend(s)) return false;
    out.grid.assign(kSide, std::vector<std::string>(kSide, "#"));
    for (int x = 0; x < kCells; ++x)
      if (s.letter[static_cast<std::size_t>(x)] >= 0)
        out.grid[static_cast<std::size_t>(x / kSide)][static_cast<std::size_t>(x % kSide)] =
            letterText_[static_cast<std::size_t>(s.letter[static_cast<std::size_t>(x)])];
    out.answers = s.placed;
    return true;
  }

  long nodes() const { return nodes_; }
  void resetNodes() { nodes_ = 0; }

 private:
  void pinRunsBesideUnnamed() {
    // Each entry that names no run is fixed by the runs around its head (stage 21: cell 34 ends
    // the column run from cell 4 and lies in the row run from cell 32; stage 31: cell 3 lies in
    // the row run from cell 1 and in no column run).
    for (const auto& u : t_.unnamed) {
      for (const auto& k : t_.known) {
        bool across = k.direction == "H";
        if (u.direction == "V" && !across && u.head % kSide == k.head % kSide) {
          // From head 4 to an unnamed cell 34 this gives (34 - 4) / 10 + 1 = 4 cells. Minimum and
          // maximum are equal, and cell 44 below is blocked, so the run ends at the unnamed cell.
          int length = (u.head - k.head) / kSide + 1;
          requirements_.push_back({k.head, false, length, length});
          if (u.head + kSide < kCells) blocked_[static_cast<std::size_t>(u.head + kSide)] = true;
        } else if (across) {
          // The row run must reach the unnamed cell and may go on past it: from 32 to 34 the
          // minimum is 3 cells.
          requirements_.push_back({k.head, true, u.head - k.head + 1, kSide - 1});
        }
        if (across && k.head % kSide > 0) blocked_[static_cast<std::size_t>(k.head - 1)] = true;
      }
      if (u.direction != "H" && u.direction != "V" && u.head + kSide < kCells)
        blocked_[static_cast<std::size_t>(u.head + kSide)] = true;  // no column run through it
    }
    // With an unnamed entry present, the loop above has already handled the known entries; adding
    // them again would ask for the same run twice.
    bool pinned = !t_.unnamed.empty();
    for (const auto& k : t_.known) {
      if (pinned) continue;
      bool across = k.direction == "H";
      requirements_.push_back({k.head, across, 2, kSide - 1});
      // For head 57 this is cell 56 for a row run and cell 47 for a column run. Blocking it keeps
      // an answer laid earlier from putting a letter right before the head.
      int before = across ? k.head - 1 : k.head - kSide;
      if ((across ? k.head % kSide > 0 : k.head >= kSide))
        blocked_[static_cast<std::size_t>(before)] = true;
    }
  }

  // Stores unusable words too, so that indexes keep matching usage_ and the caller's list. Letters
  // get ids in order of first appearance; byLetter_ then lists the usable words under each of
  // their letters with the position, twice when a letter occurs twice.
  void readWords(const std::vector<stagecheck::PictureWord>& list) {
    std::map<std::string, int> ids;
    const auto& filler = crossword::fillerLetters();
    for (const auto& w : list) {
      Word word;
      word.usable = true;
      for (const std::string& cp : runtime::splitCodePoints(w.grid)) {
        auto [it, added] = ids.emplace(cp, static_cast<int>(letterText_.size()));
        if (added) letterText_.push_back(cp);
        word.letters.push_back(it->second);
        bool special = false;
        for (std::size_t j = 0; j < t_.specials.size(); ++j)
          if (t_.specials[j].letter == cp) ++word.specials[j], special = true;
        if (!special && std::find(filler.begin(), filler.end(), cp) == filler.end())
          word.usable = false;
      }
      int n = static_cast<int>(word.letters.size());
      if (n < t_.runMin || n > t_.runMax || n < 2) word.usable = false;
      // The word is not pushed yet, so words_.size() is the index it is about to get.
      if (usage_[words_.size()] >= kMostStages) word.usable = false;
      words_.push_back(std::move(word));
    }
    byLetter_.assign(letterText_.size(), {});
    for (std::size_t w = 0; w < words_.size(); ++w)
      if (words_[w].usable)
        for (std::size_t i = 0; i < words_[w].letters.size(); ++i)
          byLetter_[static_cast<std::size_t>(words_[w].letters[i])].push_back(
              {static_cast<int>(w), static_cast<int>(i)});
  }

  // The letter in the answer's i-th cell from its head: an "H" answer reads from its rightmost
  // cell, so its last letter stands in the head.
  static int letterAt(const Word& w, bool across, int i) {
    // For a three-letter word laid across, cell 0 of the run takes letter 2 and cell 2 takes
    // letter 0; laid down, cell and letter numbers agree.
    std::size_t n = w.letters.size(), k = static_cast<std::size_t>(i);
    return w.letters[across ? n - 1 - k : k];
  }

  // Asked only for runs of full length, which start at the grid's edge, so the row or column
  // number alone identifies the line.
  bool wholeLineAllowed(bool across, int head) const {
    return std::any_of(t_.wholeLines.begin(), t_.wholeLines.end(), [&](const auto& line) {
      return line.row == across && (across ? head / kSide : head % kSide) == line.index;
    });
  }

  // Whether the word can stand there with every run still a whole answer; counts its crossings.
  bool fits(const State& s, const Word& w, bool across, int head, int& crossings,
            std::array<int, 4>& specials) const {
    int n = static_cast<int>(w.letters.size());
    int r = head / kSide, c = head % kSide, step = across ? 1 : kSide;
    // Cell indexes run on from row to row, so without this bound a four-letter row run from cell
    // 38 would wrap into the next row.
    if (across ? c + n > kSide : r + n > kSide) return false;
    int before = head - step, after = head + n * step;
    // A letter directly before or after would lengthen the run into something other than this
    // word.
    if ((across ? c > 0 : r > 0) && s.letter[static_cast<std::size_t>(before)] >= 0) return false;
    if ((across ? c + n < kSide : r + n < kSide) && s.letter[static_cast<std::size_t>(after)] >= 0)
      return false;
    if (n == kSide && !wholeLineAllowed(across, head)) return false;
    if (head == 0 && !(cellZero_ & (across ? kAcross : kDown))) return false;
    crossings = 0;
    specials.fill(0);
    for (int i = 0; i < n; ++i) {
      int x = head + i * step;
      auto ux = static_cast<std::size_t>(x);
      int l = letterAt(w, across, i);
      if (s.letter[ux] >= 0) {
        // A shared cell needs the same letter and must not already lie in a run of this direction,
        // or two answers would overlap along one line.
        if (s.letter[ux] != l || (s.dirs[ux] & (across ? kAcross : kDown))) return false;
        ++crossings;
        continue;
      }
      if (blocked_[ux]) return false;
      int xr = x / kSide, xc = x % kSide;
      // A letter beside a new cell, at right angles to the run, would form a run nobody laid.
      // Cells already filled skip this test, because there the neighbours belong to the answer
      // being crossed.
      if (across) {
        if (xr > 0 && s.letter[ux - kSide] >= 0) return false;
        if (xr < kSide - 1 && s.letter[ux + kSide] >= 0) return false;
      } else {
        if (xc > 0 && s.letter[ux - 1] >= 0) return false;
        if (xc < kSide - 1 && s.letter[ux + 1] >= 0) return false;
      }
      for (std::size_t j = 0; j < t_.specials.size(); ++j)
        if (letterText_[static_cast<std::size_t>(l)] == t_.specials[j].letter) ++specials[j];
    }
    // At least one cell must be new; feasible relies on this when it compares the cells left with
    // the answers left.
    return crossings < n;
  }

  // Applies a placement that fits has accepted, with the crossing count fits returned, and checks
  // nothing again. Cells and special letters count only where the cell was empty, so a crossing
  // adds neither a second time.
  void lay(State& s, const Placement& p, int crossings) const {
    const Word& w = words_[static_cast<std::size_t>(p.word)];
    int n = static_cast<int>(w.letters.size()), step = p.across ? 1 : kSide;
    for (int i = 0; i < n; ++i) {
      auto x = static_cast<std::size_t>(p.head + i * step);
      if (s.letter[x] < 0) {
        s.letter[x] = letterAt(w, p.across, i);
        ++s.cells;
        for (std::size_t j = 0; j < t_.specials.size(); ++j)
          if (letterText_[static_cast<std::size_t>(s.letter[x])] == t_.specials[j].letter)
            ++s.specials[j];
      }
      s.dirs[x] |= p.across ? kAcross : kDown;
    }
    s.crossings += crossings;
    (p.across ? s.across : s.down) += 1;
    if (n == 2) ++s.twoLetter;
    s.shortest = std::min(s.shortest, n);
    s.longest = std::max(s.longest, n);
    s.used[static_cast<std::size_t>(p.word)] = 1;
    s.placed.push_back(p);
  }

  int remaining(const State& s) const { return t_.runsH + t_.runsV - s.across - s.down; }

  // Judges by counts alone whether the answers left can still reach the figures; a pass does not
  // promise that a layout exists.
  bool feasible(const State& s) const {
    if (s.across > t_.runsH || s.down > t_.runsV || s.cells > t_.letterCells ||
        s.crossings > t_.crossingCells || s.twoLetter > t_.twoLetterRuns)
      return false;
    for (std::size_t j = 0; j < t_.specials.size(); ++j)
      if (s.specials[j] > t_.specials[j].cells) return false;
    int left = remaining(s);
    int cellsLeft = t_.letterCells - s.cells, crossingsLeft = t_.crossingCells - s.crossings;
    if (left == 0) return cellsLeft == 0 && crossingsLeft == 0 && finished(s);
    int two = t_.twoLetterRuns - s.twoLetter;
    // Answers still owed: the missing two-letter runs, one of the greatest length and one of the
    // least. When runMin is 2, the least is already among the two-letter runs.
    int needs =
        two + (s.longest < t_.runMax ? 1 : 0) + (t_.runMin > 2 && s.shortest > t_.runMin ? 1 : 0);
    // The crossing limit holds for the average over the answers left, so a single answer may cross
    // more.
    if (needs > left || cellsLeft < left || crossingsLeft > left * kMostCrossings) return false;
    // Ten-letter runs come only from the requirements, so once those are laid the other answers
    // have at most 9 letters.
    int longest = t_.runMax == kSide && requirementsMet(s) ? kSide - 1 : t_.runMax;
    int shortest = std::max(t_.runMin, 3);
    // A crossing cell belongs to two runs, so the lengths of the answers left add up to cells left
    // plus crossings left. With 3 answers left, one of two letters and the others of 3 to 9, the
    // sum must lie between 2 + 2 * 3 = 8 and 2 + 2 * 9 = 20.
    int total = cellsLeft + crossingsLeft;
    return total >= two * 2 + (left - two) * shortest && total <= two * 2 + (left - two) * longest;
  }

  bool finished(const State& s) const {
    if (s.twoLetter != t_.twoLetterRuns || s.shortest != t_.runMin || s.longest != t_.runMax)
      return false;
    for (std::size_t j = 0; j < t_.specials.size(); ++j)
      if (s.specials[j] != t_.specials[j].cells) return false;
    for (int line = 0; line < kSide; ++line) {
      bool rowUsed = false, columnUsed = false;
      for (int k = 0; k < kSide; ++k) {
        rowUsed |= s.letter[static_cast<std::size_t>(line * kSide + k)] >= 0;
        columnUsed |= s.letter[static_cast<std::size_t>(k * kSide + line)] >= 0;
      }
      bool rowEmpty = std::count(t_.emptyRows.begin(), t_.emptyRows.end(), line) > 0;
      bool columnEmpty = std::count(t_.emptyColumns.begin(), t_.emptyColumns.end(), line) > 0;
      // Equal flags are the two failures: a line listed as empty that holds a letter, or an
      // unlisted line that holds none.
      if (rowUsed == rowEmpty || columnUsed == columnEmpty) return false;
    }
    return true;
  }

  // Each requirement takes one answer and comes before the free choices, so the number placed
  // tells how many are met.
  bool requirementsMet(const State& s) const { return s.placed.size() >= requirements_.size(); }

  bool specialsMissing(const State& s) const {
    for (std::size_t j = 0; j < t_.specials.size(); ++j)
      if (s.specials[j] < t_.specials[j].cells) return true;
    return false;
  }

  // A five-letter row answer on a bare grid fills 1 row and 5 columns, which gives 6. Lines meant
  // to stay empty cannot add to this, because fits has refused their blocked cells.
  int newLines(const State& s, const Placement& p) const {
    // Rows and columns that must hold a letter and still hold none, which this answer fills.
    const Word& w = words_[static_cast<std::size_t>(p.word)];
    int n = static_cast<int>(w.letters.size()), count = 0;
    auto empty = [&](bool row, int line) {
      for (int k = 0; k < kSide; ++k)
        if (s.letter[static_cast<std::size_t>(row ? line * kSide + k : k * kSide + line)] >= 0)
          return false;
      return true;
    };
    int r = p.head / kSide, c = p.head % kSide;
    if (p.across) {
      count += empty(true, r);
      for (int i = 0; i < n; ++i) count += empty(false, c + i);
    } else {
      count += empty(false, c);
      for (int i = 0; i < n; ++i) count += empty(true, r + i);
    }
    return count;
  }

  void consider(const State& s, const Placement& p, std::vector<Candidate>& out, bool special,
                bool anchored) const {
    const Word& w = words_[static_cast<std::size_t>(p.word)];
    if (!w.usable || s.used[static_cast<std::size_t>(p.word)]) return;
    if ((p.across ? s.across >= t_.runsH : s.down >= t_.runsV)) return;
    int crossings = 0;
    std::array<int, 4> specials{};
    if (!fits(s, w, p.across, p.head, crossings, specials)) return;
    // An anchored call keeps only placements with a crossing, the other kind only those without,
    // so a random draw never repeats a placement found through a crossing.
    if (anchored == (crossings == 0)) return;
    if (special && std::all_of(specials.begin(), specials.end(), [](int v) { return v == 0; }))
      return;
    out.push_back({p, crossings, 0});
  }

  std::vector<Candidate> candidates(const State& s) {
    std::vector<Candidate> out;
    if (!requirementsMet(s)) {
      const Requirement& q = requirements_[s.placed.size()];
      for (std::size_t w = 0; w < words_.size(); ++w) {
        int n = static_cast<int>(words_[w].letters.size());
        if (n < q.minLength || n > q.maxLength) continue;
        Placement p{static_cast<int>(w), q.across, q.head};
        // A required run may cross earlier ones or stand free, so both kinds are asked for; a
        // placement passes at most one of the two calls.
        consider(s, p, out, false, false);
        consider(s, p, out, false, true);
      }
      return out;
    }
    bool special = specialsMissing(s);
    for (int x = 0; x < kCells; ++x) {
      std::uint8_t d = s.dirs[static_cast<std::size_t>(x)];
      // A crossing needs a cell in exactly one run: 0 is an empty cell, and both bits mean it is
      // already crossed.
      if (d != kAcross && d != kDown) continue;
      bool across = d == kDown;
      for (auto [w, i] :
           byLetter_[static_cast<std::size_t>(s.letter[static_cast<std::size_t>(x)])]) {
        int n = static_cast<int>(words_[static_cast<std::size_t>(w)].letters.size());
        // Letter i of a row answer stands n - 1 - i cells from the head. For x = 37, n = 4 and i =
        // 0 the head is 34; for a column answer with i = 2 it is 17. From x = 31 the row head
        // would be 28, in another row, and is skipped below.
        int head = across ? x - (n - 1 - i) : x - i * kSide;
        if (head < 0 || (across && head / kSide != x / kSide)) continue;
        consider(s, {w, across, head}, out, special, true);
      }
    }
    // An answer that crosses two runs is found once from each. Repeats would use up the few tries
    // descend allows, and unique only removes neighbours, hence the sort.
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.at.word, a.at.across, a.at.head) <
             std::tie(b.at.word, b.at.across, b.at.head);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Candidate& a, const Candidate& b) {
                            return a.at.word == b.at.word && a.at.across == b.at.across &&
                                   a.at.head == b.at.head;
                          }),
              out.end());
    for (int tries = 0; tries < 80; ++tries) {
      // Braced initialisers are evaluated left to right, so the three draws keep their order with
      // every compiler.
      Placement p{random_.below(static_cast<int>(words_.size())), random_.below(2) == 0,
                  random_.below(kCells)};
      consider(s, p, out, special, false);
    }
    return out;
  }

  // On success the finished state is moved into s; on failure s is unchanged. Once the budget is
  // spent, the calls above stop trying candidates as well, and the attempt unwinds.
  bool descend(State& s) {
    if (remaining(s) == 0) return finished(s);
    if (--nodesLeft_ < 0) return false;
    ++nodes_;
    std::vector<Candidate> list = candidates(s);
    int left = remaining(s);
    const Weights& w = kWeights[static_cast<std::size_t>(attempt_) % kWeights.size()];
    // With 12 crossings and 20 cells left for 5 answers, the aim is 2.4 crossings and 6.4 letters
    // each.
    double crossingsEach = static_cast<double>(t_.crossingCells - s.crossings) / left;
    double lengthEach =
        static_cast<double>(t_.letterCells - s.cells + t_.crossingCells - s.crossings) / left;
    for (Candidate& c : list) {
      double n = static_cast<double>(words_[static_cast<std::size_t>(c.at.word)].letters.size());
      // Lower is better. Under a crossing weight of 2.5, a candidate with 2 crossings against an
      // aim of 2.4 pays 1.0, while each row or column it newly fills takes 0.8 off.
      c.score = w.crossings * std::abs(c.crossings - crossingsEach) +
                0.4 * std::abs(n - lengthEach) - 0.8 * newLines(s, c.at) +
                w.usage * usage_[static_cast<std::size_t>(c.at.word)] + w.noise * random_.unit() -
                w.length * n;
    }
    std::sort(list.begin(), list.end(),
              [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    int tried = 0;
    for (const Candidate& c : list) {
      State next = s;
      lay(next, c.at, c.crossings);
      // A placement cut here does not count towards breadth.
      if (!feasible(next)) continue;
      if (descend(next)) {
        s = std::move(next);
        return true;
      }
      // The last answers decide the exact figures: try them all; earlier ones only a few.
      int breadth = left == 1 ? 1 << 20 : left == 2 ? 12 : left == 3 ? 5 : 3;
      if (++tried >= breadth || nodesLeft_ < 0) break;
    }
    return false;
  }

  const stagecheck::StageTarget& t_;
  const std::vector<int>& usage_;
  std::uint64_t seed_;
  Random random_;
  std::vector<Word> words_;
  std::vector<std::string> letterText_;
  std::vector<std::vector<std::pair<int, int>>> byLetter_;
  // Cells that must stay empty. Tested when an answer would fill a new cell, so it is completed
  // before the first attempt.
  std::array<bool, kCells> blocked_{};
  std::vector<Requirement> requirements_;
  // Directions in which a run may have its head at cell 0.
  std::uint8_t cellZero_ = 0;
  long nodesLeft_ = 0, nodes_ = 0;
  int attempt_ = 0;
};

}  // namespace

Layout searchLayout(const stagecheck::StageTarget& target,
                    const std::vector<stagecheck::PictureWord>& words,
                    const std::vector<int>& usage, std::uint64_t seed) {
  // Attempts run in rounds, one per thread; the first attempt of a round that succeeds wins, so
  // the result does not depend on which thread ends first.
  constexpr int kThreads = 8, kRounds = 2500;
  constexpr long kBudget = 4000;
  std::vector<Search> searches;
  for (int i = 0; i < kThreads; ++i) searches.emplace_back(target, words, usage, seed);
  long nodes = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Layout> layouts(kThreads);
    // A vector of bool packs flags together, so threads writing neighbouring flags would race;
    // separate chars do not.
    std::vector<char> found(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        auto k = static_cast<std::size_t>(i);
        // Attempt numbers run on across rounds: thread 3 in round 2 makes attempt 2 * 8 + 3 = 19.
        found[k] = searches[k].attempt(kBudget, round * kThreads + i, layouts[k]);
      });
    for (auto& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
      auto k = static_cast<std::size_t>(i);
      // Counts the steps of failed attempts too, so the reported figure covers the whole search.
      nodes += searches[k].nodes();
      searches[k].resetNodes();
    }
    for (int i = 0; i < kThreads; ++i)
      if (found[static_cast<std::size_t>(i)]) {
        Layout layout = std::move(layouts[static_cast<std::size_t>(i)]);
        layout.nodes = nodes;
        return layout;
      }
  }
  // Reached after 8 * 2500 = 20000 failed attempts of at most 4000 steps each.
  throw std::runtime_error("stage " + std::to_string(target.stage) +
                           ": no layout found within the search budget");
}

}  // namespace stagegen
