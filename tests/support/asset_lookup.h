#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/content.h"

// The shipped assets looked up by name, for the tests that walk what the game's code uses. A name
// the assets lack throws, so that the test names it.
namespace asset_lookup {

inline const runtime::SymbolDef& symbol(const std::string& name) {
  const runtime::SymbolDef* def = app::assets().symbol(name);
  if (!def) throw std::runtime_error("no symbol " + name);
  return *def;
}

inline const runtime::SceneDef& scene(const std::string& name) {
  for (const auto& s : app::assets().scenes())
    if (s.name == name) return s;
  throw std::runtime_error("no scene " + name);
}

// The placements standing on one position of a scene.
inline std::vector<runtime::Placement> placedAt(const std::string& sceneName, int position) {
  std::vector<runtime::Placement> out;
  for (const auto& p : scene(sceneName).placed)
    if (p.from <= position && position <= p.to) out.push_back(p);
  return out;
}

inline const runtime::Placement* find(const std::vector<runtime::Placement>& placed,
                                      const std::string& name) {
  for (const auto& p : placed)
    if (p.name == name) return &p;
  return nullptr;
}

inline bool hasChild(const runtime::SymbolDef& def, const std::string& name,
                     runtime::SymbolDef::Kind kind) {
  for (const auto& c : def.children)
    if (c.name == name) return symbol(c.symbol).kind == kind;
  return false;
}

}  // namespace asset_lookup
