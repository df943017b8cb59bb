/*
 * Walks the display tree from back to front and appends a drawing step for each thing seen, in
 * target pixels. Lister carries a transform and an opacity down the tree; looks, text, pictures
 * and glows each work out a box in local units, and nearly all end in listTexture, which picks the
 * kind of step from the transform. Plain rectangles become fills instead. The order of the steps
 * is the stacking order, so whatever is listed later covers what came before.
 */
#include "platform/sdl/draw/step_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/adverts/adverts.h"
#include "platform/sdl/draw/affine.h"
#include "runtime/root.h"

namespace sdl {

namespace {

// The colour of the bars beside a stage whose proportions differ from the window's.
constexpr SDL_Color kBars{24, 24, 28, 255};

// Not clamped: t 0 gives from, t 1 gives to, and values outside that range run past them.
double lerp(double from, double to, double t) {
  return from + (to - from) * t;
}

// Clamped first, so an opacity above 1 cannot wrap round in the byte; 0.5 gives 127.5, which
// rounds to 128.
Uint8 byteOf(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) {
  return static_cast<int>(std::lround(v));
}

// A rectangle with square corners and no stroke, not turned: a fill of whole pixels.
bool fillsStraight(const runtime::Shape& s, const Affine& t) {
  return s.kind == runtime::Shape::Kind::Rect && s.radius <= 0 &&
         (s.stroke.a == 0 || s.strokeWidth <= 0) && t.axisAligned();
}

// The bounds of points, widened by two pixels for the smoothing of turned and skewed copies.
template <class Points>
SDL_Rect boundsOfPoints(const Points& points) {
  // Starts from the first point, so there must be at least one.
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Points from x 10.3 to 20.6 give a left edge of 10 - 2 = 8 and a right edge of 21 + 2 = 23, so
  // a width of 15.
  int l = static_cast<int>(std::floor(x0)) - 2, t = static_cast<int>(std::floor(y0)) - 2;
  return {l, t, static_cast<int>(std::ceil(x1)) + 2 - l, static_cast<int>(std::ceil(y1)) + 2 - t};
}

// One frame's listing: the steps so far, and the clip of the text field being listed.
class Lister {
 public:
  Lister(const StageFit& fit, TextEngine& text, Rasters& rasters, std::vector<Step>& steps)
      : fit_(fit), text_(text), rasters_(rasters), steps_(steps) {}

  void listFrame(runtime::Root& root, const SimulatedAdverts* adverts);

 private:
  void list(runtime::DisplayObject& o, const Affine& parent, double alpha);
  void listLook(const runtime::Keyframe& look, const Affine& t, double alpha);
  void listShapes(const std::vector<const runtime::Shape*>& shapes, const Affine& t, double alpha);
  void listFill(const runtime::Shape& s, const Affine& t, double alpha);
  void listPictureShape(const runtime::Shape& s, const Affine& t, double alpha);
  void listText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style, Bounds box,
                std::uint32_t color, const Affine& t, double alpha);
  void listTextField(runtime::TextField& field, const Affine& t, double alpha);
  void listGlow(const runtime::Glow& glow, double w, double h, double radius, const Affine& t,
                double alpha);
  void listTexture(const TexturePtr& texture, Bounds local, const Affine& t, double alpha,
                   std::uint32_t tint);
  void listFillRect(SDL_Rect rect, SDL_Color color);
  // Pixels per local unit, rounded so that animated sizes reuse a few rasters.
  double rasterScale(const Affine& t) const;

