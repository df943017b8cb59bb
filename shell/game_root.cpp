/*
 * Builds the root by registering its behaviours and screens, and gives the handlers their shared
 * tools: wiring listeners, finding controls and playing sounds. A lookup goes from name to object
 * to the wanted kind, and a miss at either step throws a Failure, so callers get references and
 * need no null checks. Listeners are keyed by name and bound object, so unwire must be given the
 * same pair that wire was.
 */
#include "shell/game_root.h"

#include "runtime/failure.h"

using runtime::Failure;

GameRoot::GameRoot(runtime::Runtime& runtime, const levels::LevelBook& levels,
                   const crossword::StageBook& stages)
    : runtime::Root(runtime), levels_(&levels), stages_(&stages) {
  registerBehaviours();
  registerScreens();
}

void GameRoot::wire(runtime::EventTarget& target, runtime::EventType type, const std::string& name,
                    EventMethod method, const void* bound) {
  // Two lambdas cannot be compared, so the name and the bound pointer stand for this listener when
  // it is wired again or removed.
  target.on(type, {name, bound}, [this, method](runtime::Event& e) { (this->*method)(e); });
}

void GameRoot::wire(runtime::EventTarget& target, runtime::EventType type, const std::string& name,
                    EventHandler handler, const void* bound) {
  target.on(type, {name, bound}, std::move(handler));
}

void GameRoot::unwire(runtime::EventTarget& target, runtime::EventType type,
                      const std::string& name, const void* bound) {
  target.off(type, {name, bound});
}

// Whatever the player does while the hidden board is there, the next screen is the one that
// would have come had it been cleared already.
void GameRoot::leavingScreen() {
  clearHiddenBoard();
}

runtime::DisplayObject& GameRoot::control(const std::string& name) {
  runtime::DisplayObject* c = placed(name);
  if (!c) throw Failure("this screen has no control " + name);
  return *c;
}

runtime::Graphic& GameRoot::graphicControl(const std::string& name) {
  runtime::Graphic* g = control(name).asGraphic();
  if (!g) throw Failure("the control " + name + " is not a graphic");
  return *g;
}

runtime::TextField& GameRoot::textControl(const std::string& name) {
  runtime::TextField* t = control(name).asTextField();
  if (!t) throw Failure("the control " + name + " is not a text field");
  return *t;
}

runtime::DisplayObject& GameRoot::child(runtime::DisplayObject& parent, const std::string& name) {
  runtime::Container* c = parent.asContainer();
  // A parent that is not a container is treated like one that lacks the child, so both cases end
  // in the same failure.
  runtime::DisplayObject* found = c ? c->childByName(name) : nullptr;
  if (!found) throw Failure(parent.describe() + " has no child " + name);
  return *found;
}

runtime::Graphic& GameRoot::childGraphic(runtime::DisplayObject& parent, const std::string& name) {
  runtime::Graphic* g = child(parent, name).asGraphic();
  if (!g) throw Failure(name + " of " + parent.describe() + " is not a graphic");
  return *g;
}

runtime::TextField& GameRoot::childText(runtime::DisplayObject& parent, const std::string& name) {
  runtime::TextField* t = child(parent, name).asTextField();
  if (!t) throw Failure(name + " of " + parent.describe() + " is not a text field");
  return *t;
}

void GameRoot::playSound(const runtime::Value& sound) {
  // The isObject test comes first so that asObject is asked only of a value holding an object. The
  // cast gives null for an object of another kind, which then fails like an empty field.
  auto* s = sound.isObject() ? dynamic_cast<runtime::Sound*>(sound.asObject().get()) : nullptr;
  if (!s) throw Failure("no sound to play");
  s->play();
}
