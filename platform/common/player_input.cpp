/*
 * Sends each press to the adverts or the game and remembers the receiver in finger_, which move
 * and release then follow until the finger is up.
 */
#include "platform/common/player_input.h"

namespace simulated {

bool PlayerInput::press(double x, double y) {
  if (finger_ != Finger::Up) return false;
  pressX_ = x;
  pressY_ = y;
  if (adverts_ && adverts_->takesPress(x, y)) {
    finger_ = Finger::Advert;
    return true;
  }
  finger_ = Finger::Game;
  runtime_->press(x, y);
  return true;
}

bool PlayerInput::move(double x, double y) {
  // As on a phone, the pointer moves only while the finger is down.
  if (finger_ != Finger::Game) return false;
  runtime_->move(x, y);
  return true;
}

bool PlayerInput::release(double x, double y) {
  Finger finger = finger_;
  // Cleared before the calls below, so code they run already sees the finger as up.
  finger_ = Finger::Up;
  if (finger == Finger::Game) runtime_->release(x, y);
  // Finger::Advert is set only when adverts_ is not null, so no test is needed.
  if (finger == Finger::Advert) adverts_->releaseTaken(pressX_, pressY_, x, y);
  return finger != Finger::Up;
}

bool PlayerInput::key(runtime::DeviceKey key) {
  if (adverts_ && adverts_->takesKey(key)) return true;
  return runtime_->keyDown(key);
}

}  // namespace simulated
