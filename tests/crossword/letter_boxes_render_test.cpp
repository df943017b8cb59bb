// Every letter a crossword box can show, drawn by the window's renderer into an answer slot, a
// bank tile and a cell box of the grid as a player sees them: the letter keeps clear of its box's
// edge and stands in its middle. The drawn pixels are measured, twice the stage's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/content.h"
#include "crossword/stage_rules.h"
#include "tests/crossword/crossword_fixture.h"
#include "tests/platform/offscreen_stage.h"

namespace {

constexpr int kScale = 2;
// Clear of the inner side of the box's edge, in stage pixels.
constexpr double kClear = 1.5;
// How far the middle of a letter may stand from the middle of its box: across, where every
// isolated letter can be centred, and up or down, where the letters share one baseline and
// those with a tail below or a hamza above stand lower or higher.
constexpr double kOffCentreAcross = 1.5;
constexpr double kOffCentreUpOrDown = 0.2;  // of the face's height
// The letters as a whole: the room left above the highest and below the lowest.
constexpr double kSpanOffCentre = 2;

// The letters outside the filler set that the shipped stages' grids hold, each once.
std::vector<std::string> gridOnlyLetters() {
  const std::vector<std::string>& filler = crossword::fillerLetters();
  std::set<std::string> letters;
  for (int s = 1; s <= crossword::kStageCount; ++s)
    if (const crossword::StageRecord* record = app::stageBook().stage(s))
      for (const auto& row : record->MAP_Crossword)
        for (const std::string& cell : row)
          if (cell != "#" && std::find(filler.begin(), filler.end(), cell) == filler.end())
            letters.insert(cell);
  return {letters.begin(), letters.end()};
}

struct Face {
  double left, top, right, bottom, edge;
};

// The box's face in stage pixels: the last rectangle of its look (a shadow comes first).
Face faceOf(const runtime::Graphic& box) {
  const runtime::Shape* face = nullptr;
  for (const runtime::Shape& s : box.def()->lookAt(box.state())->shapes)
    if (s.kind == runtime::Shape::Kind::Rect) face = &s;
  double x = box.stageX(), y = box.stageY();
  return {x + face->x, y + face->y, x + face->x + face->w, y + face->y + face->h,
          face->strokeWidth};
}

struct Ink {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  bool empty() const { return right < left; }
};

// The pixels around a face that the letter changed, in stage pixels.
Ink inkOf(const std::vector<std::uint32_t>& without, const std::vector<std::uint32_t>& with,
          const Face& f) {
  const int width = 480 * kScale, margin = 4 * kScale;
  Ink ink;
  for (int y = static_cast<int>(f.top) * kScale - margin;
       y < static_cast<int>(f.bottom) * kScale + margin; ++y)
    for (int x = static_cast<int>(f.left) * kScale - margin;
         x < static_cast<int>(f.right) * kScale + margin; ++x) {
      std::size_t at = static_cast<std::size_t>(y * width + x);
      if (near(without[at] & 0xFFFFFF, with[at] & 0xFFFFFF, 40)) continue;
      ink.left = std::min(ink.left, static_cast<double>(x) / kScale);
      ink.right = std::max(ink.right, static_cast<double>(x + 1) / kScale);
      ink.top = std::min(ink.top, static_cast<double>(y) / kScale);
      ink.bottom = std::max(ink.bottom, static_cast<double>(y + 1) / kScale);
    }
  return ink;
}

class LetterBoxes : public CrosswordFixture {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    startGame();
    openStageList();
    letters_ = root().alphabet2;
    ASSERT_EQ(letters_.size(), 31u);
    const std::vector<std::string> gridOnly = gridOnlyLetters();
    letters_.insert(letters_.end(), gridOnly.begin(), gridOnly.end());
    stage_ = std::make_unique<OffscreenStage>(rt().assets(), 480 * kScale, 800 * kScale);
  }
  // Draws each letter in the box and checks where its pixels fall.
  void expectEveryLetterFitsAndStandsInTheMiddle(runtime::Graphic& box, const std::string& what) {
    SCOPED_TRACE(what);
    runtime::TextField& text = GameRoot::childText(box, "TEXT");
    const std::string shown = text.text();
    text.setText("");
    stage_->draw(root());
    const std::vector<std::uint32_t> without = stage_->pixels();
    const Face f = faceOf(box);
    const double inside = f.edge / 2 + kClear;
    double highest = 1e9, lowest = 1e9;  // the room above the highest letter, below the lowest
    for (const std::string& letter : letters_) {
      SCOPED_TRACE(letter);
      text.setText(letter);
      stage_->draw(root());
      const Ink ink = inkOf(without, stage_->pixels(), f);
      ASSERT_FALSE(ink.empty()) << "nothing drawn";
      EXPECT_GE(ink.left - f.left, inside) << "past the left edge";
      EXPECT_GE(f.right - ink.right, inside) << "past the right edge";
      EXPECT_GE(ink.top - f.top, inside) << "past the top edge";
      EXPECT_GE(f.bottom - ink.bottom, inside) << "past the bottom edge";
      EXPECT_NEAR((ink.left + ink.right) / 2, (f.left + f.right) / 2, kOffCentreAcross);
      EXPECT_NEAR((ink.top + ink.bottom) / 2, (f.top + f.bottom) / 2,
                  kOffCentreUpOrDown * (f.bottom - f.top));
      highest = std::min(highest, ink.top - f.top);
      lowest = std::min(lowest, f.bottom - ink.bottom);
    }
    EXPECT_NEAR(highest, lowest, kSpanOffCentre) << "the letters sit high or low";
    text.setText(shown);
  }

  std::unique_ptr<OffscreenStage> stage_;
  std::vector<std::string> letters_;
};

TEST_F(LetterBoxes, EveryLetterFitsInTheMiddleOfAnAnswerSlotAndABankTile) {
  openStage(1);
  selectRun(31, 32);
  ASSERT_EQ(root().ArrayRequired_word.size(), 5u);
  expectEveryLetterFitsAndStandsInTheMiddle(*root().ArrayRequired_word.front(), "answer slot");
  expectEveryLetterFitsAndStandsInTheMiddle(*root().ArrayWrite.front(), "bank tile");

  // The widest letters in the slots, for a person to look at.
  const char* const wide[] = {"ص", "ض", "ش", "س", "ظ"};
  for (std::size_t i = 0; i < 5; ++i)
    GameRoot::childText(*root().ArrayRequired_word[i], "TEXT").setText(wide[i]);
  OffscreenStage picture(rt().assets(), 480, 800);
  picture.draw(root());
  picture.save("crossword_answer_wide_letters");
}

TEST_F(LetterBoxes, EveryLetterFitsInTheMiddleOfACellBoxSelectedOrSolved) {
  openStage(1);
  runtime::Graphic& box = *root().Arraycharacter.front();
  for (int state : {2, 3}) {
    box.showAndStop(state);
    expectEveryLetterFitsAndStandsInTheMiddle(box, "cell box in state " + std::to_string(state));
  }
}

}  // namespace
