#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/draw/affine.h"
#include "platform/sdl/draw/blitter.h"
#include "platform/sdl/draw/vector_art.h"
#include "platform/sdl/draw/workers.h"
#include "platform/sdl/text/text.h"
#include "runtime/display.h"
#include "runtime/symbols.h"

namespace runtime {
class Root;
}

namespace sdl {

class SimulatedAdverts;

// Pixels of a raster known to be opaque, copied without blending when they show as they are;
// `flat` when they all have that one colour, which fills them without reading the raster.
struct RasterCore {
  SDL_Rect rect{};
  std::optional<SDL_Color> flat;
};

// Draws the display list on the stage: each graphic's look for its state and the motion of that
// state, text fields, pictures, visibility, opacity and glows, then the simulated adverts on
// top. The stage keeps its proportions in any window, with bars where the window is wider or
// taller. Shapes, pictures and text are rasterised at the window's pixel size and cached by what
// they show and their size.
//
// A frame is first listed as drawing steps in window pixels, then drawn. On a target that keeps
// its pixels between frames (a window surface, a surface in memory), only the parts where the
// steps differ from the last frame's are drawn again, with every step that touches them, so
// that the picture is the same as a whole redraw would make.
//
// With the software renderer, fills and copies at a texture's own size are drawn straight into
// the target's pixels (blitter.h), as SDL would draw them but faster; SDL draws the rest.
class Renderer {
 public:
  // `target`: the surface that a software renderer made by SDL_CreateSoftwareRenderer draws
  // into; a window's surface is found from the window. Throws std::runtime_error when the
  // shipped fonts cannot be read.
  Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets, bool keepsPicture,
           SDL_Surface* target = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage, all of it when `whole` or when the target does not keep its pixels; the
  // caller presents. Returns the rectangles of the target drawn, none when nothing changed.
  // A large frame drawn into a window's surface may have gone to the screen in part already.
  const std::vector<SDL_Rect>& draw(runtime::Root& root, const SimulatedAdverts* adverts,
                                    bool whole = false);
  // Puts what the last frame drew into a window's surface on the screen, as far as draw has not.
  void presentRest(SDL_Window* window);
  // Target pixels per stage pixel, and where a point of the target lies on the stage.
  double pixelScale() const { return scale_; }
  void toStage(double& x, double& y) const;
  TextEngine& text() { return text_; }

