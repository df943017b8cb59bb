#pragma once

#include "runtime/symbols.h"

namespace sdl {

// How the simulated adverts look: a banner strip of the given size and a full-screen
// interstitial whose close button lies in the close button's box. Both say plainly that they
// are test adverts.
runtime::SymbolDef testBannerLook(double width, double height);
runtime::SymbolDef testInterstitialLook();

}  // namespace sdl
