#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace runtime {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  static Color fromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
  }
  std::uint32_t rgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
  bool operator==(const Color&) const = default;
};

enum class Align { Start, Centre, End };

struct TextStyle {
  std::string font = "sans";  // "sans" or "arabic": which shipped face to prefer
  double size = 20;
  Color color{0, 0, 0, 255};
  Align align = Align::Centre;
  Align valign = Align::Centre;
  bool bold = false;
};

// One drawn element of a state's look, in the symbol's own coordinates.
struct Shape {
  enum class Kind { Rect, Ellipse, Text, Picture };
  Kind kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0;
  Color fill;
  Color stroke;
  double strokeWidth = 0;
  double radius = 0;
  std::string text;
  TextStyle style;
  std::string picture;  // a file under the assets folder
};

// The look from state `from` on, until the next keyframe.
struct Keyframe {
  int from = 1;
  std::vector<Shape> shapes;
};

// A transform that moves linearly over a range of states: how animations are drawn.
struct Motion {
  int from = 1, to = 1;
  double scaleFrom = 1, scaleTo = 1;
  double alphaFrom = 1, alphaTo = 1;
  double dxFrom = 0, dxTo = 0;
  double dyFrom = 0, dyTo = 0;
  double rotateFrom = 0, rotateTo = 0;
};

struct ChildDef {
  std::string name;
  std::string symbol;
  double x = 0, y = 0;
};

struct SymbolDef {
  enum class Kind { Graphic, Button, Text };
  std::string name;
  Kind kind = Kind::Graphic;
  double width = 0, height = 0;
  // The top-left corner of the nominal box in the symbol's own coordinates: artwork drawn around
  // the origin has a box that starts left of and above it.
  double boxX = 0, boxY = 0;
  int states = 1;
  std::map<std::string, int> labels;
  std::set<int> stops;  // states whose only action is to stop there
  std::vector<Keyframe> looks;
  std::vector<Motion> motions;
  std::vector<ChildDef> children;
  TextStyle text;           // text fields: the style of their text
  std::string initialText;  // text fields: the editor's text
  bool html = false;        // text fields: the initial text is markup
  bool mouseEnabled = true;

  const Keyframe* lookAt(int state) const;
  const Motion* motionAt(int state) const;
};

// One control or graphic that a scene places, on one position or shared by a range of positions.
struct Placement {
  std::string name;
  std::string symbol;
  double x = 0, y = 0;
  int from = 1, to = 1;  // positions within the scene, both included
};

struct SceneDef {
  std::string name;
  int positions = 1;
  std::map<int, std::string> labels;  // position within the scene -> label
  std::vector<Placement> placed;      // in drawing order
};

// The editor content: symbols, scenes and the stage, loaded from the assets folder.
class AssetLibrary {
 public:
  // Throws std::runtime_error naming the file and the problem when the assets are malformed.
  static AssetLibrary load(const std::filesystem::path& folder);

  const SymbolDef* symbol(const std::string& name) const;
  const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
  const std::vector<SceneDef>& scenes() const { return scenes_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  const std::filesystem::path& folder() const { return folder_; }
  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  double framesPerSecond() const { return fps_; }

  void addSymbol(SymbolDef def);
  void addScene(SceneDef def) { scenes_.push_back(std::move(def)); }

 private:
  std::filesystem::path folder_;
  std::map<std::string, SymbolDef> symbols_;
  std::vector<SceneDef> scenes_;
  std::vector<std::string> sounds_;
  double stageWidth_ = 480, stageHeight_ = 800, fps_ = 30;
};

}  // namespace runtime
