/*
 * Finds the stage position of display objects and board tiles. The object lookups build on one
 * another: centreOf gives a name test to centreOfTopmost, which filters what visitShown reports
 * from its walk of the tree. tileCentre needs no walk and computes from the root's board fields.
 */
#include "app/stage_points.h"

#include "shell/game_root.h"

namespace app {

namespace {

// Climbs past the `top` of a search, so a hidden ancestor outside the searched part hides the
// object too.
bool visibleOnStage(const runtime::DisplayObject& o) {
  for (const runtime::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

// Visits every object in drawing order, bottom first.
template <class F>
void visit(const runtime::DisplayObject& o, F&& f) {
  f(o);
  if (const auto* c = const_cast<runtime::DisplayObject&>(o).asContainer())
    for (const auto& child : c->children()) visit(*child, f);
}

}  // namespace

void visitShown(const runtime::DisplayObject& top,
                const std::function<void(const runtime::DisplayObject&, Point)>& f) {
  visit(top, [&](const runtime::DisplayObject& o) {
    if (visibleOnStage(o))
      f(o, Point{o.stageX() + o.boxX() + o.width() / 2, o.stageY() + o.boxY() + o.height() / 2});
  });
}

std::optional<Point> centreOfTopmost(
    const runtime::DisplayObject& top,
    const std::function<bool(const runtime::DisplayObject&)>& pick) {
  std::optional<Point> found;
  visitShown(top, [&](const runtime::DisplayObject& o, Point centre) {
    // Later visits are drawn higher, so the last match to overwrite `found` is the topmost.
    if (pick(o)) found = centre;
  });
  return found;
}

std::optional<Point> centreOf(const runtime::DisplayObject& top, const std::string& name) {
  return centreOfTopmost(top, [&](const runtime::DisplayObject& o) { return o.name() == name; });
}

// With EX 10 and a square of 40, column 2 is centred at 10 + 80 + 20 = 110. The column and row are
// not checked against the board.
Point tileCentre(const GameRoot& root, int column, int row) {
  double size = root.SquareSize;
  return {root.EX + column * size + size / 2, root.EY + row * size + size / 2};
}

}  // namespace app
