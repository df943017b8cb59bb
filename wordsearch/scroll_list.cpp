#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/failure.h"
#include "shell/game_root.h"
#include "shell/stored_values.h"

using runtime::EventType;

namespace {

constexpr int kMovesBeforeDrag = 4;
constexpr double kTopmost = 100;          // the strip's highest position while dragged
constexpr double kTravel = 5000;          // ... and how far below that it may go
constexpr double kDefaultPosition = 120;  // where a list with no stored position stands
constexpr std::int32_t kTapTravel = 5;    // a touch that travels this far is a drag

// One list's share of the drag-to-scroll state: the four lists differ only in these names.
struct Member {
  const char* strip;
  const char* storeName;
  const char* key;
  const char* func;
  const char* mov;
  const char* remov;
  bool traces;  // the English and French lists trace their positions
  std::shared_ptr<runtime::LocalStore>& store;
  double& TargeTY;
  std::int32_t& count;
  std::int32_t& velocitX;
  std::int32_t& velocitY;
  std::int32_t& NvelocitX;
  std::int32_t& NvelocitY;
  std::int32_t& distance;
};

Member memberOf(GameRoot& g, ScrollListId list) {
  switch (list) {
    case ScrollListId::Arabic:
      return {"bl",       "ReperBLA", "BLA",       "func",      "mov",
              "remov",    false,      g.MySoBLA,   g.TargeTY,   g.count,
              g.velocitX, g.velocitY, g.NvelocitX, g.NvelocitY, g.distance};
    case ScrollListId::English:
      return {"bl_E",       "ReperBLE",   "BLE",         "func_E",      "mov_E",
              "remov_E",    true,         g.MySoBLE,     g.TargeTY_E,   g.count_E,
              g.velocitX_E, g.velocitY_E, g.NvelocitX_E, g.NvelocitY_E, g.distance_E};
    case ScrollListId::French:
      return {"bl_F",       "ReperBLF",   "BLF",         "func_F",      "mov_F",
              "remov_F",    true,         g.MySoBLF,     g.TargeTY_F,   g.count_F,
              g.velocitX_F, g.velocitY_F, g.NvelocitX_F, g.NvelocitY_F, g.distance_F};
    case ScrollListId::Crossword:
      break;
  }
  return {"bl_Crossword",
          "ReperBLC",
          "BLC",
          "func_Crossword",
          "mov_Crossword",
          "remov_Crossword",
          false,
          g.MySoBLC,
          g.TargeTY_Crossword,
          g.count_Crossword,
          g.velocitX_Crossword,
          g.velocitY_Crossword,
          g.NvelocitX_Crossword,
          g.NvelocitY_Crossword,
          g.distance_Crossword};
}

// A stored or remembered position counts only when it is a number other than 0.
bool isPosition(double y) {
  return std::isfinite(y) && y != 0;
}

// What a release stores: a place in the drag range, or the first use's, before any drag.
constexpr stored::ValueRule kPosition{
    "a list position, a number from -4900 to 100 or 120", [](const runtime::Value& v) {
      if (!v.isNumber()) return false;
      double y = v.asNumber();
      return y == kDefaultPosition || (y >= kTopmost - kTravel && y <= kTopmost);
    }};

runtime::LocalStore& openStore(const Member& m) {
  if (!m.store) throw runtime::Failure(std::string("the store ") + m.storeName + " is not open");
  return *m.store;
}

void tracePositions(GameRoot& g, const Member& m, runtime::LocalStore& store) {
  if (!m.traces) return;
  g.rt().trace(store.get(m.key).toString());
  g.rt().trace(runtime::numberToString(m.TargeTY));
}

}  // namespace

void GameRoot::armScrollList(ScrollListId list) {
  Member m = memberOf(*this, list);
  m.store = rt().stores().open(m.storeName);
  runtime::LocalStore& store = *m.store;
  runtime::Value position = store.get(m.key);
  // A position outside the drag range could leave the strip where no finger reaches it.
  if (!stored::checkStored(rt(), store, m.key, position, kPosition) || !position.truthy())
    store.set(m.key, kDefaultPosition);
  runtime::DisplayObject& strip = control(m.strip);
  strip.setY(store.get(m.key).toNumber());
  if (isPosition(m.TargeTY)) strip.setY(m.TargeTY);
  m.count = 0;
  wire(rt().screen(), EventType::Release, m.remov,
       [this, list](runtime::Event& e) { scrollRelease(list, e); });
  wire(strip, EventType::Press, m.func, [this, list](runtime::Event& e) { scrollPress(list, e); });
  tracePositions(*this, m, store);
}

void GameRoot::disarmScrollList(ScrollListId list) {
  Member m = memberOf(*this, list);
  unwire(rt().screen(), EventType::Move, m.mov);
  unwire(rt().screen(), EventType::Release, m.remov);
}

bool GameRoot::scrollTapped(ScrollListId list) {
  return memberOf(*this, list).distance < kTapTravel;
}

void GameRoot::scrollPress(ScrollListId list, runtime::Event& e) {
  Member m = memberOf(*this, list);
  m.velocitX = runtime::toInt32(e.x);
  m.velocitY = runtime::toInt32(e.y);
  // Only the stage list keeps the press height as well.
  if (list == ScrollListId::Crossword) tempy_Crossword = e.y;
  wire(rt().screen(), EventType::Move, m.mov,
       [this, list](runtime::Event& ev) { scrollMove(list, ev); });
}

// Counting goes on across touches: a touch of fewer moves leaves its count for the next one.
void GameRoot::scrollMove(ScrollListId list, runtime::Event&) {
  Member m = memberOf(*this, list);
  if (++m.count != kMovesBeforeDrag) return;
  m.count = 0;
  runtime::DisplayObject& strip = control(m.strip);
  rt().startDrag(strip, {strip.x(), kTopmost - kTravel, 0, kTravel});
  unwire(rt().screen(), EventType::Move, m.mov);
}

void GameRoot::scrollRelease(ScrollListId list, runtime::Event& e) {
  Member m = memberOf(*this, list);
  rt().stopDrag();
  m.NvelocitX = runtime::toInt32(e.x);
  m.NvelocitY = runtime::toInt32(e.y);
  double dx = static_cast<double>(m.NvelocitX) - m.velocitX;
  double dy = static_cast<double>(m.NvelocitY) - m.velocitY;
  m.distance = runtime::toInt32(std::sqrt(dx * dx + dy * dy));
  double y = control(m.strip).y();
  m.TargeTY = y;
  runtime::LocalStore& store = openStore(m);
  store.set(m.key, y);
  store.flush();
  tracePositions(*this, m, store);
}
