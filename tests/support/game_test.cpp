#include "tests/support/game_test.h"

void GameTest::startGame(headless::Options options) {
  game_ = std::make_unique<app::HeadlessGame>(std::move(options));
  game_->start();
}

void GameTest::tapName(const std::string& name) {
  ASSERT_TRUE(game_->tapName(name)) << "no control " << name << " is shown";
}

std::vector<std::string> GameTest::soundsStarted() const {
  std::vector<std::string> out;
  for (const auto& e : log_().events()) {
    if (e["ev"] == "sound") out.push_back(e["name"].get<std::string>());
    if (e["ev"] == "stop_all_sounds") out.push_back("(stop all)");
  }
  return out;
}

std::vector<std::string> GameTest::traces() const {
  std::vector<std::string> out;
  for (const auto& e : log_().of("trace")) out.push_back(e["text"].get<std::string>());
  return out;
}

std::vector<std::string> GameTest::adOps() const {
  std::vector<std::string> out;
  for (const auto& e : log_().of("ad")) out.push_back(e["op"].get<std::string>());
  return out;
}

std::string GameTest::where() const {
  auto& r = const_cast<app::HeadlessGame&>(*game_).root();
  return r.currentScene() + "/" + std::to_string(r.currentPosition());
}
