#include "app/replay/player.h"

#include "runtime/value_json.h"
#include "shell/fields_by_name.h"

namespace replay {

using nlohmann::json;

namespace {

json describe(const runtime::DisplayObject& o) {
  json j;
  j["name"] = o.name();
  j["symbol"] = o.symbolName();
  auto* g = const_cast<runtime::DisplayObject&>(o).asGraphic();
  j["state"] = g ? json(g->state()) : json();
  auto label = g ? g->stateLabel() : std::nullopt;
  j["label"] = label ? json(*label) : json();
  j["x"] = o.x();
  j["y"] = o.y();
  j["gx"] = o.stageX();
  j["gy"] = o.stageY();
  j["w"] = o.width();
  j["h"] = o.height();
  j["visible"] = o.visible();
  j["alpha"] = o.alpha();
  auto* t = const_cast<runtime::DisplayObject&>(o).asTextField();
  j["text"] = t ? json(t->text()) : json();
  json children = json::array();
  if (auto* c = const_cast<runtime::DisplayObject&>(o).asContainer())
    for (const auto& child : c->children()) children.push_back(describe(*child));
  j["children"] = children;
  return j;
}

app::Point stagePoint(const app::HeadlessGame& game, const Command& c, const std::string& name) {
  auto centre = game.centreOf(name);
  if (!centre) throw ScriptError(c.line, "no control " + name + " is shown");
  const auto& rt = const_cast<app::HeadlessGame&>(game).rt();
  if (centre->x < 0 || centre->y < 0 || centre->x >= rt.displayWidth() ||
      centre->y >= rt.displayHeight())
    throw ScriptError(c.line, "the centre of " + name + " lies outside the stage");
  return *centre;
}

json fieldValue(app::HeadlessGame& game, const Command& c, const std::string& name) {
  auto value = FieldsByName::all().read(game.root(), name);
  if (!value) throw ScriptError(c.line, "GameRoot has no field " + name);
  return *value;
}

}  // namespace

json displayList(const runtime::Root& root) {
  json objects = json::array();
  for (const auto& child : root.children()) objects.push_back(describe(*child));
  return objects;
}

int play(app::HeadlessGame& game, const std::vector<Command>& script) {
  int status = 0;
  auto& log = game.recorder();
  for (const Command& c : script) {
    if (game.platform().quit()) break;
    const std::string& cmd = c.name;
    auto at = [&](std::size_t i) { return app::Point{number(c, i), number(c, i + 1)}; };
    if (cmd == "press") {
      game.press(at(0));
    } else if (cmd == "move") {
      game.move(at(0));
    } else if (cmd == "release") {
      game.release(at(0));
    } else if (cmd == "tap") {
      game.tap(at(0));
    } else if (cmd == "drag") {
      int moves = c.args.size() == 5 ? static_cast<int>(number(c, 4)) : 8;
      game.drag(at(0), at(2), moves);
    } else if (cmd == "tap-name") {
      game.tap(stagePoint(game, c, c.args[0]));
    } else if (cmd == "press-name") {
      game.press(stagePoint(game, c, c.args[0]));
    } else if (cmd == "release-name") {
      game.release(stagePoint(game, c, c.args[0]));
    } else if (cmd == "trace") {
      std::vector<std::pair<int, int>> tiles;
      for (std::size_t i = 0; i < c.args.size(); ++i) tiles.push_back(tile(c, i));
      game.trace(tiles);
    } else if (cmd == "cells") {
      std::vector<app::Point> points;
      for (const std::string& a : c.args) {
        auto p = game.cellCentre(std::stoi(a));
        if (!p) throw ScriptError(c.line, "no cell box " + a + " is shown");
        points.push_back(*p);
      }
      game.press(points.front());
      for (std::size_t i = 1; i < points.size(); ++i) game.move(points[i]);
      game.release(points.back());
    } else if (cmd == "key") {
      game.key(c.args[0] == "back"   ? runtime::DeviceKey::Back
               : c.args[0] == "menu" ? runtime::DeviceKey::Menu
                                     : runtime::DeviceKey::Other);
    } else if (cmd == "wait") {
      game.wait(number(c, 0));
    } else if (cmd == "frames") {
      game.frames(static_cast<int>(number(c, 0)));
    } else if (cmd == "ads") {
      if (c.args[0] == "fail") game.platform().adverts().setLoadsFail(true);
      if (c.args[0] == "ok") game.platform().adverts().setLoadsFail(false);
      if (c.args[0] == "dismiss") game.platform().dismissInterstitial();
    } else if (cmd == "web") {
      game.platform().web().setDelay(number(c, 1));
    } else if (cmd == "dump") {
      json values = json::object();
      for (const std::string& name : c.args) values[name] = fieldValue(game, c, name);
      log.note("fields", {{"values", values}});
    } else if (cmd == "display") {
      log.note("display", {{"objects", displayList(game.root())}});
    } else if (cmd == "store") {
      auto store = game.rt().stores().open(c.args[0]);
      json data = json::object();
      for (const auto& [key, value] : store->data()) data[key] = runtime::toLogJson(value);
      log.note("store", {{"name", c.args[0]}, {"data", data}});
    } else if (cmd == "expect") {
      json want = json::parse(c.args[1]);
      json got = fieldValue(game, c, c.args[0]);
      bool ok = want == got;
      log.note("expect", {{"name", c.args[0]}, {"want", want}, {"got", got}, {"ok", ok}});
      if (!ok) status = 1;
    }
  }
  return status;
}

}  // namespace replay
