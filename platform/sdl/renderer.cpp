#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/sdl/adverts.h"
#include "platform/sdl/glow.h"
#include "platform/sdl/picture.h"
#include "runtime/root.h"

namespace sdl {

namespace {

// The colour of the bars beside a stage whose proportions differ from the window's.
constexpr SDL_Color kBars{24, 24, 28, 255};

double lerp(double from, double to, double t) {
  return from + (to - from) * t;
}

bool isSvg(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Uint8 byteOf(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const runtime::AssetLibrary& assets)
    : renderer_(renderer), assets_(&assets), text_(renderer, assets.folder() / "fonts") {
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(assets.stageWidth()),
                           static_cast<int>(assets.stageHeight()));
}

Renderer::~Renderer() = default;

double Renderer::pixelScale() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return std::min(sx, sy);
}

void Renderer::checkScale() {
  double s = pixelScale();
  if (s == scale_) return;
  // Rasters made for another window size would be blurred or wasteful.
  scale_ = s;
  layers_.clear();
  pictures_.clear();
  halos_.clear();
}

TexturePtr Renderer::toTexture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!raw) return nullptr;
  SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
  return TexturePtr(raw, SDL_DestroyTexture);
}

double Renderer::rasterScale(const Affine& t) const {
  double s = std::max(0.25, std::round(t.size() * 4) / 4);
  return s * scale_;
}

void Renderer::draw(runtime::Root& root, const SimulatedAdverts* adverts) {
  checkScale();
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  SDL_FRect stage{0, 0, static_cast<float>(assets_->stageWidth()),
                  static_cast<float>(assets_->stageHeight())};
  SDL_RenderFillRectF(renderer_, &stage);

  drawObject(root, Affine{}, 1);
  if (adverts) {
    if (adverts->bannerVisible()) {
      Box b = adverts->bannerBox();
      drawLook(adverts->bannerLook().looks.front(), Affine::translate(b.x, b.y), 1);
    }
    if (adverts->interstitialVisible())
      drawLook(adverts->interstitialLook().looks.front(), Affine{}, 1);
  }
  text_.endFrame();
  std::erase_if(fetched_, [](const auto& e) { return e.second.picture.expired(); });
}

void Renderer::drawObject(runtime::DisplayObject& o, const Affine& parent, double alpha) {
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
    if (!glow.inner) drawGlow(glow, o.width(), o.height(), corner, box, alpha);
  if (runtime::TextField* field = o.asTextField()) {
    drawTextField(*field, box, alpha);
  } else if (const auto* picture = dynamic_cast<const runtime::PictureObject*>(&o)) {
    drawPictureObject(*picture, t, alpha);
  } else if (def) {
    if (const runtime::Keyframe* look = def->lookAt(state)) drawLook(*look, t, alpha);
  }
  if (runtime::Container* c = o.asContainer()) {
    // A handler run later may change the list; draw what is there now.
    std::vector<runtime::DisplayPtr> children = c->children();
    for (const runtime::DisplayPtr& child : children) drawObject(*child, t, alpha);
  }
  for (const runtime::Glow& glow : o.filters())
    if (glow.inner) drawGlow(glow, o.width(), o.height(), corner, box, alpha);
}

void Renderer::drawLook(const runtime::Keyframe& look, const Affine& t, double alpha) {
  std::vector<const runtime::Shape*> group;
  std::size_t first = 0;
  auto flush = [&] {
    if (!group.empty()) drawShapes(look, first, group, t, alpha);
    group.clear();
  };
  for (std::size_t i = 0; i < look.shapes.size(); ++i) {
    const runtime::Shape& s = look.shapes[i];
    switch (s.kind) {
      case runtime::Shape::Kind::Rect:
      case runtime::Shape::Kind::Ellipse:
        if (group.empty()) first = i;
        group.push_back(&s);
        break;
      case runtime::Shape::Kind::Text:
        flush();
        drawText({{s.text, s.style.bold, false, std::nullopt}}, s.style, {s.x, s.y, s.w, s.h},
                 s.style.color.rgb(), t, alpha * s.style.color.a / 255.0);
        break;
      case runtime::Shape::Kind::Picture:
        flush();
        drawPictureShape(s, t, alpha);
        break;
    }
  }
  flush();
}

void Renderer::drawShapes(const runtime::Keyframe& look, std::size_t first,
                          const std::vector<const runtime::Shape*>& shapes, const Affine& t,
                          double alpha) {
  double unit = rasterScale(t);
  auto key = std::make_tuple(&look, first, static_cast<int>(std::lround(unit * 64)));
  auto it = layers_.find(key);
  if (it == layers_.end()) {
    Bounds box = boundsOf(shapes);
    int w = static_cast<int>(std::ceil(box.w * unit)),
        h = static_cast<int>(std::ceil(box.h * unit));
    TexturePtr texture;
    if (w > 0 && h > 0) texture = toTexture(rasterise(svgOf(shapes, box), w, h));
    it = layers_.emplace(key, Layer{texture, box}).first;
  }
  if (it->second.texture) drawTexture(it->second.texture.get(), it->second.box, t, alpha, 0xFFFFFF);
}

