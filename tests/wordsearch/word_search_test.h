#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/game_test.h"
#include "tests/support/recorded.h"
#include "tests/wordsearch/test_levels.h"

// Scenario tests of the word search: the real game on the headless platform with the small
// levels of test_levels.h in place of the shipped records.
class WordSearchTest : public GameTest {
 protected:
  // Starts the game, up to the main menu.
  void startGame(headless::Options options = {});
  // From the main menu to the language select screen, past its hidden board's 10 ms.
  void openLanguageSelect();
  // Opens a level as a level button does; from a level, by way of its back button and list.
  void openLevel(Language lang, int n);
  // Traces word k (1..8) of the level that is open.
  void findWord(int k);
  // Finds all eight words of the level that is open.
  void finishLevel();
  // The data of a store as it now stands in memory.
  runtime::Value stored(const std::string& store, const std::string& key);
  void trace(const testlevels::Path& path) { game().trace(path); }

  runtime::Graphic& tile(int column, int row);
  int stateOf(int column, int row) { return tile(column, row).state(); }
  std::string letterOn(int column, int row);
  std::string currentLetter();
  // The names of the sounds started since the log was last cleared.
  std::vector<std::string> sounds() const { return recorded::sounds(log_()); }
  // How many tiles of the board are on the display.
  int tilesShown();
  // The glow of a clue whose word a drag in `colour` found: the found-word glow in the colour
  // its tiles took.
  runtime::Glow foundGlow(int colour);

  Language lang_ = Language::English;
  int level_ = 1;

 private:
  levels::LevelBook book_ = testlevels::book();
};

inline void WordSearchTest::startGame(headless::Options options) {
  GameTest::startGame(std::move(options), &book_);
}

inline void WordSearchTest::openLanguageSelect() {
  ASSERT_TRUE(game().tapName("Search_for_words"));
  game().wait(20);
}

inline void WordSearchTest::openLevel(Language lang, int n) {
  if (root().placed("Back_button")) {
    ASSERT_TRUE(game().tapName("Back_button"));
    closeAdvert();
  }
  lang_ = lang;
  level_ = n;
  const LanguageInfo& info = languageInfo(lang);
  root().theFramAndScence = 2;
  root().switchTo(info.levelPrefix + std::to_string(n), std::string(info.scene));
}

inline void WordSearchTest::findWord(int k) {
  trace(testlevels::of(lang_, level_).paths.at(static_cast<std::size_t>(k - 1)));
}

inline void WordSearchTest::finishLevel() {
  for (int k : testlevels::of(lang_, level_).order) findWord(k);
}

inline runtime::Value WordSearchTest::stored(const std::string& store, const std::string& key) {
  return game().rt().stores().open(store)->get(key);
}

inline runtime::Graphic& WordSearchTest::tile(int column, int row) {
  return *root()
              .SquareVector.at(static_cast<std::size_t>(column))
              .at(static_cast<std::size_t>(row))
              .Square;
}

inline std::string WordSearchTest::letterOn(int column, int row) {
  return GameRoot::childText(tile(column, row), "TEXT").text();
}

inline std::string WordSearchTest::currentLetter() {
  return GameRoot::childText(root().control("LEATR"), "TEXT").text();
}

inline int WordSearchTest::tilesShown() {
  int shown = 0;
  for (const auto& child : root().children())
    if (child->symbolName() == "SQUARE") ++shown;
  return shown;
}

inline runtime::Glow WordSearchTest::foundGlow(int colour) {
  runtime::Glow glow = root().dropShadow2;
  glow.color = tile(0, 0).def()->lookAt(colour)->shapes.front().fill.rgb();
  return glow;
}
