#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "runtime/failure.h"
#include "runtime/root.h"

namespace runtime {

namespace {

class SilentSound : public SoundDevice {
 public:
  int play(const std::string&) override { return -1; }
  void stopAll() override {}
};

class NoAdverts : public AdvertService {
 public:
  bool isSupported() override { return false; }
  bool isNetworkSupported(AdNetwork) override { return false; }
  bool supportsInterstitials() override { return false; }
  void setup(AdNetwork) override { throw Failure("the advertising service is not supported"); }
  AdRequestConfiguration requestConfiguration() override { return {}; }
  void setRequestConfiguration(const AdRequestConfiguration&) override {}
  void initialise() override {}
  // The callback is dropped without being called, so a caller that waits for a banner gets none.
  void createBannerView(std::function<void(std::shared_ptr<BannerView>)>) override {}
  std::shared_ptr<Interstitial> createInterstitial() override {
    throw Failure("interstitials are not supported");
  }
};

// Gives callers of fetch a request they can cancel without testing for null, even when nothing was
// sent.
class NoRequest : public WebRequest {
 public:
  void cancel() override {}
};

}  // namespace

// What stands in for a service the platform does not lend.
struct Fallbacks {
  SilentJournal journal;
  SilentSound sound;
  MemoryStoreBackend stores;
  NoAdverts adverts;
};

namespace {

Services withFallbacks(Services s, Fallbacks& f) {
  if (!s.journal) s.journal = &f.journal;
  if (!s.sound) s.sound = &f.sound;
  if (!s.stores) s.stores = &f.stores;
  if (!s.adverts) s.adverts = &f.adverts;
  return s;
}

}  // namespace

// Members are initialised in the order the class declares them, and this depends on it: fallbacks_
// must exist before services_ points into it, and services_ must be filled before stores_
// dereferences its pointers.
Runtime::Runtime(const AssetLibrary& assets, Services services, std::uint64_t seed)
    : assets_(&assets),
      fallbacks_(std::make_unique<Fallbacks>()),
      services_(withFallbacks(std::move(services), *fallbacks_)),
      scheduler_(*this),
      stores_(*services_.stores, *services_.journal),
      rng_(seed) {}

// Defined here because the unique_ptr can delete Fallbacks only where that type is complete, and
// the header merely declares it.
Runtime::~Runtime() = default;

void Runtime::trace(const std::string& text) {
  journal().note("trace", {{"text", text}});
}

double Runtime::random() {
  // Keeps the top 53 of 64 bits, as many as a double holds exactly, and scales them by 2 to the
  // power -53. The largest result is (2^53 - 1) / 2^53, so 1 is never returned.
  return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

std::shared_ptr<WebRequest> Runtime::fetch(const std::string& url, WebKind kind,
                                           WebCallbacks callbacks) {
  if (!isWebAddress(url) || !services_.web) {
    std::string why = !isWebAddress(url) ? "refused the address " + url + ": only http and https"
                                         : "no web client for " + url;
    trace(why);
    // Posted rather than called, so the caller has its request object before the error arrives.
    // The lambda keeps its own copies, as the parameters and locals are gone when it runs.
    if (callbacks.error) post(now(), "web error", [error = callbacks.error, why] { error(why); });
    return std::make_shared<NoRequest>();
  }
  return services_.web->fetch(url, kind, std::move(callbacks));
}

void Runtime::openInBrowser(const std::string& url) {
  if (!isWebAddress(url)) {
    trace("refused to open " + url + " in the browser: only http and https addresses open");
    return;
  }
  if (services_.browser) services_.browser->open(url);
}

void Runtime::quit() {
  // Set before the platform's callback, so code running inside that callback already sees
  // quitting() as true.
  quitting_ = true;
  if (services_.quit) services_.quit();
}

// Children are complete, their own behaviours included, before the parent's behaviour runs, so
// that behaviour can wire them up. State actions are not run here; runStartActions does that.
DisplayPtr Runtime::create(const std::string& symbol) {
  const SymbolDef* def = assets_->symbol(symbol);
  if (!def) throw Failure("the library has no symbol " + symbol);
  DisplayPtr object;
  if (def->kind == SymbolDef::Kind::Text) {
    object = std::make_shared<TextField>(symbol, def);
  } else {
    auto g = std::make_shared<Graphic>(symbol, def, this);
    // A graphic made during frame 7 is passed over by the advance step of frame 7 and first
    // advances in frame 8, so its first state is not skipped.
    g->setBornFrame(frameCount_);
    buildChildren(*g, *def);
    auto behaviour = behaviours_.find(symbol);
    if (behaviour != behaviours_.end()) behaviour->second(*g);
    object = g;
  }
  return object;
}

GraphicPtr Runtime::createGraphic(const std::string& symbol) {
  auto object = std::dynamic_pointer_cast<Graphic>(create(symbol));
  if (!object) throw Failure("the symbol " + symbol + " is not a graphic");
  return object;
}

// Children are added in definition order, and hit testing walks them backwards, so a later child
// takes a touch before an earlier one that it overlaps.
void Runtime::buildChildren(Container& parent, const SymbolDef& def) {
  for (const ChildDef& c : def.children) {
    DisplayPtr child = create(c.symbol);
    child->setName(c.name);
    child->moveTo(c.x, c.y);
    parent.addChild(child);
  }
}

void Runtime::runStartActions(DisplayObject& object) {
  if (Graphic* g = object.asGraphic()) {
    g->runStateAction();
    // A copy, taken after the parent's action: it includes children that action added, and the
    // loop stays valid if a child's action changes the list.
    auto children = g->children();
    for (const DisplayPtr& c : children) runStartActions(*c);
  }
}

void Runtime::setRoot(std::shared_ptr<Root> root) {
  root_ = std::move(root);
}

std::shared_ptr<Timer> Runtime::createTimer(double delayMs, int repeatCount) {
  return std::make_shared<Timer>(scheduler_, delayMs, repeatCount);
}

// An exception derived from std::exception ends only this action: it is noted with the name in
// `in`, and the caller carries on. The scheduler runs posted tasks through here.
void Runtime::run(std::string_view in, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    journal().note("failure", {{"in", std::string(in)}, {"what", e.what()}});
  }
}

namespace {

// Decides whether an object can take a touch itself, apart from its children. Text fields and
// buttons qualify even without shapes, an object without a definition needs an area, and the rest
// need shapes in the look of their current state.
bool hitsOwnLook(DisplayObject& o) {
  if (o.asTextField()) return true;
  if (!o.def()) return o.width() > 0 && o.height() > 0;
  if (o.def()->kind == SymbolDef::Kind::Button) return true;
  Graphic* g = o.asGraphic();
  const Keyframe* look = o.def()->lookAt(g ? g->state() : 1);
  return look && !look->shapes.empty();
}

// Takes x and y in the parent's coordinates and returns the topmost object hit. An invisible
// object hides its whole subtree, but one with the mouse disabled still lets its children be hit,
// as they are tried first.
DisplayObject* hitIn(DisplayObject& o, double x, double y) {
  if (!o.visible()) return nullptr;
  double lx = x - o.x(), ly = y - o.y();
  if (Container* c = o.asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (DisplayObject* hit = hitIn(**it, lx, ly)) return hit;
  }
  if (!o.mouseEnabled() || !hitsOwnLook(o)) return nullptr;
  // The box need not start at the object's origin. With the object at x 100, boxX -20 and width
  // 40, a touch at 95 gives -5, then 15, which is inside. The right and bottom edges are outside,
  // so boxes that touch do not share a point.
  lx -= o.boxX();
  ly -= o.boxY();
  if (lx >= 0 && ly >= 0 && lx < o.width() && ly < o.height()) return &o;
  return nullptr;
}

// Lists the target and its ancestors, innermost first and without the root. A null target gives an
// empty chain.
std::vector<DisplayObject*> chainOf(DisplayObject* target, const Root* root) {
  std::vector<DisplayObject*> chain;
  for (DisplayObject* o = target; o && o != root; o = o->parent()) chain.push_back(o);
  return chain;
}

bool onDisplay(const DisplayObject* o, const Root* root) {
  for (const DisplayObject* p = o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

}  // namespace

DisplayObject* Runtime::hitTest(double x, double y) const {
  if (!root_) return nullptr;
  const auto& kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* hit = hitIn(**it, x - root_->x(), y - root_->y())) return hit;
  return nullptr;
}

// Sends one event object along the whole chain, so a handler that stops propagation also stops the
// handlers further out. On empty screen the chain is empty and just the screen listeners hear it;
// clicks do not go to them.
void Runtime::dispatchPointer(EventType type, double x, double y, DisplayObject* target) {
  Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.target = target;
  // Hold the chain alive: a handler may remove the very control it runs on.
  std::vector<DisplayPtr> chain;
  for (DisplayObject* o : chainOf(target, root_.get())) chain.push_back(o->shared_from_this());
  for (const DisplayPtr& o : chain) {
    if (e.propagationStopped) return;
    o->dispatch(e, *this);
  }
  if (!e.propagationStopped && type != EventType::Click) screen_.dispatch(e, *this);
}

void Runtime::press(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  DisplayObject* target = hitTest(x, y);
  // Held weakly, so an object destroyed before the release leaves nothing to lock and no click
  // follows.
  pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
  pressed_ = true;
  dispatchPointer(EventType::Press, x, y, target);
}

void Runtime::move(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  // The dragged object moves first, so the hit test below sees it in its new place.
  updateDrag(x, y);
  dispatchPointer(EventType::Move, x, y, hitTest(x, y));
}

void Runtime::release(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  updateDrag(x, y);
  DisplayObject* target = hitTest(x, y);
  // Keeps the target alive through the release handlers, as it is needed again for the click.
  DisplayPtr releaseTarget = target ? target->shared_from_this() : nullptr;
  dispatchPointer(EventType::Release, x, y, target);
  DisplayPtr pressTarget = pressTarget_.lock();
  // The press is cleared before the click goes out and on every early return below, so it can lead
  // to one click at most.
  pressTarget_.reset();
  bool wasPressed = pressed_;
  pressed_ = false;
  if (!wasPressed || !pressTarget || !releaseTarget) return;
  // The click goes to the innermost control under both the press and the release, if both are
  // still on display once the release handlers have run.
  if (!onDisplay(pressTarget.get(), root_.get()) || !onDisplay(releaseTarget.get(), root_.get()))
    return;
  auto pressChain = chainOf(pressTarget.get(), root_.get());
  auto releaseChain = chainOf(releaseTarget.get(), root_.get());
  DisplayObject* common = nullptr;
  // The press chain runs from the inside out, so the first shared entry is the innermost. Press on
  // a button's label and release on its icon, and the click goes to the button.
  for (DisplayObject* o : pressChain)
    if (std::find(releaseChain.begin(), releaseChain.end(), o) != releaseChain.end()) {
      common = o;
      break;
    }
  if (common) dispatchPointer(EventType::Click, x, y, common);
}

bool Runtime::keyDown(DeviceKey key) {
  Event e;
  e.type = EventType::KeyDown;
  e.key = key;
  application_.dispatch(e, *this);
  return e.defaultPrevented;
}

void Runtime::startDrag(DisplayObject& object, DragBounds bounds) {
  // The drag does not own the object; if it is destroyed, updateDrag finds nothing and returns.
  dragged_ = object.weak_from_this();
  dragBounds_ = bounds;
  // The graphic keeps the offset to the pointer that it has as the drag starts; where it stands
  // outside the bounds, it is brought inside at once.
  dragOffsetX_ = object.stageX() - pointerX_;
  dragOffsetY_ = object.stageY() - pointerY_;
  // Width and height must not be negative, as std::clamp needs its lower limit not to exceed its
  // upper one.
  object.moveTo(std::clamp(object.x(), bounds.x, bounds.x + bounds.width),
                std::clamp(object.y(), bounds.y, bounds.y + bounds.height));
}

void Runtime::stopDrag() {
  dragged_.reset();
}

void Runtime::updateDrag(double x, double y) {
  DisplayPtr object = dragged_.lock();
  if (!object) return;
  // The pointer's offset is on the stage; the bounds are in the parent's coordinates.
  double parentX = object->stageX() - object->x(), parentY = object->stageY() - object->y();
  // With the pointer at 130, an offset of -10 and the parent at 20, the wanted x is 100; bounds
  // from 0 with width 80 hold it at 80. The offset stays unchanged, so the object follows again
  // once the pointer comes back.
  object->moveTo(
      std::clamp(x + dragOffsetX_ - parentX, dragBounds_.x, dragBounds_.x + dragBounds_.width),
      std::clamp(y + dragOffsetY_ - parentY, dragBounds_.y, dragBounds_.y + dragBounds_.height));
}

namespace {

// Gathers owning pointers, parents before children, so that frame can advance graphics without
// walking a tree that may change meanwhile.
void collectPlaying(DisplayObject& o, std::vector<GraphicPtr>& out) {
  if (Graphic* g = o.asGraphic()) {
    out.push_back(std::static_pointer_cast<Graphic>(g->shared_from_this()));
    for (const DisplayPtr& c : g->children()) collectPlaying(*c, out);
  }
}

bool anyAnimating(const DisplayObject& o) {
  auto* g = const_cast<DisplayObject&>(o).asGraphic();
  if (!g) return false;
  // A graphic with a single state has nowhere to advance to, so it does not keep frames coming
  // even while it plays.
  if (g->playing() && g->totalStates() > 1) return true;
  for (const DisplayPtr& c : g->children())
    if (anyAnimating(*c)) return true;
  return false;
}

}  // namespace

void Runtime::frame() {
  // Counted first, so graphics created by the root's entry action below carry this frame's number
  // and wait for the next one.
  ++frameCount_;
  if (root_) root_->frame();
  if (root_) {
    std::vector<GraphicPtr> graphics;
    for (const DisplayPtr& c : root_->children()) collectPlaying(*c, graphics);
    for (const GraphicPtr& g : graphics)
      if (g->bornFrame() < frameCount_) g->advance();
  }
  Event e;
  e.type = EventType::Frame;
  frames_.dispatch(e, *this);
  // A tween whose update returns false is finished and leaves the list.
  std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& t) { return !t->update(now()); });
}

// Mirrors the work that frame does. Anything new that frame drives needs a test here too, or the
// window may sleep while it is pending.
bool Runtime::wantsFrames() const {
  if (!root_) return false;
  if (root_->playing() || frames_.hasAny(EventType::Frame) || !tweens_.empty()) return true;
  for (const DisplayPtr& c : root_->children())
    if (anyAnimating(*c)) return true;
  return false;
}

}  // namespace runtime
