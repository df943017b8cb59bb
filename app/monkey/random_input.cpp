#include "app/monkey/random_input.h"

#include <optional>
#include <sstream>
#include <vector>

#include "runtime/utf8.h"

namespace monkey {

namespace {

using Path = std::vector<std::pair<int, int>>;

double uniform(std::mt19937_64& rng, double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(rng);
}

int whole(std::mt19937_64& rng, int from, int to) {
  return std::uniform_int_distribution<int>(from, to)(rng);
}

// Points a tenth of a pixel apart are as good as any, and keep the script short to read.
std::string point(double v) {
  std::ostringstream s;
  s << static_cast<double>(static_cast<long long>(v * 10)) / 10;
  return s.str();
}

bool boardShown(app::HeadlessGame& game) {
  GameRoot& root = game.root();
  if (root.hiddenBoardShown || root.SquareVector.empty() || root.SquareVector[0].empty())
    return false;
  return root.isShown(root.SquareVector[0][0].Square.get());
}

const std::string& letterAt(GameRoot& root, int column, int row) {
  return root.MAP.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

bool extend(GameRoot& root, const std::vector<std::string>& letters, Path& path) {
  if (path.size() == letters.size()) return true;
  auto [c, r] = path.back();
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr) {
      int nc = c + dc, nr = r + dr;
      if ((dc == 0 && dr == 0) || nc < 0 || nr < 0 || nc >= root.fieldWidth ||
          nr >= root.fieldHeight)
        continue;
      if (std::find(path.begin(), path.end(), std::make_pair(nc, nr)) != path.end()) continue;
      if (letterAt(root, nc, nr) != letters[path.size()]) continue;
      path.emplace_back(nc, nr);
      if (extend(root, letters, path)) return true;
      path.pop_back();
    }
  return false;
}

// A path of tiles that spells the word, so that the monkey wins levels and opens later ones.
std::optional<Path> pathOf(GameRoot& root, const std::string& word) {
  std::vector<std::string> letters = runtime::splitCodePoints(word);
  if (letters.empty() || root.MAP.size() != static_cast<std::size_t>(root.fieldHeight))
    return std::nullopt;
  for (int c = 0; c < root.fieldWidth; ++c)
    for (int r = 0; r < root.fieldHeight; ++r) {
      if (letterAt(root, c, r) != letters[0]) continue;
      Path path{{c, r}};
      if (extend(root, letters, path)) return path;
    }
  return std::nullopt;
}

std::string trace(const Path& path) {
  std::string out = "trace";
  for (auto [c, r] : path) out += " " + std::to_string(c) + "," + std::to_string(r);
  return out;
}

Path wander(std::mt19937_64& rng, GameRoot& root) {
  Path path{{whole(rng, 0, root.fieldWidth - 1), whole(rng, 0, root.fieldHeight - 1)}};
  for (int n = whole(rng, 0, 8); n > 0; --n) {
    auto [c, r] = path.back();
    path.emplace_back(std::clamp(c + whole(rng, -1, 1), 0, root.fieldWidth - 1),
                      std::clamp(r + whole(rng, -1, 1), 0, root.fieldHeight - 1));
  }
  return path;
}

std::string anywhere(std::mt19937_64& rng, app::HeadlessGame& game) {
  return point(uniform(rng, 0, game.rt().displayWidth())) + " " +
         point(uniform(rng, 0, game.rt().displayHeight()));
}

std::string waitCommand(std::mt19937_64& rng) {
  double roll = uniform(rng, 0, 1);
  double ms = roll < 0.85   ? uniform(rng, 0, 400)
              : roll < 0.97 ? uniform(rng, 400, 5000)
                            : uniform(rng, 5000, 70000);
  return "wait " + point(ms);
}

}  // namespace

std::string nextCommand(std::mt19937_64& rng, app::HeadlessGame& game) {
  GameRoot& root = game.root();
  int roll = whole(rng, 0, 99);
  if (roll < 30) {
    std::vector<std::string> names = game.shownNames();
    if (!names.empty()) {
      const std::string& name = names[static_cast<std::size_t>(whole(rng, 0, names.size() - 1))];
      auto at = game.centreOf(name);
      if (at && at->x >= 0 && at->y >= 0 && at->x < game.rt().displayWidth() &&
          at->y < game.rt().displayHeight())
        return "tap-name " + name;
    }
    return "tap " + anywhere(rng, game);
  }
  if (roll < 44) return "tap " + anywhere(rng, game);
  if (roll < 51 && whole(rng, 0, 3) != 0) {
    // On a list, an item chosen at random: tapped when it shows, else the strip is dragged from
    // its margin towards it, so that the far levels and stages are reached too.
    for (const char* strip : {"bl", "bl_E", "bl_F", "bl_Crossword"}) {
      if (!game.centreOf(strip)) continue;
      std::string item = "Button_P" + std::to_string(whole(rng, 1, 40));
      auto at = game.centreOf(item);
      if (!at) break;
      if (at->y > 150 && at->y < 750) return "tap-name " + item;
      // The strip follows the finger from the fourth of twelve moves: two thirds of its travel.
      double travel = std::clamp((400 - at->y) * 1.5, -600.0, 350.0);
      return "drag 10 400 10 " + point(400 + travel) + " 12";
    }
  }
  if (roll < 51)
    return "drag " + anywhere(rng, game) + " " + anywhere(rng, game) + " " +
           std::to_string(whole(rng, 1, 12));
  if (roll < 62 && boardShown(game)) {
    if (roll < 56) return trace(wander(rng, root));
    const auto& words = root.MY_WORD;
    if (!words.empty()) {
      auto path = pathOf(root, words[static_cast<std::size_t>(whole(rng, 0, words.size() - 1))]);
      if (path) return trace(*path);
    }
  }
  if (roll < 62) {
    std::vector<int> cells = game.shownCells();
    if (!cells.empty()) {
      std::string out = "cells";
      for (int n = whole(rng, 1, 4); n > 0; --n)
        out +=
            " " + std::to_string(cells[static_cast<std::size_t>(whole(rng, 0, cells.size() - 1))]);
      return out;
    }
    return "tap " + anywhere(rng, game);
  }
  if (roll < 65) {
    static const char* kPointer[] = {"press", "move", "release"};
    return std::string(kPointer[whole(rng, 0, 2)]) + " " + anywhere(rng, game);
  }
  if (roll < 70) return "key back";
  if (roll < 71) return "key menu";
  if (roll < 72) return "key other";
  if (roll < 92) return waitCommand(rng);
  if (roll < 95) return "frames " + std::to_string(whole(rng, 1, 60));
  if (roll < 96) return "ads fail";
  if (roll < 97) return "ads ok";
  if (roll < 99) return "ads dismiss";
  return "web delay " + std::to_string(whole(rng, 0, 3000));
}

}  // namespace monkey
