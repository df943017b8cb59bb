#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/affine.h"
#include "platform/sdl/text.h"
#include "platform/sdl/vector_art.h"
#include "runtime/display.h"
#include "runtime/symbols.h"

namespace runtime {
class Root;
}

namespace sdl {

class SimulatedAdverts;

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
class Renderer {
 public:
  // Throws std::runtime_error when the shipped fonts cannot be read.
  Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets, bool keepsPicture);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage, all of it when `whole` or when the target does not keep its pixels; the
  // caller presents. Returns the rectangles of the target drawn, none when nothing changed.
  const std::vector<SDL_Rect>& draw(runtime::Root& root, const SimulatedAdverts* adverts,
                                    bool whole = false);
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
  // `core`: pixels of the texture known to be opaque, copied without blending when they show
  // as they are.
  void listTexture(const TexturePtr& texture, Bounds local, const Affine& t, double alpha,
                   std::uint32_t tint, SDL_Rect core = {});
  void listFillRect(SDL_Rect rect, SDL_Color color);
  void listCopyParts(Step whole, const SDL_Rect& core);
  void dropHidden();
  // The rectangles where this frame's steps differ from the last one's.
  std::vector<SDL_Rect> changedAreas() const;
  void run(const Step& step, const SDL_Rect& area);
  TexturePtr toTexture(SDL_Surface* surface);
  // Pixels per local unit, rounded so that animated sizes reuse a few rasters.
  double rasterScale(const Affine& t) const;
  // True when the target's size changed since the last frame.
  bool checkSize();

  SDL_Renderer* renderer_;
  const runtime::AssetLibrary* assets_;
  bool keepsPicture_;
  TextEngine text_;
  int outW_ = 0, outH_ = 0;
  double scale_ = 0, offX_ = 0, offY_ = 0;
  std::vector<Step> steps_, drawn_;
  std::vector<SDL_Rect> areas_;
  SDL_Rect clip_{};  // the clip of the text field being listed; empty for none
  struct Layer {
    TexturePtr texture;
    SDL_Rect core;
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
