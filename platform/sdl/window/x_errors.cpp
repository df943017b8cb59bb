#include "platform/sdl/window/x_errors.h"

#include <unistd.h>

// Last: Xlib's macros (None, Status, Bool) would break other headers.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace sdl {

namespace {

XErrorHandler replaced = nullptr;

// Xlib may call it on any thread that reads a connection, SDL's waker included: it writes its
// line in one call and asks nothing of Xlib.
int onXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    static const char line[] = "window an X event for a window that is gone is left alone\n";
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, line, sizeof line - 1);
    return 0;
  }
  return replaced ? replaced(display, error) : 0;
}

}  // namespace

GoneWindowEvents::GoneWindowEvents() {
  replaced = XSetErrorHandler(onXError);
}

GoneWindowEvents::~GoneWindowEvents() {
  XSetErrorHandler(replaced);
  replaced = nullptr;
}

}  // namespace sdl
