#pragma once

#include <functional>
#include <memory>
#include <string>

namespace runtime {

// The platform's advertising service. Every operation may throw runtime::Failure when the
// service refuses it (no banner yet, a call the device does not support).

enum class AdNetwork { AdMob };

struct AdRequestConfiguration {
  bool tagForUnderAgeOfConsent = false;
  bool tagForChildDirectedTreatment = false;
};

// A request for one advert; the game builds every one with no options.
struct AdRequest {};

enum class AdVerticalAlign { Top, Middle, Bottom };
enum class AdHorizontalAlign { Left, Centre, Right };

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void setAdaptiveSize() = 0;
  virtual void align(AdVerticalAlign v, AdHorizontalAlign h) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  virtual void onDismissed(std::function<void()> handler) = 0;
  virtual void onShown(std::function<void()> handler) = 0;
  virtual void onFailedToShow(std::function<void()> handler) = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() = 0;
  virtual void show() = 0;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool isSupported() = 0;
  virtual bool isNetworkSupported(AdNetwork network) = 0;
  virtual bool supportsInterstitials() = 0;
  virtual void setup(AdNetwork network) = 0;
  virtual AdRequestConfiguration requestConfiguration() = 0;
  virtual void setRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  virtual void initialise() = 0;
  // The view is handed over later, on the event thread, when the service is ready.
  virtual void createBannerView(std::function<void(std::shared_ptr<BannerView>)> handover) = 0;
  virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
};

}  // namespace runtime
