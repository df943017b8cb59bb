#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "runtime/advert.h"
#include "runtime/events.h"
#include "runtime/journal.h"
#include "runtime/scheduler.h"

namespace simulated {

enum class AdMode { Full, None, NoInterstitial };

// A rectangle of the stage.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
};

// The stand-in for the phone's advertising service that both platforms share: the banner view is
// handed over 500 ms after start, every load completes 200 ms after it was asked for (loaded,
// unless loads are set to fail), and the service's callbacks come later on the event thread.
// Every call into it is journalled as an "ad" event.
class Adverts : public runtime::AdvertService {
 public:
  Adverts(AdMode mode, runtime::Scheduler& scheduler, runtime::Journal& journal);
  ~Adverts() override;

  bool isSupported() override;
  bool isNetworkSupported(runtime::AdNetwork network) override;
  bool supportsInterstitials() override;
  void setup(runtime::AdNetwork network) override;
  runtime::AdRequestConfiguration requestConfiguration() override { return configuration_; }
  void setRequestConfiguration(const runtime::AdRequestConfiguration& c) override;
  void initialise() override;
  void createBannerView(
      std::function<void(std::shared_ptr<runtime::BannerView>)> handover) override;
  std::shared_ptr<runtime::Interstitial> createInterstitial() override;

  void setLoadsFail(bool fail) { loadsFail_ = fail; }
  // The player closes the interstitial on screen; false when none is shown.
  bool dismiss();

  // The player's touches and keys before the game gets them, for the adverts stand above the game
  // as the phone's advert views do. The interstitial covers the whole stage: while it is shown it
  // takes every press and every device key, the phone's Back key closes it, and so does a press
  // released on its close button.
  virtual bool takesPress(double x, double y) const;
  void releaseTaken(double pressX, double pressY, double x, double y);
  // Whether an advert took the key, which then has no other effect.
  bool takesKey(runtime::DeviceKey key);
  static Box closeButtonBox();

  // Shown by the game, and shown with an advert loaded into it (what a player would see).
  bool bannerShown() const;
  bool bannerVisible() const;
  bool bannerAdaptive() const;
  runtime::AdVerticalAlign bannerVertical() const;
  runtime::AdHorizontalAlign bannerHorizontal() const;
  bool interstitialShown() const;
  bool interstitialLoaded() const;
  const runtime::AdRequestConfiguration& configuration() const { return configuration_; }

  static constexpr double kHandoverMs = 500;
  static constexpr double kLoadMs = 200;

 private:
  class Banner;
  class Screen;
  void record(const char* op, bool ok, nlohmann::json extra = nlohmann::json::object());
  // The tags every request is made under, as the journal shows them.
  nlohmann::json requestTags() const;
  void later(double delayMs, const char* what, std::function<void()> task);

  AdMode mode_;
  runtime::Scheduler* scheduler_;
  runtime::Journal* journal_;
  runtime::AdRequestConfiguration configuration_;
  bool loadsFail_ = false;
  std::shared_ptr<Banner> banner_;
  std::shared_ptr<Screen> interstitial_;
};

}  // namespace simulated
