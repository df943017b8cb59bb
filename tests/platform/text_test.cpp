// Text as the window lays it out: Arabic joined and right to left, mixed runs in visual order,
// French capitals and digits from the shipped fonts, lines that fit their box.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/content.h"
#include "tests/platform/offscreen_stage.h"

namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    stage_ = std::make_unique<OffscreenStage>(app::assets(), 480, 800);
  }
  sdl::TextEngine& text() { return stage_->renderer().text(); }
  const sdl::TextLayout& lay(const std::string& s, sdl::Family family = sdl::Family::Arabic,
                             float maxWidth = 0) {
    // One plain span at size 40. The width of 0 that most callers leave in place sets no limit to
    // fit, so such a text breaks only at its newlines.
    return text().layout({sdl::TextSpan{s, false, false, std::nullopt}}, family, 40, maxWidth);
  }
  // The pieces' texts from left to right.
  std::vector<std::string> visual(const sdl::TextLayout& l) {
    // Sorts a copy, as the layout belongs to the engine and its pieces need not be stored from
    // left to right. Only x is compared, so this is meant for a single line.
    auto pieces = l.pieces;
    std::sort(pieces.begin(), pieces.end(),
              [](const sdl::TextPiece& a, const sdl::TextPiece& b) { return a.x < b.x; });
    std::vector<std::string> out;
    for (const auto& p : pieces) out.push_back(p.text);
    return out;
  }
  static std::size_t find(const std::vector<std::string>& pieces, const std::string& part) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].find(part) != std::string::npos) return i;
    // One past the last index means not found. Compared as a position it would look like the
    // rightmost piece, so it has to be ruled out first.
    return pieces.size();
  }

 private:
  std::unique_ptr<OffscreenStage> stage_;
};

TEST_F(TextTest, AnArabicWordIsOneJoinedRun) {
  const sdl::TextLayout& word = lay("كلمة");
  ASSERT_EQ(word.pieces.size(), 1u);
  float isolated = 0;
  // Letters laid out one by one take their wider isolated forms. Were the word merely those forms
  // in a row, its width would equal this sum; the factor of 0.9 asks for a clear difference.
  for (const char* letter : {"ك", "ل", "م", "ة"}) isolated += lay(letter).width;
  EXPECT_LT(word.width, isolated * 0.9f) << "the letters are not joined";
}

TEST_F(TextTest, LettersOfTheTilesAndTheFrenchCapitalsHaveGlyphs) {
  for (const char* s : {"ا", "أ", "إ", "ء", "ئ", "ة", "آ", "ى", "É", "Ç", "Ô", "Ü", "È",
                        "À", "Ê", "Î", "Û", "Ï", "Ë", "Ù", "Â", "Œ", "0", "9", "٣"}) {
    SCOPED_TRACE(s);
    std::u32string c = sdl::toUtf32(s);
    // covers takes one code point, so each entry must be a single precomposed character: É, not E
    // followed by an accent.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_TRUE(text().covers(c[0]));
    const sdl::TextLayout& l = lay(s);
    EXPECT_EQ(l.pieces.size(), 1u);
    EXPECT_GT(l.width, 5);
  }
  // U+E000 is in the private use area, to which Unicode assigns no character, so this shows that
  // covers can also say no.
  EXPECT_FALSE(text().covers(U'\uE000'));
}

TEST_F(TextTest, MixedRunsComeInVisualOrder) {
  // An Arabic line reads from the right: the word, then the number, then the Latin letters;
  // the digits keep their order.
  auto arabic = visual(lay("المستوى 12 ABC"));
  std::size_t word = find(arabic, "المستوى"), number = find(arabic, "12"),
              latin = find(arabic, "ABC");
  ASSERT_LT(word, arabic.size());
  ASSERT_LT(number, arabic.size());
  ASSERT_LT(latin, arabic.size());
  // The indices count from the left, so a line read from the right has its first word at the
  // highest one.
  EXPECT_LT(latin, number);
  EXPECT_LT(number, word);

  // A Latin line reads from the left, with the Arabic word in its place.
  auto latinLine = visual(lay("Level كلمة and more", sdl::Family::Sans));
  std::size_t level = find(latinLine, "Level"), kalima = find(latinLine, "كلمة"),
              more = find(latinLine, "more");
  ASSERT_LT(kalima, latinLine.size());
  EXPECT_LT(level, kalima);
  EXPECT_LT(kalima, more);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndBetweenWordsToFitTheirBox) {
  EXPECT_EQ(lay("one\ntwo").lines, 2);
  const sdl::TextLayout& wrapped =
      lay("Watch an advert for five more hints and find every word", sdl::Family::Sans, 300);
  EXPECT_GE(wrapped.lines, 3);
  // Each line is measured by itself, since the number of lines alone would not show one that
  // sticks out.
  for (float w : wrapped.lineWidths) EXPECT_LE(w, 300);
  const sdl::TextLayout& arabic =
      lay("شاهد إعلانًا واحصل على خمسة تلميحات", sdl::Family::Arabic, 250);
  EXPECT_GE(arabic.lines, 2);
  for (float w : arabic.lineWidths) EXPECT_LE(w, 250);
}

TEST_F(TextTest, ALongFetchedTextIsLaidOutOnlyAsFarAsItsBoxShows) {
  std::string promotion;
  while (promotion.size() < 64 * 1024) promotion += "Play our other word game today ";
  const sdl::TextLayout& l =
      text().layout({{promotion, false, false, std::nullopt}}, sdl::Family::Sans, 20, 300, 200);
  // The box is 200 high and the size 20, so fewer than 10 lines fit once there is space between
  // them. The whole text, over 2000 repeats of the sentence, would run to far more.
  EXPECT_GE(l.lines, 5);
  EXPECT_LE(l.lines, 9);
  for (float w : l.lineWidths) EXPECT_LE(w, 300);
}

TEST_F(TextTest, ATickingClockDoesNotFillTheCache) {
  // Gives 2000 different texts, from 0:0 to 33:19, so none can be reused from the cache. endFrame
  // after each one lets the engine drop old pieces, and the count must end well below 2000.
  for (int second = 0; second < 2000; ++second) {
    lay(std::to_string(second / 60) + ":" + std::to_string(second % 60));
    text().endFrame();
  }
  EXPECT_LT(text().cachedPieces(), 700u);
}

}  // namespace