  const StageFit& fit_;
  TextEngine& text_;
  Rasters& rasters_;
  std::vector<Step>& steps_;
  SDL_Rect clip_{};  // empty for none
};

void Lister::listFrame(runtime::Root& root, const SimulatedAdverts* adverts) {
  const SDL_Rect& stageRect = fit_.stage;
  const int stageRight = stageRect.x + stageRect.w, stageBottom = stageRect.y + stageRect.h;
  // The top and bottom bars take the full width and the side bars only the stage's height, so they
  // do not overlap. In a 1000 by 500 target with an 800 by 500 stage in the middle, only the two
  // side bars, each 100 wide, are not empty.
  for (SDL_Rect bar :
       {SDL_Rect{0, 0, fit_.w, stageRect.y}, SDL_Rect{0, stageBottom, fit_.w, fit_.h - stageBottom},
        SDL_Rect{0, stageRect.y, stageRect.x, stageRect.h},
        SDL_Rect{stageRight, stageRect.y, fit_.w - stageRight, stageRect.h}})
    if (!SDL_RectEmpty(&bar)) listFillRect(bar, kBars);
  // With the bars, this opaque white covers the whole target, so blended steps do not mix with
  // pixels left from an earlier frame.
  listFillRect(stageRect, {255, 255, 255, 255});
  // Uses the exact offsets, not the rounded stage rectangle; rounding is left to each step, so
  // errors do not add up down the tree.
  Affine stage = Affine::translate(fit_.offX, fit_.offY) * Affine::scale(fit_.scale);
  list(root, stage, 1);
  if (adverts) {
    if (adverts->bannerVisible()) {
      Box b = adverts->bannerBox();
      listLook(adverts->bannerLook().looks.front(), stage * Affine::translate(b.x, b.y), 1);
    }
    // Listed after the banner, so it lies over it.
    if (adverts->interstitialVisible())
      listLook(adverts->interstitialLook().looks.front(), stage, 1);
  }
}

double Lister::rasterScale(const Affine& t) const {
  // The stage's own scale is divided out first, so the steps are quarters of the stage's scale.
  // With a stage scale of 2 and t.size() 2.2, 1.1 * 4 = 4.4 rounds to 4, giving 1 and a result of
  // 2. The floor of 0.25 keeps the result above zero for an object shrunk to nothing, which
  // matters to listGlow, as it divides by it.
  double s = std::max(0.25, std::round(t.size() / fit_.scale * 4) / 4);
  return s * fit_.scale;
}

// Position and opacity build up from the parent's, so hiding or fading a container does the same
// to everything in it.
void Lister::list(runtime::DisplayObject& o, const Affine& parent, double alpha) {
  if (!o.visible()) return;
  alpha *= o.alpha();
  Affine t = parent * Affine::translate(o.x(), o.y());
  runtime::Graphic* g = o.asGraphic();
  const runtime::SymbolDef* def = o.def();
  // An object that is not a graphic has no state of its own and uses the look of state 1.
  int state = g ? g->state() : 1;
  if (g && def) {
    if (const runtime::Motion* m = def->motionAt(state)) {
      // The fraction of the motion done: from 10 to 20, state 15 gives 0.5. A motion of a single
      // state would divide by zero and takes its starting values instead.
      double k = m->to > m->from ? static_cast<double>(state - m->from) / (m->to - m->from) : 0;
      // Scale and turn about the middle of the symbol's box, as an animator expects.
      double cx = def->boxX + def->width / 2, cy = def->boxY + def->height / 2;
      // Read from the right: the box's middle goes to the origin, is scaled, then turned, then
      // goes back with the motion's shift added. In another order the symbol would swing about its
      // origin.
      t = t *
          Affine::translate(cx + lerp(m->dxFrom, m->dxTo, k), cy + lerp(m->dyFrom, m->dyTo, k)) *
          Affine::rotate(lerp(m->rotateFrom, m->rotateTo, k)) *
          Affine::scale(lerp(m->scaleFrom, m->scaleTo, k)) * Affine::translate(-cx, -cy);
      alpha *= lerp(m->alphaFrom, m->alphaTo, k);
    }
  }
  // Checked after the motion, which may be what fades the object out. Returning here skips the
  // children too.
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
  // Outer glows come before the object's own look, so they lie beneath it; inner ones are listed
  // at the end, over the look and the children.
  for (const runtime::Glow& glow : o.filters())
    if (!glow.inner) listGlow(glow, o.width(), o.height(), corner, box, alpha);
  if (runtime::TextField* field = o.asTextField()) {
    listTextField(*field, box, alpha);
  } else if (const auto* picture = dynamic_cast<const runtime::PictureObject*>(&o)) {
    if (TexturePtr texture = rasters_.fetched(picture->picture()))
      listTexture(texture, {0, 0, picture->width(), picture->height()}, t, alpha, 0xFFFFFF);
  } else if (def) {
    // A look's shapes are in the symbol's own coordinates, so they take t and not box.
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

// Neighbouring rectangles and ellipses gather in group and become one raster. Anything else
// flushes the group first, or it would land under shapes that should be beneath it. At full
// opacity a rounded rectangle, an ellipse, a text and a plain rectangle give one raster, the text,
// then a fill.
void Lister::listLook(const runtime::Keyframe& look, const Affine& t, double alpha) {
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
  // Lists the shapes gathered since the last flush; without it a look that ends in them would lose
  // them.
  flush();
}

void Lister::listFill(const runtime::Shape& s, const Affine& t, double alpha) {
  // Both corners are rounded, not the width, so shapes that share an edge meet without a gap: one
  // that ends at 10.4 and one that starts there both use 10.
  int x0 = px(t.x(s.x, s.y)), y0 = px(t.y(s.x, s.y));
  int x1 = px(t.x(s.x + s.w, s.y + s.h)), y1 = px(t.y(s.x + s.w, s.y + s.h));
  Uint8 a = byteOf(alpha * s.fill.a / 255.0);
  // A rectangle whose edges round to the same pixel, or that is mirrored, gives no step.
  if (a == 0 || x1 <= x0 || y1 <= y0) return;
  listFillRect({x0, y0, x1 - x0, y1 - y0}, {s.fill.r, s.fill.g, s.fill.b, a});
}

void Lister::listFillRect(SDL_Rect rect, SDL_Color color) {
  Step step;
  step.kind = Step::Kind::Fill;
  step.dst = rect;
  step.color = color;
  // An opaque colour needs no mixing. Without a clip it also makes the step an occluder, which
  // lets steps beneath it be dropped.
  step.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  step.clip = clip_;
  step.bounds = rect;
  steps_.push_back(std::move(step));
}

void Lister::listShapes(const std::vector<const runtime::Shape*>& shapes, const Affine& t,
                        double alpha) {
  const Bounds box = boundsOf(shapes);
  // The raster has the rounded scale, while t has the exact one; listTexture makes up the
  // difference by scaling when it is more than a pixel.
  if (TexturePtr raster = rasters_.shapes(shapes, box, rasterScale(t)))
    listTexture(raster, box, t, alpha, 0xFFFFFF);
}

void Lister::listPictureShape(const runtime::Shape& s, const Affine& t, double alpha) {
  double unit = rasterScale(t);
  // At least one pixel each way, so a very thin picture still asks for a size that can be drawn.
  int w = std::max(1, static_cast<int>(std::lround(s.w * unit)));
  int h = std::max(1, static_cast<int>(std::lround(s.h * unit)));
  if (TexturePtr texture = rasters_.picture(s.picture, w, h))
    listTexture(texture, {s.x, s.y, s.w, s.h}, t, alpha, 0xFFFFFF);
}

void Lister::listText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style,
                      Bounds box, std::uint32_t color, const Affine& t, double alpha) {
  // Text takes the exact scale, not the rounded one of rasterScale, so its letters are made at the
  // size shown: style size 12 at a scale of 1.5 gives 18 pixels.
  double unit = t.size();
  if (unit <= 0) return;
  int pixels = std::max(1, static_cast<int>(std::lround(style.size * unit)));
  Family family = style.font == "arabic" ? Family::Arabic : Family::Sans;
  const TextLayout& layout =
      text_.layout(spans, family, pixels, box.w > 0 ? static_cast<float>(box.w * unit) : 0,
                   box.h > 0 ? static_cast<float>(box.h * unit) : 0, color);
  // The layout is measured in pixels; dividing by unit brings it back to the local units that box
  // and t use.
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
  // Without a box height the text starts at box.y whatever its alignment. With one of 40, a text
  // 30 high starts 0, 5 or 10 below it for Start, Centre and End.
  double top = box.y + (box.h > 0 ? place(style.valign, box.h, height) : 0);
  for (const TextPiece& p : layout.pieces) {
    double lineWidth = layout.lineWidths[static_cast<std::size_t>(p.line)] / unit;
    // A line wider than its box shows its beginning.
    double left =
        box.x + (box.w > 0 && lineWidth <= box.w ? place(style.align, box.w, lineWidth) : 0);
    // The text colour was given to the layout, so the tint here is white and changes nothing.
    listTexture(p.texture, {left + p.x / unit, top + p.y / unit, p.w / unit, p.h / unit}, t, alpha,
                0xFFFFFF);
  }
}

void Lister::listTextField(runtime::TextField& field, const Affine& t, double alpha) {
  if (field.text().empty()) return;
  runtime::TextStyle style = field.style();
  std::vector<TextSpan> spans;
  for (const runtime::TextRun& r : field.runs())
    spans.push_back({r.text, r.bold || style.bold, r.italic, r.color});
  // A field shows only its box: a word wider than the box, such as a fetched address, is cut
  // at its edge rather than drawn over its neighbours.
  SDL_Rect outer = clip_;
  // A clip is an upright rectangle and cannot follow a turned box, so a field under such a
  // transform is listed with the clip it came with.
  bool clipped = t.axisAligned();
  if (clipped) {
    // The corner is rounded down and the size up, so pixels partly covered at the edges are not
    // cut away by a rounded size.
    SDL_Rect box{static_cast<int>(std::floor(t.x(0, 0))), static_cast<int>(std::floor(t.y(0, 0))),
                 static_cast<int>(std::ceil(field.width() * t.a)),
                 static_cast<int>(std::ceil(field.height() * t.d))};
    if (!SDL_RectEmpty(&outer) && !overlap(outer, box, box)) return;
    // An empty clip means none at all, so a field without area has to stop here; otherwise its
    // text would be drawn uncut.
    if (SDL_RectEmpty(&box)) return;
    clip_ = box;
  }
  listText(spans, style, {0, 0, field.width(), field.height()}, field.textColor(), t,
           alpha * style.color.a / 255.0);
  // Puts back the clip from before the field, so that the steps after it are not cut to its box.
  // The early returns above come before clip_ is changed.
  clip_ = outer;
}

void Lister::listGlow(const runtime::Glow& glow, double w, double h, double radius, const Affine& t,
                      double alpha) {
  double unit = rasterScale(t);
  int pw = static_cast<int>(std::lround(w * unit)), ph = static_cast<int>(std::lround(h * unit));
  // One blur serves both directions, the larger of the two.
  int blur = static_cast<int>(std::lround(std::max(glow.blurX, glow.blurY) * unit));
  int corner = static_cast<int>(std::lround(radius * unit));
  TexturePtr halo = rasters_.halo(pw, ph, blur, glow.strength, glow.inner, corner);
  if (!halo) return;
  // Taken from the rounded pixel blur, so the local rectangle agrees with the raster. At 2 pixels
  // per unit, a box 50 wide with blur 3 gives 100 and 6 pixels; r is 3, and the rectangle is 56
  // wide, or 112 pixels, which is 100 plus 6 on either side.
  double r = blur / unit;
  // The halo is white, so the tint alone gives it the glow's colour and one raster serves glows of
  // different colours.
  listTexture(halo, {-r, -r, w + 2 * r, h + 2 * r}, t, alpha * glow.alpha, glow.color);
}

void Lister::listTexture(const TexturePtr& texture, Bounds b, const Affine& t, double alpha,
                         std::uint32_t tint) {
  // Tested as a byte, so an opacity that rounds to 0 gives no step.
  Uint8 a = byteOf(alpha);
  if (a == 0 || !texture) return;
  Step step;
  step.texture = texture;
  // The casts keep the low byte after each shift: 0x336699 gives 0x33, 0x66 and 0x99.
  step.color = {static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                static_cast<Uint8>(tint), a};
  step.clip = clip_;
  if (t.axisAligned()) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    // With an axis-aligned transform a and d alone scale the sides, so w and h are the size on the
    // target in exact pixels.
    double x = t.x(b.x, b.y), y = t.y(b.x, b.y), w = b.w * t.a, h = b.h * t.d;
    step.kind = Step::Kind::Copy;
    // A raster made for this size is copied pixel for pixel; any other is scaled.
    step.pixelAligned = std::fabs(w - tw) <= 1 && std::fabs(h - th) <= 1;
    // A raster's size was rounded up or to the nearest pixel, hence the tolerance of one: a box
    // 15.3 wide with a 16-pixel texture is copied at 16. When scaled, both edges are rounded, so
    // neighbouring copies still meet.
    step.dst = step.pixelAligned ? SDL_Rect{px(x), px(y), tw, th}
                                 : SDL_Rect{px(x), px(y), px(x + w) - px(x), px(y + h) - px(y)};
    if (step.dst.w <= 0 || step.dst.h <= 0) return;
    step.bounds = step.dst;
  } else if (std::fabs(t.a - t.d) < 1e-9 && std::fabs(t.b + t.c) < 1e-9) {
    // Turned and scaled alike on both axes, as motions do: SDL's own rotation, which smooths.
    double s = std::hypot(t.a, t.b);
    // The box's middle stays the same point when it turns, so the unturned rectangle is laid round
    // the transformed middle and SDL turns it there.
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    step.kind = Step::Kind::Turned;
    step.pixelAligned = false;
    step.turnedDst = {static_cast<float>(t.x(cx, cy) - b.w * s / 2),
                      static_cast<float>(t.y(cx, cy) - b.h * s / 2), static_cast<float>(b.w * s),
                      static_cast<float>(b.h * s)};
    // SDL takes degrees, clockwise with y pointing down: a 0 and b 1 give 90.
    step.angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
    const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
    const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
    std::array<SDL_FPoint, 4> points;
    for (int i = 0; i < 4; ++i)
      points[static_cast<std::size_t>(i)] = {static_cast<float>(t.x(xs[i], ys[i])),
                                             static_cast<float>(t.y(xs[i], ys[i]))};
    // turnedDst is the box before turning, so the bounds come from the turned corners; bounds too
    // small would leave old pixels behind when the object moves.
    step.bounds = boundsOfPoints(points);
  } else {
    // Skewed or mirrored: two textured triangles; the vertex colour tints them.
    step.kind = Step::Kind::Skewed;
    step.pixelAligned = false;
    const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
    const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    std::array<SDL_FPoint, 4> points;
    for (int i = 0; i < 4; ++i) {
      points[static_cast<std::size_t>(i)] = {static_cast<float>(t.x(xs[i], ys[i])),
                                             static_cast<float>(t.y(xs[i], ys[i]))};
      // Each corner pairs a transformed point with its place in the texture, from 0 to 1, going
      // round the box as Painter's triangle indices expect.
      step.corners[static_cast<std::size_t>(i)] = {
          points[static_cast<std::size_t>(i)], step.color, {us[i], vs[i]}};
    }
    step.bounds = boundsOfPoints(points);
  }
  steps_.push_back(std::move(step));
}

}  // namespace

