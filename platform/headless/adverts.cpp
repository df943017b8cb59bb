/*
 * Stands in for the advertising service in a headless run, journalling the game's calls and
 * keeping just enough state to answer whether adverts are shown or loaded. Interstitial loads and
 * the banner hand-over wait on the scheduler, but the interstitial's handlers are called directly,
 * inside show or dismiss. Code that calls these must therefore expect game code to run before they
 * return.
 */
#include "platform/headless/adverts.h"

#include "runtime/failure.h"

namespace headless {

using runtime::Failure;

// Keeps only whether the game has it shown; size, alignment and load results are not tracked, so a
// load leaves nothing but a journal entry.
class Adverts::Banner : public runtime::BannerView {
 public:
  explicit Banner(Adverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string& id) override { unit_ = id; }
  void setAdaptiveSize() override {}
  void align(runtime::AdVerticalAlign, runtime::AdHorizontalAlign) override {}
  void load(const runtime::AdRequest&) override {
    owner_->record("banner.load", true, owner_->requestTags());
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

 private:
  Adverts* owner_;
  std::string unit_;
  bool shown_ = false;
};

class Adverts::Screen : public runtime::Interstitial,
                        public std::enable_shared_from_this<Adverts::Screen> {
 public:
  explicit Screen(Adverts& owner) : owner_(&owner) {}
  void setAdUnitId(const std::string& id) override { unit_ = id; }
  void onDismissed(std::function<void()> h) override { dismissed_ = std::move(h); }
  void onShown(std::function<void()> h) override { shownHandler_ = std::move(h); }
  void onFailedToShow(std::function<void()> h) override { failed_ = std::move(h); }
  void load(const runtime::AdRequest&) override {
    owner_->record("interstitial.load", true, owner_->requestTags());
    // Fixed at the time of the request; changing the setting before the load completes does not
    // alter its outcome.
    bool fail = owner_->loadsFail_;
    // The task holds only a weak pointer, so an interstitial that was dropped in the meantime is
    // not kept alive or touched.
    std::weak_ptr<Screen> self = weak_from_this();
    owner_->scheduler_->post(owner_->scheduler_->now() + kLoadMs, "interstitial load",
                             [self, fail] {
                               // A failed load does not clear an advert loaded earlier, and one
                               // that completes during a show is ignored.
                               if (auto s = self.lock())
                                 if (!fail && !s->shown_) s->loaded_ = true;
                             });
  }
  bool isLoaded() override {
    owner_->record("interstitial.loaded", true, {{"loaded", loaded_}});
    return loaded_;
  }
  void show() override {
    if (!loaded_ || shown_) {
      owner_->record("interstitial.show", false);
      // Runs before show returns, with the loaded and shown states as they were before the call.
      if (failed_) failed_();
      return;
    }
    // Both states change before the handler runs, so a handler that asks isLoaded gets false and
    // one that dismisses the interstitial succeeds.
    loaded_ = false;
    shown_ = true;
    owner_->record("interstitial.show", true);
    if (shownHandler_) shownHandler_();
  }
  bool dismiss() {
    if (!shown_) return false;
    // Cleared before the handler is called, so a second dismiss from inside it returns false
    // instead of running the handler again.
    shown_ = false;
    owner_->record("interstitial.dismissed", true);
    if (dismissed_) dismissed_();
    return true;
  }
  bool shown() const { return shown_; }
  bool loaded() const { return loaded_; }

 private:
  Adverts* owner_;
  std::string unit_;
  bool loaded_ = false;
  bool shown_ = false;
  std::function<void()> dismissed_, shownHandler_, failed_;
};

Adverts::Adverts(AdMode mode, runtime::Scheduler& scheduler, runtime::Journal& journal)
    : mode_(mode), scheduler_(&scheduler), journal_(&journal) {}

Adverts::~Adverts() = default;

void Adverts::record(const char* op, bool ok, nlohmann::json extra) {
  nlohmann::json fields = {{"op", op}, {"ok", ok}};
  // Extras are merged last and win over "op" and "ok" if the names clash.
  for (auto& [k, v] : extra.items()) fields[k] = v;
  journal_->note("ad", fields);
}

nlohmann::json Adverts::requestTags() const {
  return {{"underAgeOfConsent", configuration_.tagForUnderAgeOfConsent},
          {"childDirected", configuration_.tagForChildDirectedTreatment}};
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
  // The entry is written even when the call is about to throw, with "ok" false.
  record("setup", ok);
  if (!ok) throw Failure("the advertising service is not supported on this device");
}

void Adverts::setRequestConfiguration(const runtime::AdRequestConfiguration& c) {
  configuration_ = c;
}

void Adverts::initialise() {}

void Adverts::createBannerView(std::function<void(std::shared_ptr<runtime::BannerView>)> handover) {
  bool ok = mode_ != AdMode::None;
  record("banner.create", ok);
  if (!ok) throw Failure("the advertising service is not supported on this device");
  banner_ = std::make_shared<Banner>(*this);
  auto banner = banner_;
  // Never earlier than kHandoverMs on the scheduler's clock; once that has passed, the hand-over
  // is due at the current time but still goes through the scheduler.
  double at = std::max(scheduler_->now(), kHandoverMs);
  scheduler_->post(at, "banner hand-over", [this, banner, handover] {
    record("banner.handover", true);
    handover(banner);
  });
}

std::shared_ptr<runtime::Interstitial> Adverts::createInterstitial() {
  // Only Full mode offers interstitials, matching supportsInterstitials, so a game that asks there
  // first avoids the exception.
  bool ok = mode_ == AdMode::Full;
  record("interstitial.create", ok);
  if (!ok) throw Failure("interstitials are not supported on this device");
  // Queries and dismiss follow the newest interstitial only.
  interstitial_ = std::make_shared<Screen>(*this);
  return interstitial_;
}

bool Adverts::dismiss() {
  // False when none was created or none is on screen.
  return interstitial_ && interstitial_->dismiss();
}

bool Adverts::bannerShown() const {
  return banner_ && banner_->shown();
}
bool Adverts::interstitialShown() const {
  return interstitial_ && interstitial_->shown();
}
bool Adverts::interstitialLoaded() const {
  return interstitial_ && interstitial_->loaded();
}

}  // namespace headless
