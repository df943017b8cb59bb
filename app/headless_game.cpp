#include "app/headless_game.h"

#include "app/content.h"

namespace app {

HeadlessGame::HeadlessGame(headless::Options options)
    : HeadlessGame(std::move(options), assets(), levelBook(), stageBook()) {}

HeadlessGame::HeadlessGame(headless::Options options, const runtime::AssetLibrary& library,
                           const levels::LevelBook& levels, const crossword::StageBook& stages)
    : platform_(library, std::move(options)),
      root_(std::make_shared<GameRoot>(platform_.runtime(), levels, stages)) {
  rt().setRoot(root_);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start() {
  root_->start();
  while (root_->playing() && !platform_.quit()) platform_.frames(1);
}

void HeadlessGame::tap(Point p) {
  press(p);
  release(p);
}

void HeadlessGame::drag(Point from, Point to, int moves) {
  press(from);
  for (int k = 1; k <= moves; ++k) {
    double t = static_cast<double>(k) / moves;
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  release(to);
}

std::optional<Point> HeadlessGame::centreOf(const std::string& name) const {
  return app::centreOf(*root_, name);
}

bool HeadlessGame::tapName(const std::string& name) {
  auto c = centreOf(name);
  if (!c) return false;
  tap(*c);
  return true;
}

Point HeadlessGame::tileCentre(int column, int row) const {
  return app::tileCentre(*root_, column, row);
}

void HeadlessGame::trace(const std::vector<std::pair<int, int>>& tiles) {
  if (tiles.empty()) return;
  press(tileCentre(tiles.front().first, tiles.front().second));
  for (std::size_t k = 1; k < tiles.size(); ++k) move(tileCentre(tiles[k].first, tiles[k].second));
  release(tileCentre(tiles.back().first, tiles.back().second));
}

std::optional<Point> HeadlessGame::cellCentre(int index) const {
  return centreOfTopmost(*root_, [&](const runtime::DisplayObject& o) {
    return o.symbolName() == "CharacterBox" && o.attached("NU").toNumber() == index;
  });
}

std::vector<std::string> HeadlessGame::shownNames() const {
  std::vector<std::string> out;
  auto& rt = const_cast<headless::Platform&>(platform_).runtime();
  double w = rt.displayWidth(), h = rt.displayHeight();
  visitShown(*root_, [&](const runtime::DisplayObject& o, Point c) {
    if (!o.name().empty() && c.x >= 0 && c.y >= 0 && c.x < w && c.y < h) out.push_back(o.name());
  });
  return out;
}

std::vector<int> HeadlessGame::shownCells() const {
  std::vector<int> out;
  visitShown(*root_, [&](const runtime::DisplayObject& o, Point) {
    if (o.symbolName() == "CharacterBox")
      out.push_back(static_cast<int>(o.attached("NU").toNumber()));
  });
  return out;
}

}  // namespace app
