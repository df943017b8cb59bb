/*
 * Simulates an advert service on the runtime's clock: loads, hand-overs and interstitial callbacks
 * are posted as tasks instead of running inside the call that causes them. The service keeps the
 * latest banner and the latest interstitial, and drawing and touch queries read their state. Both
 * kinds journal their operations through the service, to which they hold a plain pointer, so it
 * must outlive them. An interstitial goes from loaded to shown to dismissed, and needs a new load
 * before it can be shown again.
 */
#include "platform/sdl/adverts.h"

#include "platform/sdl/advert_looks.h"
#include "runtime/failure.h"
#include "runtime/runtime.h"

namespace sdl {

// A banner records its alignment and size choice for bannerBox to read. Loading and showing are
// independent flags, so show may come before the load completes; the banner then appears when it
// does.
class SimulatedAdverts::Banner : public runtime::BannerView,
                                 public std::enable_shared_from_this<Banner> {
 public:
  explicit Banner(SimulatedAdverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string&) override {}
  void setAdaptiveSize() override { adaptive_ = true; }
  void align(runtime::AdVerticalAlign v, runtime::AdHorizontalAlign h) override {
    vertical_ = v;
    horizontal_ = h;
  }
  void load(const runtime::AdRequest&) override {
    owner_->record("banner.load", true);
    // A weak pointer lets the banner be released while its load is pending; the task then does
    // nothing.
    std::weak_ptr<Banner> self = weak_from_this();
    owner_->later(kLoadMs, "banner load", [self] {
      if (auto b = self.lock()) b->loaded_ = true;
    });
  }
  void show() override {
    shown_ = true;
    owner_->record("banner.show", true);
  }
  void hide() override {
    shown_ = false;
    owner_->record("banner.hide", true);
  }
  // A banner shows only once an advert has loaded into it.
  bool visible() const { return shown_ && loaded_; }
  bool adaptive() const { return adaptive_; }
  runtime::AdVerticalAlign vertical() const { return vertical_; }
  runtime::AdHorizontalAlign horizontal() const { return horizontal_; }

 private:
  SimulatedAdverts* owner_;
  bool adaptive_ = false;
  runtime::AdVerticalAlign vertical_ = runtime::AdVerticalAlign::Top;
  runtime::AdHorizontalAlign horizontal_ = runtime::AdHorizontalAlign::Left;
  bool loaded_ = false;
  bool shown_ = false;
};

// An interstitial with one loaded advert at most. Its handlers are optional and are called through
// the runtime's queue.
class SimulatedAdverts::Screen : public runtime::Interstitial,
                                 public std::enable_shared_from_this<Screen> {
 public:
  explicit Screen(SimulatedAdverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string&) override {}
  void onDismissed(std::function<void()> h) override { dismissed_ = std::move(h); }
  void onShown(std::function<void()> h) override { shownHandler_ = std::move(h); }
  void onFailedToShow(std::function<void()> h) override { failed_ = std::move(h); }
  void load(const runtime::AdRequest&) override {
    owner_->record("interstitial.load", true);
    std::weak_ptr<Screen> self = weak_from_this();
    owner_->later(kLoadMs, "interstitial load", [self] {
      // A load that completes while the interstitial is on screen is dropped, so load has to be
      // called again after the dismissal.
      if (auto s = self.lock())
        if (!s->shown_) s->loaded_ = true;
    });
  }
  bool isLoaded() override { return loaded_; }
  void show() override {
    // Fails both when nothing is loaded and when it is already on screen; the failure handler is
    // told in either case.
    if (!loaded_ || shown_) {
      owner_->record("interstitial.show", false);
      notify(failed_, "interstitial failed to show");
      return;
    }
    // Showing uses up the loaded advert, so a second show without a new load fails.
    loaded_ = false;
    shown_ = true;
    owner_->record("interstitial.show", true);
    notify(shownHandler_, "interstitial shown");
  }
  bool dismiss() {
    // Repeated calls return false here, so one showing gives one dismissal callback.
    if (!shown_) return false;
    shown_ = false;
    owner_->record("interstitial.dismissed", true);
    notify(dismissed_, "interstitial dismissed");
    return true;
  }
  bool shown() const { return shown_; }

 private:
  // Posts a copy of the handler with no delay. The caller finishes its state changes first, and
  // replacing the handler later does not affect a call already queued.
  void notify(const std::function<void()>& handler, const char* what) {
    if (handler) owner_->later(0, what, handler);
  }
  SimulatedAdverts* owner_;
  bool loaded_ = false;
  bool shown_ = false;
  std::function<void()> dismissed_, shownHandler_, failed_;
};

// The looks are built once, the adaptive one from the stage width at this moment.
SimulatedAdverts::SimulatedAdverts(runtime::Runtime& runtime)
    : runtime_(&runtime),
      standardBannerLook_(testBannerLook(kStandardWidth, kStandardHeight)),
      adaptiveBannerLook_(testBannerLook(runtime.assets().stageWidth(), kAdaptiveHeight)),
      interstitialLook_(testInterstitialLook()) {}

SimulatedAdverts::~SimulatedAdverts() = default;

void SimulatedAdverts::record(const char* op, bool ok) {
  runtime_->journal().note("ad", {{"op", op}, {"ok", ok}});
}

void SimulatedAdverts::later(double delayMs, const char* what, std::function<void()> task) {
  runtime_->post(runtime_->now() + delayMs, what, std::move(task));
}

void SimulatedAdverts::setup(runtime::AdNetwork) {
  record("setup", true);
}

void SimulatedAdverts::setRequestConfiguration(const runtime::AdRequestConfiguration& c) {
  // Kept only to be returned by requestConfiguration; it does not alter the simulated adverts.
  configuration_ = c;
}

void SimulatedAdverts::initialise() {}

void SimulatedAdverts::createBannerView(
    std::function<void(std::shared_ptr<runtime::BannerView>)> handover) {
  record("banner.create", true);
  banner_ = std::make_shared<Banner>(*this);
  auto banner = banner_;
  // The hand-over waits for 500 ms on the runtime's clock, not 500 ms from the call: asked for at
  // 120 it comes at 500, asked for at 900 it is due at once.
  double at = std::max(runtime_->now(), kHandoverMs);
  // The task holds its own pointer, so this banner is delivered even if another has replaced it in
  // banner_ meanwhile.
  runtime_->post(at, "banner hand-over", [this, banner, handover] {
    record("banner.handover", true);
    handover(banner);
  });
}

std::shared_ptr<runtime::Interstitial> SimulatedAdverts::createInterstitial() {
  record("interstitial.create", true);
  // A new interstitial takes the old one's place, and from then on visibility and dismissal
  // concern only the new one.
  interstitial_ = std::make_shared<Screen>(*this);
  return interstitial_;
}

bool SimulatedAdverts::bannerVisible() const {
  return banner_ && banner_->visible();
}

bool SimulatedAdverts::interstitialVisible() const {
  return interstitial_ && interstitial_->shown();
}

// Without a banner this gives the standard size at the top left. On a 480 by 800 stage, a standard
// banner aligned to bottom centre stands at x = (480 - 320) / 2 = 80, y = 800 - 50 = 750.
Box SimulatedAdverts::bannerBox() const {
  const double stageW = runtime_->assets().stageWidth(), stageH = runtime_->assets().stageHeight();
  bool adaptive = banner_ && banner_->adaptive();
  double w = adaptive ? stageW : kStandardWidth, h = adaptive ? kAdaptiveHeight : kStandardHeight;
  auto v = banner_ ? banner_->vertical() : runtime::AdVerticalAlign::Top;
  auto hz = banner_ ? banner_->horizontal() : runtime::AdHorizontalAlign::Left;
  double x = hz == runtime::AdHorizontalAlign::Left     ? 0
             : hz == runtime::AdHorizontalAlign::Centre ? (stageW - w) / 2
                                                        : stageW - w;
  double y = v == runtime::AdVerticalAlign::Top      ? 0
             : v == runtime::AdVerticalAlign::Middle ? (stageH - h) / 2
                                                     : stageH - h;
  return {x, y, w, h};
}

const runtime::SymbolDef& SimulatedAdverts::bannerLook() const {
  return banner_ && banner_->adaptive() ? adaptiveBannerLook_ : standardBannerLook_;
}

Box SimulatedAdverts::closeButtonBox() {
  return {404, 20, 56, 56};
}

bool SimulatedAdverts::takesPress(double x, double y) const {
  // A shown interstitial takes presses at any point, not just on its close button.
  if (interstitialVisible()) return true;
  return bannerVisible() && bannerBox().contains(x, y);
}

void SimulatedAdverts::releaseTaken(double pressX, double pressY, double x, double y) {
  Box close = closeButtonBox();
  // Press and release must both fall on the button, so sliding off it before letting go keeps the
  // advert open. The box is half-open: x = 404 hits, x = 460 does not.
  if (interstitialVisible() && close.contains(pressX, pressY) && close.contains(x, y)) dismiss();
}

bool SimulatedAdverts::dismiss() {
  return interstitial_ && interstitial_->dismiss();
}

}  // namespace sdl
