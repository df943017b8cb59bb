/*
 * Puts a list of drawing steps onto the target inside a list of rectangles, either by writing
 * pixels in memory or by calling SDL. paint asks targetPixels once whether the target's memory can
 * be written; if so, blitOf decides for each step, and its result goes to blit or, when there is
 * none, the step goes to drawBySdl. Both ways end in the same pixels, so SDL's queue is flushed
 * before a direct write to keep the steps in order.
 */
#include "platform/sdl/draw/painter.h"

namespace sdl {

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target) {
  SDL_RendererInfo info{};
  // When the query fails this stays false, and then every step is drawn by SDL.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Looked up anew at each paint, since SDL replaces a window's surface when the window changes
// size.
std::optional<Pixels> Painter::targetPixels() const {
  if (!software_) return std::nullopt;
  SDL_Surface* surface = target_;
  if (!surface)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) surface = SDL_GetWindowSurface(window);
  std::optional<Pixels> pixels = pixelsOf(surface);
  // A surface of another size than the renderer's output is not the one it draws into.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (pixels && (pixels->w != w || pixels->h != h)) return std::nullopt;
  return pixels;
}

void Painter::paint(const std::vector<Step>& steps, const std::vector<SDL_Rect>& dirty) {
  const std::optional<Pixels> target = targetPixels();
  // Each rectangle is rebuilt from the first step to the last, so a blended step mixes with what
  // the earlier steps have just put under it there.
  for (const SDL_Rect& rect : dirty) {
    for (const Step& step : steps) {
      SDL_Rect clip = rect;
      // An empty step.clip means no clip and leaves the whole rectangle. Otherwise the two are cut
      // to their shared part: a rectangle {0, 0, 100, 100} and a step's clip {80, 10, 50, 20} give
      // {80, 10, 20, 20}.
      if (!touches(step.bounds, rect) ||
          (!SDL_RectEmpty(&step.clip) && !overlap(rect, step.clip, clip)))
        continue;
      std::optional<Blit> b = target ? blitOf(step) : std::nullopt;
      if (!b) {
        drawBySdl(step, clip);
        continue;
      }
      // The one rule between the two: what SDL has queued lands before the blitter draws over
      // it, and before the frame is handed over.
      SDL_RenderFlush(renderer_);
      // blit needs a clip that lies inside the target. Passing clip as both input and output works
      // because overlap computes the whole result before it assigns it.
      const SDL_Rect all{0, 0, target->w, target->h};
      if (overlap(clip, all, clip)) blit(step, *b, clip, *target);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFlush(renderer_);
}

std::optional<Painter::Blit> Painter::blitOf(const Step& step) {
  if (step.blend != SDL_BLENDMODE_NONE && step.blend != SDL_BLENDMODE_BLEND) return std::nullopt;
  // A fill reads no texture, so its Blit has no source pixels; that is still a result, unlike
  // nullopt, which hands the step to SDL.
  if (step.kind == Step::Kind::Fill) return Blit{};
  if (step.kind != Step::Kind::Copy || !step.pixelAligned) return std::nullopt;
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

void Painter::blit(const Step& step, const Blit& b, const SDL_Rect& clip, const Pixels& to) {
  SDL_Rect on;
  if (!overlap(step.dst, clip, on)) return;
  // Clipping moves the start of the source along with the destination: with dst.x 100, src.x 0 and
  // the clipped part starting at 130, reading starts at column 30.
  const SDL_Point at{b.src.x + on.x - step.dst.x, b.src.y + on.y - step.dst.y};
  const bool blended = step.blend == SDL_BLENDMODE_BLEND;
  if (step.kind == Step::Kind::Fill) {
    if (blended)
      fillBlended(to, on, step.color);
    else
      fill(to, on, step.color);
  } else if (blended) {
    // A step that gets here is a Copy, and blitOf gave it source pixels, so b.from holds a value.
    copyBlended(to, on, *b.from, at, step.color);
  } else {
    copy(to, on, *b.from, at);
  }
}

// Blend mode, opacity and tint are state of the texture or the renderer, which steps share, so
// each step sets its own before it draws.
void Painter::drawBySdl(const Step& step, const SDL_Rect& clip) {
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
      // The null centre turns the texture about the middle of turnedDst, which the step list
      // places on the transformed middle of the box.
      SDL_RenderCopyExF(renderer_, step.texture.get(), nullptr, &step.turnedDst, step.angle,
                        nullptr, SDL_FLIP_NONE);
      return;
    case Step::Kind::Skewed: {
      SDL_SetTextureBlendMode(step.texture.get(), SDL_BLENDMODE_BLEND);
      // Tint and opacity come from the vertex colours of the corners here, so the texture's own
      // are set neutral.
      SDL_SetTextureAlphaMod(step.texture.get(), 255);
      SDL_SetTextureColorMod(step.texture.get(), 255, 255, 255);
      // The corners run round the quad, so the two triangles share the diagonal from corner 0 to
      // corner 2.
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, step.texture.get(), step.corners.data(), 4, indices, 6);
      return;
    }
  }
}

}  // namespace sdl
