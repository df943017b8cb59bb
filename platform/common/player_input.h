#pragma once

#include "platform/common/simulated_adverts.h"
#include "runtime/events.h"
#include "runtime/runtime.h"

namespace simulated {

// The player's one finger and the device keys on their way to the game, past the simulated
// adverts above it: a press that lands on an advert stays with the advert to its release, and
// what an advert takes never reaches the game. Both platforms deliver their input through it.
class PlayerInput {
 public:
  // Without adverts, everything goes to the game.
  PlayerInput(runtime::Runtime& runtime, Adverts* adverts)
      : runtime_(&runtime), adverts_(adverts) {}

  // In stage coordinates. Each says whether it went anywhere: a press while the finger is down,
  // a move of a finger that is up or on an advert, and a release of a finger that is up go nowhere.
  bool press(double x, double y);
  bool move(double x, double y);
  bool release(double x, double y);
  bool fingerDown() const { return finger_ != Finger::Up; }
  // Whether the key's default action is prevented: an advert took the key or the game cancelled it.
  bool key(runtime::DeviceKey key);

 private:
  enum class Finger { Up, Game, Advert };
  runtime::Runtime* runtime_;
  Adverts* adverts_;
  Finger finger_ = Finger::Up;
  double pressX_ = 0, pressY_ = 0;
};

}  // namespace simulated
