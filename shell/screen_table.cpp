/*
 * Ties the screens' entry methods to the positions where they run. Most positions are given within
 * a scene and turned into global ones by resolve. The closures carry the language, level, slide or
 * stage, so one method serves many positions. All of this happens once, from the root's
 * constructor.
 */
#include "crossword/stage_position.h"
#include "shell/game_root.h"

// Entry actions by global position: the screens of the game and where each stands.
void GameRoot::registerScreens() {
  auto at = [this](const char* scene, int position) {
    return resolve(position, std::string(scene));
  };
  setEntryAction(1, "StartupStep", [this] { StartupStep(); });
  setEntryAction(at("Start", 1), "MainMenu", [this] { MainMenu(); });

  setEntryAction(at("Scene A", 1), "LanguageSelect", [this] { LanguageSelect(); });
  setEntryAction(at("Scene E", 1), "EntryPositionEF", [this] { EntryPositionEF(); });
  setEntryAction(at("Scene F", 1), "EntryPositionEF", [this] { EntryPositionEF(); });
  // The three word-search scenes share one layout: the list at 4, the advert break at 156, and
  // forty levels where levelPosition puts them.
  for (Language lang : {Language::Arabic, Language::English, Language::French}) {
    const char* scene = languageInfo(lang).scene;
    setEntryAction(at(scene, 4), "LevelList", [this, lang] { LevelList(lang); });
    setEntryAction(at(scene, 156), "AdBreakFrame", [this] { AdBreakFrame(); });
    for (int n = 1; n <= 40; ++n)
      setEntryAction(at(scene, levelPosition(lang, n)), "LevelScreen",
                     [this, lang, n] { LevelScreen(lang, n); });
  }
  // Registered in Scene A alone, outside the loop over the languages.
  setEntryAction(at("Scene A", 361), "ResultScreen", [this] { ResultScreen(); });

  const std::pair<const char*, HelpShow> shows[] = {{"Scene help", HelpShow::Arabic},
                                                    {"Scene help2", HelpShow::EnglishFrench},
                                                    {"Scene help3", HelpShow::Crossword}};
  // Writing show = show copies the value into the closure, because C++17 does not let a lambda
  // capture a structured binding by its plain name.
  for (const auto& [scene, show] : shows)
    for (int slide = 1; slide <= 8; ++slide)
      setEntryAction(at(scene, slide), "HelpSlide",
                     [this, show = show, slide] { HelpSlide(show, slide); });

  setEntryAction(at("Crossword_puzzle", 1), "StageList", [this] { StageList(); });
  for (int s = 1; s <= 40; ++s)
    setEntryAction(at("Crossword_puzzle", stagePosition(s)), "StageGrid",
                   [this, s] { StageGrid(s); });
  // Looked up by label instead of number, so it follows the label if the scene's positions shift.
  setEntryAction(resolve(std::string("ANSER"), std::string("Crossword_puzzle")), "AnswerScreen",
                 [this] { AnswerScreen(); });
}
