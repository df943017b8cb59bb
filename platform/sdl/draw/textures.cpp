#include "platform/sdl/draw/textures.h"

namespace sdl {

TexturePtr textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_RendererInfo info{};
  const Uint32 format = surface->format->format;
  if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
      !SDL_MUSTLOCK(surface) && SDL_GetRendererInfo(renderer, &info) == 0 &&
      (info.flags & SDL_RENDERER_SOFTWARE)) {
    // The format that SDL_CreateTextureFromSurface would choose, so that SDL draws it alike.
    SDL_Texture* raw =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (raw && SDL_UpdateTexture(raw, nullptr, surface->pixels, surface->pitch) == 0) {
      const Pixels pixels{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w,
                          surface->h};
      SDL_SetTextureUserData(raw, new AlphaRuns(pixels));
      SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
      return TexturePtr(raw, [](SDL_Texture* texture) {
        delete static_cast<AlphaRuns*>(SDL_GetTextureUserData(texture));
        SDL_DestroyTexture(texture);
      });
    }
    if (raw) SDL_DestroyTexture(raw);
  }
  SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer, surface);
  if (!raw) return nullptr;
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  return TexturePtr(raw, SDL_DestroyTexture);
}

std::optional<Pixels> pixelsOf(SDL_Texture* texture) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
      (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return std::nullopt;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return std::nullopt;
  SDL_UnlockTexture(texture);
  return Pixels{static_cast<std::uint8_t*>(pixels),
                pitch,
                w,
                h,
                format == SDL_PIXELFORMAT_ABGR8888,
                static_cast<const AlphaRuns*>(SDL_GetTextureUserData(texture))};
}

}  // namespace sdl
