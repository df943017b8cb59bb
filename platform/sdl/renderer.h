#pragma once

#include <SDL.h>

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
// taller. Shapes, pictures and text are rasterised at the window's pixel size and cached.
class Renderer {
 public:
  // Throws std::runtime_error when the shipped fonts cannot be read.
  Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the target and draws the whole stage; the caller presents.
  void draw(runtime::Root& root, const SimulatedAdverts* adverts);
  // Window pixels per stage pixel.
  double pixelScale() const;
  TextEngine& text() { return text_; }

 private:
  struct Layer {
    TexturePtr texture;
    Bounds box;
  };
  void drawObject(runtime::DisplayObject& o, const Affine& parent, double alpha);
  void drawLook(const runtime::Keyframe& look, const Affine& t, double alpha);
  void drawShapes(const runtime::Keyframe& look, std::size_t first,
                  const std::vector<const runtime::Shape*>& shapes, const Affine& t, double alpha);
  void drawPictureShape(const runtime::Shape& s, const Affine& t, double alpha);
  void drawText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style, Bounds box,
                std::uint32_t color, const Affine& t, double alpha);
  void drawTextField(runtime::TextField& field, const Affine& t, double alpha);
  void drawPictureObject(const runtime::PictureObject& p, const Affine& t, double alpha);
  void drawGlow(const runtime::Glow& glow, double w, double h, double radius, const Affine& t,
                double alpha);
  void drawTexture(SDL_Texture* texture, Bounds local, const Affine& t, double alpha,
                   std::uint32_t tint);
  TexturePtr toTexture(SDL_Surface* surface);
  // Pixels per local unit, rounded so that animated sizes reuse a few rasters.
  double rasterScale(const Affine& t) const;
  void checkScale();

  SDL_Renderer* renderer_;
  const runtime::AssetLibrary* assets_;
  TextEngine text_;
  double scale_ = 0;
  std::map<std::tuple<const runtime::Keyframe*, std::size_t, int>, Layer> layers_;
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
