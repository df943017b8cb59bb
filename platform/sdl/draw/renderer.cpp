#include "platform/sdl/draw/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <thread>

#include "platform/sdl/adverts/adverts.h"
#include "platform/sdl/draw/glow.h"
#include "platform/sdl/draw/picture.h"
#include "platform/sdl/draw/textures.h"
#include "runtime/root.h"

namespace sdl {

// One drawing step in target pixels. Equal steps draw equal pixels.
struct Renderer::Step {
  enum class Kind { Fill, Copy, Turned, Skewed };
  Kind kind = Kind::Fill;
  TexturePtr texture;
  SDL_Rect dst{};  // Fill and Copy
  SDL_Rect src{};  // Copy: the part of the texture; empty for all of it
  SDL_Color color{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_FRect turnedDst{};
  double angle = 0;
  std::array<SDL_Vertex, 4> corners{};  // Skewed
  SDL_Rect clip{};                      // empty: none
  SDL_Rect reach{};                     // every pixel the step may change
  // Whether clipping to a rectangle leaves the pixels inside it as an unclipped step draws them:
  // true of fills and of copies at the texture's own size, not of scaled or turned ones.
  bool exact = true;

  // Whether every pixel of its destination comes from it alone, whatever lay there before.
  bool opaque() const {
    return (kind == Kind::Fill || kind == Kind::Copy) && blend == SDL_BLENDMODE_NONE;
  }
  // An opaque step without a clip hides whatever lies wholly inside its destination.
  bool hidesWholly() const { return opaque() && SDL_RectEmpty(&clip); }

  bool operator==(const Step& o) const {
    return kind == o.kind && texture == o.texture && SDL_RectEquals(&dst, &o.dst) &&
           SDL_RectEquals(&src, &o.src) && std::memcmp(&color, &o.color, sizeof color) == 0 &&
           blend == o.blend && std::memcmp(&turnedDst, &o.turnedDst, sizeof turnedDst) == 0 &&
           angle == o.angle && std::memcmp(corners.data(), o.corners.data(), sizeof corners) == 0 &&
           SDL_RectEquals(&clip, &o.clip);
  }
  std::size_t hash() const {
    // Eight bytes at a time: the last frame's steps and this one's are all hashed every frame.
    std::uint64_t h = 14695981039346656037ULL;
    auto mix = [&](const void* p, std::size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (std::size_t i = 0; i < n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, b + i, std::min<std::size_t>(8, n - i));
        h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
      }
    };
    SDL_Texture* t = texture.get();
    mix(&kind, sizeof kind);
    mix(&t, sizeof t);
    mix(&dst, sizeof dst);
    mix(&src, sizeof src);
    mix(&color, sizeof color);
    mix(&angle, sizeof angle);
    mix(&turnedDst, sizeof turnedDst);
    return static_cast<std::size_t>(h);
  }
};

namespace {

// The colour of the bars beside a stage whose proportions differ from the window's.
constexpr SDL_Color kBars{24, 24, 28, 255};
// Beyond this many separate areas, one box around them all draws faster.
constexpr std::size_t kMostAreas = 12;
// The rows of an area drawn at a time by every step that touches them, so that the pixels they
// draw over one another stay in the processor's cache: 64 rows of a 1080-pixel window are 270 kB.
constexpr int kBandRows = 64;
// The smallest opaque step whose pixels the blitter does not draw under; smaller ones save less
// than they cost to look at.
constexpr int kLeastCover = 32 * 32;
// Fewer pixels than this are drawn on one thread: waking the others would cost more.
constexpr long kPixelsShared = 256 * 1024;
// The parts of a frame put on the screen one after the other as they are drawn.
constexpr std::size_t kPresentedParts = 4;
// Threads that draw a frame's bands beside the window's own.
int helpers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 1 ? static_cast<int>(std::min(cores - 1, 3u)) : 0;
}

double lerp(double from, double to, double t) {
  return from + (to - from) * t;
}

bool isSvg(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

Uint8 byteOf(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// A rectangle with square corners and no stroke, not turned: a fill of whole pixels.
bool fillsStraight(const runtime::Shape& s, const Affine& t) {
  return s.kind == runtime::Shape::Kind::Rect && s.radius <= 0 &&
         (s.stroke.a == 0 || s.strokeWidth <= 0) && t.axisAligned();
}

int px(double v) {
  return static_cast<int>(std::lround(v));
}

// Rectangles met by the hundred thousand a frame: SDL's functions, out of line, cost more than
// the tests.
bool touches(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

// The part that two rectangles share, as SDL_IntersectRect; false, and an empty one, when none.
bool overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (!touches(a, b)) {
    out = {};
    return false;
  }
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  out = {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
  return true;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// The one colour of every pixel of a part of an ARGB8888 surface, if they share one.
std::optional<SDL_Color> flatColour(const SDL_Surface* surface, const SDL_Rect& part) {
  if (!surface || SDL_RectEmpty(&part) || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    return std::nullopt;
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch) +
           part.x;
  };
  const Uint32 first = row(part.y)[0];
  for (int y = part.y; y < part.y + part.h; ++y)
    if (std::any_of(row(y), row(y) + part.w, [&](Uint32 p) { return p != first; }))
      return std::nullopt;
  return SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                   static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
}

// The box of points, widened by two pixels for the smoothing of turned and skewed copies.
template <class Points>
SDL_Rect reachOf(const Points& points) {
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  int l = static_cast<int>(std::floor(x0)) - 2, t = static_cast<int>(std::floor(y0)) - 2;
  return {l, t, static_cast<int>(std::ceil(x1)) + 2 - l, static_cast<int>(std::ceil(y1)) + 2 - t};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets, bool keepsPicture,
                   SDL_Surface* target)
    : renderer_(renderer),
      assets_(&assets),
      keepsPicture_(keepsPicture),
      target_(target),
      text_(renderer, assets.folder() / "fonts") {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  seats_.resize(1);
}

Renderer::~Renderer() = default;

bool Renderer::checkSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w == outW_ && h == outH_) return false;
  outW_ = w;
  outH_ = h;
  scale_ = std::min(w / assets_->stageWidth(), h / assets_->stageHeight());
  offX_ = (w - assets_->stageWidth() * scale_) / 2;
  offY_ = (h - assets_->stageHeight() * scale_) / 2;
  // Rasters made for another window size would be blurred or wasteful.
  layers_.clear();
  pictures_.clear();
  halos_.clear();
  return true;
}

void Renderer::toStage(double& x, double& y) const {
  if (scale_ <= 0) return;
  x = (x - offX_) / scale_;
  y = (y - offY_) / scale_;
}

TexturePtr Renderer::toTexture(SDL_Surface* surface) {
  TexturePtr texture = textureOf(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

std::optional<Pixels> Renderer::targetPixels() const {
  if (!software_) return std::nullopt;
  SDL_Surface* surface = target_;
  if (!surface)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) surface = SDL_GetWindowSurface(window);
  std::optional<Pixels> pixels = pixelsOf(surface);
  // A surface of another size than the renderer's output is not the one it draws into.
  if (pixels && (pixels->w != outW_ || pixels->h != outH_)) return std::nullopt;
  return pixels;
}

double Renderer::rasterScale(const Affine& t) const {
  double s = std::max(0.25, std::round(t.size() / scale_ * 4) / 4);
  return s * scale_;
}

const std::vector<SDL_Rect>& Renderer::draw(runtime::Root& root, const SimulatedAdverts* adverts,
                                            bool whole) {
  bool resized = checkSize();
  steps_.clear();
  SDL_Rect stageRect{px(offX_), px(offY_), px(offX_ + assets_->stageWidth() * scale_) - px(offX_),
                     px(offY_ + assets_->stageHeight() * scale_) - px(offY_)};
  const int stageRight = stageRect.x + stageRect.w, stageBottom = stageRect.y + stageRect.h;
  for (SDL_Rect bar :
       {SDL_Rect{0, 0, outW_, stageRect.y}, SDL_Rect{0, stageBottom, outW_, outH_ - stageBottom},
        SDL_Rect{0, stageRect.y, stageRect.x, stageRect.h},
        SDL_Rect{stageRight, stageRect.y, outW_ - stageRight, stageRect.h}})
    if (!SDL_RectEmpty(&bar)) listFillRect(bar, kBars);
  listFillRect(stageRect, {255, 255, 255, 255});
  Affine stage = Affine::translate(offX_, offY_) * Affine::scale(scale_);
  list(root, stage, 1);
  if (adverts) {
    if (adverts->bannerVisible()) {
      Box b = adverts->bannerBox();
      listLook(adverts->bannerLook().looks.front(), stage * Affine::translate(b.x, b.y), 1);
    }
    if (adverts->interstitialVisible())
      listLook(adverts->interstitialLook().looks.front(), stage, 1);
  }
  text_.endFrame();
  std::erase_if(fetched_, [](const auto& e) { return e.second.picture.expired(); });
  dropHidden();

  if (whole || resized || !keepsPicture_ || drawn_.empty())
    areas_.assign(1, SDL_Rect{0, 0, outW_, outH_});
  else
    areas_ = changedAreas();
  std::optional<Pixels> target = targetPixels();
  findBlits(target.has_value());
  unshown_.clear();
  if (!drawBands(target ? &*target : nullptr)) unshown_ = areas_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  std::swap(drawn_, steps_);
  return areas_;
}

void Renderer::findBlits(bool blitter) {
  blits_.assign(steps_.size(), std::nullopt);
  covers_.clear();
  for (std::size_t i = 0; blitter && i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    blits_[i] = blitOf(step);
    Cover c{i, step.dst};
    if (step.opaque() && step.exact &&
        (SDL_RectEmpty(&step.clip) || overlap(step.dst, step.clip, c.rect)) &&
        c.rect.w * c.rect.h >= kLeastCover)
      covers_.push_back(c);
  }
}

bool Renderer::drawBands(const Pixels* target) {
  // Bands that the blitter draws alone are drawn side by side on a few threads; SDL draws on
  // this one. No two bands share a pixel.
  struct Band {
    SDL_Rect rect;
    std::size_t first;
    bool covered;  // by its first step; else drawn over what the target holds
  };
  std::vector<Band> aside, here;
  long asidePixels = 0;
  bool presentedEarly = false;
  for (const SDL_Rect& area : areas_)
    for (const SDL_Rect& band : target ? bandsOf(area) : std::vector<SDL_Rect>{area}) {
      const std::size_t shown = firstShown(band);
      const Band b{band, shown < steps_.size() ? shown : 0, shown < steps_.size()};
      // A band that no step covers is copied aside first: worth it only in a whole frame, which
      // goes to the screen in parts as it is drawn.
      if (target && (b.covered || areas_.size() == 1) && blitsAlone(band, b.first)) {
        aside.push_back(b);
        asidePixels += static_cast<long>(band.w) * band.h;
      } else {
        here.push_back(b);
      }
    }
  if (!aside.empty()) {
    if (queued_) {
      SDL_RenderFlush(renderer_);
      queued_ = false;
    }
    std::size_t from = 0;  // of the bands drawn by the current job
    const std::function<void(std::size_t, int)> drawBand = [&](std::size_t k, int seat) {
      const Band& band = aside[from + k];
      drawAside(band.rect, band.first, band.covered, *target,
                seats_[static_cast<std::size_t>(seat)]);
    };
    // The threads start with the first frame large enough to share.
    if (asidePixels >= kPixelsShared && !workers_) {
      workers_ = std::make_unique<Workers>(helpers());
      seats_.resize(static_cast<std::size_t>(workers_->seats()));
    }
    SDL_Window* window = target_ ? nullptr : SDL_RenderGetWindow(renderer_);
    if (asidePixels < kPixelsShared || workers_->seats() == 1) {
      for (std::size_t k = 0; k < aside.size(); ++k) drawBand(k, 0);
    } else if (!window || !here.empty() || areas_.size() > 1) {
      workers_->run(aside.size(), drawBand);
    } else {
      // One area drawn alone by the blitter, on a window: its top part goes to the screen while
      // the helpers draw the next, and so on; the display server copies as the frame is drawn.
      const std::size_t parts = std::min(kPresentedParts, aside.size());
      SDL_Rect shown{};
      for (std::size_t p = 0; p < parts; ++p) {
        from = p * aside.size() / parts;
        const std::size_t to = (p + 1) * aside.size() / parts;
        SDL_Rect strip = aside[from].rect;
        for (std::size_t k = from; k < to; ++k) strip = around(strip, aside[k].rect);
        if (p == 0) {
          workers_->run(to - from, drawBand);
        } else {
          workers_->start(to - from, drawBand);
          SDL_UpdateWindowSurfaceRects(window, &shown, 1);
          workers_->finish();
        }
        shown = strip;
      }
      unshown_.assign(1, shown);
      presentedEarly = true;
    }
  }
  for (const Band& band : here)
    for (std::size_t i = band.first; i < steps_.size(); ++i)
      if (touches(steps_[i].reach, band.rect)) run(i, band.rect, target);
  return presentedEarly;
}

void Renderer::presentRest(SDL_Window* window) {
  if (unshown_.empty()) return;
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurfaceRects(window, unshown_.data(), static_cast<int>(unshown_.size()));
  unshown_.clear();
}

void Renderer::dropHidden() {
  // A step wholly under a later opaque fill or copy never shows: a screen's background hides the
  // stage's.
  std::vector<SDL_Rect> covers;
  std::vector<bool> hidden(steps_.size(), false);
  for (std::size_t i = steps_.size(); i-- > 0;) {
    const Step& s = steps_[i];
    hidden[i] = std::any_of(covers.begin(), covers.end(),
                            [&](const SDL_Rect& c) { return inside(s.reach, c); });
    if (!hidden[i] && s.hidesWholly()) covers.push_back(s.dst);
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < steps_.size(); ++i)
    if (!hidden[i]) steps_[kept++] = std::move(steps_[i]);
  steps_.resize(kept);
}

std::vector<SDL_Rect> Renderer::bandsOf(const SDL_Rect& area) const {
  std::vector<const Step*> unclippable;
  for (const Step& step : steps_)
    if (!step.exact && touches(step.reach, area)) unclippable.push_back(&step);
  std::vector<SDL_Rect> bands;
  for (int top = area.y, bottom = area.y + area.h; top < bottom;) {
    int cut = std::min(top + kBandRows, bottom);
    // A cut through a step that clipping would change moves below it.
    for (bool moved = true; moved;) {
      moved = false;
      for (const Step* step : unclippable)
        if (step->reach.y < cut && step->reach.y + step->reach.h > cut) {
          cut = std::min(bottom, step->reach.y + step->reach.h);
          moved = true;
        }
    }
    bands.push_back({area.x, top, area.w, cut - top});
    top = cut;
  }
  return bands;
}

void Renderer::shownParts(std::size_t i, const SDL_Rect& clip, const std::vector<Cover>& covers,
                          std::vector<SDL_Rect>& shown) const {
  shown.clear();
  SDL_Rect whole;
  if (overlap(steps_[i].dst, clip, whole)) shown.push_back(whole);
  auto later = [](std::size_t n, const Cover& cover) { return n < cover.step; };
  for (auto c = std::upper_bound(covers.begin(), covers.end(), i, later);
       c != covers.end() && !shown.empty(); ++c) {
    // Each part the cover overlaps gives way to the parts of it above, below and beside the
    // cover.
    for (std::size_t k = shown.size(); k-- > 0;) {
      const SDL_Rect p = shown[k];
      SDL_Rect o;
      if (!overlap(p, c->rect, o)) continue;
      shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(k));
      const SDL_Rect pieces[] = {{p.x, p.y, p.w, o.y - p.y},
                                 {p.x, o.y + o.h, p.w, p.y + p.h - o.y - o.h},
                                 {p.x, o.y, o.x - p.x, o.h},
                                 {o.x + o.w, o.y, p.x + p.w - o.x - o.w, o.h}};
      for (const SDL_Rect& piece : pieces)
        if (!SDL_RectEmpty(&piece)) shown.push_back(piece);
    }
  }
}

std::size_t Renderer::firstShown(const SDL_Rect& band) const {
  for (std::size_t i = steps_.size(); i-- > 0;) {
    if (steps_[i].hidesWholly() && inside(band, steps_[i].dst)) return i;
  }
  return steps_.size();
}

bool Renderer::blitsAlone(const SDL_Rect& band, std::size_t first) const {
  for (std::size_t i = first; i < steps_.size(); ++i)
    if (!blits_[i] && touches(steps_[i].reach, band)) return false;
  return true;
}

void Renderer::drawAside(const SDL_Rect& band, std::size_t first, bool covered,
                         const Pixels& target, Seat& seat) const {
  seat.aside.resize(static_cast<std::size_t>(band.w) * static_cast<std::size_t>(band.h));
  const Pixels to{reinterpret_cast<std::uint8_t*>(seat.aside.data()),
                  band.w * static_cast<int>(sizeof(std::uint32_t)), band.w, band.h};
  if (!covered) copy(to, {0, 0, band.w, band.h}, target, {band.x, band.y});
  seat.covers.clear();
  for (const Cover& c : covers_)
    if (touches(c.rect, band)) seat.covers.push_back(c);
  for (std::size_t i = first; i < steps_.size(); ++i) {
    const Step& step = steps_[i];
    SDL_Rect clip = band;
    if (!touches(step.reach, band) ||
        (!SDL_RectEmpty(&step.clip) && !overlap(band, step.clip, clip)))
      continue;
    shownParts(i, clip, seat.covers, seat.shown);
    for (const SDL_Rect& part : seat.shown) blit(step, *blits_[i], part, to, {band.x, band.y});
  }
  put(target, {band.x, band.y}, to);
}

std::vector<SDL_Rect> Renderer::changedAreas() const {
  // Steps of the last frame matched to equal steps of this one, in order of this frame: each to
  // the first equal one of the last frame not matched yet.
  std::vector<std::pair<std::size_t, std::size_t>> byHash;  // (hash, old place), sorted
  byHash.reserve(drawn_.size());
  for (std::size_t i = 0; i < drawn_.size(); ++i) byHash.emplace_back(drawn_[i].hash(), i);
  std::sort(byHash.begin(), byHash.end());
  std::vector<bool> matched(drawn_.size(), false);
  std::vector<bool> keptOld(drawn_.size(), false), keptNew(steps_.size(), false);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (old, new)
  for (std::size_t n = 0; n < steps_.size(); ++n) {
    const std::size_t h = steps_[n].hash();
    for (auto it =
             std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(h, std::size_t{0}));
         it != byHash.end() && it->first == h; ++it)
      if (!matched[it->second] && drawn_[it->second] == steps_[n]) {
        matched[it->second] = true;
        pairs.emplace_back(it->second, n);
        break;
      }
  }
  // Matched steps that kept their order: the longest run of pairs whose old places rise. A
  // matched step out of that run drew in another order, so its pixels may differ.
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
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) {
    keptOld[pairs[i].first] = true;
    keptNew[pairs[i].second] = true;
  }
  std::vector<SDL_Rect> areas;
  auto add = [&](const SDL_Rect& r) {
    SDL_Rect on;
    SDL_Rect target{0, 0, outW_, outH_};
    if (overlap(r, target, on)) areas.push_back(on);
  };
  for (std::size_t i = 0; i < drawn_.size(); ++i)
    if (!keptOld[i]) add(drawn_[i].reach);
  for (std::size_t i = 0; i < steps_.size(); ++i)
    if (!keptNew[i]) add(steps_[i].reach);
  // Grow the areas until every step that a clip would change lies wholly in one of them, and
  // none of them overlap, so that each pixel is drawn once, by every step that covers it.
  std::vector<const Step*> unclippable;
  for (const Step& step : steps_)
    if (!step.exact) unclippable.push_back(&step);
  for (bool grown = true; grown;) {
    grown = false;
    for (SDL_Rect& area : areas)
      for (const Step* step : unclippable)
        if (touches(step->reach, area)) {
          SDL_Rect u = around(area, step->reach);
          if (!SDL_RectEquals(&u, &area)) {
            area = u;
            grown = true;
          }
        }
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        if (touches(areas[i], areas[j])) {
          areas[i] = around(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          j = i;
          grown = true;
        }
    if (areas.size() > kMostAreas) {
      SDL_Rect all = areas.front();
      for (const SDL_Rect& a : areas) all = around(all, a);
      areas.assign(1, all);
      grown = true;
    }
  }
  for (SDL_Rect& area : areas) {
    SDL_Rect target{0, 0, outW_, outH_};
    overlap(area, target, area);
  }
  return areas;
}

std::optional<Renderer::Blit> Renderer::blitOf(const Step& step) const {
  if (step.blend != SDL_BLENDMODE_NONE && step.blend != SDL_BLENDMODE_BLEND) return std::nullopt;
  if (step.kind == Step::Kind::Fill) return Blit{};
  if (step.kind != Step::Kind::Copy || !step.exact) return std::nullopt;
  Blit b;
  b.from = pixelsOf(step.texture.get());
  if (!b.from) return std::nullopt;
  b.src = SDL_RectEmpty(&step.src) ? SDL_Rect{0, 0, b.from->w, b.from->h} : step.src;
  // A part beyond the texture, or one that SDL would scale, is SDL's to draw.
  if (b.src.x < 0 || b.src.y < 0 || b.src.x + b.src.w > b.from->w ||
      b.src.y + b.src.h > b.from->h || b.src.w != step.dst.w || b.src.h != step.dst.h)
    return std::nullopt;
  // Also SDL's: a copy without blending that it modulates or converts from ABGR8888, and an
  // ABGR8888 source blended without modulation, which it mixes in a way of its own.
  const bool plain =
      step.color.r == 255 && step.color.g == 255 && step.color.b == 255 && step.color.a == 255;
  if (step.blend == SDL_BLENDMODE_NONE && (!plain || b.from->redLow)) return std::nullopt;
  if (step.blend == SDL_BLENDMODE_BLEND && plain && b.from->redLow) return std::nullopt;
  return b;
}

void Renderer::blit(const Step& step, const Blit& b, const SDL_Rect& clip, const Pixels& to,
                    SDL_Point origin) {
  SDL_Rect on;
  if (!overlap(step.dst, clip, on)) return;
  const SDL_Point at{b.src.x + on.x - step.dst.x, b.src.y + on.y - step.dst.y};
  on.x -= origin.x;
  on.y -= origin.y;
  const bool blended = step.blend == SDL_BLENDMODE_BLEND;
  if (step.kind == Step::Kind::Fill) {
    if (blended)
      fillBlended(to, on, step.color);
    else
      fill(to, on, step.color);
  } else if (blended) {
    copyBlended(to, on, *b.from, at, step.color);
  } else {
    copy(to, on, *b.from, at);
  }
}

void Renderer::run(std::size_t i, const SDL_Rect& area, const Pixels* target) {
  const Step& step = steps_[i];
  SDL_Rect clip = area;
  if (!SDL_RectEmpty(&step.clip) && !overlap(area, step.clip, clip)) return;
  if (target && blits_[i]) {
    if (queued_) {
      SDL_RenderFlush(renderer_);
      queued_ = false;
    }
    const SDL_Rect bounds{0, 0, target->w, target->h};
    if (!overlap(clip, bounds, clip)) return;
    shownParts(i, clip, covers_, seats_.front().shown);
    for (const SDL_Rect& part : seats_.front().shown) blit(step, *blits_[i], part, *target, {0, 0});
    return;
  }
  queued_ = true;
  SDL_RenderSetClipRect(renderer_, &clip);
  switch (step.kind) {
    case Step::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, step.blend);
      SDL_SetRenderDrawColor(renderer_, step.color.r, step.color.g, step.color.b, step.color.a);
      SDL_RenderFillRect(renderer_, &step.dst);
      return;
    case Step::Kind::Copy:
      SDL_SetTextureBlendMode(step.texture.get(), step.blend);
      SDL_SetTextureAlphaMod(step.texture.get(), step.color.a);
      SDL_SetTextureColorMod(step.texture.get(), step.color.r, step.color.g, step.color.b);
      SDL_RenderCopy(renderer_, step.texture.get(), SDL_RectEmpty(&step.src) ? nullptr : &step.src,
                     &step.dst);
      return;
    case Step::Kind::Turned:
      SDL_SetTextureBlendMode(step.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(step.texture.get(), step.color.a);
      SDL_SetTextureColorMod(step.texture.get(), step.color.r, step.color.g, step.color.b);
      SDL_RenderCopyExF(renderer_, step.texture.get(), nullptr, &step.turnedDst, step.angle,
                        nullptr, SDL_FLIP_NONE);
      return;
    case Step::Kind::Skewed: {
      SDL_SetTextureBlendMode(step.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(step.texture.get(), 255);
      SDL_SetTextureColorMod(step.texture.get(), 255, 255, 255);
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, step.texture.get(), step.corners.data(), 4, indices, 6);
      return;
    }
  }
}

void Renderer::list(runtime::DisplayObject& o, const Affine& parent, double alpha) {
  if (!o.visible()) return;
  alpha *= o.alpha();
  Affine t = parent * Affine::translate(o.x(), o.y());
  runtime::Graphic* g = o.asGraphic();
  const runtime::SymbolDef* def = o.def();
  int state = g ? g->state() : 1;
  if (g && def) {
    if (const runtime::Motion* m = def->motionAt(state)) {
      double k = m->to > m->from ? static_cast<double>(state - m->from) / (m->to - m->from) : 0;
      // Scale and turn about the middle of the symbol's box, as an animator expects.
      double cx = def->boxX + def->width / 2, cy = def->boxY + def->height / 2;
      t = t *
          Affine::translate(cx + lerp(m->dxFrom, m->dxTo, k), cy + lerp(m->dyFrom, m->dyTo, k)) *
          Affine::rotate(lerp(m->rotateFrom, m->rotateTo, k)) *
          Affine::scale(lerp(m->scaleFrom, m->scaleTo, k)) * Affine::translate(-cx, -cy);
      alpha *= lerp(m->alphaFrom, m->alphaTo, k);
    }
  }
  if (alpha <= 0.002) return;
  // Glows and a text field's box stand where the nominal box does, which artwork drawn around
  // the origin starts left of and above it.
  Affine box = t * Affine::translate(o.boxX(), o.boxY());
  // A glow follows the rounded corners of a look whose first shape is the object's box.
  double corner = 0;
  if (def)
    if (const runtime::Keyframe* look = def->lookAt(state))
      if (!look->shapes.empty() && look->shapes.front().kind == runtime::Shape::Kind::Rect)
        corner = look->shapes.front().radius;
  for (const runtime::Glow& glow : o.filters())
    if (!glow.inner) listGlow(glow, o.width(), o.height(), corner, box, alpha);
  if (runtime::TextField* field = o.asTextField()) {
    listTextField(*field, box, alpha);
  } else if (const auto* picture = dynamic_cast<const runtime::PictureObject*>(&o)) {
    listPictureObject(*picture, t, alpha);
  } else if (def) {
    if (const runtime::Keyframe* look = def->lookAt(state)) listLook(*look, t, alpha);
  }
  if (runtime::Container* c = o.asContainer()) {
    // A handler run later may change the list; draw what is there now.
    std::vector<runtime::DisplayPtr> children = c->children();
    for (const runtime::DisplayPtr& child : children) list(*child, t, alpha);
  }
  for (const runtime::Glow& glow : o.filters())
    if (glow.inner) listGlow(glow, o.width(), o.height(), corner, box, alpha);
}

void Renderer::listLook(const runtime::Keyframe& look, const Affine& t, double alpha) {
  std::vector<const runtime::Shape*> group;
  auto flush = [&] {
    if (!group.empty()) listShapes(group, t, alpha);
    group.clear();
  };
  for (const runtime::Shape& s : look.shapes) {
    switch (s.kind) {
      case runtime::Shape::Kind::Rect:
      case runtime::Shape::Kind::Ellipse:
        // At full opacity a plain rectangle is filled straight on the target; a group seen
        // through stays one raster, so that its shapes do not show through each other.
        if (alpha >= 1 && fillsStraight(s, t)) {
          flush();
          listFill(s, t, alpha);
        } else {
          group.push_back(&s);
        }
        break;
      case runtime::Shape::Kind::Text:
        flush();
        listText({{s.text, s.style.bold, false, std::nullopt}}, s.style, {s.x, s.y, s.w, s.h},
                 s.style.color.rgb(), t, alpha * s.style.color.a / 255.0);
        break;
      case runtime::Shape::Kind::Picture:
        flush();
        listPictureShape(s, t, alpha);
        break;
    }
  }
  flush();
}

void Renderer::listFill(const runtime::Shape& s, const Affine& t, double alpha) {
  int x0 = px(t.x(s.x, s.y)), y0 = px(t.y(s.x, s.y));
  int x1 = px(t.x(s.x + s.w, s.y + s.h)), y1 = px(t.y(s.x + s.w, s.y + s.h));
  Uint8 a = byteOf(alpha * s.fill.a / 255.0);
  if (a == 0 || x1 <= x0 || y1 <= y0) return;
  listFillRect({x0, y0, x1 - x0, y1 - y0}, {s.fill.r, s.fill.g, s.fill.b, a});
}

void Renderer::listCopyParts(Step whole, const RasterCore& opaque) {
  // The core without blending; the band above, the one below, and the two beside it blended.
  const SDL_Rect& core = opaque.rect;
  const int w = whole.dst.w, h = whole.dst.h, right = core.x + core.w, bottom = core.y + core.h;
  if (opaque.flat) {
    Step fill;
    fill.kind = Step::Kind::Fill;
    fill.dst = {whole.dst.x + core.x, whole.dst.y + core.y, core.w, core.h};
    fill.color = *opaque.flat;
    fill.blend = SDL_BLENDMODE_NONE;
    fill.clip = whole.clip;
    fill.reach = fill.dst;
    steps_.push_back(std::move(fill));
  }
  const SDL_Rect parts[] = {opaque.flat ? SDL_Rect{} : core,
                            {0, 0, w, core.y},
                            {0, bottom, w, h - bottom},
                            {0, core.y, core.x, core.h},
                            {right, core.y, w - right, core.h}};
  for (const SDL_Rect& part : parts) {
    if (SDL_RectEmpty(&part)) continue;
    Step step = whole;
    step.src = part;
    step.dst = {whole.dst.x + part.x, whole.dst.y + part.y, part.w, part.h};
    step.reach = step.dst;
    step.blend = &part == &parts[0] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    steps_.push_back(std::move(step));
  }
}

void Renderer::listFillRect(SDL_Rect rect, SDL_Color color) {
  Step step;
  step.kind = Step::Kind::Fill;
  step.dst = rect;
  step.color = color;
  step.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  step.clip = clip_;
  step.reach = rect;
  steps_.push_back(std::move(step));
}

void Renderer::listShapes(const std::vector<const runtime::Shape*>& shapes, const Affine& t,
                          double alpha) {
  double unit = rasterScale(t);
  auto key = std::make_pair(contentKey(shapes), static_cast<int>(std::lround(unit * 64)));
  Bounds box = boundsOf(shapes);
  auto it = layers_.find(key);
  if (it == layers_.end()) {
    int w = static_cast<int>(std::ceil(box.w * unit)),
        h = static_cast<int>(std::ceil(box.h * unit));
    SDL_Surface* raster = rasterise(shapes, box, w, h, unit);
    RasterCore core{opaqueCore(raster), std::nullopt};
    core.flat = flatColour(raster, core.rect);
    it = layers_.emplace(key, Layer{toTexture(raster), core}).first;
  }
  if (it->second.texture) listTexture(it->second.texture, box, t, alpha, 0xFFFFFF, it->second.core);
}

void Renderer::listPictureShape(const runtime::Shape& s, const Affine& t, double alpha) {
  double unit = rasterScale(t);
  int w = std::max(1, static_cast<int>(std::lround(s.w * unit)));
  int h = std::max(1, static_cast<int>(std::lround(s.h * unit)));
  bool svg = isSvg(s.picture);
  // Bitmaps are decoded once at their own size; SVG is drawn sharp at the size it shows.
  auto key = std::make_tuple(s.picture, svg ? w : 0, svg ? h : 0);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    SDL_Surface* surface = nullptr;
    auto path = assets_->folder() / s.picture;
    if (svg) {
      surface = rasterise(readBytes(path), w, h);
    } else {
      surface = IMG_Load(path.c_str());
    }
    if (!surface && missingPictures_.insert(s.picture).second)
      SDL_Log("the picture %s cannot be drawn: %s", s.picture.c_str(), IMG_GetError());
    it = pictures_.emplace(key, toTexture(surface)).first;
  }
  if (it->second) listTexture(it->second, {s.x, s.y, s.w, s.h}, t, alpha, 0xFFFFFF);
}

