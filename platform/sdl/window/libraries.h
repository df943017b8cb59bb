#pragma once

#include "platform/sdl/window/x_errors.h"

namespace sdl {

// SDL with its video, events and timers, SDL_ttf and SDL_image, for as long as this lives. The
// sound device opens audio itself, so that a machine without sound still gets a window.
class Libraries {
 public:
  // Throws std::runtime_error with SDL's reason when a library does not start.
  Libraries();
  ~Libraries();
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;

 private:
  GoneWindowEvents goneWindowEvents_;
};

}  // namespace sdl
