#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/headless_game.h"

// The monkey: random input of every kind a player, the advert service and the network can give,
// on every screen the game reaches, until the game shows a fault. A run is a series of games,
// each from its own seed; a fault is given as the seed and the shortest script that shows it.
namespace monkey {

// The kalima-replay options and script of one game.
struct Episode {
  std::uint64_t seed = 1;
  std::string ads = "full";
  // Every word-search level and crossword stage already won, so that the later ones are reached.
  bool allWon = false;
  std::vector<std::string> script;
  // The shell commands that replay it, script on standard input.
  std::string commandLine() const;
  // The store files that it starts with, by store name.
  std::map<std::string, std::string> storeFiles() const;
  headless::Options options() const;
};

// What ended a game early: the action that failed and why, or a script the tool refused.
struct Fault {
  std::string in;
  std::string what;
  bool operator==(const Fault&) const = default;
};

// The first fault that the script shows when it is replayed from the start, if any.
std::optional<Fault> replayEpisode(const Episode& episode);
// The shortest script found, by dropping commands, that still shows the same fault.
Episode shrink(const Episode& episode, const Fault& fault);

struct Settings {
  std::uint64_t seed = 1;
  std::int64_t events = 3000;
  int eventsPerGame = 600;
};

struct Report {
  std::int64_t events = 0;
  int games = 0;
  std::set<std::string> screens;   // "scene/position"
  std::optional<Episode> failing;  // shrunk
  std::optional<Fault> fault;
};

// Plays games until the events are spent or one shows a fault, which it then shrinks.
// `progress` is told after every game.
Report run(const Settings& settings, const std::function<void(const Report&)>& progress = {});

}  // namespace monkey
