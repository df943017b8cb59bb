/*
 * Walks the visible display tree and folds what it finds into a running 64-bit hash. Objects are
 * mixed in the order they are drawn, parents before children, so a change of stacking changes the
 * key as a change of position does.
 */
#include "platform/sdl/draw/scene_key.h"

#include <cstring>
#include <string>

#include "platform/sdl/adverts/adverts.h"
#include "runtime/root.h"

namespace sdl {

namespace {

// FNV-1a over the bytes of what is mixed in.
class Key {
 public:
  template <class T>
  void mix(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ULL;
  }
  // The length goes in first, so that the texts "ab" and "c" do not give the same bytes as "a" and
  // "bc".
  void mix(const std::string& text) {
    mix(text.size());
    for (unsigned char b : text) hash_ = (hash_ ^ b) * 1099511628211ULL;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ULL;
};

void visit(runtime::DisplayObject& o, Key& key) {
  // A hidden object ends the walk here with its whole subtree, so changes below it leave the key
  // alone.
  if (!o.visible() || o.alpha() <= 0) return;
  key.mix(&o);
  key.mix(o.x());
  key.mix(o.y());
  key.mix(o.width());
  key.mix(o.height());
  key.mix(o.alpha());
  for (const runtime::Glow& g : o.filters()) {
    key.mix(g.color);
    key.mix(g.alpha);
    key.mix(g.blurX);
    key.mix(g.blurY);
    key.mix(g.strength);
    key.mix(g.inner);
  }
  if (runtime::Graphic* g = o.asGraphic()) key.mix(g->state());
  if (runtime::TextField* t = o.asTextField()) {
    key.mix(t->isHtml());
    key.mix(t->textColor());
    for (const runtime::TextRun& r : t->runs()) {
      key.mix(r.text);
      key.mix(r.bold);
      key.mix(r.italic);
      // One above the largest 24-bit colour, 0xFFFFFF, so a run without a colour differs from a
      // run in any of those.
      key.mix(r.color.value_or(0x1000000));
    }
  }
  // The picture counts by its address, null included, so the key changes when a picture arrives.
  if (const auto* p = dynamic_cast<const runtime::PictureObject*>(&o)) key.mix(p->picture().get());
  if (runtime::Container* c = o.asContainer()) {
    for (const runtime::DisplayPtr& child : c->children()) visit(*child, key);
  }
}

}  // namespace

std::uint64_t sceneKey(runtime::Root& root, const SimulatedAdverts* adverts) {
  Key key;
  visit(root, key);
  if (adverts) {
    key.mix(adverts->bannerVisible());
    key.mix(adverts->interstitialVisible());
  }
  return key.value();
}

}  // namespace sdl
