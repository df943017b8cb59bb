#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "crossword/stage_book.h"

// The crossword played through the real game on the headless platform, on stages of its own (a
// small grid of nine words, the same on every stage) or on the shipped stages.
class CrosswordFixture : public ::testing::Test {
 public:
  struct Word {
    int head;
    const char* direction;
    std::vector<std::string> letters;  // in reading order: an across word from its right end
  };
  static const std::vector<Word>& words();
  static int cells();

 protected:
  // Starts the game up to the main menu; progress may be put into the stores before the list.
  void startGame();
  void startShippedGame();
  void seedMarks(const std::vector<std::pair<int, int>>& stageMarks);
  void seedStatuses(const std::vector<std::pair<int, int>>& stageStatuses);
  void openStageList();
  void openStage(int stage);
  // Selects a whole run by two of its boxes: the press on the first, a move to the second,
  // and the release there; the answer screen opens.
  void selectRun(int fromCell, int toCell);
  // Taps the free bank tiles showing these letters, one after the other.
  void typeLetters(const std::vector<std::string>& letters);
  // Selects word k (0-based) from its head, types it and waits for the way back to the grid.
  void solve(std::size_t k);

  app::HeadlessGame& game() { return *game_; }
  GameRoot& root() { return game_->root(); }
  runtime::Runtime& rt() { return game_->rt(); }
  std::string where() const;

 private:
  void start(const crossword::StageBook& stages);

  crossword::StageBook stages_;
  std::unique_ptr<app::HeadlessGame> game_;
};