 private:
  struct Step;
  void list(runtime::DisplayObject& o, const Affine& parent, double alpha);
  void listLook(const runtime::Keyframe& look, const Affine& t, double alpha);
  void listShapes(const std::vector<const runtime::Shape*>& shapes, const Affine& t, double alpha);
  void listFill(const runtime::Shape& s, const Affine& t, double alpha);
  void listPictureShape(const runtime::Shape& s, const Affine& t, double alpha);
  void listText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style, Bounds box,
                std::uint32_t color, const Affine& t, double alpha);
  void listTextField(runtime::TextField& field, const Affine& t, double alpha);
  void listPictureObject(const runtime::PictureObject& p, const Affine& t, double alpha);
  void listGlow(const runtime::Glow& glow, double w, double h, double radius, const Affine& t,
                double alpha);
  void listTexture(const TexturePtr& texture, Bounds local, const Affine& t, double alpha,
                   std::uint32_t tint, const RasterCore& core = {});
  void listFillRect(SDL_Rect rect, SDL_Color color);
  void listCopyParts(Step whole, const RasterCore& core);
  void dropHidden();
  // The rectangles where this frame's steps differ from the last one's.
  std::vector<SDL_Rect> changedAreas() const;
  // An area cut into bands of a few rows each, drawn one after the other; no band boundary
  // crosses a step that clipping would change.
  std::vector<SDL_Rect> bandsOf(const SDL_Rect& area) const;
  // This frame's opaque steps, in their order, with the pixels each covers.
  struct Cover {
    std::size_t step;
    SDL_Rect rect;
  };
  // The parts of the i-th step within `clip` that none of the later `covers` hides.
  void shownParts(std::size_t i, const SDL_Rect& clip, const std::vector<Cover>& covers,
                  std::vector<SDL_Rect>& shown) const;
  // The last step that covers all of a band with opaque pixels, whose earlier steps never show
  // there; the number of steps when none does.
  std::size_t firstShown(const SDL_Rect& band) const;
  // What the blitter draws of this frame's steps, and the opaque ones among them; nothing
  // without the blitter.
  void findBlits(bool blitter);
  // Draws the changed areas band by band; true when the frame went to the screen in part
  // already.
  bool drawBands(const Pixels* target);
  // Draws the i-th step within an area of the target.
  void run(std::size_t i, const SDL_Rect& area, const Pixels* target);
  // What the blitter needs to draw a step: the pixels that a copy reads and the part of them.
  struct Blit {
    std::optional<Pixels> from;
    SDL_Rect src{};
  };
  // None for a step that SDL must draw: one turned, skewed or scaled, or of a texture whose
  // pixels the blitter cannot read or does not mix as SDL does.
  std::optional<Blit> blitOf(const Step& step) const;
  // Draws a step within `clip` (target pixels, inside the target) into `to`, whose first pixel
  // stands at `origin` of the target.
  static void blit(const Step& step, const Blit& b, const SDL_Rect& clip, const Pixels& to,
                   SDL_Point origin);
  // Whether the blitter draws every step of a band from its step `first` on.
  bool blitsAlone(const SDL_Rect& band, std::size_t first) const;
  // What a thread that draws bands works in.
  struct Seat {
    std::vector<std::uint32_t> aside;  // the pixels of a band
    std::vector<Cover> covers;         // those that touch the band
    std::vector<SDL_Rect> shown;
  };
  // Draws such a band in pixels of its own, from what the target holds unless its step `first`
  // covers it, then puts them on the target in one pass. Touches nothing of SDL's, so that
  // bands are drawn side by side.
  void drawAside(const SDL_Rect& band, std::size_t first, bool covered, const Pixels& target,
                 Seat& seat) const;
  // The pixels that this frame is drawn into, when the renderer is SDL's software one.
  std::optional<Pixels> targetPixels() const;
  TexturePtr toTexture(SDL_Surface* surface);
  // Pixels per local unit, rounded so that animated sizes reuse a few rasters.
  double rasterScale(const Affine& t) const;
  // True when the target's size changed since the last frame.
  bool checkSize();

  SDL_Renderer* renderer_;
  const runtime::AssetLibrary* assets_;
  bool keepsPicture_;
  SDL_Surface* target_;
  bool software_ = false;
  // Whether SDL may hold drawing not yet done, which must land before the blitter draws.
  bool queued_ = false;
  TextEngine text_;
  int outW_ = 0, outH_ = 0;
  double scale_ = 0, offX_ = 0, offY_ = 0;
  std::vector<Step> steps_, drawn_;
  std::vector<std::optional<Blit>> blits_;  // of this frame's steps; none without a target
  std::vector<Cover> covers_;
  std::unique_ptr<Workers> workers_;  // once a frame is drawn aside in large enough bands
  std::vector<Seat> seats_;           // one a thread, this one's first
  std::vector<SDL_Rect> areas_;
  std::vector<SDL_Rect> unshown_;  // drawn, not yet on the screen
  SDL_Rect clip_{};                // the clip of the text field being listed; empty for none
  struct Layer {
    TexturePtr texture;
    RasterCore core;
  };
  std::map<std::pair<std::uint64_t, int>, Layer> layers_;
  std::map<std::tuple<std::string, int, int>, TexturePtr> pictures_;
  std::set<std::string> missingPictures_;
  std::map<std::tuple<int, int, int, int, bool, int>, TexturePtr> halos_;
  struct Fetched {
    std::weak_ptr<runtime::Picture> picture;
    TexturePtr texture;
  };
  std::map<const runtime::Picture*, Fetched> fetched_;
};

}  // namespace sdl
