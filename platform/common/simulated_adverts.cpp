/*
 * Plays the advertising service in memory, with the scheduler providing its delays and the journal
 * recording its calls. Adverts makes at most one current banner and one current interstitial,
 * hands them to the game as shared pointers and keeps its own pointers to answer queries and take
 * input. Loads, the banner hand-over and the interstitial's callbacks run as scheduled tasks, so
 * their effects come after the call that caused them. Dismissing an interstitial, by key, by close
 * button or directly, ends in Screen::dismiss.
 */
#include "platform/common/simulated_adverts.h"

#include <algorithm>

#include "runtime/failure.h"

namespace simulated {

using runtime::Failure;

// Being shown and being loaded are independent: the game may show the banner before its load
// completes, and bannerVisible needs both. The owner is a plain pointer, so Adverts must outlive
// its banners.
class Adverts::Banner : public runtime::BannerView, public std::enable_shared_from_this<Banner> {
 public:
  explicit Banner(Adverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string&) override {}
  void setAdaptiveSize() override { adaptive_ = true; }
  void align(runtime::AdVerticalAlign v, runtime::AdHorizontalAlign h) override {
    vertical_ = v;
    horizontal_ = h;
  }
  void load(const runtime::AdRequest&) override {
    owner_->record("banner.load", true, owner_->requestTags());
    // Taken when the load is asked for, so a setLoadsFail during the wait affects only later
    // loads.
    bool fail = owner_->loadsFail_;
    // The pending load does not keep the banner alive; if the banner is gone by then, the task
    // does nothing. A failed load leaves an earlier advert in place.
    std::weak_ptr<Banner> self = weak_from_this();
    owner_->later(kLoadMs, "banner load", [self, fail] {
      if (auto b = self.lock())
        if (!fail) b->loaded_ = true;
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
  bool shown() const { return shown_; }
  bool loaded() const { return loaded_; }
  bool adaptive() const { return adaptive_; }
  runtime::AdVerticalAlign vertical() const { return vertical_; }
  runtime::AdHorizontalAlign horizontal() const { return horizontal_; }

 private:
  Adverts* owner_;
  bool adaptive_ = false;
  runtime::AdVerticalAlign vertical_ = runtime::AdVerticalAlign::Top;
  runtime::AdHorizontalAlign horizontal_ = runtime::AdHorizontalAlign::Left;
  bool loaded_ = false;
  bool shown_ = false;
};

// One load serves one show: show uses up the loaded state, and after a dismissal the game must
// load again before the next show succeeds.
class Adverts::Screen : public runtime::Interstitial, public std::enable_shared_from_this<Screen> {
 public:
  explicit Screen(Adverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string&) override {}
  void onDismissed(std::function<void()> h) override { dismissed_ = std::move(h); }
  void onShown(std::function<void()> h) override { shownHandler_ = std::move(h); }
  void onFailedToShow(std::function<void()> h) override { failed_ = std::move(h); }
  void load(const runtime::AdRequest&) override {
    owner_->record("interstitial.load", true, owner_->requestTags());
    bool fail = owner_->loadsFail_;
    std::weak_ptr<Screen> self = weak_from_this();
    owner_->later(kLoadMs, "interstitial load", [self, fail] {
      // A load that completes while the interstitial is on screen is dropped. Asked for at 1000 ms
      // and due at 1200, it has no effect if an earlier advert was shown at 1100 and is still up.
      if (auto s = self.lock())
        if (!fail && !s->shown_) s->loaded_ = true;
    });
  }
  bool isLoaded() override {
    owner_->record("interstitial.loaded", true, {{"loaded", loaded_}});
    return loaded_;
  }
  void show() override {
    // A refused show changes no state: the game learns of it only through the failure handler, and
    // an interstitial already on screen stays.
    if (!loaded_ || shown_) {
      owner_->record("interstitial.show", false);
      notify(failed_, "interstitial failed to show");
      return;
    }
    loaded_ = false;
    shown_ = true;
    owner_->record("interstitial.show", true);
    notify(shownHandler_, "interstitial shown");
  }
  bool dismiss() {
    if (!shown_) return false;
    shown_ = false;
    owner_->record("interstitial.dismissed", true);
    notify(dismissed_, "interstitial dismissed");
    return true;
  }
  bool shown() const { return shown_; }
  bool loaded() const { return loaded_; }

 private:
  // The handler is copied into a task with no delay, so it runs from the scheduler and not inside
  // show or dismiss. Setting another handler meanwhile does not change the one already posted.
  void notify(const std::function<void()>& handler, const char* what) {
    if (handler) owner_->later(0, what, handler);
  }
  Adverts* owner_;
  bool loaded_ = false;
  bool shown_ = false;
  std::function<void()> dismissed_, shownHandler_, failed_;
};

Adverts::Adverts(AdMode mode, runtime::Scheduler& scheduler, runtime::Journal& journal)
    : mode_(mode), scheduler_(&scheduler), journal_(&journal) {}

Adverts::~Adverts() = default;

void Adverts::record(const char* op, bool ok, nlohmann::json extra) {
  nlohmann::json fields = {{"op", op}, {"ok", ok}};
  // An extra field named "op" or "ok" would replace the standard one.
  for (auto& [k, v] : extra.items()) fields[k] = v;
  journal_->note("ad", fields);
}

nlohmann::json Adverts::requestTags() const {
  return {{"underAgeOfConsent", configuration_.tagForUnderAgeOfConsent},
          {"childDirected", configuration_.tagForChildDirectedTreatment}};
}

void Adverts::later(double delayMs, const char* what, std::function<void()> task) {
  // The scheduler takes an absolute time, so the delay is added to now.
  scheduler_->post(scheduler_->now() + delayMs, what, std::move(task));
}

bool Adverts::isSupported() {
  return mode_ != AdMode::None;
}
bool Adverts::isNetworkSupported(runtime::AdNetwork) {
  return mode_ != AdMode::None;
}
bool Adverts::supportsInterstitials() {
  return mode_ == AdMode::Full;
}

void Adverts::setup(runtime::AdNetwork) {
  bool ok = mode_ != AdMode::None;
  // Journalled before the throw, so refused calls leave a trace as well.
  record("setup", ok);
  if (!ok) throw Failure("the advertising service is not supported on this device");
}

void Adverts::setRequestConfiguration(const runtime::AdRequestConfiguration& c) {
  // Loads read these tags when they are journalled, so a change shows only in loads made
  // afterwards.
  configuration_ = c;
}

void Adverts::initialise() {}

void Adverts::createBannerView(std::function<void(std::shared_ptr<runtime::BannerView>)> handover) {
  bool ok = mode_ != AdMode::None;
  record("banner.create", ok);
  if (!ok) throw Failure("the advertising service is not supported on this device");
  banner_ = std::make_shared<Banner>(*this);
  auto banner = banner_;
  // A view created at 120 ms is handed over at 500, one created at 800 at 800, and in both cases
  // through a posted task. That task uses this object, which must still exist when it runs.
  double at = std::max(scheduler_->now(), kHandoverMs);
  scheduler_->post(at, "banner hand-over", [this, banner, handover] {
    record("banner.handover", true);
    handover(banner);
  });
}

std::shared_ptr<runtime::Interstitial> Adverts::createInterstitial() {
  // NoInterstitial mode is refused here although setup and banners work in it.
  bool ok = mode_ == AdMode::Full;
  record("interstitial.create", ok);
  if (!ok) throw Failure("interstitials are not supported on this device");
  // A new interstitial replaces the previous one in the queries and in dismiss, even if the game
  // still holds the old one.
  interstitial_ = std::make_shared<Screen>(*this);
  return interstitial_;
}

bool Adverts::dismiss() {
  return interstitial_ && interstitial_->dismiss();
}

bool Adverts::takesPress(double, double) const {
  return interstitialShown();
}

void Adverts::releaseTaken(double pressX, double pressY, double x, double y) {
  Box close = closeButtonBox();
  // Both ends of the touch must lie on the button, so a player can slide off it to cancel. The
  // release is swallowed either way.
  if (interstitialShown() && close.contains(pressX, pressY) && close.contains(x, y)) dismiss();
}

bool Adverts::takesKey(runtime::DeviceKey key) {
  if (!interstitialShown()) return false;
  if (key == runtime::DeviceKey::Back) dismiss();
  return true;
}

Box Adverts::closeButtonBox() {
  // Box leaves out its right and bottom edges: x runs from 404 up to but not including 460, y from
  // 20 up to but not including 76.
  return {404, 20, 56, 56};
}

bool Adverts::bannerShown() const {
  return banner_ && banner_->shown();
}
bool Adverts::bannerVisible() const {
  return banner_ && banner_->shown() && banner_->loaded();
}
bool Adverts::bannerAdaptive() const {
  return banner_ && banner_->adaptive();
}
runtime::AdVerticalAlign Adverts::bannerVertical() const {
  return banner_ ? banner_->vertical() : runtime::AdVerticalAlign::Top;
}
runtime::AdHorizontalAlign Adverts::bannerHorizontal() const {
  return banner_ ? banner_->horizontal() : runtime::AdHorizontalAlign::Left;
}
bool Adverts::interstitialShown() const {
  return interstitial_ && interstitial_->shown();
}
bool Adverts::interstitialLoaded() const {
  return interstitial_ && interstitial_->loaded();
}

}  // namespace simulated
