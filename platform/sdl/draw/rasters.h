#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/draw/textures.h"
#include "platform/sdl/draw/vector_art.h"
#include "runtime/display.h"
#include "runtime/symbols.h"

namespace sdl {

// The textures that steps copy, made once and kept by what they show and their pixel size:
// groups of shapes, the assets' picture files, glows' halos, and pictures fetched from the web
// for as long as the game holds them. Each is made for one window size.
class Rasters {
 public:
  Rasters(SDL_Renderer* renderer, const runtime::AssetLibrary& assets);

  // `unit`: pixels per unit of the shapes; `box`: the box they cover, as boundsOf gives it.
  TexturePtr shapes(const std::vector<const runtime::Shape*>& shapes, const Bounds& box,
                    double unit);
  // A picture file of the assets at that pixel size: an SVG is drawn sharp at it, a bitmap is
  // decoded once at its own. Null, said once in the log, for one that cannot be drawn.
  TexturePtr picture(const std::string& file, int w, int h);
  // The halo of a glow around a box of w by h pixels, blurred over `blur` pixels (haloSurface).
  TexturePtr halo(int w, int h, int blur, double strength, bool inner, int corner);
  // The texture of a picture that the web client decoded; null for any other.
  TexturePtr fetched(const std::shared_ptr<runtime::Picture>& picture);

  // Lets go of every raster made for the window's last size.
  void resized();
  // Lets go of the fetched pictures that the game no longer holds.
  void endFrame();

 private:
  TexturePtr toTexture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  const runtime::AssetLibrary* assets_;
  std::map<std::pair<std::uint64_t, int>, TexturePtr> shapes_;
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
