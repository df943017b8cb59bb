/*
 * Keeps the tree of graphics, text fields and pictures on the stage, each placed relative to its
 * parent. A container owns its children through shared pointers, while the parent link is a bare
 * pointer that adding and removing keep in step. A requested state goes through resolve, which
 * checks it, and then enter, which runs the state's action, under the guard if there is one. Text
 * fields set their styled runs and plain text together.
 */
#include "runtime/display.h"

#include <algorithm>

#include "runtime/failure.h"

namespace runtime {

// The definition is kept as a bare pointer and must outlive the object. Without one the size stays
// 0 and the mouse stays enabled.
DisplayObject::DisplayObject(std::string symbol, const SymbolDef* def)
    : symbol_(std::move(symbol)), def_(def) {
  if (def_) {
    width_ = def_->width;
    height_ = def_->height;
    mouseEnabled_ = def_->mouseEnabled;
  }
}

DisplayObject::~DisplayObject() = default;

Value DisplayObject::attached(const std::string& key) const {
  auto it = attached_.find(key);
  return it == attached_.end() ? Value() : it->second;
}

double DisplayObject::stageX() const {
  double x = x_;
  for (const Container* p = parent_; p; p = p->parent()) x += p->x();
  return x;
}

double DisplayObject::stageY() const {
  double y = y_;
  for (const Container* p = parent_; p; p = p->parent()) y += p->y();
  return y;
}

void Container::addChild(const DisplayPtr& child) {
  addChildAt(child, children_.size());
}

void Container::addChildAt(const DisplayPtr& child, std::size_t index) {
  if (!child || child.get() == this) throw Failure("a graphic cannot hold itself");
  // The reference may point into the very list that the erase below shifts, so a copy keeps the
  // object alive and reachable.
  DisplayPtr keep = child;
  if (Container* old = child->parent_) {
    auto& siblings = old->children_;
    auto it = std::find(siblings.begin(), siblings.end(), child);
    if (it != siblings.end()) {
      // The index counts places before the move, so erasing an earlier sibling shifts it down.
      // With children A, B, C, adding A again asks for index 3, which becomes 2 and gives B, C, A.
      if (old == this && static_cast<std::size_t>(it - siblings.begin()) < index) --index;
      siblings.erase(it);
    }
  }
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
}

void Container::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const DisplayPtr& c) { return c.get() == child; });
  if (it == children_.end())
    throw Failure("the graphic " + (child ? child->describe() : std::string("null")) +
                  " is not shown here");
  (*it)->parent_ = nullptr;
  // The erase may drop the last reference to the child, so its parent link is cleared first.
  children_.erase(it);
}

bool Container::contains(const DisplayObject* child) const {
  return std::any_of(children_.begin(), children_.end(),
                     [&](const DisplayPtr& c) { return c.get() == child; });
}

DisplayObject* Container::childByName(const std::string& name) const {
  for (const DisplayPtr& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

Graphic::Graphic(std::string symbol, const SymbolDef* def, ActionGuard* guard)
    : Container(std::move(symbol), def), guard_(guard) {
  if (def) {
    totalStates_ = std::max(1, def->states);
    // A later setStateAction on the same state replaces this stop, so the new action must call
    // stop itself if the graphic is to rest there.
    for (int s : def->stops) actions_[s] = [](Graphic& g) { g.stop(); };
    // A symbol that stops on its first state rests there from the start, also when code makes it
    // and no state is ever entered.
    if (def->stops.count(1)) playing_ = false;
  }
}

std::optional<std::string> Graphic::stateLabel() const {
  if (!def()) return std::nullopt;
  for (const auto& [label, number] : def()->labels)
    if (number == state_) return label;
  return std::nullopt;
}

int Graphic::resolve(const StateRef& ref) const {
  if (!ref.label.empty()) {
    if (def()) {
      auto it = def()->labels.find(ref.label);
      if (it != def()->labels.end()) return it->second;
    }
    throw Failure("the graphic " + describe() + " has no state labelled " + ref.label);
  }
  if (ref.number < 1 || ref.number > totalStates_)
    throw Failure("the graphic " + describe() + " has no state " + std::to_string(ref.number));
  return ref.number;
}

void Graphic::enter(int state) {
  bool changed = state != state_;
  state_ = state;
  // Showing the state already shown does not run its action again.
  if (changed) runStateAction();
}

void Graphic::runStateAction() {
  auto it = actions_.find(state_);
  if (it == actions_.end()) return;
  // A copy, because the action may replace its own entry through setStateAction while it runs.
  StateAction action = it->second;
  std::string in = describe() + " state " + std::to_string(state_);
  if (guard_)
    guard_->run(in, [&] { action(*this); });
  else
    action(*this);
}

void Graphic::showAndStop(const StateRef& ref) {
  int n = resolve(ref);
  playing_ = false;
  enter(n);
}

void Graphic::playFrom(const StateRef& ref) {
  // A bad target throws here, before anything changes. Playing is set before the action runs, so a
  // stop on the state entered still takes effect.
  int n = resolve(ref);
  playing_ = true;
  enter(n);
}

void Graphic::advance() {
  if (!playing_ || totalStates_ <= 1) return;
  // With 3 states, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
  enter(state_ % totalStates_ + 1);
}

void Graphic::setStateAction(int state, StateAction action) {
  actions_[state] = std::move(action);
}

TextField::TextField(std::string symbol, const SymbolDef* def)
    : DisplayObject(std::move(symbol), def),
      color_(def ? def->text.color.rgb() : 0),
      style_(def ? def->text : TextStyle{}) {
  if (def) {
    if (def->html)
      setHtmlText(def->initialText);
    else
      setText(def->initialText);
  }
}

void TextField::setText(std::string text) {
  html_ = false;
  runs_.clear();
  if (!text.empty()) {
    TextRun run;
    run.text = text;
    runs_.push_back(std::move(run));
  }
  text_ = std::move(text);
}

void TextField::setHtmlText(const std::string& html) {
  html_ = true;
  runs_ = parseHtmlSubset(html);
  text_ = plainText(runs_);
}

PictureObject::PictureObject(std::shared_ptr<Picture> picture)
    : DisplayObject("Picture", nullptr), picture_(std::move(picture)) {
  if (picture_) {
    setWidth(picture_->width());
    setHeight(picture_->height());
  }
}

}  // namespace runtime
