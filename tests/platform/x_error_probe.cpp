// Opens SDL's window on the X display of DISPLAY with the window's libraries, asks the X server
// for one thing about a window that is gone, and ends as the game ends: the window closed, then
// SDL quit, when SDL's connections to the server close and Xlib reads the server's answer.
// `x_error_probe send` sends the gone window an event, as SDL's wake-up of its event wait does;
// `x_error_probe map` asks for it to be mapped.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "platform/sdl/window/libraries.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  sdl::Libraries libraries;
  SDL_Window* window = SDL_CreateWindow("x_error_probe", 0, 0, 100, 100, 0);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 3;
  Display* display = info.info.x11.display;
  ::Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);
  if (std::strcmp(argv[1], "send") == 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 8;
    XSendEvent(display, gone, False, NoEventMask, &event);
  } else {
    XMapWindow(display, gone);
  }
  XFlush(display);
  SDL_DestroyWindow(window);
  return 0;
}
