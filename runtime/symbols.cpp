/*
 * Reads a folder of JSON assets into symbols, scenes and sound names, and picks the look or motion
 * that a symbol has at a given state. The load goes from symbols to clue pictures, then scenes,
 * then placements, because a placement is checked against the symbols and scenes read before it.
 * The parse helpers carry a text saying where they are, so that a failure names its file and
 * symbol. Links from a symbol to its children are checked last, when the symbol table is full.
 */
#include "runtime/symbols.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/data_files.h"

namespace runtime {

using nlohmann::json;

// Looks through the whole list, so the keyframes need no order. With keyframes from 1, 5 and 10,
// state 7 gets the one from 5. When two start at the same state the later in the list wins, and a
// state before the first keyframe gives null. The pointer leads into looks and lasts only while
// that vector is unchanged.
const Keyframe* SymbolDef::lookAt(int state) const {
  const Keyframe* best = nullptr;
  for (const Keyframe& k : looks)
    if (k.from <= state && (!best || k.from >= best->from)) best = &k;
  return best;
}

// Both ends of a range count. Where ranges overlap the first in the list wins, so the order of the
// motions matters here, unlike that of the looks. Null means that no motion covers the state.
const Motion* SymbolDef::motionAt(int state) const {
  for (const Motion& m : motions)
    if (m.from <= state && state <= m.to) return &m;
  return nullptr;
}

namespace {

// An error whose message is already complete. Being a std::runtime_error, it can leave load as it
// is, while errors of the JSON library have to be converted first.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Takes six hex digits for an opaque colour, or eight with the alpha last: "#FF800040" gives red
// 255, green 128, blue 0 and alpha 64.
Color parseColor(const json& j, const std::string& where) {
  if (!j.is_string()) throw Problem(where + ": a colour must be a text like \"#RRGGBB\"");
  std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) throw Problem(where + ": bad colour " + s);
  if (s[0] != '#') throw Problem(where + ": bad colour " + s);
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : -1;
    if (d < 0) throw Problem(where + ": bad colour " + s);
    // Each digit moves the earlier ones up by four bits. The length check above allows at most
    // eight digits, which fill the 32 bits exactly.
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  if (s.size() == 7) return Color::fromRgb(v);
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// One set of words serves both directions, so "top" and "left" both give Start whichever key they
// stand under. A value that is not a text raises a JSON error, which load turns into a message
// with the symbol's name.
Align parseAlign(const json& j, const std::string& where) {
  std::string s = j.get<std::string>();
  if (s == "start" || s == "left" || s == "top") return Align::Start;
  if (s == "centre" || s == "center" || s == "middle") return Align::Centre;
  if (s == "end" || s == "right" || s == "bottom") return Align::End;
  throw Problem(where + ": bad alignment " + s);
}

// Changes only the keys that are present; the rest keep the values of the style passed in.
// Anything but an object leaves that style as it was.
TextStyle parseStyle(const json& j, const std::string& where, TextStyle style = {}) {
  if (!j.is_object()) return style;
  if (j.contains("font")) style.font = j["font"].get<std::string>();
  if (j.contains("size")) style.size = j["size"].get<double>();
  if (j.contains("color")) style.color = parseColor(j["color"], where);
  if (j.contains("align")) style.align = parseAlign(j["align"], where);
  if (j.contains("valign")) style.valign = parseAlign(j["valign"], where);
  if (j.contains("bold")) style.bold = j["bold"].get<bool>();
  return style;
}

void parseBox(const json& j, Shape& s, const std::string& where) {
  if (!j.is_array() || j.size() != 4) throw Problem(where + ": a box is [x, y, w, h]");
  s.x = j[0].get<double>();
  s.y = j[1].get<double>();
  s.w = j[2].get<double>();
  s.h = j[3].get<double>();
}

Shape parseShape(const json& j, const std::string& where) {
  Shape s;
  // The key "rect" has two uses: alone it is a drawn rectangle, and beside "text" or "picture" it
  // is the box of that element. Without the two extra tests each text with a box would become a
  // rectangle.
  if (j.contains("rect") && !j.contains("text") && !j.contains("picture")) {
    s.kind = Shape::Kind::Rect;
    parseBox(j["rect"], s, where);
  } else if (j.contains("ellipse")) {
    s.kind = Shape::Kind::Ellipse;
    parseBox(j["ellipse"], s, where);
  } else if (j.contains("text")) {
    s.kind = Shape::Kind::Text;
    s.text = j["text"].get<std::string>();
    // A text may leave out its box and then gets one of zero size at the origin.
    parseBox(j.value("rect", json::array({0, 0, 0, 0})), s, where);
    s.style = parseStyle(j.value("style", json::object()), where);
  } else if (j.contains("picture")) {
    s.kind = Shape::Kind::Picture;
    s.picture = j["picture"].get<std::string>();
    parseBox(j["rect"], s, where);
  } else {
    throw Problem(where + ": a shape needs rect, ellipse, text or picture");
  }
  if (j.contains("fill")) s.fill = parseColor(j["fill"], where);
  if (j.contains("stroke")) s.stroke = parseColor(j["stroke"], where);
  // Needs the stroke parsed first, because the default width depends on its alpha: a visible
  // stroke gets width 1, and a missing or fully transparent one gets 0.
  s.strokeWidth = j.value("strokeWidth", s.stroke.a ? 1.0 : 0.0);
  s.radius = j.value("radius", 0.0);
  return s;
}

// Leaves both ends alone when the key is missing, so a Motion keeps its neutral defaults, such as
// scale 1 to 1.
void pair(const json& j, const char* key, double& from, double& to) {
  if (!j.contains(key)) return;
  from = j[key][0].get<double>();
  to = j[key][1].get<double>();
}

// Builds one definition from its JSON, with a default for each key that may be missing. The state
// count has to be read before labels, stops and motions, which use it as their upper limit.
SymbolDef parseSymbol(const std::string& name, const json& j, const std::string& file) {
  std::string where = file + ": symbol " + name;
  SymbolDef d;
  d.name = name;
  std::string kind = j.value("kind", "graphic");
  if (kind == "graphic")
    d.kind = SymbolDef::Kind::Graphic;
  else if (kind == "button")
    d.kind = SymbolDef::Kind::Button;
  else if (kind == "text")
    d.kind = SymbolDef::Kind::Text;
  else
    throw Problem(where + ": unknown kind " + kind);
  if (j.contains("size")) {
    d.width = j["size"][0].get<double>();
    d.height = j["size"][1].get<double>();
  }
  if (j.contains("box")) {
    d.boxX = j["box"][0].get<double>();
    d.boxY = j["box"][1].get<double>();
  }
  d.states = j.value("states", 1);
  if (d.states < 1) throw Problem(where + ": a symbol has at least one state");
  // Kept in a variable because items() refers into the object it is called on; a temporary from
  // value() could be gone before the loop body runs.
  const json labels = j.value("labels", json::object());
  for (auto& [label, n] : labels.items()) {
    int s = n.get<int>();
    // States count from 1, so with three states the labels may name 1, 2 or 3.
    if (s < 1 || s > d.states) throw Problem(where + ": label " + label + " names no state");
    d.labels[label] = s;
  }
  if (j.contains("stops")) {
    // The word "all" stands for each state from 1 to the last; otherwise the state numbers are
    // listed one by one.
    if (j["stops"].is_string() && j["stops"] == "all") {
      for (int s = 1; s <= d.states; ++s) d.stops.insert(s);
    } else {
      for (const json& s : j["stops"]) d.stops.insert(s.get<int>());
    }
  }
  for (const json& k : j.value("looks", json::array())) {
    Keyframe kf;
    // A look that names no first state starts at 1, so a single look without "from" serves the
    // whole symbol.
    kf.from = k.value("from", 1);
    for (const json& s : k.value("shapes", json::array()))
      kf.shapes.push_back(parseShape(s, where));
    d.looks.push_back(std::move(kf));
  }
  for (const json& m : j.value("motions", json::array())) {
    Motion mo;
    mo.from = m.value("from", 1);
    // A motion without an end runs to the last state of the symbol.
    mo.to = m.value("to", d.states);
    pair(m, "scale", mo.scaleFrom, mo.scaleTo);
    pair(m, "alpha", mo.alphaFrom, mo.alphaTo);
    pair(m, "dx", mo.dxFrom, mo.dxTo);
    pair(m, "dy", mo.dyFrom, mo.dyTo);
    pair(m, "rotate", mo.rotateFrom, mo.rotateTo);
    d.motions.push_back(mo);
  }
  for (const json& c : j.value("children", json::array())) {
    ChildDef cd;
    // Name and symbol are required, and at() throws when one is missing. Whether the child's
    // symbol exists cannot be told yet, as it may come from a file read later.
    cd.name = c.at("name").get<std::string>();
    cd.symbol = c.at("symbol").get<std::string>();
    if (c.contains("at")) {
      cd.x = c["at"][0].get<double>();
      cd.y = c["at"][1].get<double>();
    }
    d.children.push_back(std::move(cd));
  }
  d.text = parseStyle(j.value("text", json::object()), where);
  d.initialText = j.value("initialText", "");
  d.html = j.value("html", false);
  d.mouseEnabled = j.value("mouse", true);
  return d;
}

}  // namespace

// Gives null for an unknown name. The pointer leads into the map, whose entries stay in place when
// other symbols are added.
const SymbolDef* AssetLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

// Replaces an earlier symbol of the same name, whereas load refuses a second definition.
void AssetLibrary::addSymbol(SymbolDef def) {
  std::string name = def.name;
  symbols_[name] = std::move(def);
}

namespace {

// Every entry named *.json, whatever its kind: a folder or a FIFO by such a name stops the load
// with its name instead of leaving its symbols out unseen.
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code a folder that cannot be opened gives an empty listing instead of an
  // exception, so an asset set may do without a symbols or placements folder.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // The system lists a folder in no fixed order. Sorting keeps the order of sounds and placements,
  // and so the drawing order, the same on each run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

AssetLibrary AssetLibrary::load(const std::filesystem::path& folder) {
  AssetLibrary lib;
  lib.folder_ = folder;
  const auto scenesFile = folder / "scenes.json";
  // Names the file being read, for the handler at the end; it has to be set before each file is
  // opened.
  std::string current;
  try {
    // Symbols: every file of the symbols folder adds its own; a name may be defined once.
    for (const auto& file : jsonFilesIn(folder / "symbols")) {
      current = file.string();
      json library = readJsonFile<Problem>(file);
      for (auto& [name, j] : library.at("symbols").items()) {
        if (lib.symbols_.count(name))
          throw Problem(current + ": symbol " + name + " is defined twice");
        // Adds the symbol's name to errors of the JSON library, such as a number where a text
        // belongs. A Problem is not caught here, since it has the name already.
        try {
          lib.symbols_[name] = parseSymbol(name, j, current);
        } catch (const json::exception& e) {
          throw Problem(current + ": symbol " + name + ": " + e.what());
        }
      }
      for (const json& s : library.value("sounds", json::array()))
        lib.sounds_.push_back(s.get<std::string>());
    }

    // Clue pictures: one graphic per class, its picture drawn around the origin.
    const auto cluesFile = folder / "clue_pictures.json";
    // This file is optional.
    if (std::filesystem::exists(cluesFile)) {
      current = cluesFile.string();
      json clues = readJsonFile<Problem>(cluesFile);
      double side = clues.at("size").get<double>();
      for (auto& [name, picture] : clues.at("pictures").items()) {
        if (lib.symbols_.count(name))
          throw Problem(current + ": symbol " + name + " is defined twice");
        // Written as ordinary symbol JSON so that parseSymbol applies its usual defaults and
        // checks. A size of 80 gives the box [-40, -40, 80, 80], which puts the middle of the
        // picture at the origin.
        json shape = {{"picture", picture},
                      {"rect", json::array({-side / 2, -side / 2, side, side})}};
        json symbol = {{"kind", "graphic"}, {"mouse", false}};
        symbol["size"] = json::array({side, side});
        symbol["box"] = json::array({-side / 2, -side / 2});
        symbol["looks"] = json::array({json{{"shapes", json::array({shape})}}});
        lib.symbols_[name] = parseSymbol(name, symbol, current);
      }
    }

    current = scenesFile.string();
    json scenes = readJsonFile<Problem>(scenesFile);
    // Without this key the stage keeps the defaults of the class, which are the same as the ones
    // used here for single missing keys.
    if (scenes.contains("stage")) {
      lib.stageWidth_ = scenes["stage"].value("width", 480.0);
      lib.stageHeight_ = scenes["stage"].value("height", 800.0);
      lib.fps_ = scenes["stage"].value("fps", 30.0);
    }
    for (const json& s : scenes.at("scenes")) {
      SceneDef scene;
      scene.name = s.value("name", "");
      scene.positions = s.at("positions").get<int>();
      std::string where = current + ": scene \"" + scene.name + "\"";
      const json labels = s.value("labels", json::object());
      // Here the position is the key and the label the value, the reverse of a symbol's labels.
      // JSON keys are texts, hence the conversion.
      for (auto& [pos, label] : labels.items()) {
        int p = std::stoi(pos);
        if (p < 1 || p > scene.positions)
          throw Problem(where + ": label " + label.get<std::string>() +
                        " at a position outside the scene");
        scene.labels[p] = label.get<std::string>();
      }
      lib.scenes_.push_back(std::move(scene));
    }

    // Placements: each file places controls on the positions of one or more scenes.
    for (const auto& file : jsonFilesIn(folder / "placements")) {
      current = file.string();
      json placements = readJsonFile<Problem>(file);
      for (const json& group : placements.at("scenes")) {
        std::string sceneName = group.at("scene").get<std::string>();
        auto it = std::find_if(lib.scenes_.begin(), lib.scenes_.end(),
                               [&](const SceneDef& d) { return d.name == sceneName; });
        if (it == lib.scenes_.end()) throw Problem(current + ": no scene \"" + sceneName + "\"");
        // The reference stays good because scenes_ no longer grows once the placements are being
        // read.
        SceneDef& scene = *it;
        std::string where = current + ": scene \"" + scene.name + "\"";
        for (const json& p : group.at("placed")) {
          Placement base;
          base.name = p.at("name").get<std::string>();
          base.symbol = p.at("symbol").get<std::string>();
          if (!lib.symbol(base.symbol))
            throw Problem(where + ": " + base.name + " places the unknown symbol " + base.symbol);
          if (p.contains("at")) {
            base.x = p["at"][0].get<double>();
            base.y = p["at"][1].get<double>();
          }
          auto check = [&](int n) {
            if (n < 1 || n > scene.positions)
              throw Problem(where + ": " + base.name + " is placed outside the scene");
          };
          // A range makes one placement shared by its positions, while a list makes a separate one
          // for each. The range [2, 4] gives one placement covering 2, 3 and 4; the positions [2,
          // 4] give two, and nothing on 3.
          if (p.contains("range")) {
            base.from = p["range"][0].get<int>();
            base.to = p["range"][1].get<int>();
            check(base.from);
            check(base.to);
            scene.placed.push_back(base);
          } else {
            for (const json& n : p.at("positions")) {
              Placement one = base;
              one.from = one.to = n.get<int>();
              check(one.from);
              scene.placed.push_back(one);
            }
          }
        }
      }
    }
  } catch (const Problem&) {
    throw;
  } catch (const json::exception& e) {
    // JSON library exceptions do not derive from std::runtime_error, so they are converted to keep
    // what the header promises.
    throw std::runtime_error(current + ": malformed assets (" + e.what() + ")");
  }
  // Runs after the symbol files and clue pictures are read, so a symbol may hold one that is
  // defined in a later file.
  for (const auto& [name, def] : lib.symbols_)
    for (const ChildDef& c : def.children)
      if (!lib.symbol(c.symbol))
        throw std::runtime_error("symbol " + name + " holds " + c.name + " of the unknown symbol " +
                                 c.symbol);
  return lib;
}

}  // namespace runtime
