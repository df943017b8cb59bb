/*
 * Builds the symbols and scenes that the runtime tests share; their expected coordinates and
 * global positions are worked out from these numbers, so a change here can break tests in several
 * files.
 */
#pragma once

#include "runtime/symbols.h"

// A small library made in code: enough symbols and scenes to show the runtime's rules plainly.
inline runtime::SymbolDef testSymbol(const std::string& name, double w, double h, int states = 1,
                                     bool look = true) {
  runtime::SymbolDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.states = states;
  // Without a look the symbol has nothing of its own to touch, so a hit on it can come through its
  // children alone. One look is made however many states there are.
  if (look) {
    runtime::Keyframe k;
    runtime::Shape s;
    s.w = w;
    s.h = h;
    k.shapes.push_back(s);
    d.looks.push_back(k);
  }
  return d;
}

inline runtime::AssetLibrary testAssets() {
  runtime::AssetLibrary lib;
  lib.addSymbol(testSymbol("Box", 100, 100));
  runtime::SymbolDef strip = testSymbol("Strip", 200, 400, 1, false);
  strip.children = {{"item1", "Box", 0, 0}, {"item2", "Box", 0, 150}};
  lib.addSymbol(strip);
  runtime::SymbolDef clip = testSymbol("Clip", 50, 50, 10);
  clip.labels = {{"mid", 5}, {"end", 10}};
  lib.addSymbol(clip);

  runtime::SceneDef first;
  first.name = "";
  lib.addScene(first);
  runtime::SceneDef one;
  one.name = "One";
  one.positions = 5;
  one.labels = {{2, "two"}, {4, "four"}};
  // The fields are name, symbol, x, y and the first and last position that shows the control, so
  // "shared" is at 0, 0 on positions 1 to 3.
  one.placed = {{"shared", "Box", 0, 0, 1, 3},
                {"only2", "Box", 200, 0, 2, 2},
                {"strip", "Strip", 0, 300, 1, 5}};
  lib.addScene(one);
  runtime::SceneDef other;
  other.name = "Other";
  other.positions = 3;
  other.labels = {{1, "two"}};
  lib.addScene(other);
  return lib;
}
