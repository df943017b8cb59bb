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

using Box = simulated::Box;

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
  const runtime::SymbolDef& bannerLook() const;
  const runtime::SymbolDef& interstitialLook() const { return interstitialLook_; }

  // The banner, too, takes the presses that land on it.
  bool takesPress(double x, double y) const override;

  static constexpr double kStandardWidth = 320, kStandardHeight = 50, kAdaptiveHeight = 60;

 private:
  runtime::Runtime* runtime_;
  runtime::SymbolDef standardBannerLook_;
  runtime::SymbolDef adaptiveBannerLook_;
  runtime::SymbolDef interstitialLook_;
};

}  // namespace sdl
