/*
 * Turns SDL events, due timers and frame steps into calls on the runtime, and redraws the stage
 * when something may have changed. One turn is pump(): it works out how long it may sleep, handles
 * the events that came, runs the timers, steps a frame and then draws if dirty_ is set. Pointer
 * events pass through handle() to press(), move() and release(), which hand stage coordinates to
 * input_ and set dirty_ when it answers true. Once done_ is set, by closing the window or by the
 * runtime quitting, pump() returns false.
 */
#include "platform/sdl/window/window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/sdl/adverts/adverts.h"
#include "platform/sdl/window/window_place.h"
#include "runtime/root.h"

namespace sdl {

runtime::DeviceKey deviceKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return runtime::DeviceKey::Back;
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return runtime::DeviceKey::Menu;
    default:
      return runtime::DeviceKey::Other;
  }
}

// The static registers the type at the first call, so every later call gives the same number.
Uint32 wakeEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// SDL copies the event into its queue, so a local one will do.
void wakeLoop() {
  SDL_Event e{};
  e.type = wakeEvent();
  SDL_PushEvent(&e);
}

Window::Window(runtime::Runtime& runtime, SimulatedAdverts* adverts, WindowOptions options)
    : runtime_(&runtime),
      adverts_(adverts),
      frameInterval_(1000.0 / runtime.assets().framesPerSecond()),
      input_(runtime, adverts) {
  const double stageW = runtime.assets().stageWidth(), stageH = runtime.assets().stageHeight();
  // Both sizes must be given to count: 800 by 0 is fitted to the screen like no size at all.
  bool fitted = options.width <= 0 || options.height <= 0;
  SDL_Rect place = fitted ? fittedPlace(usableArea(), stageW, stageH, {})
                          : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height};
  WindowAndRenderer made = makeWindowAndRenderer(options.title, place, options.renderer);
  window_ = made.window;
  // The borders are known only once the window exists, so the first place was worked out without
  // them.
  if (fitted) fitWithBorders(window_, stageW, stageH);
  sdlRenderer_ = made.renderer;
  SDL_SetWindowMinimumSize(window_, 240, 400);
  runtime.journal().note("window",
                         {{"text", "renderer " + rendererName() + " (" + made.why + ")"}});
  // A software renderer draws into the window's own surface, which keeps its pixels.
  software_ = rendererName() == "software";
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, runtime.assets(), software_);
  // Registered here, before the loop first waits, so that handle() can tell a wake from other
  // events.
  wakeEvent();
  start_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
  // In the reverse order of making: renderer_ was built on sdlRenderer_, and that on the window.
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
}

double Window::now() const {
  // Subtracted as whole counts before the conversion, which keeps precision on a large counter. At
  // 1000000 counts a second, 2500000 counts are 2500 ms.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::run() {
  while (pump()) {
  }
}

bool Window::pump(int maxWaitMs) {
  if (done_) return false;
  double t = now();
  // With nothing due, the window sleeps until an event comes: input, or a wake from the web
  // client's keeper thread.
  double wait = maxWaitMs < 0 ? std::numeric_limits<double>::infinity() : maxWaitMs;
  // The wait shrinks to the nearest of the caller's limit, the next frame and the next timer.
  // Frames that have not started yet make it 0.
  if (runtime_->wantsFrames()) wait = std::min(wait, framing_ ? nextFrame_ - t : 0.0);
  if (auto due = runtime_->scheduler().nextDue()) wait = std::min(wait, *due - t);
  if (dirty_) wait = 0;
  SDL_Event e;
  // An infinite wait cannot be cast to int, so it takes the call without a timeout. Others round
  // up, so that the loop does not wake just short of the due time: 12.4 ms waits 13. A time
  // already past becomes 0, which only polls.
  bool woken = std::isinf(wait) ? SDL_WaitEvent(&e) == 1
                                : SDL_WaitEventTimeout(
                                      &e, static_cast<int>(std::ceil(std::max(wait, 0.0)))) == 1;
  if (woken) {
    // The clock first: a timer that a handler starts counts from the moment of the event.
    catchUp();
    handle(e);
    while (!done_ && SDL_PollEvent(&e)) handle(e);
  }
  // Needed also when the sleep ended without an event, since a timer may be what ended it.
  catchUp();
  t = now();
  if (runtime_->wantsFrames()) {
    // Frames start at once when something begins to play, then keep their pace.
    if (!framing_) nextFrame_ = t;
    framing_ = true;
    if (t >= nextFrame_) {
      runtime_->frame();
      dirty_ = true;
      // Counted from the planned time, not from t, so lateness does not add up: with 33.3 ms
      // between frames, one planned for 100 and run at 105 is followed by one at 133.3.
      nextFrame_ += frameInterval_;
      // Far behind, the missed frames are dropped rather than run in a burst: planned for 100 but
      // run at 200, the next comes at 233.3.
      if (nextFrame_ < t) nextFrame_ = t + frameInterval_;
    }
  } else {
    framing_ = false;
  }
  // Looked at after events, timers and the frame, since any of them may have asked to quit.
  if (runtime_->quitting() && !done_) {
    runtime_->journal().note("window", {{"text", "the game quits"}});
    done_ = true;
  }
  // Until there is a root, dirty_ stays set and the first picture remains owed.
  if (dirty_ && !done_ && runtime_->hasRoot()) {
    dirty_ = false;
    bool exposed = exposed_;
    exposed_ = false;
    drawNow(exposed);
  }
  return !done_;
}

