/*
 * Counts the time of a level by one second per tick and shows it as minutes and seconds. The two
 * strings that doClock leaves in minStr and secStr are also what alert stores when the level is
 * won.
 */
#include "wordsearch/level_clock.h"

#include "runtime/failure.h"

namespace {

// "07" for 7, "12" for 12.
std::string twoDigits(const runtime::Value& n) {
  std::string digits = runtime::numberToString(n.toNumber());
  return n.toNumber() < 10 ? "0" + digits : digits;
}

}  // namespace

runtime::Timer& levelClock(GameRoot& game) {
  if (!game.MY_CLOCK) throw runtime::Failure("there is no level clock yet");
  return *game.MY_CLOCK;
}

void GameRoot::update(runtime::Event&) {
  seconds = seconds.toNumber() + 1;
  // The carry happens within the tick, so 04:59 is followed by 05:00 and 60 is never shown.
  if (seconds.toNumber() == 60) {
    seconds = 0;
    minutes = minutes.toNumber() + 1;
  }
  // The time text has no hours: after 59:59 comes 00:00.
  if (minutes.toNumber() == 60) minutes = 0;
  doClock();
}

void GameRoot::doClock() {
  minStr = twoDigits(minutes);
  secStr = twoDigits(seconds);
  textControl("timeTextField").setText(minStr + ":" + secStr);
}
