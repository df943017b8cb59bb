#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class GameRoot;

// Every field of the root by its exact name, as the logs show it: how a replay script dumps and
// checks the game's state from the outside.
class FieldsByName {
 public:
  static const FieldsByName& all();
  std::optional<nlohmann::json> read(const GameRoot& root, const std::string& name) const;
  std::vector<std::string> names() const;

  using Getter = std::function<nlohmann::json(const GameRoot&)>;
  void add(std::string name, Getter getter) { getters_[std::move(name)] = std::move(getter); }

 private:
  std::map<std::string, Getter> getters_;
};
