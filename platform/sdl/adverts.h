#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "runtime/advert.h"
#include "runtime/symbols.h"

namespace runtime {
class Runtime;
}

namespace sdl {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
};

// The window's stand-in for the phone's advertising service: a banner strip at the bottom
// centre and a full-screen interstitial with a close button, both plainly marked as test
// adverts. The banner view is handed over some 500 ms after start and every load completes
// about 200 ms after it was asked for; the service's callbacks come on the event thread.
class SimulatedAdverts : public runtime::AdvertService {
 public:
  // Posts its callbacks to the runtime, which must outlive it.
  explicit SimulatedAdverts(runtime::Runtime& runtime);
  ~SimulatedAdverts() override;

  bool isSupported() override { return true; }
  bool isNetworkSupported(runtime::AdNetwork) override { return true; }
  bool supportsInterstitials() override { return true; }
  void setup(runtime::AdNetwork network) override;
  runtime::AdRequestConfiguration requestConfiguration() override { return configuration_; }
  void setRequestConfiguration(const runtime::AdRequestConfiguration& c) override;
  void initialise() override;
  void createBannerView(
      std::function<void(std::shared_ptr<runtime::BannerView>)> handover) override;
  std::shared_ptr<runtime::Interstitial> createInterstitial() override;

  // What the window draws, in stage coordinates.
  bool bannerVisible() const;
  bool interstitialVisible() const;
  // Where the banner stands: a standard 320 by 50 strip, or the full width once it is set to the
  // adaptive size, placed by its alignment.
  Box bannerBox() const;
  static Box closeButtonBox();
  const runtime::SymbolDef& bannerLook() const;
  const runtime::SymbolDef& interstitialLook() const { return interstitialLook_; }

  // Touches: whether a press at this point lands on an advert rather than on the game, and the
  // release of such a press (on the close button it dismisses the interstitial).
  bool takesPress(double x, double y) const;
  void releaseTaken(double pressX, double pressY, double x, double y);
  // The player closes the interstitial; false when none is shown.
  bool dismiss();

  static constexpr double kStandardWidth = 320, kStandardHeight = 50, kAdaptiveHeight = 60;
  static constexpr double kHandoverMs = 500;
  static constexpr double kLoadMs = 200;

 private:
  class Banner;
  class Screen;
  void record(const char* op, bool ok);
  void later(double delayMs, const char* what, std::function<void()> task);

  runtime::Runtime* runtime_;
  runtime::AdRequestConfiguration configuration_;
  std::shared_ptr<Banner> banner_;
  std::shared_ptr<Screen> interstitial_;
  runtime::SymbolDef standardBannerLook_;
  runtime::SymbolDef adaptiveBannerLook_;
  runtime::SymbolDef interstitialLook_;
};

}  // namespace sdl