void Window::drawNow(bool whole) {
  const std::vector<SDL_Rect>& drawn = renderer_->draw(runtime_->root(), adverts_, whole);
  // Nothing was drawn, so nothing is presented or counted.
  if (drawn.empty()) return;
  // On the window's surface, only the rectangles drawn go to the screen.
  if (software_)
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
  else
    SDL_RenderPresent(sdlRenderer_);
  if (presented_++ == 0)
    runtime_->journal().note("window",
                             {{"text", "first frame presented"}, {"ms", std::lround(now())}});
}

void Window::toStage(double& x, double& y) const {
  // Window points to target pixels (they differ on a high-density screen), then to the stage.
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
  // A window without a size would divide by zero. With 400 points across 800 pixels, x = 100
  // becomes 200.
  if (ww > 0 && wh > 0) {
    x = x * pw / ww;
    y = y * ph / wh;
  }
  renderer_->toStage(x, y);
}

void Window::fingerToStage(double& x, double& y) const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
  // A finger's place is a fraction of the window, so it goes straight to pixels: 0.5 of 800 is
  // 400.
  x *= pw;
  y *= ph;
  renderer_->toStage(x, y);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

void Window::catchUp() {
  double t = now();
  auto due = runtime_->scheduler().nextDue();
  // Asked before runUntil(), which uses up the due timers that call for a redraw.
  if (due && *due <= t) dirty_ = true;
  runtime_->scheduler().runUntil(t);
}

void Window::handle(const SDL_Event& e) {
  auto mouse = [&](int wx, int wy, void (Window::*act)(double, double)) {
    double x = wx, y = wy;
    toStage(x, y);
    (this->*act)(x, y);
  };
  auto finger = [&](void (Window::*act)(double, double)) {
    double x = e.tfinger.x, y = e.tfinger.y;
    fingerToStage(x, y);
    (this->*act)(x, y);
  };
  switch (e.type) {
    case SDL_QUIT:
      runtime_->journal().note("window", {{"text", "the window is closed"}});
      done_ = true;
      return;
    case SDL_WINDOWEVENT:
      // Shown again, resized or uncovered: the picture must be drawn anew.
      dirty_ = exposed_ = true;
      return;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from touches are dropped, and so is the real mouse while a
      // touch is followed, so that one press has one source.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !touching_)
        mouse(e.button.x, e.button.y, &Window::press);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && !touching_)
        mouse(e.motion.x, e.motion.y, &Window::move);
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !touching_)
        mouse(e.button.x, e.button.y, &Window::release);
      return;
    case SDL_FINGERDOWN:
      // While a finger is already down, a further one is ignored and touch_ keeps the first one's
      // id.
      if (input_.fingerDown()) return;
      touching_ = true;
      touch_ = e.tfinger.fingerId;
      finger(&Window::press);
      return;
    case SDL_FINGERMOTION:
      if (touching_ && e.tfinger.fingerId == touch_) finger(&Window::move);
      return;
    case SDL_FINGERUP:
      if (touching_ && e.tfinger.fingerId == touch_) {
        finger(&Window::release);
        touching_ = false;
      }
      return;
    case SDL_KEYDOWN:
      // Holding a key down counts as one press.
      if (!e.key.repeat) key(e.key.keysym.sym);
      return;
    default:
      // The type is known only at run time, so it cannot be a case label.
      if (e.type == wakeEvent()) {
        for (const auto& handler : wakeHandlers_) handler();
        dirty_ = true;
      }
      return;
  }
}

void Window::press(double x, double y) {
  if (input_.press(x, y)) dirty_ = true;
}

void Window::move(double x, double y) {
  if (input_.move(x, y)) dirty_ = true;
}

void Window::release(double x, double y) {
  if (input_.release(x, y)) dirty_ = true;
}

void Window::key(SDL_Keycode sym) {
  dirty_ = true;
  runtime::DeviceKey k = deviceKeyOf(sym);
  bool prevented = input_.key(k);
  // The phone's Back key closes the application unless the game or an advert takes it.
  if (k == runtime::DeviceKey::Back && !prevented) {
    runtime_->journal().note("window", {{"text", "the Back key closes the game"}});
    // This does not end the loop itself; pump() does, once quitting() is true.
    runtime_->quit();
  }
}

}  // namespace sdl
