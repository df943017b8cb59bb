#pragma once

// Text: the game's text laid out in lines and bidirectional runs, shaped with the fonts shipped
// in the assets, as textures that draw/ copies.

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/draw/textures.h"

namespace sdl {

// A piece of text with one style; a paragraph is a list of them.
struct TextSpan {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<std::uint32_t> color;  // 0xRRGGBB; the paragraph's colour when empty
};

// Which shipped face a paragraph prefers for the characters both faces could show.
enum class Family { Sans, Arabic };

// One run of laid-out text: shaped in one face and one direction, its texture in the run's own
// colour, so that it is copied untinted (a tinted copy costs the window several times more).
// Positions and sizes are output pixels from the layout's top left.
struct TextPiece {
  TexturePtr texture;
  float x = 0, y = 0, w = 0, h = 0;
  int line = 0;
  std::string text;  // the run's characters, in logical order
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<float> lineWidths;
  float width = 0, height = 0;
  int lines = 0;
};

// Lays out and draws the game's text with the fonts shipped in the assets: mixed Arabic, Latin
// and digits are split into bidirectional runs by FriBidi, each run gets the face that has its
// script and is shaped by HarfBuzz (through SDL_ttf) in its own direction, and the runs are laid
// out in visual order. Runs and layouts are cached as textures between frames.
class TextEngine {
 public:
  // Throws std::runtime_error when a font of the folder cannot be read.
  TextEngine(SDL_Renderer* renderer, const std::filesystem::path& fontFolder);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Lines are broken at '\n' and, when maxWidth > 0, between words so that none is wider; when
  // maxHeight > 0, lines that would start below it are left out, as a field shows only its box.
  // Spans that name no colour take the paragraph's (0xRRGGBB).
  const TextLayout& layout(const std::vector<TextSpan>& spans, Family family, int pixelSize,
                           float maxWidth, float maxHeight = 0, std::uint32_t color = 0xFFFFFF);
  // Call once per drawn frame: what has not been drawn for a while is let go.
  void endFrame();
  std::size_t cachedPieces() const { return pieces_.size(); }
  // Whether one of the shipped faces has a glyph for the character.
  bool covers(char32_t c);

 private:
  enum Face { SansRegular, SansBold, SansItalic, SansBoldItalic, ArabicRegular, ArabicBold, Faces };
  struct Run;
  struct Paragraph;
  struct HardLine;
  using LineSpan = std::pair<std::size_t, std::size_t>;  // characters [first, second) of the text
  TTF_Font* font(Face face, int pixelSize);
  Face faceFor(bool arabic, bool bold, bool italic) const;
  // Runs of one level, face and span, in logical order, for characters [from, to).
  std::vector<Run> runsOf(const Paragraph& paragraph, int from, int to);
  int runWidth(const Run& run, const std::u32string& text, int pixelSize);
  int textWidth(const Paragraph& paragraph, std::size_t from, std::size_t to);
  void prepare(TTF_Font* f, const Run& run);
  TexturePtr pieceTexture(const Run& run, const std::u32string& text, int pixelSize,
                          std::uint32_t color);
  // A layout is built one hard line at a time, in three steps: the bidi levels of its characters,
  // its breaking into lines no wider than the box, and the placing of each line's runs in visual
  // order.
  TextLayout build(const std::vector<TextSpan>& spans, Family family, int pixelSize, float maxWidth,
                   float maxHeight, std::uint32_t color);
  HardLine bidiLevels(Paragraph& paragraph, std::size_t from, std::size_t to);
  std::vector<LineSpan> breakLines(const Paragraph& paragraph, const HardLine& line, float maxWidth,
                                   float maxHeight, float top);
  // Places the runs of one line below `top`, which it moves past the line.
  void placeRuns(Paragraph& paragraph, HardLine& line, LineSpan shown, std::uint32_t color,
                 float& top, TextLayout& out);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFolder_;
  std::array<std::string, Faces> fontBytes_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  struct CachedPiece {
    TexturePtr texture;
    std::uint64_t used = 0;
  };
  struct CachedLayout {
    TextLayout layout;
    std::uint64_t used = 0;
  };
  std::map<std::string, CachedPiece> pieces_;
  std::map<std::string, CachedLayout> layouts_;
  std::uint64_t frame_ = 0;
};

// Text of the game as UTF-32 and back, for the bidirectional algorithm and the shaper.
std::u32string toUtf32(const std::string& text);
std::string toUtf8(const std::u32string& text);

}  // namespace sdl
