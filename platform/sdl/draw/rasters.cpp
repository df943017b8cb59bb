/*
 * Makes textures on first request and keeps them in maps, so that later frames only look them up.
 * Sizes and strengths are rounded into whole numbers for the keys, so nearly equal requests share
 * one texture. Rasters made for a window size go when resized is called, while fetched pictures
 * are tied to their owners' lifetime and swept by endFrame.
 */
#include "platform/sdl/draw/rasters.h"

#include <SDL_image.h>

#include <cmath>
#include <optional>

#include "platform/sdl/draw/glow.h"
#include "platform/sdl/draw/picture.h"
#include "runtime/data_files.h"

namespace sdl {

namespace {

bool isSvg(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

}  // namespace

Rasters::Rasters(SDL_Renderer* renderer, const runtime::AssetLibrary& assets)
    : renderer_(renderer), assets_(&assets) {}

// Takes over the surface and frees it once the texture is made, so the caller must not use it
// again.
TexturePtr Rasters::toTexture(SDL_Surface* surface) {
  TexturePtr texture = textureOf(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

TexturePtr Rasters::shapes(const std::vector<const runtime::Shape*>& shapes, const Bounds& box,
                           double unit) {
  // Scales are told apart in steps of 1/64: a unit of 1.5 gives 96, and so does 1.501.
  auto key = std::make_pair(contentKey(shapes), static_cast<int>(std::lround(unit * 64)));
  auto it = shapes_.find(key);
  if (it == shapes_.end()) {
    // Rounded up so that a last partial pixel is kept: a box 10.2 wide at 1.5 pixels per unit is
    // 15.3 and gets 16.
    int w = static_cast<int>(std::ceil(box.w * unit)),
        h = static_cast<int>(std::ceil(box.h * unit));
    it = shapes_.emplace(key, toTexture(rasterise(shapes, box, w, h, unit))).first;
  }
  return it->second;
}

TexturePtr Rasters::picture(const std::string& file, int w, int h) {
  const bool svg = isSvg(file);
  // The size counts only for an SVG. A bitmap has zeros here, so requests for it at different
  // sizes share one texture.
  auto key = std::make_tuple(file, svg ? w : 0, svg ? h : 0);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    auto path = assets_->folder() / file;
    std::string why;
    TexturePtr texture;
    if (std::optional<std::string> bytes = runtime::tryReadRegularFile(path, why)) {
      if (svg)
        texture = toTexture(rasterise(*bytes, w, h));
      else if (auto decoded = decodePicture(*bytes))
        texture = textureOf(renderer_, decoded->surface());
      if (!texture) why = path.string() + ": " + IMG_GetError();
    }
    // This set outlives resized, so a file tried again after a resize is not logged again.
    if (!texture && missingPictures_.insert(file).second)
      SDL_Log("the picture %s cannot be drawn: %s", file.c_str(), why.c_str());
    // A null is stored too, which keeps a broken file from being read again on every frame.
    it = pictures_.emplace(key, texture).first;
  }
  return it->second;
}

TexturePtr Rasters::halo(int w, int h, int blur, double strength, bool inner, int corner) {
  auto key =
      std::make_tuple(w, h, blur, static_cast<int>(std::lround(strength * 16)), inner, corner);
  auto it = halos_.find(key);
  if (it == halos_.end())
    it = halos_.emplace(key, toTexture(haloSurface(w, h, blur, strength, inner, corner))).first;
  return it->second;
}

TexturePtr Rasters::fetched(const std::shared_ptr<runtime::Picture>& picture) {
  const auto* decoded = dynamic_cast<const SurfacePicture*>(picture.get());
  if (!decoded) return nullptr;
  auto it = fetched_.find(decoded);
  // The key is a bare address, which a new picture may get after an old one is freed. Comparing
  // the weak pointer's owner with the caller's picture keeps a stale texture from being shown for
  // it.
  if (it == fetched_.end() || it->second.picture.lock() != picture) {
    TexturePtr texture = textureOf(renderer_, decoded->surface());
    if (!texture) return nullptr;
    it = fetched_.insert_or_assign(decoded, Fetched{picture, std::move(texture)}).first;
  }
  return it->second.texture;
}

// fetched_ stays, because its textures have the decoded picture's own size whatever the window's.
void Rasters::resized() {
  // Rasters made for another window size would be blurred or wasteful.
  shapes_.clear();
  pictures_.clear();
  halos_.clear();
}

void Rasters::endFrame() {
  std::erase_if(fetched_, [](const auto& e) { return e.second.picture.expired(); });
}

}  // namespace sdl
