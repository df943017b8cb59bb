/*
 * Keeps one list of handlers per target, each identified by event type and key, and runs the
 * matching ones one by one inside the guard.
 */
#include "runtime/events.h"

#include <algorithm>

namespace runtime {

void EventTarget::on(EventType type, HandlerKey key, Handler handler) {
  if (has(type, key)) return;
  handlers_.push_back({type, std::move(key), std::make_shared<Handler>(std::move(handler))});
}

void EventTarget::off(EventType type, const HandlerKey& key) {
  std::erase_if(handlers_, [&](const Entry& e) { return e.type == type && e.key == key; });
}

bool EventTarget::has(EventType type, const HandlerKey& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Entry& e) { return e.type == type && e.key == key; });
}

bool EventTarget::hasAny(EventType type) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Entry& e) { return e.type == type; });
}

void EventTarget::dispatch(Event& event, ActionGuard& guard) {
  // Handlers may register or unregister others while they run, so the loop walks a copy: one
  // removed midway still runs this time, and one added waits for the next dispatch.
  std::vector<Entry> snapshot;
  for (const Entry& e : handlers_)
    if (e.type == event.type) snapshot.push_back(e);
  for (const Entry& e : snapshot) {
    if (event.propagationStopped) return;
    guard.run(e.key.name, [&] { (*e.handler)(event); });
  }
}

}  // namespace runtime
