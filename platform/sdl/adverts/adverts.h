#pragma once

// Adverts: the simulated advert service as the window shows and touches it (here), and how its
// test adverts look (advert_looks.h).

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/common/simulated_adverts.h"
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

// The simulated advertising service as the window shows it: a banner strip at the bottom centre
// and a full-screen interstitial with a close button, both plainly marked as test adverts.
class SimulatedAdverts : public simulated::Adverts {
 public:
  // Posts its callbacks to the runtime, which must outlive it.
  explicit SimulatedAdverts(runtime::Runtime& runtime);
  ~SimulatedAdverts() override;

  // What the window draws, in stage coordinates.
  bool interstitialVisible() const { return interstitialShown(); }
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

  static constexpr double kStandardWidth = 320, kStandardHeight = 50, kAdaptiveHeight = 60;

 private:
  runtime::Runtime* runtime_;
  runtime::SymbolDef standardBannerLook_;
  runtime::SymbolDef adaptiveBannerLook_;
  runtime::SymbolDef interstitialLook_;
};

}  // namespace sdl
