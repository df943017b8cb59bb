// The shipped fonts are Debian's full Noto fonts cut down to the game's characters by
// tools/fonts/subset_fonts. Every text of the screens, the levels and the stages must still
// shape, in every face that may show it, into the very pixels that the full fonts give.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/content.h"
#include "platform/sdl/text/text.h"
#include "runtime/display.h"
#include "tests/platform/offscreen_stage.h"

namespace {

const std::filesystem::path kFullFonts = "/usr/share/fonts/truetype/noto";

// The ranges are Unicode's Arabic blocks, with the two blocks of presentation forms last.
bool arabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

// Gathers the texts from the content the game itself loads, so a text added there is tested
// without a change here. The set keeps one of each, and empty ones are dropped.
std::set<std::string> gameTexts() {
  std::set<std::string> texts;
  auto add = [&](const std::string& t) {
    if (!t.empty()) texts.insert(t);
  };
  for (const auto& [name, def] : app::assets().symbols()) {
    for (const runtime::Keyframe& look : def.looks)
      for (const runtime::Shape& s : look.shapes) add(s.text);
    // HTML is reduced to the text it shows, since its tags are never drawn.
    add(def.html ? runtime::plainText(runtime::parseHtmlSubset(def.initialText)) : def.initialText);
  }
  const levels::LevelBook& levels = app::levelBook();
  // The hidden board is not reached by language and number, so it is put in by hand; numbers with
  // no level are passed over.
  std::vector<const levels::LevelRecord*> records = {&levels.hiddenBoard()};
  for (Language lang : {Language::Arabic, Language::English, Language::French})
    for (int n = 1; n <= 40; ++n)
      if (const levels::LevelRecord* r = levels.level(lang, n)) records.push_back(r);
  for (const levels::LevelRecord* r : records) {
    add(r->theme);
    for (const auto& word : r->MY_WORD) add(word);
    for (const auto& letter : r->alphabet) add(letter);
    for (const auto& row : r->MAP)
      for (const auto& letter : row) add(letter);
  }
  for (int s = 1; s <= 40; ++s)
    if (const crossword::StageRecord* r = app::stageBook().stage(s))
      for (const auto& row : r->MAP_Crossword)
        for (const auto& cell : row)
          if (cell != "#") add(cell);
  return texts;
}

// The text as runs of one script each, as the window shapes them; blanks go with the run before.
std::vector<std::pair<std::string, bool>> runsOf(const std::string& text) {
  std::vector<std::pair<std::string, bool>> runs;
  for (char32_t c : sdl::toUtf32(text)) {
    bool arabic = arabicScript(c);
    // A new run starts where the script changes at a character other than a blank. In "قريبًا ·
    // Soon" the first blank stays with the Arabic, and the dot opens a second run, "· Soon". A
    // blank at the very start opens a run that is not Arabic.
    if (runs.empty() || (runs.back().second != arabic && c != U' ')) runs.emplace_back("", arabic);
    runs.back().first += sdl::toUtf8(std::u32string(1, c));
  }
  return runs;
}

// Holds one open font, set up alike for the shipped and the full file, so that only the files
// themselves can make the pixels differ. It tests false if the font did not open.
class Face {
 public:
  Face(const std::filesystem::path& file, bool arabic) : font_(TTF_OpenFont(file.c_str(), 30)) {
    if (!font_) return;
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font_, arabic ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font_, arabic ? "Arab" : "Latn");
  }
  ~Face() {
    if (font_) TTF_CloseFont(font_);
  }
  explicit operator bool() const { return font_ != nullptr; }
  // The caller frees the surface, which is null if drawing failed. The conversion gives both sides
  // the same four bytes a pixel for samePixels.
  SDL_Surface* render(const std::string& text) const {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{0, 0, 0, 255});
    SDL_Surface* converted = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(s);
    return converted;
  }

 private:
  TTF_Font* font_;
};

// A null surface equals nothing, not even another null, so a run that neither font can draw fails
// too. Rows are compared one by one because the pitch may take in padding after the pixels.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

TEST(FontSubset, EveryTextOfTheGameShapesAsWithTheFullFonts) {
  if (!std::filesystem::is_directory(kFullFonts))
    GTEST_SKIP() << "the full fonts are not installed (apt-get install fonts-noto-core)";
  useHeadlessDrivers();
  // Declared outside the loop, so the fonts of each turn are closed before it goes.
  sdl::Libraries libraries;
  struct Pair {
    const char* file;
    bool arabic;
  };
  const Pair faces[] = {{"NotoSans-Regular.ttf", false},      {"NotoSans-Bold.ttf", false},
                        {"NotoSans-Italic.ttf", false},       {"NotoSans-BoldItalic.ttf", false},
                        {"NotoSansArabic-Regular.ttf", true}, {"NotoSansArabic-Bold.ttf", true}};
  std::set<std::string> texts = gameTexts();
  // Guards against a pass that means nothing, should the gathering come back nearly empty.
  ASSERT_GT(texts.size(), 500u) << "the screens, levels and stages hold far more texts";
  int compared = 0;
  for (const Pair& pair : faces) {
    SCOPED_TRACE(pair.file);
    Face shipped(app::assetsFolder() / "fonts" / pair.file, pair.arabic);
    Face full(kFullFonts / pair.file, pair.arabic);
    ASSERT_TRUE(shipped && full);
    for (const std::string& text : texts)
      for (const auto& [run, arabic] : runsOf(text)) {
        // Each run is drawn only by the faces of its own script, so a mixed text is compared in
        // parts, by the Latin faces and by the Arabic ones.
        if (arabic != pair.arabic) continue;
        SDL_Surface* a = shipped.render(run);
        SDL_Surface* b = full.render(run);
        EXPECT_TRUE(samePixels(a, b)) << "\"" << run << "\" of \"" << text << "\"";
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        ++compared;
      }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
