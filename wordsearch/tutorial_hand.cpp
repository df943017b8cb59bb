#include <cmath>

#include "runtime/failure.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

constexpr const char* kFade = "fl_FadeSymbolOut";
constexpr double kFadeStep = 0.1;

}  // namespace

void GameRoot::fl_hand_help(runtime::Event&) {
  // The handler holds the hand, so no later hand can take its address and with it the fade's
  // identity while this fade is still registered.
  std::shared_ptr<runtime::DisplayObject> hand = control("hand_help").shared_from_this();
  wire(
      rt().frames(), EventType::Frame, kFade,
      [this, hand](runtime::Event& frame) {
        // The fade goes with the hand: leaving the level takes the hand off the display.
        if (!hand->parent()) {
          unwire(rt().frames(), EventType::Frame, kFade, hand.get());
          return;
        }
        runtime::Event onHand = frame;
        onHand.target = hand.get();
        fl_FadeSymbolOut(onHand);
      },
      hand.get());
}

void GameRoot::fl_FadeSymbolOut(runtime::Event& e) {
  runtime::DisplayObject* hand = e.target;
  if (!hand) throw runtime::Failure("the fade has no hand");
  // Kept to a millionth, so that ten steps from full opacity reach 0 exactly and the fade ends on
  // its tenth frame rather than on a rounding error's eleventh.
  hand->setAlpha(std::round((hand->alpha() - kFadeStep) * 1e6) / 1e6);
  if (hand->alpha() <= 0) unwire(rt().frames(), EventType::Frame, kFade, hand);
}
