#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// How the window draws. Detected: SDL's software renderer straight to the window surface, unless
// the machine has a graphics card whose GL driver is not a CPU-only one (llvmpipe and the like
// cost more memory and start-up time than they save). Software: always so. Auto: whatever SDL
// picks first, as SDL would on its own.
enum class RendererChoice { Detected, Software, Auto };

// The choice a word of the command line or of KALIMA_RENDERER names: "software" or "auto".
std::optional<RendererChoice> rendererChoiceNamed(std::string_view word);

// A window with its renderer, the window made once, in this place (SDL's window position and
// size), with the flags its renderer needs.
struct WindowAndRenderer {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string why;  // why this renderer, for the log
};
// Throws std::runtime_error when no window or no renderer can be made.
WindowAndRenderer makeWindowAndRenderer(const std::string& title, const SDL_Rect& place,
                                        RendererChoice choice);

}  // namespace sdl
