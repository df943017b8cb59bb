#include <exception>

#include "shell/exit_panel.h"
#include "shell/game_root.h"

using runtime::Graphic;

namespace {

constexpr const char* kPanel = "ExitClipe";
constexpr int kHandHintState = 74;
constexpr int kHandLastState = 237;
constexpr int kHintBackState = 200;

}  // namespace

void GameRoot::fl_CloseWindow(runtime::Event&) {
  rt().sound().stopAll();
  Graphic& panel = graphicControl(kPanel);
  panel.setVisible(true);
  childGraphic(panel, "playHand").play();
  childGraphic(panel, "boyMovie").play();
  AdMob_setVisibility_F();
}

// The exit panel and its two clips: the hand hides the hint button and starts the hint clip, and
// the hint clip brings the button back.
void GameRoot::registerPanelBehaviours() {
  rt().setBehaviour("Symbol3copy_8", [this](Graphic& panel) { ExitPanel::attachTo(*this, panel); });

  rt().setBehaviour("Symbol33bnjjj_29", [this](Graphic& hand) {
    hand.setStateAction(kHandHintState, [this](Graphic& g) {
      try {
        Graphic& panel = graphicControl(kPanel);
        childGraphic(panel, "h1nt1xxx2").playFrom(2);
        child(panel, "h1nt12").setVisible(false);
      } catch (const std::exception&) {
        // No exit panel on this screen: the hand has nothing to swap.
      }
      g.stop();
    });
    hand.setStateAction(kHandLastState, [](Graphic& g) { g.showAndStop(1); });
  });

  rt().setBehaviour("Symbol33hintsxxx_30", [this](Graphic& clip) {
    clip.setStateAction(1, [](Graphic& g) { g.stop(); });
    clip.setStateAction(kHintBackState, [this](Graphic& g) {
      runtime::DisplayObject* panel = placed(kPanel);
      if (!panel || g.parent() != panel) return;
      if (runtime::DisplayObject* button = panel->asContainer()->childByName("h1nt12"))
        button->setVisible(true);
    });
  });
}
