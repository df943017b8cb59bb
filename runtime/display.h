#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events.h"
#include "runtime/symbols.h"
#include "runtime/value.h"

namespace runtime {

class Container;
class Graphic;
class TextField;

// A glow drawn around a graphic (a drop shadow at distance 0 when its offset is 0).
struct Glow {
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  double angle = 45;
  double distance = 0;
  bool inner = false;
  bool knockout = false;
  bool operator==(const Glow&) const = default;
};

// A decoded picture, owned by the platform that decoded it.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

class DisplayObject : public Object,
                      public EventTarget,
                      public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject(std::string symbol, const SymbolDef* def);
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& symbolName() const { return symbol_; }
  const SymbolDef* def() const { return def_; }
  std::string describe() const override { return symbol_; }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x) { x_ = x; }
  void setY(double y) { y_ = y; }
  void moveTo(double x, double y) {
    x_ = x;
    y_ = y;
  }
  // The nominal box from the symbol, unless code sets a size (a fetched picture scaled to a box).
  double width() const { return width_; }
  double height() const { return height_; }
  // Where the nominal box starts, relative to the origin.
  double boxX() const { return def_ ? def_->boxX : 0; }
  double boxY() const { return def_ ? def_->boxY : 0; }
  void setWidth(double w) { width_ = w; }
  void setHeight(double h) { height_ = h; }

  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  double alpha() const { return alpha_; }
  void setAlpha(double a) { alpha_ = a; }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool e) { mouseEnabled_ = e; }

  const std::vector<Glow>& filters() const { return filters_; }
  void setFilters(std::vector<Glow> filters) { filters_ = std::move(filters); }

  // Named values that code attaches to the graphic; they live as long as it does.
  Value attached(const std::string& key) const;
  void attach(const std::string& key, Value value) { attached_[key] = std::move(value); }

  Container* parent() const { return parent_; }
  // Position on the stage: the sum of the positions of the object and its parents.
  double stageX() const;
  double stageY() const;

  virtual Container* asContainer() { return nullptr; }
  virtual Graphic* asGraphic() { return nullptr; }
  virtual TextField* asTextField() { return nullptr; }

 private:
  friend class Container;
  std::string name_;
  std::string symbol_;
  const SymbolDef* def_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  double alpha_ = 1;
  std::vector<Glow> filters_;
  std::map<std::string, Value> attached_;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  Container* asContainer() override { return this; }

  // Adds on top; a child already here moves to the top, one held elsewhere moves here.
  void addChild(const DisplayPtr& child);
  void addChildAt(const DisplayPtr& child, std::size_t index);
  // Removing an object that is not a child is a failure.
  void removeChild(DisplayObject* child);
  bool contains(const DisplayObject* child) const;
  // The first child with this instance name, or null.
  DisplayObject* childByName(const std::string& name) const;
  const std::vector<DisplayPtr>& children() const { return children_; }

 private:
  std::vector<DisplayPtr> children_;
};

// A state to show: by number or by label.
struct StateRef {
  StateRef(int n) : number(n) {}
  StateRef(const char* l) : label(l) {}
  StateRef(std::string l) : label(std::move(l)) {}
  int number = 0;
  std::string label;
};

// A graphic with numbered and labelled states, each of which may carry an action.
class Graphic : public Container {
 public:
  using StateAction = std::function<void(Graphic&)>;
  Graphic(std::string symbol, const SymbolDef* def, ActionGuard* guard);
  Graphic* asGraphic() override { return this; }

  int state() const { return state_; }
  int totalStates() const { return totalStates_; }
  // The label of the state shown, if it carries one.
  std::optional<std::string> stateLabel() const;
  bool playing() const { return playing_; }

  // Shows the state and stops there.
  void showAndStop(const StateRef& state);
  // Shows the state and plays on from it.
  void playFrom(const StateRef& state);
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  // One displayed frame while playing: the next state, wrapping to state 1 after the last.
  void advance();

  void setStateAction(int state, StateAction action);
  // The frame on which the graphic was made; it does not advance until the next one.
  std::uint64_t bornFrame() const { return bornFrame_; }
  void setBornFrame(std::uint64_t f) { bornFrame_ = f; }
  // Runs the action of the state shown, as when the graphic comes up with its screen.
  void runStateAction();

 private:
  int resolve(const StateRef& state) const;
  void enter(int state);

  ActionGuard* guard_;
  int state_ = 1;
  int totalStates_ = 1;
  bool playing_ = true;
  std::uint64_t bornFrame_ = 0;
  std::map<int, StateAction> actions_;
};

using GraphicPtr = std::shared_ptr<Graphic>;

// A piece of styled text from the markup subset of text fields.
struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<std::uint32_t> color;
  std::string link;
};

class TextField : public DisplayObject {
 public:
  TextField(std::string symbol, const SymbolDef* def);
  TextField* asTextField() override { return this; }

  // Plain text: what the field shows, without markup.
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Markup of the subset text, <b>, <i>, <font color>, <br>, <a href>, <p>; never run, only shown.
  void setHtmlText(const std::string& html);
  const std::vector<TextRun>& runs() const { return runs_; }
  bool isHtml() const { return html_; }

  std::uint32_t textColor() const { return color_; }
  void setTextColor(std::uint32_t rgb) { color_ = rgb; }
  const TextStyle& style() const { return style_; }

 private:
  std::string text_;
  std::vector<TextRun> runs_;
  bool html_ = false;
  std::uint32_t color_;
  TextStyle style_;
};

// A picture laid on the display, such as a fetched promotion image.
class PictureObject : public DisplayObject {
 public:
  explicit PictureObject(std::shared_ptr<Picture> picture);
  const std::shared_ptr<Picture>& picture() const { return picture_; }

 private:
  std::shared_ptr<Picture> picture_;
};

// Parses the markup subset into runs; the plain text is the runs' text joined.
std::vector<TextRun> parseHtmlSubset(const std::string& html);
std::string plainText(const std::vector<TextRun>& runs);

}  // namespace runtime
