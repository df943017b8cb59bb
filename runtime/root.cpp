/*
 * Shows one screen at a time from scenes laid end to end, whose positions are numbered globally
 * from 1. A request by label or by number within a scene is resolved to a global position, and go
 * then makes the switch: it keeps the controls both screens share, drops the others, creates the
 * new ones and only then runs actions. placedDefs_ and placedObjects_ run in parallel, one index
 * for a layout entry and its object.
 */
#include "runtime/root.h"

#include <algorithm>

#include "runtime/failure.h"
#include "runtime/runtime.h"

namespace runtime {

Root::Root(Runtime& runtime) : Container("Root", nullptr), runtime_(&runtime) {
  int first = 1;
  for (const SceneDef& scene : runtime.assets().scenes()) {
    // Keeps a pointer to the definition, so the scenes must stay in place while the root lives.
    // Scenes of 3 and 2 positions start at 1 and 4, with a total of 5.
    scenes_.push_back({&scene, first});
    first += scene.positions;
  }
  total_ = first - 1;
}

void Root::setEntryAction(int global, std::string name, std::function<void()> action) {
  entries_[global] = {std::move(name), std::move(action)};
}

const Root::SceneSpan& Root::spanOf(int global) const {
  // Starts are in rising order, so the first match from the back is the scene sought. The upper
  // end is not checked here; callers pass a position within the total.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (global >= it->first) return *it;
  throw Failure("no scene holds position " + std::to_string(global));
}

const Root::SceneSpan* Root::sceneNamed(const std::string& name) const {
  for (const SceneSpan& s : scenes_)
    if (s.def->name == name) return &s;
  return nullptr;
}

const std::string& Root::currentScene() const {
  return spanOf(current_).def->name;
}

int Root::currentPosition() const {
  return current_ - spanOf(current_).first + 1;
}

std::optional<std::string> Root::currentLabel() const {
  // Before any screen is shown there is no label, whereas spanOf would throw.
  if (current_ < 1) return std::nullopt;
  const SceneSpan& span = spanOf(current_);
  auto it = span.def->labels.find(current_ - span.first + 1);
  if (it == span.def->labels.end()) return std::nullopt;
  return it->second;
}

int Root::resolve(const StateRef& target, const std::optional<std::string>& scene) const {
  const SceneSpan* span = nullptr;
  if (scene) {
    span = sceneNamed(*scene);
    if (!span) throw Failure("there is no scene " + *scene);
  } else {
    // Without a scene name the target is sought in the current scene, so a screen must already be
    // showing.
    span = &spanOf(current_);
  }
  if (!target.label.empty()) {
    // These labels are keyed by position, unlike those of a symbol, hence the search by value. A
    // label at position 2 of a scene starting at 4 gives 4 + 2 - 1 = 5.
    for (const auto& [pos, label] : span->def->labels)
      if (label == target.label) return span->first + pos - 1;
    throw Failure("the scene \"" + span->def->name + "\" has no label " + target.label);
  }
  if (target.number < 1 || target.number > span->def->positions)
    throw Failure("the scene \"" + span->def->name + "\" has no position " +
                  std::to_string(target.number));
  return span->first + target.number - 1;
}

std::vector<const Placement*> Root::activeAt(int global) const {
  std::vector<const Placement*> out;
  const SceneSpan& span = spanOf(global);
  int pos = global - span.first + 1;
  for (const Placement& p : span.def->placed)
    if (p.from <= pos && pos <= p.to) out.push_back(&p);
  return out;
}

namespace {

// An object may outlive its screen through another shared pointer, so its handlers and those of
// everything beneath it are cleared explicitly.
void dropHandlers(DisplayObject& o) {
  o.clearHandlers();
  if (Container* c = o.asContainer())
    for (const DisplayPtr& child : c->children()) dropHandlers(*child);
}

}  // namespace

void Root::go(int global, bool play) {
  leavingScreen();
  std::vector<const Placement*> next = activeAt(global);
  // Controls of the old screen that the new one does not share leave with their handlers.
  std::vector<const Placement*> keptDefs;
  std::vector<DisplayPtr> keptObjects;
  for (std::size_t i = 0; i < placedDefs_.size(); ++i) {
    // Layout entries are matched by address, not by name or symbol. An entry placed from 2 to 4
    // keeps its object, with its state and handlers, when the screen goes from 3 to 4.
    bool shared = std::find(next.begin(), next.end(), placedDefs_[i]) != next.end();
    if (shared) {
      keptDefs.push_back(placedDefs_[i]);
      keptObjects.push_back(placedObjects_[i]);
    } else {
      dropHandlers(*placedObjects_[i]);
      // Code may have moved the control into another container, and removeChild would throw for
      // it.
      if (contains(placedObjects_[i].get())) removeChild(placedObjects_[i].get());
    }
  }
  // Both lists follow the layout order of next, so adding object i at index i below fills the
  // lowest places one after another. A kept control that code had taken off the root is put back.
  std::vector<const Placement*> defs;
  std::vector<DisplayPtr> objects;
  std::vector<DisplayPtr> fresh;
  for (const Placement* p : next) {
    auto k = std::find(keptDefs.begin(), keptDefs.end(), p);
    if (k != keptDefs.end()) {
      defs.push_back(p);
      objects.push_back(keptObjects[static_cast<std::size_t>(k - keptDefs.begin())]);
      continue;
    }
    DisplayPtr object = runtime_->create(p->symbol);
    object->setName(p->name);
    object->moveTo(p->x, p->y);
    defs.push_back(p);
    objects.push_back(object);
    fresh.push_back(object);
  }
  // The screen's own controls lie below every graphic that code added, in layout order.
  for (std::size_t i = 0; i < objects.size(); ++i) addChildAt(objects[i], i);
  // The new screen is recorded before any action runs, because an action may look up a control or
  // switch screens again.
  placedDefs_ = std::move(defs);
  placedObjects_ = std::move(objects);

  current_ = global;
  playing_ = play;
  const SceneSpan& span = spanOf(global);
  auto label = currentLabel();
  runtime_->journal().note("screen", {{"scene", span.def->name},
                                      {"pos", global - span.first + 1},
                                      {"global", global},
                                      {"label", label ? nlohmann::json(*label) : nullptr}});
  // Only new controls run their start actions; kept ones carry on as they were. The entry action
  // follows, so it finds the controls already started.
  for (const DisplayPtr& object : fresh) runtime_->runStartActions(*object);
  auto entry = entries_.find(global);
  if (entry != entries_.end()) {
    // A copy, because the action may replace its own entry while it runs.
    auto action = entry->second.action;
    runtime_->run(entry->second.name, action);
  }
}

void Root::switchTo(const StateRef& target, const std::optional<std::string>& scene) {
  // Going to the position already shown is still a full switch, so its entry action runs again.
  go(resolve(target, scene), false);
}

void Root::playFrom(const StateRef& target, const std::optional<std::string>& scene) {
  go(resolve(target, scene), true);
}

void Root::advance() {
  if (current_ >= total_) throw Failure("there is no position after the last");
  go(current_ + 1, false);
}

void Root::start() {
  go(1, true);
}

void Root::frame() {
  if (!playing_) return;
  // Playback wraps from the last position to 1, where advance throws instead.
  go(current_ >= total_ ? 1 : current_ + 1, true);
}

// Finds only controls from the current layout, not graphics that code added; null when none has
// the name.
DisplayObject* Root::placed(const std::string& name) const {
  for (const DisplayPtr& o : placedObjects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

void Root::add(const DisplayPtr& graphic) {
  addChild(graphic);
}

void Root::remove(DisplayObject* graphic) {
  bool isPlaced = std::any_of(placedObjects_.begin(), placedObjects_.end(),
                              [&](const DisplayPtr& p) { return p.get() == graphic; });
  // Layout controls are refused because go alone decides when they leave.
  if (isPlaced || !contains(graphic))
    throw Failure("the graphic " + (graphic ? graphic->describe() : std::string("null")) +
                  " is not shown");
  removeChild(graphic);
}

}  // namespace runtime
