#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/more_hints.h"
#include "tests/crossword/fixture_stages.h"
#include "tests/support/game_test.h"
#include "tests/support/recorded.h"

// Scenario tests of the crossword: the real game on the headless platform, reached from the main
// menu as a player reaches it, on the stages of fixture_stages.h.
class CrosswordTest : public GameTest {
 protected:
  // Starts the game up to the main menu and lets `ms` of virtual time pass (the banner is handed
  // over at 500 ms; the start-up's interstitial has loaded from 200 ms).
  void start(headless::Options options = {}, double ms = 1000) {
    startGame(std::move(options), nullptr, &book_);
    game().wait(ms);
  }

  runtime::LocalStore& store(const std::string& name) { return *rt().stores().open(name); }
  runtime::Value stored(const std::string& name, const std::string& key) {
    return store(name).get(key);
  }
  // Progress as a device would hold it, put into the stores before the list opens them.
  void seedMarks(const std::map<int, runtime::Value>& marks) {
    runtime::Array a;
    for (const auto& [stage, mark] : marks) a.set(static_cast<std::size_t>(stage), mark);
    store("Rapor1").set("ArrayStar", a);
  }
  void seedStatuses(const std::map<int, int>& statuses) {
    runtime::Array a = runtime::Array::of({0});
    for (const auto& [stage, status] : statuses) a.set(static_cast<std::size_t>(stage), status);
    store("repeCrossword").set("CHEK_Cross", a);
  }
  // Every stage up to `last` passed, so that stage last + 1 is open.
  void openUpTo(int last) {
    std::map<int, int> passed;
    for (int s = 1; s < last; ++s) passed[s] = 2;
    seedStatuses(passed);
  }
  static runtime::Array unsolvedRows() {
    runtime::Array rows;
    for (std::size_t s = 1; s <= 40; ++s) {
      runtime::Array row;
      for (std::size_t c = 0; c < 101; ++c) row.set(c, 0);
      rows.set(s, row);
    }
    return rows;
  }
  void seedSolved(int stage, const std::vector<int>& cells) {
    runtime::Value rows = stored("Rapor2", "ArrayChOpen");
    if (!rows.isArray()) {
      rows = unsolvedRows();
      store("Rapor2").set("ArrayChOpen", rows);
    }
    runtime::Array row = rows.asArray().get(static_cast<std::size_t>(stage)).asArray();
    for (int c : cells) row.set(static_cast<std::size_t>(c), true);
  }
  static std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int c = from; c <= to; ++c) out.push_back(c);
    return out;
  }
  static std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  bool solvedInStore(int stage, int cell) {
    return stored("Rapor2", "ArrayChOpen")
        .asArray()
        .get(static_cast<std::size_t>(stage))
        .asArray()
        .get(static_cast<std::size_t>(cell))
        .strictEquals(true);
  }

  // ---- The stage list ----
  void openList() {
    tapName("Crossword");
    ASSERT_EQ(where(), "Crossword_puzzle/1");
    game().frames(1);  // the screen's controls set themselves up on their first frame
  }
  runtime::DisplayObject& strip() { return root().control("bl_Crossword"); }
  runtime::Graphic& item(const std::string& name, int n) {
    return GameRoot::childGraphic(strip(), name + std::to_string(n));
  }
  runtime::Graphic& star(int stage, int k) {
    return GameRoot::childGraphic(item("Button_P", stage), "star_" + std::to_string(k));
  }
  int stars(int stage) {
    int n = 0;
    for (int k = 1; k <= 3; ++k) n += star(stage, k).state() == 2;
    return n;
  }
  // The strip stands so that stage n's button is in view, as a drag would leave it.
  app::Point buttonCentre(int n) {
    runtime::DisplayObject& button = item("Button_P", n);
    if (button.stageY() < 100 || button.stageY() + button.height() > 660)
      strip().setY(300 - button.y());
    return {button.stageX() + button.boxX() + button.width() / 2,
            button.stageY() + button.boxY() + button.height() / 2};
  }
  void tapStage(int n, double dx = 0, double dy = 0) {
    app::Point p = buttonCentre(n);
    game().press(p);
    game().release({p.x + dx, p.y + dy});
  }
  void openStage(int n) {
    tapStage(n);
    ASSERT_EQ(root().Stag, n);
    ASSERT_EQ(root().currentLabel(), "C" + std::to_string(n));
  }
  bool bannerShown() { return game().platform().adverts().bannerShown(); }

  // ---- The grid ----
  app::Point cell(int index) {
    auto c = game().cellCentre(index);
    EXPECT_TRUE(c) << "no box of cell " << index << " is shown";
    return c.value_or(app::Point{-100, -100});
  }
  runtime::Graphic* box(int index) {
    for (const runtime::GraphicPtr& b : root().Arraycharacter)
      if (b->attached("NU").toNumber() == index) return b.get();
    return nullptr;
  }
  int boxState(int index) {
    runtime::Graphic* b = box(index);
    EXPECT_TRUE(b) << "no box of cell " << index;
    return b ? b->state() : 0;
  }
  // Press on the first cell, a move over each later one, release on the last.
  void select(const std::vector<int>& cells) {
    game().press(cell(cells.front()));
    for (std::size_t k = 1; k < cells.size(); ++k) game().move(cell(cells[k]));
    game().release(cell(cells.back()));
  }
  // Selects a run by two of its cells; the answer screen opens 15 ms later.
  void openAnswer(int from, int to) {
    select({from, to});
    game().wait(20);
    ASSERT_EQ(root().currentLabel(), "ANSER");
  }
  static std::vector<int> cellsOf(const std::vector<runtime::GraphicPtr>& boxes) {
    std::vector<int> out;
    for (const auto& b : boxes) out.push_back(static_cast<int>(b->attached("NU").toNumber()));
    return out;
  }

  // ---- The answer screen ----
  const crossword::StageRecord& record() { return *book_.stage(root().Stag); }
  std::string letterAt(int index) {
    return record()
        .MAP_Crossword.at(static_cast<std::size_t>(index / 10))
        .at(static_cast<std::size_t>(index % 10));
  }
  // The word of the run on the answer screen, first letter first (slot NU 0 first).
  std::vector<std::string> word() {
    std::vector<std::string> out;
    for (auto it = root().ArrayRequired_word.rbegin(); it != root().ArrayRequired_word.rend(); ++it)
      out.push_back((*it)->attached("TEX").toString());
    return out;
  }
  runtime::Graphic& slot(int nu) {
    auto& slots = root().ArrayRequired_word;
    return *slots.at(slots.size() - 1 - static_cast<std::size_t>(nu));
  }
  std::string slotText(int nu) { return GameRoot::childText(slot(nu), "TEXT").text(); }
  std::vector<std::string> slotTexts() {
    std::vector<std::string> out;
    for (int nu = 0; nu < static_cast<int>(root().ArrayRequired_word.size()); ++nu)
      out.push_back(slotText(nu));
    return out;
  }
  static app::Point centreOf(const runtime::DisplayObject& o) {
    return {o.stageX() + o.boxX() + o.width() / 2, o.stageY() + o.boxY() + o.height() / 2};
  }
  runtime::Graphic* freeTile(const std::string& letter) {
    for (const runtime::GraphicPtr& t : root().ArrayWrite)
      if (t->visible() && t->state() == 1 && t->attached("TEX").toString() == letter)
        return t.get();
    return nullptr;
  }
  void tapTile(const std::string& letter) {
    runtime::Graphic* t = freeTile(letter);
    ASSERT_TRUE(t) << "no free tile shows " << letter;
    game().tap(centreOf(*t));
  }
  void tapSlot(int nu) { game().tap(centreOf(slot(nu))); }
  // Types the letters the empty slots expect, from the right.
  void typeRest() {
    std::vector<std::string> w = word();
    for (int nu = 0; nu < static_cast<int>(w.size()); ++nu)
      if (slotText(nu).empty()) {
        ASSERT_NO_FATAL_FAILURE(tapTile(w[static_cast<std::size_t>(nu)]));
      }
  }
  // Selects, types and waits for the way back to the grid.
  void solve(int from, int to) {
    ASSERT_NO_FATAL_FAILURE(openAnswer(from, to));
    ASSERT_NO_FATAL_FAILURE(typeRest());
    game().wait(static_cast<double>(root().a) * 100 + 2510);
    ASSERT_EQ(root().currentLabel(), "C" + std::to_string(root().Stag));
  }
  // From a new run: stage 2, the two-cell stage, opened and solved, then back to the list.
  void completeStageTwo() {
    seedStatuses({{1, 2}});
    openList();
    openStage(2);
    ASSERT_NO_FATAL_FAILURE(solve(44, 45));
    tapName("Ret_2");
    ASSERT_EQ(where(), "Crossword_puzzle/1");
  }
  std::string counter() { return more_hints::counterText(root()).text(); }
  bool dialogShown() { return more_hints::shown(root()); }
  void tapDialog(const char* name) {
    ASSERT_TRUE(dialogShown());
    game().tap(centreOf(GameRoot::child(*root().mor_help, name)));
  }
  void tapHint() { tapName("btn_help"); }

  // ---- What the platform recorded ----
  std::vector<std::string> sounds() const { return recorded::soundEvents(log_()); }
  int flushesOf(const std::string& name) {
    int n = 0;
    for (const auto& e : log().of("flush")) n += e["store"] == name;
    return n;
  }
  std::vector<std::string> failures() {
    std::vector<std::string> out;
    for (const auto& e : log().of("failure")) out.push_back(e.dump());
    return out;
  }
  bool traced(const std::string& text) {
    auto t = traces();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  int loadRequests() {
    auto t = traces();
    return static_cast<int>(std::count(t.begin(), t.end(), "loadInterstitial"));
  }

  crossword::StageBook book_ = fixture_stages::book();
};
