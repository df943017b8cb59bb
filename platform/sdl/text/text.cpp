/*
 * Turns spans of styled text into textures with their places, for scripts that run in either
 * direction. layout() looks for a finished layout and otherwise has build() make it: the text is
 * cut at '\n', FriBidi gives the characters their levels, breakLines() wraps by measured width,
 * and placeRuns() orders a line's runs and renders them. The levels must be in the paragraph
 * before runsOf() can split it, so bidiLevels() comes first for a hard line. Fonts stay open until
 * the end, while layouts and rendered pieces age by the frame count that endFrame() moves on.
 */
#include "platform/sdl/text/text.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/sdl/draw/textures.h"
#include "runtime/data_files.h"

namespace sdl {

namespace {

// Indexed by Face, so the order must follow that enum.
const char* const kFontFiles[] = {"NotoSans-Regular.ttf",       "NotoSans-Bold.ttf",
                                  "NotoSans-Italic.ttf",        "NotoSans-BoldItalic.ttf",
                                  "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"};

// Layouts and runs not drawn for this many frames are let go once the caches grow past a size.
constexpr std::uint64_t kKeepFrames = 90;
constexpr std::size_t kCacheSize = 300;

// These are Unicode's Arabic blocks, presentation forms included. The Arabic comma U+060C lies in
// them, so it counts as Arabic and not as neutral.
bool isArabicScript(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

// Letters and digits of other scripts go to the Latin face; the rest (spaces, punctuation)
// follow their neighbours.
enum class Kind { Arabic, Other, Neutral };

Kind kindOf(char32_t c, FriBidiCharType type) {
  if (isArabicScript(c)) return Kind::Arabic;
  if (type == FRIBIDI_TYPE_LTR || type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_RTL)
    return Kind::Other;
  return Kind::Neutral;
}

std::string readFont(const std::filesystem::path& file) {
  std::optional<std::string> bytes = runtime::readRegularFile(file);
  if (!bytes) throw std::runtime_error("cannot read the font " + file.string());
  return std::move(*bytes);
}

// The end of [from, to) without the spaces it ends in: a broken line does not count them.
std::size_t trimmed(const std::u32string& text, std::size_t from, std::size_t to) {
  while (to > from && text[to - 1] == U' ') --to;
  return to;
}

// An entry last used in frame 10 goes in frame 101, since 10 + 90 < 101, but only when the cache
// holds more than kCacheSize entries; a smaller one keeps old entries too.
template <class Cache>
void evict(Cache& cache, std::uint64_t frame) {
  if (cache.size() <= kCacheSize) return;
  std::erase_if(cache, [&](const auto& entry) { return entry.second.used + kKeepFrames < frame; });
}

}  // namespace

std::u32string toUtf32(const std::string& text) {
  std::u32string out(text.size() + 1, U'\0');
  FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                 static_cast<FriBidiStrIndex>(text.size()),
                                                 reinterpret_cast<FriBidiChar*>(out.data()));
  out.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(n, 0)));
  return out;
}

std::string toUtf8(const std::u32string& text) {
  std::string out(text.size() * 4 + 1, '\0');
  FriBidiStrIndex n = fribidi_unicode_to_charset(
      FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
      static_cast<FriBidiStrIndex>(text.size()), out.data());
  out.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(n, 0)));
  return out;
}

// Characters drawn with one call: same direction level, same face and same span, so that SDL_ttf
// can shape them together.
struct TextEngine::Run {
  int from = 0, to = 0;  // characters of the paragraph, logical order
  int level = 0;         // odd: right to left
  bool arabic = false;
  bool slanted = false;  // italic made by SDL_ttf, as the Arabic face has no italic
  int span = 0;
  Face face = SansRegular;
};

// The text of a layout as its steps see it: the characters of all its spans, the span of each,
// and the bidi level of each, which the steps write one hard line at a time.
struct TextEngine::Paragraph {
  const std::vector<TextSpan>& spans;
  Family family;
  int pixelSize;
  std::u32string text;
  std::vector<int> spanOf;
  std::vector<std::uint8_t> levels;
};

