/*
 * Runs one headless game for a scenario test and turns its recorder's log into the lists that the
 * tests compare.
 */
#include "tests/support/game_test.h"

#include "app/content.h"
#include "tests/support/recorded.h"

void GameTest::startGame(headless::Options options, const levels::LevelBook* levels,
                         const crossword::StageBook* stages) {
  // A null book means the shipped one. A second call replaces the game, so references taken from
  // the old one end there.
  game_ = std::make_unique<app::HeadlessGame>(std::move(options), app::assets(),
                                              levels ? *levels : app::levelBook(),
                                              stages ? *stages : app::stageBook());
  game_->start();
}

void GameTest::tapName(const std::string& name) {
  // A failed assertion returns from this helper only; the calling test runs on.
  ASSERT_TRUE(game_->tapName(name)) << "no control " << name << " is shown";
}

void GameTest::closeAdvert() {
  if (game_->platform().adverts().interstitialShown()) game_->platform().dismissInterstitial();
}

std::vector<std::string> GameTest::soundsStarted() const {
  return recorded::soundEvents(log_());
}

std::vector<std::string> GameTest::traces() const {
  return recorded::traces(log_());
}

std::vector<std::string> GameTest::adOps() const {
  return recorded::adOps(log_());
}

std::string GameTest::where() const {
  auto& r = const_cast<app::HeadlessGame&>(*game_).root();
  return r.currentScene() + "/" + std::to_string(r.currentPosition());
}
