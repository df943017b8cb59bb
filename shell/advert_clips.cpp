#include <cmath>

#include "shell/game_root.h"

namespace {

// floor(random x (n + 1)): a whole number from 0 to n.
int randomUpTo(runtime::Runtime& rt, int n) {
  return static_cast<int>(std::floor(rt.random() * (n + 1)));
}

}  // namespace

// The two graphics that ask for adverts by themselves: the wait panel and the result star.
void GameRoot::registerBehaviours() {
  rt().setBehaviour("SymbolWiteP_1121", [this](runtime::Graphic& panel) {
    panel.setStateAction(1, [this](runtime::Graphic& g) {
      AdMob_isReady1();
      if (waitPanelSi == 0) {
        waitPanelSi = 1;
        g.showAndStop("EXitPanelWait");
      } else if (randomUpTo(rt(), 1) == 0) {
        g.playFrom("startWait");
        AdMob_showPending();
      } else {
        g.showAndStop("EXitPanelWait");
      }
      AdMob_setVisibility_T();
    });
    panel.setStateAction(19, [](runtime::Graphic& g) { g.stop(); });
  });

  rt().setBehaviour("star_487", [this](runtime::Graphic& clip) {
    clip.setStateAction(1, [](runtime::Graphic& g) { g.stop(); });
    clip.setStateAction(75, [this](runtime::Graphic&) { AdMob_showPending(); });
  });
  registerPanelBehaviours();
}
