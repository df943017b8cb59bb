#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "levels/level_book.h"

// Scenario tests drive the real game on the headless platform: one run per test.
class GameTest : public ::testing::Test {
 protected:
  // Makes the game with these options (and level records other than the shipped ones) and runs
  // its start, up to the main menu.
  void startGame(headless::Options options = {}, const levels::LevelBook* levels = nullptr,
                 const crossword::StageBook* stages = nullptr);

  app::HeadlessGame& game() { return *game_; }
  GameRoot& root() { return game_->root(); }
  runtime::Runtime& rt() { return game_->rt(); }
  headless::Recorder& log() { return game_->recorder(); }

  // Taps the named control; the test fails when no such control is shown.
  void tapName(const std::string& name);
  // The player closes the full-screen advert if one is shown (the level lists' wait panel and
  // the result screen's stars show it by chance): while it is up, nothing reaches the game.
  void closeAdvert();
  // The events of one kind since the last clear, and the names of the sounds started.
  std::vector<nlohmann::json> events(const std::string& ev) const { return log_().of(ev); }
  std::vector<std::string> soundsStarted() const;
  std::vector<std::string> traces() const;
  std::vector<std::string> adOps() const;
  // Where the root stands now: "scene/position".
  std::string where() const;

  const headless::Recorder& log_() const { return game_->recorder(); }

 private:
  std::unique_ptr<app::HeadlessGame> game_;
};