void Renderer::listText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style,
                        Bounds box, std::uint32_t color, const Affine& t, double alpha) {
  double unit = t.size();
  if (unit <= 0) return;
  int pixels = std::max(1, static_cast<int>(std::lround(style.size * unit)));
  Family family = style.font == "arabic" ? Family::Arabic : Family::Sans;
  const TextLayout& layout =
      text_.layout(spans, family, pixels, box.w > 0 ? static_cast<float>(box.w * unit) : 0,
                   box.h > 0 ? static_cast<float>(box.h * unit) : 0, color);
  double height = layout.height / unit;
  auto place = [](runtime::Align a, double space, double size) {
    switch (a) {
      case runtime::Align::Start:
        return 0.0;
      case runtime::Align::Centre:
        return (space - size) / 2;
      case runtime::Align::End:
        return space - size;
    }
    return 0.0;
  };
  double top = box.y + (box.h > 0 ? place(style.valign, box.h, height) : 0);
  for (const TextPiece& p : layout.pieces) {
    double lineWidth = layout.lineWidths[static_cast<std::size_t>(p.line)] / unit;
    // A line wider than its box shows its beginning.
    double left =
        box.x + (box.w > 0 && lineWidth <= box.w ? place(style.align, box.w, lineWidth) : 0);
    listTexture(p.texture, {left + p.x / unit, top + p.y / unit, p.w / unit, p.h / unit}, t, alpha,
                0xFFFFFF);
  }
}

