/*
 * Adds the window's geometry and looks to the shared simulated adverts. The base class supplies
 * the banner's state and alignment; this class turns them into a box in stage coordinates, picks
 * the matching look and extends the touch test to that box.
 */
#include "platform/sdl/adverts/adverts.h"

#include "platform/sdl/adverts/advert_looks.h"
#include "runtime/failure.h"
#include "runtime/runtime.h"

namespace sdl {

SimulatedAdverts::SimulatedAdverts(runtime::Runtime& runtime)
    : simulated::Adverts(simulated::AdMode::Full, runtime.scheduler(), runtime.journal()),
      runtime_(&runtime),
      standardBannerLook_(testBannerLook(kStandardWidth, kStandardHeight)),
      adaptiveBannerLook_(testBannerLook(runtime.assets().stageWidth(), kAdaptiveHeight)),
      interstitialLook_(testInterstitialLook()) {}

SimulatedAdverts::~SimulatedAdverts() = default;

Box SimulatedAdverts::bannerBox() const {
  const double stageW = runtime_->assets().stageWidth(), stageH = runtime_->assets().stageHeight();
  // The same flag picks the size here and the look in bannerLook, which keeps the drawing and the
  // touch area the same size.
  bool adaptive = bannerAdaptive();
  double w = adaptive ? stageW : kStandardWidth, h = adaptive ? kAdaptiveHeight : kStandardHeight;
  auto v = bannerVertical();
  auto hz = bannerHorizontal();
  double x = hz == runtime::AdHorizontalAlign::Left     ? 0
             : hz == runtime::AdHorizontalAlign::Centre ? (stageW - w) / 2
                                                        : stageW - w;
  // An adaptive banner at the bottom of a 480 by 800 stage gets y = 800 - 60 = 740.
  double y = v == runtime::AdVerticalAlign::Top      ? 0
             : v == runtime::AdVerticalAlign::Middle ? (stageH - h) / 2
                                                     : stageH - h;
  return {x, y, w, h};
}

const runtime::SymbolDef& SimulatedAdverts::bannerLook() const {
  return bannerAdaptive() ? adaptiveBannerLook_ : standardBannerLook_;
}

bool SimulatedAdverts::takesPress(double x, double y) const {
  // The base class decides first; a banner that is not visible takes no presses.
  return simulated::Adverts::takesPress(x, y) || (bannerVisible() && bannerBox().contains(x, y));
}

}  // namespace sdl
