/*
 * Prepares adverts where the platform supports them and lets the game start either way. The banner
 * arrives through a callback, which keeps it in _adView and then loads and shows it.
 */
#include "shell/build_settings.h"
#include "shell/game_root.h"

// The first position: sets the advertising service up once per run, then plays on into the
// main menu.
void GameRoot::StartupStep() {
  try {
    runtime::AdvertService& ads = rt().adverts();
    if (ads.isSupported() && ads.isNetworkSupported(runtime::AdNetwork::AdMob)) {
      ads.setup(runtime::AdNetwork::AdMob);
      // The two tags are set before initialise and before the banner loads, so the first request
      // is already made under them.
      requestConfiguration = ads.requestConfiguration();
      requestConfiguration.tagForUnderAgeOfConsent = true;
      requestConfiguration.tagForChildDirectedTreatment = true;
      ads.setRequestConfiguration(requestConfiguration);
      ads.initialise();
      ads.createBannerView([this](std::shared_ptr<runtime::BannerView> view) {
        _adView = view;
        view->setAdUnitId(settings::kBannerAdUnit);
        view->setAdaptiveSize();
        view->align(runtime::AdVerticalAlign::Bottom, runtime::AdHorizontalAlign::Centre);
        view->load(runtime::AdRequest{});
        view->show();
      });
    }
  } catch (const std::exception& e) {
    // A failed set-up is only traced, and the start goes on without it.
    rt().trace(e.what());
  }
  AdMob_setVisibility_F();
  AdMob__BanerBaene_installx();
}