void Renderer::listTextField(runtime::TextField& field, const Affine& t, double alpha) {
  if (field.text().empty()) return;
  runtime::TextStyle style = field.style();
  std::vector<TextSpan> spans;
  for (const runtime::TextRun& r : field.runs())
    spans.push_back({r.text, r.bold || style.bold, r.italic, r.color});
  // A field shows only its box: a word wider than the box, such as a fetched address, is cut
  // at its edge rather than drawn over its neighbours.
  SDL_Rect outer = clip_;
  bool clipped = t.axisAligned();
  if (clipped) {
    SDL_Rect box{static_cast<int>(std::floor(t.x(0, 0))), static_cast<int>(std::floor(t.y(0, 0))),
                 static_cast<int>(std::ceil(field.width() * t.a)),
                 static_cast<int>(std::ceil(field.height() * t.d))};
    if (!SDL_RectEmpty(&outer) && !overlap(outer, box, box)) return;
    if (SDL_RectEmpty(&box)) return;
    clip_ = box;
  }
  listText(spans, style, {0, 0, field.width(), field.height()}, field.textColor(), t,
           alpha * style.color.a / 255.0);
  clip_ = outer;
}

void Renderer::listPictureObject(const runtime::PictureObject& p, const Affine& t, double alpha) {
  const auto* picture = dynamic_cast<const SurfacePicture*>(p.picture().get());
  if (!picture) return;
  auto it = fetched_.find(picture);
  if (it == fetched_.end() || it->second.picture.lock() != p.picture()) {
    TexturePtr texture = textureOf(renderer_, picture->surface());
    if (!texture) return;
    it = fetched_.insert_or_assign(picture, Fetched{p.picture(), std::move(texture)}).first;
  }
  listTexture(it->second.texture, {0, 0, p.width(), p.height()}, t, alpha, 0xFFFFFF);
}