void Renderer::drawPictureShape(const runtime::Shape& s, const Affine& t, double alpha) {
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
      std::string bytes = readBytes(path);
      if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
      }
    } else {
      surface = IMG_Load(path.c_str());
    }
    if (!surface && missingPictures_.insert(s.picture).second)
      SDL_Log("the picture %s cannot be drawn: %s", s.picture.c_str(), IMG_GetError());
    it = pictures_.emplace(key, toTexture(surface)).first;
  }
  if (it->second) drawTexture(it->second.get(), {s.x, s.y, s.w, s.h}, t, alpha, 0xFFFFFF);
}

void Renderer::drawText(const std::vector<TextSpan>& spans, const runtime::TextStyle& style,
                        Bounds box, std::uint32_t color, const Affine& t, double alpha) {
  double unit = t.size() * scale_;
  if (unit <= 0) return;
  int pixels = std::max(1, static_cast<int>(std::lround(style.size * unit)));
  Family family = style.font == "arabic" ? Family::Arabic : Family::Sans;
  const TextLayout& layout =
      text_.layout(spans, family, pixels, box.w > 0 ? static_cast<float>(box.w * unit) : 0,
                   box.h > 0 ? static_cast<float>(box.h * unit) : 0);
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
    drawTexture(p.texture.get(), {left + p.x / unit, top + p.y / unit, p.w / unit, p.h / unit}, t,
                alpha, p.color.value_or(color));
  }
}

void Renderer::drawTextField(runtime::TextField& field, const Affine& t, double alpha) {
  if (field.text().empty()) return;
  runtime::TextStyle style = field.style();
  std::vector<TextSpan> spans;
  for (const runtime::TextRun& r : field.runs())
    spans.push_back({r.text, r.bold || style.bold, r.italic, r.color});
  // A field shows only its box: a word wider than the box, such as a fetched address, is cut
  // at its edge rather than drawn over its neighbours.
  SDL_Rect outer;
  SDL_RenderGetClipRect(renderer_, &outer);
  bool clipped = t.axisAligned();
  if (clipped) {
    SDL_Rect box{static_cast<int>(std::floor(t.x(0, 0))), static_cast<int>(std::floor(t.y(0, 0))),
                 static_cast<int>(std::ceil(field.width() * t.a)),
                 static_cast<int>(std::ceil(field.height() * t.d))};
    if (!SDL_RectEmpty(&outer) && !SDL_IntersectRect(&outer, &box, &box)) return;
    SDL_RenderSetClipRect(renderer_, &box);
  }
  drawText(spans, style, {0, 0, field.width(), field.height()}, field.textColor(), t,
           alpha * style.color.a / 255.0);
  if (clipped) SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&outer) ? nullptr : &outer);
}

void Renderer::drawPictureObject(const runtime::PictureObject& p, const Affine& t, double alpha) {
  const auto* picture = dynamic_cast<const SurfacePicture*>(p.picture().get());
  if (!picture) return;
  auto it = fetched_.find(picture);
  if (it == fetched_.end() || it->second.picture.lock() != p.picture()) {
    SDL_Texture* raw = SDL_CreateTextureFromSurface(renderer_, picture->surface());
    if (!raw) return;
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    it = fetched_
             .insert_or_assign(picture, Fetched{p.picture(), TexturePtr(raw, SDL_DestroyTexture)})
             .first;
  }
  drawTexture(it->second.texture.get(), {0, 0, p.width(), p.height()}, t, alpha, 0xFFFFFF);
}

void Renderer::drawGlow(const runtime::Glow& glow, double w, double h, double radius,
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
  drawTexture(it->second.get(), {-r, -r, w + 2 * r, h + 2 * r}, t, alpha * glow.alpha, glow.color);
}

void Renderer::drawTexture(SDL_Texture* texture, Bounds b, const Affine& t, double alpha,
                           std::uint32_t tint) {
  Uint8 a = byteOf(alpha);
  if (a == 0) return;
  SDL_Color c{static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
              static_cast<Uint8>(tint), a};
  if (t.axisAligned()) {
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_FRect dst{static_cast<float>(t.x(b.x, b.y)), static_cast<float>(t.y(b.x, b.y)),
                  static_cast<float>(b.w * t.a), static_cast<float>(b.h * t.d)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  if (std::fabs(t.a - t.d) < 1e-9 && std::fabs(t.b + t.c) < 1e-9) {
    // Turned and scaled alike on both axes, as motions do: SDL's own rotation, which smooths.
    double s = std::hypot(t.a, t.b);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_FRect dst{static_cast<float>(t.x(cx, cy) - b.w * s / 2),
                  static_cast<float>(t.y(cx, cy) - b.h * s / 2), static_cast<float>(b.w * s),
                  static_cast<float>(b.h * s)};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst,
                      std::atan2(t.b, t.a) * 180 / std::numbers::pi, nullptr, SDL_FLIP_NONE);
    return;
  }
  // Skewed or mirrored: two textured triangles; the vertex colour tints them.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
  const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{static_cast<float>(t.x(xs[i], ys[i])), static_cast<float>(t.y(xs[i], ys[i]))},
            c,
            {us[i], vs[i]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

}  // namespace sdl
