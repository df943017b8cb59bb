#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/advert.h"
#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/journal.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/store.h"
#include "runtime/symbols.h"
#include "runtime/timer.h"
#include "runtime/tween.h"
#include "runtime/web.h"

namespace runtime {

class Root;

// What a platform lends the runtime. Every pointer must outlive the runtime.
struct Services {
  Journal* journal = nullptr;
  SoundDevice* sound = nullptr;
  StoreBackend* stores = nullptr;
  AdvertService* adverts = nullptr;
  WebClient* web = nullptr;
  Browser* browser = nullptr;
  std::function<void()> quit;
  double displayWidth = 480;
  double displayHeight = 800;
};

struct DragBounds {
  double x = 0, y = 0, width = 0, height = 0;
};

// The phone runtime the game is written against: the display, event dispatch, timers, frames,
// stores, sounds, adverts, web requests, the browser and random numbers, on one event thread.
class Runtime : public ActionGuard {
 public:
  Runtime(const AssetLibrary& assets, Services services, std::uint64_t seed);
  ~Runtime() override;

  const AssetLibrary& assets() const { return *assets_; }
  Journal& journal() { return *services_.journal; }
  void trace(const std::string& text);
  double now() const { return scheduler_.now(); }
  Scheduler& scheduler() { return scheduler_; }

  // A uniform random number in [0, 1), from the run's seeded source.
  double random();
  Stores& stores() { return stores_; }
  SoundDevice& sound() { return *services_.sound; }
  AdvertService& adverts() { return *services_.adverts; }
  double displayWidth() const { return services_.displayWidth; }
  double displayHeight() const { return services_.displayHeight; }

  // Fetches an http or https address; any other address is refused, traced and fails.
  std::shared_ptr<WebRequest> fetch(const std::string& url, WebKind kind, WebCallbacks callbacks);
  // Opens an http or https address in the browser; any other address is refused and traced.
  void openInBrowser(const std::string& url);
  void quit();
  bool quitting() const { return quitting_; }

  // A new instance of a library symbol, with its children, at state 1 and playing. Unknown
  // symbols are a failure.
  DisplayPtr create(const std::string& symbol);
  GraphicPtr createGraphic(const std::string& symbol);
  // Code that every new instance of a symbol gets: its state actions and wiring.
  void setBehaviour(const std::string& symbol, std::function<void(Graphic&)> behaviour) {
    behaviours_[symbol] = std::move(behaviour);
  }
  // Runs the state-1 actions of a graphic that has just come up, and of its children.
  void runStartActions(DisplayObject& object);

  void setRoot(std::shared_ptr<Root> root);
  Root& root() { return *root_; }
  bool hasRoot() const { return root_ != nullptr; }
  // Whole-screen pointer listeners, key listeners of the application, per-frame listeners.
  EventTarget& screen() { return screen_; }
  EventTarget& application() { return application_; }
  EventTarget& frames() { return frames_; }

  std::shared_ptr<Timer> createTimer(double delayMs, int repeatCount);
  void addTween(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

  // Input from the platform, in stage coordinates.
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  // Returns whether a listener cancelled the key's default action.
  bool keyDown(DeviceKey key);

  // The object a touch at this point reaches first, or null for empty screen.
  DisplayObject* hitTest(double x, double y) const;

  // Drags a graphic with the pointer within the bounds, keeping the offset to the pointer that it
  // has when the drag starts.
  void startDrag(DisplayObject& object, DragBounds bounds);
  void stopDrag();

  // One displayed frame: the root, the graphics that play, per-frame listeners, tweens.
  void frame();
  std::uint64_t frameCount() const { return frameCount_; }
  // Whether frames change anything now; otherwise the window may sleep until the next event.
  bool wantsFrames() const;

  // Run a task on the event thread at a time, as platform callbacks do.
  void post(double at, std::string what, std::function<void()> task) {
    scheduler_.post(at, std::move(what), std::move(task));
  }

  void run(std::string_view in, const std::function<void()>& action) override;

 private:
  void dispatchPointer(EventType type, double x, double y, DisplayObject* target);
  void updateDrag(double x, double y);
  void buildChildren(Container& parent, const SymbolDef& def);

  const AssetLibrary* assets_;
  std::unique_ptr<struct Fallbacks> fallbacks_;
  Services services_;
  Scheduler scheduler_;
  Stores stores_;
  std::mt19937_64 rng_;
  std::shared_ptr<Root> root_;
  EventTarget screen_, application_, frames_;
  std::weak_ptr<DisplayObject> pressTarget_;
  bool pressed_ = false;
  std::weak_ptr<DisplayObject> dragged_;
  DragBounds dragBounds_;
  double dragOffsetX_ = 0, dragOffsetY_ = 0;
  double pointerX_ = 0, pointerY_ = 0;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::map<std::string, std::function<void(Graphic&)>> behaviours_;
  std::uint64_t frameCount_ = 0;
  bool quitting_ = false;
};

}  // namespace runtime
