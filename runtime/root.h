#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/symbols.h"

namespace runtime {

class Runtime;

// The application's root: a sequence of screens (positions) grouped into named scenes, each
// position with an optional label and entry action. Switching keeps the controls that both
// positions share, replaces the others, and runs the new position's entry action before it
// returns. Graphics that code adds stay above the screen's own controls across every switch.
class Root : public Container {
 public:
  explicit Root(Runtime& runtime);

  void setEntryAction(int global, std::string name, std::function<void()> action);

  // Navigation. A target without a scene is looked up in the current scene.
  void switchTo(const StateRef& target, const std::optional<std::string>& scene = std::nullopt);
  void playFrom(const StateRef& target, const std::optional<std::string>& scene = std::nullopt);
  void advance();
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }

  // Position 1 becomes current, playing, and its entry action runs.
  void start();
  // One displayed frame: while playing, the next position and its entry action.
  void frame();

  int currentGlobal() const { return current_; }
  const std::string& currentScene() const;
  int currentPosition() const;
  std::optional<std::string> currentLabel() const;

  // Global number of a target; an unknown label or a number outside the scene is a failure.
  int resolve(const StateRef& target, const std::optional<std::string>& scene) const;

  // The control of this instance name that the current screen places, or null.
  DisplayObject* placed(const std::string& name) const;
  const std::vector<DisplayPtr>& placedControls() const { return placedObjects_; }

  // Graphics that code adds and removes. Removing one that is not shown is a failure.
  void add(const DisplayPtr& graphic);
  void remove(DisplayObject* graphic);
  bool isShown(const DisplayObject* graphic) const { return contains(graphic); }

  Runtime& runtime() { return *runtime_; }

 protected:
  // Runs before every switch, while the screen that is left is still current.
  virtual void leavingScreen() {}

 private:
  struct SceneSpan {
    const SceneDef* def;
    int first;  // global number of its position 1
  };
  const SceneSpan& spanOf(int global) const;
  const SceneSpan* sceneNamed(const std::string& name) const;
  void go(int global, bool play);
  std::vector<const Placement*> activeAt(int global) const;

  Runtime* runtime_;
  std::vector<SceneSpan> scenes_;
  int total_ = 0;
  int current_ = 0;
  bool playing_ = false;
  struct Entry {
    std::string name;
    std::function<void()> action;
  };
  std::map<int, Entry> entries_;
  std::vector<const Placement*> placedDefs_;
  std::vector<DisplayPtr> placedObjects_;
};

}  // namespace runtime
