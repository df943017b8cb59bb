/*
 * Loads both pictures, brings them to one 32-bit format and counts the pixels that are not exactly
 * equal, alpha included. The share starts at -1 and keeps that value when loading, converting or
 * the size check fails.
 */
#include "tests/platform/picture_difference.h"

#include <SDL_image.h>

double pictureDifference(const std::filesystem::path& a, const std::filesystem::path& b) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  double share = -1;
  if (sa && sb) {
    // In one common format a pixel is a single 32-bit word, whatever format its file had.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
    if (ca && cb && ca->w == cb->w && ca->h == cb->h) {
      long differ = 0;
      for (int y = 0; y < ca->h; ++y) {
        auto* ra = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ca->pixels) + y * ca->pitch);
        auto* rb = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cb->pixels) + y * cb->pitch);
        for (int x = 0; x < ca->w; ++x) differ += ra[x] != rb[x];
      }
      share = static_cast<double>(differ) / (ca->w * ca->h);
    }
    // Freeing a null surface does nothing, so failed conversions and loads need no case of their
    // own.
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return share;
}
