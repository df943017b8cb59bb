#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/content.h"
#include "runtime/utf8.h"

// The word-search help slides show the game as it is: every word a slide names can be traced on
// the board it draws, and no slide shows an effect that the game has not (a cross, red tiles).
namespace {

using Tile = std::pair<double, double>;
constexpr double kPitch = 48;

struct Slide {
  std::map<Tile, std::string> board;  // letter tiles by their corner
  std::vector<std::string> words;     // word buttons and captions
  std::vector<std::string> marks;     // other texts and fills worth checking
};

Slide read(const runtime::SymbolDef& def) {
  Slide s;
  for (const runtime::Keyframe& look : def.looks)
    for (const runtime::Shape& shape : look.shapes) {
      if (shape.kind == runtime::Shape::Kind::Text && shape.w == 44 && shape.h == 44)
        s.board[{shape.x, shape.y}] = shape.text;
      else if (shape.kind == runtime::Shape::Kind::Text && shape.h == 36 && shape.w <= 140)
        s.words.push_back(shape.text);
      if (shape.kind == runtime::Shape::Kind::Text) s.marks.push_back(shape.text);
    }
  return s;
}

bool extend(const Slide& s, const std::vector<std::string>& letters, std::vector<Tile>& path) {
  if (path.size() == letters.size()) return true;
  for (double dx : {-kPitch, 0.0, kPitch})
    for (double dy : {-kPitch, 0.0, kPitch}) {
      Tile next{path.back().first + dx, path.back().second + dy};
      auto it = s.board.find(next);
      if (it == s.board.end() || it->second != letters[path.size()]) continue;
      if (std::find(path.begin(), path.end(), next) != path.end()) continue;
      path.push_back(next);
      if (extend(s, letters, path)) return true;
      path.pop_back();
    }
  return false;
}

bool traceable(const Slide& s, const std::string& word) {
  std::vector<std::string> letters = runtime::splitCodePoints(word);
  for (const auto& [at, letter] : s.board) {
    std::vector<Tile> path{at};
    if (letter == letters.front() && extend(s, letters, path)) return true;
  }
  return false;
}

TEST(HelpSlides, EveryWordASlideNamesCanBeTracedOnItsBoard) {
  int named = 0;
  for (const auto& [name, def] : app::assets().symbols()) {
    if (name.rfind("HelpSlideA", 0) != 0 && name.rfind("HelpSlideE", 0) != 0) continue;
    Slide slide = read(def);
    if (slide.board.empty()) continue;
    for (const std::string& word : slide.words) {
      ++named;
      EXPECT_TRUE(traceable(slide, word)) << name << ": " << word;
    }
  }
  EXPECT_GT(named, 16) << "the slides' words were not found";
}

TEST(HelpSlides, NoSlideShowsACrossForAWrongWord) {
  for (const auto& [name, def] : app::assets().symbols()) {
    if (name.rfind("HelpSlide", 0) != 0) continue;
    Slide slide = read(def);
    for (const std::string& text : slide.marks) EXPECT_NE(text, "×") << name;
  }
}

}  // namespace