void Renderer::listGlow(const runtime::Glow& glow, double w, double h, double radius,
                        const Affine& t, double alpha) {
  double unit = rasterScale(t);
  double blur = std::max(glow.blurX, glow.blurY);
  int pw = static_cast<int>(std::lround(w * unit)), ph = static_cast<int>(std::lround(h * unit));
  int reach = static_cast<int>(std::lround(blur * unit));
  int strength = static_cast<int>(std::lround(glow.strength * 16));
  int corner = static_cast<int>(std::lround(radius * unit));
  auto key = std::make_tuple(pw, ph, reach, strength, glow.inner, corner);
  auto it = halos_.find(key);
  if (it == halos_.end())
    it = halos_
             .emplace(key, toTexture(haloSurface(pw, ph, reach, glow.strength, glow.inner, corner)))
             .first;
  if (!it->second) return;
  double r = reach / unit;
  listTexture(it->second, {-r, -r, w + 2 * r, h + 2 * r}, t, alpha * glow.alpha, glow.color);
}

void Renderer::listTexture(const TexturePtr& texture, Bounds b, const Affine& t, double alpha,
                           std::uint32_t tint, const RasterCore& core) {
  Uint8 a = byteOf(alpha);
  if (a == 0 || !texture) return;
  Step step;
  step.texture = texture;
  step.color = {static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                static_cast<Uint8>(tint), a};
  step.clip = clip_;
  if (t.axisAligned()) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    double x = t.x(b.x, b.y), y = t.y(b.x, b.y), w = b.w * t.a, h = b.h * t.d;
    step.kind = Step::Kind::Copy;
    // A raster made for this size is copied pixel for pixel; any other is scaled.
    step.exact = std::fabs(w - tw) <= 1 && std::fabs(h - th) <= 1;
    step.dst = step.exact ? SDL_Rect{px(x), px(y), tw, th}
                          : SDL_Rect{px(x), px(y), px(x + w) - px(x), px(y + h) - px(y)};
    if (step.dst.w <= 0 || step.dst.h <= 0) return;
    step.reach = step.dst;
    if (step.exact && a == 255 && tint == 0xFFFFFF && core.rect.w * core.rect.h >= 64 * 64) {
      listCopyParts(std::move(step), core);
      return;
    }
  } else if (std::fabs(t.a - t.d) < 1e-9 && std::fabs(t.b + t.c) < 1e-9) {
    // Turned and scaled alike on both axes, as motions do: SDL's own rotation, which smooths.
    double s = std::hypot(t.a, t.b);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    step.kind = Step::Kind::Turned;
    step.exact = false;
    step.turnedDst = {static_cast<float>(t.x(cx, cy) - b.w * s / 2),
                      static_cast<float>(t.y(cx, cy) - b.h * s / 2), static_cast<float>(b.w * s),
                      static_cast<float>(b.h * s)};
    step.angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
    const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
    std::array<SDL_FPoint, 4> points;
    for (int i = 0; i < 4; ++i)
      points[static_cast<std::size_t>(i)] = {static_cast<float>(t.x(xs[i], ys[i])),
                                             static_cast<float>(t.y(xs[i], ys[i]))};
    step.reach = reachOf(points);
  } else {
    // Skewed or mirrored: two textured triangles; the vertex colour tints them.
    step.kind = Step::Kind::Skewed;
    step.exact = false;
    const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
    const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    std::array<SDL_FPoint, 4> points;
    for (int i = 0; i < 4; ++i) {
      points[static_cast<std::size_t>(i)] = {static_cast<float>(t.x(xs[i], ys[i])),
                                             static_cast<float>(t.y(xs[i], ys[i]))};
      step.corners[static_cast<std::size_t>(i)] = {
          points[static_cast<std::size_t>(i)], step.color, {us[i], vs[i]}};
    }
    step.reach = reachOf(points);
  }
  steps_.push_back(std::move(step));
}

}  // namespace sdl
