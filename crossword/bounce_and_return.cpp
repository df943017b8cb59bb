/*
 * Plays the accepted word's bounce and then leaves the answer screen. One timer starts a tween for
 * each slot, from right to left; its last tick starts a second timer that calls fl_Ret_To_Stage,
 * which fl_Ret_1 calls too.
 */
#include <memory>

#include "runtime/tween.h"
#include "shell/more_hints.h"

using runtime::EventType;

namespace {

constexpr double kBounceStepMs = 100;
constexpr double kBounceMs = 300;
constexpr double kBounceAbove = 25, kBounceBelow = 10;
constexpr double kReturnMs = 2500;

void stopTimer(const std::shared_ptr<runtime::Timer>& timer) {
  if (!timer) return;
  timer->stop();
  timer->reset();
}

}  // namespace

void GameRoot::f_The_word_is_correct() {
  // A word accepted again during its bounce starts the bounce afresh: the screen keeps one bounce
  // and one return, so it is left once.
  stopTimer(myTimer);
  stopTimer(myTimer2);
  // Shared so that the index lasts from one tick to the next. The subtraction needs at least one
  // slot.
  auto k = std::make_shared<std::size_t>(ArrayRequired_word.size() - 1);
  myTimer = rt().createTimer(kBounceStepMs, static_cast<int>(ArrayRequired_word.size()));
  wire(*myTimer, EventType::Tick, "countdown", [this, k](runtime::Event&) {
    const runtime::GraphicPtr& slot = ArrayRequired_word.at(*k);
    double y = slot->y();
    rt().addTween(std::make_shared<runtime::Tween>(
        slot, [](runtime::DisplayObject& o, double v) { o.setY(v); }, y - kBounceAbove,
        y + kBounceBelow, kBounceMs, runtime::Easing::ElasticInOut, rt().now()));
    // Five slots take ticks at 100 to 500 ms, and the return follows 2500 ms after the last.
    if (*k > 0) {
      *k -= 1;
      return;
    }
    myTimer2 = rt().createTimer(kReturnMs, 1);
    wire(*myTimer2, EventType::Tick, "To_Stage", [this](runtime::Event&) { fl_Ret_To_Stage(); });
    myTimer2->start();
  });
  myTimer->start();
}

void GameRoot::fl_Ret_To_Stage() {
  more_hints::close(*this);
  // Both timers stop before the arrays are cleared: a late countdown tick would index an empty
  // ArrayRequired_word and throw.
  stopTimer(myTimer);
  stopTimer(myTimer2);
  for (const runtime::GraphicPtr& slot : ArrayRequired_word)
    if (isShown(slot.get())) remove(slot.get());
  ArrayRequired_word.clear();
  for (const runtime::GraphicPtr& tile : ArrayWrite)
    if (isShown(tile.get())) remove(tile.get());
  ArrayWrite.clear();
  ArraySelect.clear();
  if (displaypicture && isShown(displaypicture.get())) remove(displaypicture.get());
  Arraycharacter.clear();
  switchTo("C" + std::to_string(Stag));
}

void GameRoot::fl_Ret_1(runtime::Event&) {
  fl_Ret_To_Stage();
}
