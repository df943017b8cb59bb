#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class DisplayObject;

enum class EventType { Press, Move, Release, Click, KeyDown, Tick, Complete, Frame };

enum class DeviceKey { Back, Menu, Other };

struct Event {
  EventType type = EventType::Press;
  // Pointer position in stage coordinates.
  double x = 0;
  double y = 0;
  // The deepest display object under the pointer, or none for a touch on empty screen.
  DisplayObject* target = nullptr;
  DeviceKey key = DeviceKey::Other;
  bool defaultPrevented = false;
  bool propagationStopped = false;

  void preventDefault() { defaultPrevented = true; }
  // No later listener of this event runs, on this target or any other.
  void stopImmediatePropagation() { propagationStopped = true; }
};

// A handler's identity: its name, plus the object it is bound to for per-tile handlers.
struct HandlerKey {
  std::string name;
  const void* bound = nullptr;
  bool operator==(const HandlerKey& other) const = default;
};

// Runs an action so that a failure it does not catch ends only that action.
class ActionGuard {
 public:
  virtual ~ActionGuard() = default;
  virtual void run(std::string_view in, const std::function<void()>& action) = 0;
};

using Handler = std::function<void(Event&)>;

class EventTarget {
 public:
  // Registering a handler that is already registered for the event changes nothing.
  void on(EventType type, HandlerKey key, Handler handler);
  // Unregistering a handler that is not registered changes nothing.
  void off(EventType type, const HandlerKey& key);
  bool has(EventType type, const HandlerKey& key) const;
  bool hasAny(EventType type) const;
  void clearHandlers() { handlers_.clear(); }

  // Runs, in order of registration, the handlers registered when the dispatch starts.
  void dispatch(Event& event, ActionGuard& guard);

 private:
  struct Entry {
    EventType type;
    HandlerKey key;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace runtime
