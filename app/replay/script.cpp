/*
 * Turns the text of a replay script into commands, one for each line that is neither blank nor a #
 * comment. parseScript splits a line into words and hands them to check, which compares their
 * count with one shared table and then tests them by the command's name. check calls number and
 * tile for the ScriptError they may throw; the command keeps its text, so whoever needs a value
 * converts it again. The first bad line ends the parse with an exception, and no partial list is
 * returned.
 */
#include "app/replay/script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace replay {

namespace {

struct Arity {
  std::size_t min;
  std::size_t max;  // SIZE_MAX: any number
};

const std::map<std::string, Arity>& commands() {
  static const std::map<std::string, Arity> table = {
      {"press", {2, 2}},         {"move", {2, 2}},         {"release", {2, 2}},
      {"tap", {2, 2}},           {"drag", {4, 5}},         {"tap-name", {1, 1}},
      {"press-name", {1, 1}},    {"release-name", {1, 1}}, {"trace", {1, SIZE_MAX}},
      {"cells", {1, SIZE_MAX}},  {"key", {1, 1}},          {"wait", {1, 1}},
      {"frames", {1, 1}},        {"ads", {1, 1}},          {"web", {2, 2}},
      {"dump", {1, SIZE_MAX}},   {"display", {0, 0}},      {"store", {1, 1}},
      {"expect", {2, SIZE_MAX}},
  };
  return table;
}

// from_chars takes no leading plus, so one is stepped over first. The whole text must be used up,
// which refuses "12px", and isfinite refuses "inf" and "nan", which from_chars would read.
bool parseDouble(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Unlike parseDouble this takes no plus sign: "-3" passes, "+3" does not. A value too big for int
// fails as well.
bool parseInt(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

void check(const Command& c) {
  auto it = commands().find(c.name);
  if (it == commands().end()) throw ScriptError(c.line, "unknown command " + c.name);
  std::size_t n = c.args.size();
  // The count comes first because the tests below index args directly.
  if (n < it->second.min || n > it->second.max)
    throw ScriptError(c.line, "wrong number of arguments for " + c.name);
  const std::string& cmd = c.name;
  if (cmd == "press" || cmd == "move" || cmd == "release" || cmd == "tap" || cmd == "drag") {
    // The cap of 4 leaves drag's fifth argument, the number of moves, to its own stricter test.
    for (std::size_t i = 0; i < std::min<std::size_t>(n, 4); ++i) number(c, i);
    if (n == 5) {
      double moves = number(c, 4);
      // 3 and 3.0 pass; 2.5 fails because trunc makes it 2.
      if (moves < 1 || moves != std::trunc(moves))
        throw ScriptError(c.line, "the number of moves must be a whole number of 1 or more");
    }
  } else if (cmd == "trace") {
    for (std::size_t i = 0; i < n; ++i) tile(c, i);
  } else if (cmd == "cells") {
    // Just the form is tested here, so a negative index such as -1 gets through.
    for (std::size_t i = 0; i < n; ++i) {
      int v = 0;
      if (!parseInt(c.args[i], v)) throw ScriptError(c.line, "bad cell index " + c.args[i]);
    }
  } else if (cmd == "key") {
    if (c.args[0] != "back" && c.args[0] != "menu" && c.args[0] != "other")
      throw ScriptError(c.line, "key takes back, menu or other");
  } else if (cmd == "wait") {
    if (number(c, 0) < 0) throw ScriptError(c.line, "wait takes a time of 0 or more");
  } else if (cmd == "frames") {
    double f = number(c, 0);
    if (f < 0 || f != std::trunc(f)) throw ScriptError(c.line, "frames takes a whole number");
  } else if (cmd == "ads") {
    if (c.args[0] != "fail" && c.args[0] != "ok" && c.args[0] != "dismiss")
      throw ScriptError(c.line, "ads takes fail, ok or dismiss");
  } else if (cmd == "web") {
    if (c.args[0] != "delay") throw ScriptError(c.line, "web takes delay MS");
    if (number(c, 1) < 0) throw ScriptError(c.line, "the web delay must be 0 or more");
  } else if (cmd == "expect") {
    // accept reports bad JSON by returning false and does not throw. A string needs its quotes:
    // "Start" passes with them and fails without.
    if (!nlohmann::json::accept(c.args[1]))
      throw ScriptError(c.line, "expect takes a field name and a JSON value");
  }
}

}  // namespace

// An index past the last argument gives the same ScriptError as bad text, with nothing after "bad
// number".
double number(const Command& c, std::size_t index) {
  double v = 0;
  if (index >= c.args.size() || !parseDouble(c.args[index], v))
    throw ScriptError(c.line, "bad number " + (index < c.args.size() ? c.args[index] : ""));
  return v;
}

// "3,4" gives column 3, row 4. The split is at the first comma, so "3,4,5" fails on its row text
// "4,5".
std::pair<int, int> tile(const Command& c, std::size_t index) {
  const std::string& s = c.args.at(index);
  auto comma = s.find(',');
  int col = 0, row = 0;
  if (comma == std::string::npos || !parseInt(s.substr(0, comma), col) ||
      !parseInt(s.substr(comma + 1), row))
    throw ScriptError(c.line, "bad tile " + s + ": a tile is C,R");
  return {col, row};
}

std::vector<Command> parseScript(std::istream& in) {
  std::vector<Command> out;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Skipped lines count too, so the number in an error matches the line in the script.
    ++line;
    // With CRLF line ends an empty line would otherwise hold one '\r', pass the blank test below
    // and be refused as an unknown command.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    Command c;
    c.line = line;
    std::istringstream words(text);
    words >> c.name;
    if (c.name == "expect") {
      // The JSON value is the rest of the line and may hold blanks.
      std::string field;
      words >> field;
      std::string rest;
      std::getline(words, rest);
      std::size_t b = rest.find_first_not_of(" \t");
      // A missing part is left out, so `expect score` has one argument and check reports the
      // count, not the JSON.
      if (!field.empty()) c.args.push_back(field);
      if (b != std::string::npos) c.args.push_back(rest.substr(b));
    } else {
      for (std::string w; words >> w;) c.args.push_back(w);
    }
    check(c);
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace replay
