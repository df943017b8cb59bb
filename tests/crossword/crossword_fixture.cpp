/*
 * Drives the crossword through a headless game by taps and presses on what the screens show, so
 * that a test reads like a player's moves. The order of calls matters: a start creates the game
 * that the other steps use, then come the stage list, a stage, and a run to select and type. The
 * steps stop on gtest's fatal assertions, which leave only the function they stand in, so a caller
 * has to wrap a step in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "tests/crossword/crossword_fixture.h"

#include "app/content.h"

namespace {

// Nine words on rows 1 to 8; "#" is no cell.
const std::vector<std::vector<std::string>> kGrid = {
    {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"},
    {"#", "#", "#", "#", "س", "م", "ش", "#", "#", "#"},
    {"#", "#", "#", "#", "#", "و", "#", "#", "س", "#"},
    {"#", "ة", "ف", "ا", "ر", "ز", "#", "#", "م", "#"},
    {"#", "#", "ي", "#", "#", "#", "ب", "ل", "ك", "#"},
    {"#", "م", "ل", "ق", "#", "#", "#", "#", "#", "#"},
    {"#", "#", "#", "ط", "#", "#", "#", "#", "#", "#"},
    {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"},
    {"#", "#", "#", "ح", "ا", "ف", "ت", "#", "#", "#"},
    {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"},
};

// Entries carry just head and direction; the letters come from the grid, so words() and kGrid have
// to change together.
crossword::StageBook fixtureStages() {
  crossword::StageBook book;
  for (int s = 1; s <= 40; ++s) {
    crossword::StageRecord r;
    r.Stag = s;
    r.MAP_Crossword = kGrid;
    for (const auto& w : CrosswordFixture::words()) r.entries.push_back({w.head, w.direction});
    r.backOnPress = s == 1 || s == 21;
    book.add(r);
  }
  return book;
}

// Index 0 is a filler, so that a stage's number is its index: {2, 78} puts 78 at index 2.
runtime::Array numbered(const std::vector<std::pair<int, int>>& values) {
  runtime::Array a = runtime::Array::of({0});
  for (const auto& [stage, value] : values) a.set(static_cast<std::size_t>(stage), value);
  return a;
}

}  // namespace

// A cell's number is row * 10 + column, both from 0. The head of an across word is its left end
// although its letters start at the right: head 14 covers cells 14 to 16, and the first letter
// stands in 16.
const std::vector<CrosswordFixture::Word>& CrosswordFixture::words() {
  static const std::vector<Word> w = {
      {14, "H", {"ش", "م", "س"}}, {15, "V", {"م", "و", "ز"}}, {31, "H", {"ز", "ر", "ا", "ف", "ة"}},
      {32, "V", {"ف", "ي", "ل"}}, {51, "H", {"ق", "ل", "م"}}, {53, "V", {"ق", "ط"}},
      {28, "V", {"س", "م", "ك"}}, {46, "H", {"ك", "ل", "ب"}}, {83, "H", {"ت", "ف", "ا", "ح"}},
  };
  return w;
}

// Crossings count once: the nine words have 29 letters, but six cells are shared, which leaves 23.
int CrosswordFixture::cells() {
  int n = 0;
  for (const auto& row : kGrid)
    for (const auto& c : row) n += c != "#";
  return n;
}

void CrosswordFixture::startGame() {
  stages_ = fixtureStages();
  start(stages_);
}

void CrosswordFixture::startShippedGame() {
  start(app::stageBook());
}

void CrosswordFixture::start(const crossword::StageBook& stages) {
  game_ = std::make_unique<app::HeadlessGame>(headless::Options{}, app::assets(), app::levelBook(),
                                              stages);
  game_->start();
  game_->wait(600);
}

void CrosswordFixture::seedMarks(const std::vector<std::pair<int, int>>& stageMarks) {
  rt().stores().open("Rapor1")->set("ArrayStar", numbered(stageMarks));
}

void CrosswordFixture::seedStatuses(const std::vector<std::pair<int, int>>& stageStatuses) {
  rt().stores().open("repeCrossword")->set("CHEK_Cross", numbered(stageStatuses));
}

void CrosswordFixture::openStageList() {
  ASSERT_TRUE(game().tapName("Crossword"));
  ASSERT_EQ(where(), "Crossword_puzzle/1");
}

void CrosswordFixture::openStage(int stage) {
  ASSERT_TRUE(game().tapName("Button_P" + std::to_string(stage)));
  ASSERT_EQ(root().Stag, stage);
}

void CrosswordFixture::selectRun(int fromCell, int toCell) {
  auto from = game().cellCentre(fromCell), to = game().cellCentre(toCell);
  ASSERT_TRUE(from && to) << fromCell << " or " << toCell << " has no box";
  game().press(*from);
  game().move(*to);
  game().release(*to);
  game().wait(20);
  ASSERT_EQ(root().currentLabel(), "ANSER");
}

// A typed tile goes out of sight, so a letter that occurs twice finds its second tile on the next
// pass.
void CrosswordFixture::typeLetters(const std::vector<std::string>& letters) {
  for (const std::string& letter : letters) {
    runtime::Graphic* free = nullptr;
    for (const runtime::GraphicPtr& tile : root().ArrayWrite)
      if (tile->visible() && tile->state() == 1 &&
          GameRoot::childText(*tile, "TEXT").text() == letter) {
        free = tile.get();
        break;
      }
    ASSERT_TRUE(free) << "no free tile shows " << letter;
    // Its middle, where the letter stands: the tile takes the press, not its text.
    game().tap({free->stageX() + free->width() / 2, free->stageY() + free->height() / 2});
  }
}

void CrosswordFixture::solve(std::size_t k) {
  const Word& w = words().at(k);
  int step = std::string(w.direction) == "H" ? 1 : 10;
  ASSERT_NO_FATAL_FAILURE(selectRun(w.head, w.head + step));
  // Letters of cells solved before stand in their slots already.
  std::vector<std::string> missing;
  // The slots run from the word's last letter to its first, so inserting at the front restores
  // reading order. With word 0 solved, word 1 has its first letter in place, and its other two are
  // typed in order.
  for (const runtime::GraphicPtr& slot : root().ArrayRequired_word) {
    std::size_t nu = static_cast<std::size_t>(runtime::toInt32(slot->attached("NU")));
    if (!slot->attached("Open").truthy()) missing.insert(missing.begin(), w.letters.at(nu));
  }
  ASSERT_NO_FATAL_FAILURE(typeLetters(missing));
  game().wait(static_cast<double>(w.letters.size()) * 100 + 2600);
  ASSERT_EQ(root().currentLabel(), "C" + std::to_string(root().Stag)) << "back on the grid";
}

std::string CrosswordFixture::where() const {
  auto& r = const_cast<app::HeadlessGame&>(*game_).root();
  return r.currentScene() + "/" + std::to_string(r.currentPosition());
}
