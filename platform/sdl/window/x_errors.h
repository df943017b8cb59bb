#pragma once

namespace sdl {

// While this lives, an X event sent to a window that is gone is left alone, with a line on
// standard error; every other X error goes on to the handler it replaced, which ends the process.
// SDL wakes its event wait from other threads by sending the game's window an X event over a
// connection of its own. The server may handle that event only after the window has closed (it
// did so after a screenshot tool had grabbed it), and the BadWindow it answers reaches Xlib when
// SDL closes that connection, where Xlib's default handler would end a cleanly closed game with
// status 1. Made before SDL's video starts, so that SDL's own handler, which it sets then, hands
// errors on to this one; gone after SDL has quit, with the handler it replaced put back.
class GoneWindowEvents {
 public:
  GoneWindowEvents();
  ~GoneWindowEvents();
  GoneWindowEvents(const GoneWindowEvents&) = delete;
  GoneWindowEvents& operator=(const GoneWindowEvents&) = delete;
};

}  // namespace sdl