// The smaller ratio wins, so the whole stage fits. For a 1000 by 500 target and a 400 by 250
// stage, the ratios are 2.5 and 2; the scale is 2, the stage is 800 wide, and offX is 100. The
// stage's sizes must not be zero.
StageFit fitStage(int w, int h, double stageW, double stageH) {
  StageFit fit;
  fit.w = w;
  fit.h = h;
  fit.scale = std::min(w / stageW, h / stageH);
  fit.offX = (w - stageW * fit.scale) / 2;
  fit.offY = (h - stageH * fit.scale) / 2;
  // The width is the difference of the rounded edges, so the stage and the bars beside it share
  // their edges exactly.
  fit.stage = {px(fit.offX), px(fit.offY), px(fit.offX + stageW * fit.scale) - px(fit.offX),
               px(fit.offY + stageH * fit.scale) - px(fit.offY)};
  return fit;
}

void listSteps(runtime::Root& root, const SimulatedAdverts* adverts, const StageFit& fit,
               TextEngine& text, Rasters& rasters, std::vector<Step>& steps) {
  // Emptied, not replaced, so the vector keeps its storage from one frame to the next.
  steps.clear();
  // A new Lister for each frame starts without a clip; it holds references to the arguments and
  // must not outlive this call.
  Lister(fit, text, rasters, steps).listFrame(root, adverts);
}

}  // namespace sdl
