/*
 * Shows and hides the banner, and loads, shows and reloads the interstitial of the game root. The
 * interstitial is made on the first install call that finds support for it and stays in
 * _interstitial. Showing needs a load that has finished; without one the call only asks for
 * another load.
 */
#include "runtime/failure.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"

namespace {

constexpr const char* kNoAd = " no ad present to change visibility of!";

}  // namespace

void GameRoot::AdMob_setVisibility_T() {
  try {
    // A missing banner takes the same way out as a failing one: the throw lands in the catch below
    // and is traced.
    if (!_adView) throw runtime::Failure("no banner view yet");
    _adView->show();
  } catch (const std::exception&) {
    rt().trace(kNoAd);
  }
}

void GameRoot::AdMob_setVisibility_F() {
  try {
    if (!_adView) throw runtime::Failure("no banner view yet");
    _adView->hide();
  } catch (const std::exception&) {
    rt().trace(kNoAd);
  }
}

void GameRoot::AdMob__BanerBaene_installx() {
  rt().trace("loadInterstitial");
  runtime::AdvertService& ads = rt().adverts();
  if (!ads.isSupported() || !ads.supportsInterstitials()) return;
  // Creation and wiring happen once; a later call goes straight to the load and does not wire the
  // handlers again.
  if (!_interstitial) {
    _interstitial = ads.createInterstitial();
    _interstitial->setAdUnitId(settings::kInterstitialAdUnit);
    // The service calls these outside any handler, so each is guarded like one.
    _interstitial->onDismissed(
        [this] { rt().run("dismissedHandler", [this] { dismissedHandler(); }); });
    _interstitial->onShown([this] { rt().run("showHandler", [this] { showHandler(); }); });
    _interstitial->onFailedToShow(
        [this] { rt().run("failedToShowHandler", [this] { failedToShowHandler(); }); });
  }
  _interstitial->load(runtime::AdRequest{});
}

void GameRoot::AdMob__BanerBaene_install() {}

void GameRoot::AdMob_showPending() {
  rt().trace("showInterstitial");
  try {
    if (!_interstitial) return;
    if (_interstitial->isLoaded()) {
      // Sounds stop only when an advert is ready to show, so a call that merely starts a load
      // leaves them playing.
      rt().sound().stopAll();
      _interstitial->show();
    } else {
      _interstitial->load(runtime::AdRequest{});
    }
  } catch (const std::exception&) {
    rt().trace(kNoAd);
  }
}

void GameRoot::dismissedHandler() {
  _interstitial->load(runtime::AdRequest{});
}

void GameRoot::showHandler() {}

void GameRoot::failedToShowHandler() {}

void GameRoot::AdMob_isReady1() {
  try {
    if (!_interstitial) throw runtime::Failure("no interstitial yet");
    if (!_interstitial->isLoaded()) {
      // State 1 of the wait panel calls this and then reads waitPanelSi: 0 makes it set 1 and stop
      // on "EXitPanelWait" instead of trying for an advert.
      waitPanelSi = 0;
      AdMob__BanerBaene_installx();
    }
  } catch (const std::exception&) {
    // The probe is only a hint for the wait panel; it fails quietly.
  }
}

void GameRoot::is_AdMob_showPending() {
  try {
    if (_interstitial && !_interstitial->isLoaded()) _interstitial->load(runtime::AdRequest{});
  } catch (const std::exception&) {
    // Nothing reads what this probe finds.
  }
}

void GameRoot::AdBreakFrame() {
  AdMob_setVisibility_T();
  AdMob__BanerBaene_installx();
}
