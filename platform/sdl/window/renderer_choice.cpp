#include "platform/sdl/window/renderer_choice.h"

#include <array>
#include <filesystem>
#include <stdexcept>

namespace sdl {

namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// A render node is how Linux offers a graphics card to programs; without one, GL is Mesa on the
// CPU. Drivers without a screen (dummy, offscreen) have nothing to accelerate.
bool graphicsCardPresent() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen")
    return false;
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

// Whether the GL context that the renderer made current draws on the CPU.
bool cpuOnlyGl() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  if (!name) return false;
  std::string_view renderer(reinterpret_cast<const char*>(name));
  for (std::string_view cpu :
       {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader", "lavapipe"})
    if (renderer.find(cpu) != std::string_view::npos) return true;
  return false;
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  // Straight to the window surface: without this hint SDL shows the surface through a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::optional<RendererChoice> rendererChoiceNamed(std::string_view word) {
  if (word == "software") return RendererChoice::Software;
  if (word == "auto") return RendererChoice::Auto;
  return std::nullopt;
}

WindowAndRenderer makeWindowAndRenderer(const std::string& title, const SDL_Rect& place,
                                        RendererChoice choice) {
  WindowAndRenderer made;
  bool software = choice == RendererChoice::Software ||
                  (choice == RendererChoice::Detected && !graphicsCardPresent());
  auto window = [&](Uint32 extra) {
    return SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                            kWindowFlags | extra);
  };
  // A GL renderer on a window made without GL makes SDL make the window a second time.
  if (!software) made.window = window(SDL_WINDOW_OPENGL);
  if (!made.window) {
    made.window = window(0);
    made.why = software ? "" : "no GL window";
    software = true;
  }
  if (!made.window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  if (software && made.why.empty()) {
    made.why = choice == RendererChoice::Software ? "asked for" : "no graphics card";
  } else if (!software) {
    made.renderer = SDL_CreateRenderer(made.window, -1, 0);
    if (made.renderer && choice == RendererChoice::Detected && cpuOnlyGl()) {
      SDL_DestroyRenderer(made.renderer);
      made.renderer = nullptr;
      made.why = "the GL driver draws on the CPU";
    } else if (made.renderer) {
      made.why = choice == RendererChoice::Auto ? "SDL's choice" : "graphics card";
    } else {
      made.why = "no other renderer works";
    }
  }
  if (!made.renderer) made.renderer = softwareRenderer(made.window);
  if (!made.renderer) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(made.window);
    throw std::runtime_error("no renderer: " + why);
  }
  return made;
}

}  // namespace sdl