// A line that ends at a '\n' or at the end of the text, FriBidi's paragraph: the characters
// [from, to) of the text, and FriBidi's types and levels of them, indexed from the line's start.
struct TextEngine::HardLine {
  std::size_t from = 0, to = 0;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  FriBidiParType base = FRIBIDI_PAR_ON;
};

TextEngine::TextEngine(SDL_Renderer* renderer, const std::filesystem::path& fontFolder)
    : renderer_(renderer), fontFolder_(fontFolder) {
  // The italic faces serve only fetched texts: they are read when first used.
  for (Face f : {SansRegular, SansBold, ArabicRegular, ArabicBold})
    fontBytes_[f] = readFont(fontFolder / kFontFiles[f]);
  for (Face f : {SansItalic, SansBoldItalic})
    if (!std::filesystem::is_regular_file(fontFolder / kFontFiles[f]))
      throw std::runtime_error("cannot read the font " + (fontFolder / kFontFiles[f]).string());
}

TextEngine::~TextEngine() {
  pieces_.clear();
  layouts_.clear();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// Opens a face once per size and keeps it, so the pointer belongs to fonts_. The font goes on
// reading from fontBytes_, which must therefore stay unchanged while it is open.
TTF_Font* TextEngine::font(Face face, int pixelSize) {
  auto key = std::make_pair(static_cast<int>(face), pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string& bytes = fontBytes_[face];
  if (bytes.empty()) bytes = readFont(fontFolder_ / kFontFiles[face]);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) throw std::runtime_error(std::string("cannot open a font: ") + TTF_GetError());
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

TextEngine::Face TextEngine::faceFor(bool arabic, bool bold, bool italic) const {
  if (arabic) return bold ? ArabicBold : ArabicRegular;
  if (bold) return italic ? SansBoldItalic : SansBold;
  return italic ? SansItalic : SansRegular;
}

// Splits [from, to) into runs in logical order. It reads the levels as they stand, and these can
// change when placeRuns() reorders a line, so the runs of one range can differ before and after.
std::vector<TextEngine::Run> TextEngine::runsOf(const Paragraph& paragraph, int from, int to) {
  const std::u32string& text = paragraph.text;
  const std::vector<std::uint8_t>& levels = paragraph.levels;
  std::vector<Kind> kinds;
  for (int i = from; i < to; ++i) {
    char32_t c = text[static_cast<std::size_t>(i)];
    kinds.push_back(kindOf(c, fribidi_get_bidi_type(c)));
  }
  // A space or a mark takes the face of the letters around it at the same level, so that a run
  // of words stays one shaped run.
  auto resolved = kinds;
  const auto n = static_cast<int>(kinds.size());
  for (int i = 0; i < n; ++i) {
    if (kinds[static_cast<std::size_t>(i)] != Kind::Neutral) continue;
    // The nearest letter to the left wins, then the nearest to the right, and the search stops
    // where the level changes. In "a, b" the comma and the space take the face of a; a range of
    // marks alone takes the family's face.
    Kind pick = paragraph.family == Family::Arabic ? Kind::Arabic : Kind::Other;
    auto level = levels[static_cast<std::size_t>(from + i)];
    bool found = false;
    for (int j = i - 1; j >= 0 && !found; --j) {
      if (levels[static_cast<std::size_t>(from + j)] != level) break;
      if (kinds[static_cast<std::size_t>(j)] != Kind::Neutral) {
        pick = kinds[static_cast<std::size_t>(j)];
        found = true;
      }
    }
    for (int j = i + 1; j < n && !found; ++j) {
      if (levels[static_cast<std::size_t>(from + j)] != level) break;
      if (kinds[static_cast<std::size_t>(j)] != Kind::Neutral) {
        pick = kinds[static_cast<std::size_t>(j)];
        found = true;
      }
    }
    resolved[static_cast<std::size_t>(i)] = pick;
  }
  // Whether a glyph exists does not depend on the size, so one size serves. The regular faces
  // answer for the bold and italic ones here.
  TTF_Font* arabicFace = font(ArabicRegular, 16);
  TTF_Font* sansFace = font(SansRegular, 16);
  std::vector<Run> runs;
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(from + i);
    char32_t c = text[at];
    bool arabic = resolved[static_cast<std::size_t>(i)] == Kind::Arabic;
    // No font fallback in SDL_ttf: a character the chosen face lacks goes to the other face.
    TTF_Font* chosen = arabic ? arabicFace : sansFace;
    TTF_Font* other = arabic ? sansFace : arabicFace;
    if (!TTF_GlyphIsProvided32(chosen, static_cast<Uint32>(c)) &&
        TTF_GlyphIsProvided32(other, static_cast<Uint32>(c)))
      arabic = !arabic;
    int span = paragraph.spanOf[at];
    int level = levels[at];
    if (runs.empty() || runs.back().level != level || runs.back().arabic != arabic ||
        runs.back().span != span) {
      const TextSpan& s = paragraph.spans[static_cast<std::size_t>(span)];
      runs.push_back({from + i, from + i + 1, level, arabic, arabic && s.italic, span,
                      faceFor(arabic, s.bold, s.italic)});
    } else {
      runs.back().to = from + i + 1;
    }
  }
  return runs;
}

// Fonts are shared by all runs of a face and size, so direction, script and style are left over
// from the last run. Call this before measuring or rendering.
void TextEngine::prepare(TTF_Font* f, const Run& run) {
  TTF_SetFontDirection(f, run.level % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  // Arabic joins only when HarfBuzz is told the script as well as the direction.
  TTF_SetFontScriptName(f, run.arabic ? "Arab" : "Latn");
  int style = run.slanted ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  // Setting a style empties the font's glyph cache even when nothing changes, hence the test.
  if (TTF_GetFontStyle(f) != style) TTF_SetFontStyle(f, style);
}

// Measures the run as one shaped string, because joined letters and kerning can make it differ
// from the sum of its characters. A failure counts as width 0.
int TextEngine::runWidth(const Run& run, const std::u32string& text, int pixelSize) {
  TTF_Font* f = font(run.face, pixelSize);
  prepare(f, run);
  std::string utf8 = toUtf8(
      text.substr(static_cast<std::size_t>(run.from), static_cast<std::size_t>(run.to - run.from)));
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Returns null when rendering fails; a failure is not stored, so the next call tries again.
TexturePtr TextEngine::pieceTexture(const Run& run, const std::u32string& text, int pixelSize,
                                    std::uint32_t color) {
  std::string utf8 = toUtf8(
      text.substr(static_cast<std::size_t>(run.from), static_cast<std::size_t>(run.to - run.from)));
  // Only the level's parity counts, so levels 0 and 2 share a piece. The text comes last, as the
  // one part that may itself hold a slash.
  std::string key = std::to_string(run.face) + "/" + std::to_string(pixelSize) + "/" +
                    std::to_string(run.level % 2) + std::to_string(run.slanted) + "/" +
                    std::to_string(color) + "/" + utf8;
  auto it = pieces_.find(key);
  if (it != pieces_.end()) {
    it->second.used = frame_;
    return it->second.texture;
  }
  TTF_Font* f = font(run.face, pixelSize);
  prepare(f, run);
  // The colour is 0xRRGGBB: 0xFF8000 gives 255, 128, 0. The alpha stays full.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(
      f, utf8.c_str(),
      SDL_Color{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                static_cast<Uint8>(color), 255});
  if (!surface) return nullptr;
  TexturePtr texture = textureOf(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  pieces_[key] = {texture, frame_};
  return texture;
}

int TextEngine::textWidth(const Paragraph& paragraph, std::size_t from, std::size_t to) {
  int w = 0;
  for (const Run& r : runsOf(paragraph, static_cast<int>(from), static_cast<int>(to)))
    w += runWidth(r, paragraph.text, paragraph.pixelSize);
  return w;
}

// FRIBIDI_PAR_ON lets FriBidi take the line's direction from its first strong letter and write it
// to base, which placeRuns() needs later. An empty line skips FriBidi and keeps it.
TextEngine::HardLine TextEngine::bidiLevels(Paragraph& paragraph, std::size_t from,
                                            std::size_t to) {
  HardLine line{from, to, {}, {}, FRIBIDI_PAR_ON};
  const auto len = static_cast<FriBidiStrIndex>(to - from);
  const FriBidiChar* chars = reinterpret_cast<const FriBidiChar*>(paragraph.text.data() + from);
  line.types.resize(static_cast<std::size_t>(len));
  line.levels.resize(static_cast<std::size_t>(len));
  std::vector<FriBidiBracketType> brackets(static_cast<std::size_t>(len));
  if (len > 0) {
    fribidi_get_bidi_types(chars, len, line.types.data());
    fribidi_get_bracket_types(chars, len, line.types.data(), brackets.data());
    // Zero means FriBidi failed (out of memory): show the text left to right.
    if (fribidi_get_par_embedding_levels_ex(line.types.data(), brackets.data(), len, &line.base,
                                            line.levels.data()) == 0)
      std::fill(line.levels.begin(), line.levels.end(), FriBidiLevel{0});
  }
  for (FriBidiStrIndex i = 0; i < len; ++i)
    paragraph.levels[from + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(line.levels[static_cast<std::size_t>(i)]);
  return line;
}

std::vector<TextEngine::LineSpan> TextEngine::breakLines(const Paragraph& paragraph,
                                                         const HardLine& line, float maxWidth,
                                                         float maxHeight, float top) {
  const std::size_t p0 = line.from, p1 = line.to;
  const std::u32string& text = paragraph.text;
  std::vector<LineSpan> lines;
  if (maxWidth <= 0) {
    lines.emplace_back(p0, p1);
    return lines;
  }
  auto widthOf = [&](std::size_t a, std::size_t b) { return textWidth(paragraph, a, b); };
  // Lines: as many whole words as fit. Each word is measured once, with and without the
  // spaces after it, so that a long text costs no more than its length.
  std::size_t start = p0, at = p0;
  float used = 0;
  // Lines below the box are never drawn: stop breaking once they would start there.
  const float skip =
      static_cast<float>(std::min(TTF_FontLineSkip(font(SansRegular, paragraph.pixelSize)),
                                  TTF_FontLineSkip(font(ArabicRegular, paragraph.pixelSize))));
  // With top 0, skip 20 and maxHeight 50, breaking goes on at 20 and 40 and stops after three
  // lines, as 60 > 50. The smaller line skip of the two faces errs towards too many lines; build()
  // stops again by the real height. A maxHeight of 0 sets no limit.
  auto belowTheBox = [&] {
    return maxHeight > 0 && top + skip * static_cast<float>(lines.size()) > maxHeight;
  };
  // The words' widths added up can fall short of the shaped line's: a line that comes out
  // too wide gives its last words to the next one.
  std::vector<std::size_t> words;  // where the words of the line being filled start
  // Ends the line at end, or earlier: while it is too wide, its last word's start becomes the end
  // and goes to the front of carried, which keeps the order. The first word stays in any case, so
  // start moves on and a word wider than the box gets a line to itself.
  auto close = [&](std::size_t end) {
    std::vector<std::size_t> carried;
    while (words.size() > 1 && widthOf(start, trimmed(text, start, end)) > maxWidth) {
      end = words.back();
      carried.insert(carried.begin(), end);
      words.pop_back();
    }
    lines.emplace_back(start, end);
    start = end;
    words = carried;
  };
  while (at < p1 && !belowTheBox()) {
    std::size_t wordEnd = at;
    while (wordEnd < p1 && text[wordEnd] != U' ') ++wordEnd;
    std::size_t next = wordEnd;
    while (next < p1 && text[next] == U' ') ++next;
    auto word = static_cast<float>(widthOf(at, wordEnd));
    // With maxWidth 100, words of 40 and spaces of 5, used is 45, then 90, and a third word makes
    // 130 and closes the line. A third word of 10 would fit, since the space after it is not
    // counted.
    if (!words.empty() && used + word > maxWidth) {
      close(at);
      // Carried words already stand on the new line, so their width is measured again. The current
      // word joins them untested; the next close() shortens the line if needed.
      used = words.empty() ? 0 : static_cast<float>(widthOf(start, at));
    }
    words.push_back(at);
    used += next > wordEnd ? static_cast<float>(widthOf(at, next)) : word;
    at = next;
  }
  while (start < p1 && !belowTheBox()) close(p1);
  // Only an empty hard line gets here with no lines; it needs one to keep its height.
  if (lines.empty()) lines.emplace_back(p0, p1);
  return lines;
}

// Places one line from x 0 rightwards and moves top down to the next. breakLines() must have
// finished the whole hard line before, as the reordering here may change the levels it measures
// with.
void TextEngine::placeRuns(Paragraph& paragraph, HardLine& line, LineSpan shown,
                           std::uint32_t color, float& top, TextLayout& out) {
  const auto [a, b] = shown;
  const std::size_t p0 = line.from;
  const auto len = static_cast<FriBidiStrIndex>(line.to - line.from);
  const auto from = static_cast<FriBidiStrIndex>(a - p0), to = static_cast<FriBidiStrIndex>(b - p0);
  const int pixelSize = paragraph.pixelSize;
  std::vector<FriBidiStrIndex> map(static_cast<std::size_t>(len));
  std::vector<FriBidiStrIndex> visualOf(static_cast<std::size_t>(len));
  // FriBidi permutes what map holds, so it must start as the identity; the indices count from the
  // hard line's start.
  std::iota(map.begin() + from, map.begin() + to, from);
  if (b > a) {
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, line.types.data(), to - from, from, line.base,
                             line.levels.data(), nullptr, map.data()) == 0)
      std::iota(map.begin() + from, map.begin() + to, from);
    // Reordering can set white space at the line's end back to the base level, and runsOf() must
    // see that.
    for (std::size_t k = a; k < b; ++k)
      paragraph.levels[k] = static_cast<std::uint8_t>(line.levels[k - p0]);
  }
  // Visual order: where each run's characters land on the line.
  for (FriBidiStrIndex v = from; v < to; ++v)
    visualOf[static_cast<std::size_t>(map[static_cast<std::size_t>(v)])] = v;
  std::vector<Run> runs = runsOf(paragraph, static_cast<int>(a), static_cast<int>(b));
  // For ab followed by two right-to-left letters, map is 0, 1, 3, 2. The second run's letters then
  // sit at 3 and 2, and the smaller, 2, is where it starts: after ab, which starts at 0.
  auto visualStart = [&](const Run& r) {
    FriBidiStrIndex m = len;
    for (int i = r.from; i < r.to; ++i) m = std::min(m, visualOf[static_cast<std::size_t>(i) - p0]);
    return m;
  };
  std::stable_sort(runs.begin(), runs.end(),
                   [&](const Run& l, const Run& r) { return visualStart(l) < visualStart(r); });
  int ascent = 0, descent = 0, skip = 0;
  auto metrics = [&](TTF_Font* f) {
    ascent = std::max(ascent, TTF_FontAscent(f));
    descent = std::max(descent, -TTF_FontDescent(f));
    skip = std::max(skip, TTF_FontLineSkip(f));
  };
  // An empty line has no runs, yet takes the height of the family's regular face.
  if (runs.empty())
    metrics(font(paragraph.family == Family::Arabic ? ArabicRegular : SansRegular, pixelSize));
  for (const Run& r : runs) metrics(font(r.face, pixelSize));
  const std::u32string& text = paragraph.text;
  float x = 0;
  for (const Run& r : runs) {
    TexturePtr texture =
        pieceTexture(r, text, pixelSize,
                     paragraph.spans[static_cast<std::size_t>(r.span)].color.value_or(color));
    // x moves on by the measured width and not the texture's, and a run without a texture still
    // keeps its room.
    int w = runWidth(r, text, pixelSize);
    if (texture) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
      TTF_Font* f = font(r.face, pixelSize);
      // Lines the runs up on one baseline: where the tallest ascent is 20, a face with 17 is put 3
      // lower.
      out.pieces.push_back({texture, x, top + static_cast<float>(ascent - TTF_FontAscent(f)),
                            static_cast<float>(tw), static_cast<float>(th), out.lines,
                            toUtf8(text.substr(static_cast<std::size_t>(r.from),
                                               static_cast<std::size_t>(r.to - r.from)))});
    }
    x += static_cast<float>(w);
  }
  out.lineWidths.push_back(x);
  out.width = std::max(out.width, x);
  // With ascent 17, descent 5 and skip 24, a line ends at 22 but the next starts at 24, so two
  // lines are 46 high.
  out.height = top + static_cast<float>(ascent + descent);
  top += static_cast<float>(std::max(skip, ascent + descent));
  ++out.lines;
}

TextLayout TextEngine::build(const std::vector<TextSpan>& spans, Family family, int pixelSize,
                             float maxWidth, float maxHeight, std::uint32_t color) {
  Paragraph paragraph{spans, family, pixelSize, {}, {}, {}};
  for (std::size_t s = 0; s < spans.size(); ++s) {
    std::u32string part = toUtf32(spans[s].text);
    paragraph.text += part;
    paragraph.spanOf.insert(paragraph.spanOf.end(), part.size(), static_cast<int>(s));
  }
  paragraph.levels.assign(paragraph.text.size(), 0);
  TextLayout out;
  float top = 0;
  auto belowTheBox = [&] { return maxHeight > 0 && top > maxHeight; };
  // The <= lets a last empty line through: "a\n" gives [0, 1) and then [2, 2), and an empty text
  // gives one empty line.
  for (std::size_t from = 0; from <= paragraph.text.size() && !belowTheBox();) {
    const std::size_t to = std::min(paragraph.text.find(U'\n', from), paragraph.text.size());
    HardLine line = bidiLevels(paragraph, from, to);
    for (auto [a, b] : breakLines(paragraph, line, maxWidth, maxHeight, top)) {
      if (belowTheBox()) break;
      placeRuns(paragraph, line, {a, maxWidth > 0 ? trimmed(paragraph.text, a, b) : b}, color, top,
                out);
    }
    from = to + 1;
  }
  return out;
}

// The reference stays good until endFrame() drops the entry, so it should not be kept across
// frames.
const TextLayout& TextEngine::layout(const std::vector<TextSpan>& spans, Family family,
                                     int pixelSize, float maxWidth, float maxHeight,
                                     std::uint32_t color) {
  // Sizes enter the key as whole pixels, so widths 100.2 and 100.9 share the layout built first.
  std::string key = std::to_string(static_cast<int>(family)) + "|" + std::to_string(pixelSize) +
                    "|" + std::to_string(static_cast<int>(maxWidth)) + "|" +
                    std::to_string(static_cast<int>(maxHeight)) + "|" + std::to_string(color);
  // The dash tells a span without a colour from one that is black, whose colour is 0.
  for (const TextSpan& s : spans)
    key += "|" + std::to_string(s.bold) + std::to_string(s.italic) +
           (s.color ? std::to_string(*s.color) : std::string("-")) + ":" + s.text;
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it = layouts_
             .emplace(key,
                      CachedLayout{build(spans, family, pixelSize, maxWidth, maxHeight, color), 0})
             .first;
  it->second.used = frame_;
  return it->second.layout;
}

bool TextEngine::covers(char32_t c) {
  return TTF_GlyphIsProvided32(font(SansRegular, 16), static_cast<Uint32>(c)) ||
         TTF_GlyphIsProvided32(font(ArabicRegular, 16), static_cast<Uint32>(c));
}

// Call once per frame, after drawing. A layout found in the cache does not touch pieces_, so a
// piece can go while its layout stays; the layout's own TexturePtr keeps the texture alive.
void TextEngine::endFrame() {
  ++frame_;
  evict(layouts_, frame_);
  evict(pieces_, frame_);
}

}  // namespace sdl
