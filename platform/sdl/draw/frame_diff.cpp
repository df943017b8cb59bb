#include "platform/sdl/draw/frame_diff.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace sdl {

namespace {

// Beyond this many dirty rectangles, one around them all draws faster.
constexpr std::size_t kMostRectangles = 12;

// Which steps of the last frame and of this one kept their place: matched to an equal step of
// the other frame, each to the first equal one not matched yet, in this frame's order, and in
// the same order as the other matched steps. A step out of that order drew in another order, so
// its pixels may differ.
struct Kept {
  std::vector<bool> last, now;
};

Kept keptSteps(const std::vector<Step>& last, const std::vector<Step>& now) {
  std::vector<std::pair<std::uint64_t, std::size_t>> byHash;  // (hash, place in last), sorted
  byHash.reserve(last.size());
  for (std::size_t i = 0; i < last.size(); ++i) byHash.emplace_back(last[i].hash(), i);
  std::sort(byHash.begin(), byHash.end());
  std::vector<bool> matched(last.size(), false);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (place in last, place in now)
  for (std::size_t n = 0; n < now.size(); ++n) {
    const std::uint64_t h = now[n].hash();
    for (auto it =
             std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(h, std::size_t{0}));
         it != byHash.end() && it->first == h; ++it)
      if (!matched[it->second] && last[it->second] == now[n]) {
        matched[it->second] = true;
        pairs.emplace_back(it->second, n);
        break;
      }
  }
  // The longest run of pairs whose places in the last frame rise.
  std::vector<std::size_t> tails, before(pairs.size(), SIZE_MAX);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    auto pos = std::lower_bound(tails.begin(), tails.end(), pairs[i].first,
                                [&](std::size_t j, std::size_t v) { return pairs[j].first < v; });
    std::size_t at = static_cast<std::size_t>(pos - tails.begin());
    if (at > 0) before[i] = tails[at - 1];
    if (pos == tails.end())
      tails.push_back(i);
    else
      *pos = i;
  }
  Kept kept{std::vector<bool>(last.size(), false), std::vector<bool>(now.size(), false)};
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) {
    kept.last[pairs[i].first] = true;
    kept.now[pairs[i].second] = true;
  }
  return kept;
}

}  // namespace

void dropOccluded(std::vector<Step>& steps) {
  std::vector<SDL_Rect> occluders;
  std::vector<bool> hidden(steps.size(), false);
  for (std::size_t i = steps.size(); i-- > 0;) {
    const Step& s = steps[i];
    hidden[i] = std::any_of(occluders.begin(), occluders.end(),
                            [&](const SDL_Rect& o) { return inside(s.bounds, o); });
    if (!hidden[i] && s.occludes()) occluders.push_back(s.dst);
  }
  std::size_t shown = 0;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (!hidden[i]) steps[shown++] = std::move(steps[i]);
  steps.resize(shown);
}

std::vector<SDL_Rect> dirtyRectangles(const std::vector<Step>& last, const std::vector<Step>& now,
                                      const SDL_Rect& bounds) {
  const Kept kept = keptSteps(last, now);
  std::vector<SDL_Rect> dirty;
  auto add = [&](const SDL_Rect& r) {
    SDL_Rect on;
    if (overlap(r, bounds, on)) dirty.push_back(on);
  };
  for (std::size_t i = 0; i < last.size(); ++i)
    if (!kept.last[i]) add(last[i].bounds);
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!kept.now[i]) add(now[i].bounds);
  // Grown until every step that is not pixel-aligned lies wholly in one of them, and none of
  // them overlap, so that each pixel is drawn once, by every step that touches it.
  std::vector<const Step*> unaligned;
  for (const Step& step : now)
    if (!step.pixelAligned) unaligned.push_back(&step);
  for (bool grown = true; grown;) {
    grown = false;
    for (SDL_Rect& rect : dirty)
      for (const Step* step : unaligned)
        if (touches(step->bounds, rect)) {
          SDL_Rect u = around(rect, step->bounds);
          if (!SDL_RectEquals(&u, &rect)) {
            rect = u;
            grown = true;
          }
        }
    for (std::size_t i = 0; i < dirty.size(); ++i)
      for (std::size_t j = i + 1; j < dirty.size(); ++j)
        if (touches(dirty[i], dirty[j])) {
          dirty[i] = around(dirty[i], dirty[j]);
          dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(j));
          j = i;
          grown = true;
        }
    if (dirty.size() > kMostRectangles) {
      SDL_Rect all = dirty.front();
      for (const SDL_Rect& r : dirty) all = around(all, r);
      dirty.assign(1, all);
      grown = true;
    }
  }
  for (SDL_Rect& rect : dirty) overlap(rect, bounds, rect);
  return dirty;
}

}  // namespace sdl
