#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crossword/crossword_fields.h"
#include "runtime/root.h"
#include "runtime/runtime.h"
#include "shell/shell_fields.h"
#include "wordsearch/language.h"
#include "wordsearch/wordsearch_fields.h"

namespace levels {
class LevelBook;
}
namespace crossword {
class StageBook;
}

enum class ScrollListId { Arabic, English, French, Crossword };
enum class HelpShow { Arabic, EnglishFrench, Crossword };

// The application's one root object: the state of every screen in public fields, grouped by the
// part of the game that owns them, and one handler method per control and event. Each handler is
// defined in the file of the part that owns it.
class GameRoot : public runtime::Root,
                 public ShellFields,
                 public WordSearchFields,
                 public CrosswordFields {
 public:
  GameRoot(runtime::Runtime& runtime, const levels::LevelBook& levels,
           const crossword::StageBook& stages);
  const levels::LevelBook& levelBook() const { return *levels_; }
  const crossword::StageBook& stageBook() const { return *stages_; }

  using EventMethod = void (GameRoot::*)(runtime::Event&);
  using EventHandler = std::function<void(runtime::Event&)>;

  // Wiring. A handler's identity is its name (and the object it is bound to, for per-tile
  // handlers), so wiring the same one twice changes nothing.
  void wire(runtime::EventTarget& target, runtime::EventType type, const std::string& name,
            EventMethod method, const void* bound = nullptr);
  void wire(runtime::EventTarget& target, runtime::EventType type, const std::string& name,
            EventHandler handler, const void* bound = nullptr);
  void unwire(runtime::EventTarget& target, runtime::EventType type, const std::string& name,
              const void* bound = nullptr);

  // The current screen's control of that name; a failure when the screen has none.
  runtime::DisplayObject& control(const std::string& name);
  runtime::Graphic& graphicControl(const std::string& name);
  runtime::TextField& textControl(const std::string& name);
  // A named child of a graphic; a failure when it has none.
  static runtime::DisplayObject& child(runtime::DisplayObject& parent, const std::string& name);
  static runtime::Graphic& childGraphic(runtime::DisplayObject& parent, const std::string& name);
  static runtime::TextField& childText(runtime::DisplayObject& parent, const std::string& name);

  runtime::Runtime& rt() { return runtime(); }
  // Plays a sound held in an untyped field; a failure when the field holds none.
  static void playSound(const runtime::Value& sound);

  // ---- Screens ----
  void StartupStep();
  void MainMenu();
  void AdBreakFrame();
  void EntryPositionEF();  // the never-shown first screens of "Scene E" and "Scene F"
  void LanguageSelect();
  void LevelList(Language lang);
  void LevelScreen(Language lang, int level);
  void ResultScreen();
  void HelpSlide(HelpShow show, int slide);
  void StageList();
  void StageGrid(int stage);
  void AnswerScreen();

  // ---- Adverts ----
  void AdMob_setVisibility_T();
  void AdMob_setVisibility_F();
  void AdMob__BanerBaene_installx();
  void AdMob__BanerBaene_install();
  void AdMob_showPending();
  void dismissedHandler();
  void showHandler();
  void failedToShowHandler();
  void AdMob_isReady1();
  void is_AdMob_showPending();

  // ---- Device key, sounds, menu ----
  void onKeyDown1(runtime::Event& e);
  void good_sound();
  void help_sound();
  void fl_Search_for_words(runtime::Event& e);
  void fl_Crossword(runtime::Event& e);
  void fl_GoogolePlayButton2(runtime::Event& e);
  void fl_RETERN(runtime::Event& e);
  void fl_Ret_1(runtime::Event& e);

  // ---- Exit panel ----
  void fl_CloseWindow(runtime::Event& e);

  // ---- Help slideshows ----
  void fl_Scene_help3(runtime::Event& e);
  void fl_ClickToGoToNextFrame(runtime::Event& e);
  void fl_ClickToGoToNextFrameE(runtime::Event& e);
  void fl_ClickToGoToNextFrameCrossword(runtime::Event& e);
  void fl_CB_1(runtime::Event& e);
  void fl_CB_E(runtime::Event& e);
  void fl_CB_Crossword(runtime::Event& e);
  void feel_CB_1(runtime::Event& e);
  void feel_CB_E(runtime::Event& e);
  void feel_CB_Crossword(runtime::Event& e);

  // ---- Board ----
  void Main();
  void startDrawing(runtime::Event& e);
  void drawing(runtime::Event& e);
  void stopDrawing(runtime::Event& e);
  void Check_list();
  // Removes the three whole-screen board listeners and every tile from the display.
  void takeDownBoard();

  // ---- Level set-up, clock, completion ----
  void White_filter();
  void update(runtime::Event& e);
  void doClock();
  void alert();
  void GotoEnd();
  void fl_B_2(runtime::Event& e);
  void fl_Back_button(runtime::Event& e);
  void fl_Back_button_E(runtime::Event& e);
  void fl_Back_button_F(runtime::Event& e);

  // ---- Hints ----
  void Help_Text();
  // fl_MOR_HELP, f2_MOR_HELP .. f8_MOR_HELP: the more-hints check of clue button k.
  void moreHintsCheck(int k, runtime::Event& e);
  void AddAds5();
  // f_W1 .. f_W8: the hint of clue button k.
  void hint(int k, runtime::Event& e);
  void F_Mor_Help(runtime::Event& e);
  void F_NO_Help(runtime::Event& e);
  void F_SymbolNoADS(runtime::Event& e);

  // ---- Language select ----
  void fl_ClickToGoToAndStopAtFrame(runtime::Event& e);
  void fl_E(runtime::Event& e);
  void fl_F(runtime::Event& e);
  void fl_RETER(runtime::Event& e);
  void fl_otherAppButton(runtime::Event& e);
  void fl_TimerHandler(runtime::Event& e);
  // Clears the hidden board if it is still there: its timer, listeners and tiles.
  void clearHiddenBoard();

  // ---- Scroll lists (func, mov, remov and their _E, _F, _Crossword twins) ----
  void armScrollList(ScrollListId list);
  void disarmScrollList(ScrollListId list);
  bool scrollTapped(ScrollListId list);
  void scrollPress(ScrollListId list, runtime::Event& e);
  void scrollMove(ScrollListId list, runtime::Event& e);
  void scrollRelease(ScrollListId list, runtime::Event& e);

  // ---- Level lists ----
  // fl_Button_U_P1 .. fl_Button_U_PF40: level button n of a list.
  void levelButton(Language lang, int n, runtime::Event& e);
  void fl_ClickToGoToScene(runtime::Event& e);
  void fl_ClickToGoToSceneE(runtime::Event& e);
  void fl_ClickToGoToSceneF(runtime::Event& e);
  void fl_ClickToGoToAndPlayFromFrame(runtime::Event& e);
  void fl_button_E6(runtime::Event& e);
  void fl_button_F6(runtime::Event& e);

  // ---- Crossword: stage list ----
  // fl_Button_U_CRP1 .. fl_Button_U_CRP40: stage button n of the list.
  void stageButton(int n, runtime::Event& e);

  // ---- Crossword: stage grid and run selection ----
  void Main_Crossword();
  void F_Building(std::int32_t columns, std::int32_t rows);
  void OpenCh(std::int32_t stage);
  void fl_charact_DOWN(runtime::Graphic& box, runtime::Event& e);
  void fl_charact_MOVE(runtime::Graphic& box, runtime::Event& e);
  void fl_charact_UP(runtime::Event& e);
  void StorArray();
  static void reverse(std::vector<runtime::GraphicPtr>& list);
  void F_Choose(runtime::Event& e);
  void fl_Ret_2(runtime::Event& e);

  // ---- Crossword: question and clue picture ----
  void Know_the_question_number(std::int32_t head, const runtime::Value& direction);
  void getpicture(std::int32_t question, std::int32_t stage);

  // ---- Crossword: answer screen ----
  void setTiles(std::int32_t letters);
  void F_BuildingTiles(std::int32_t letters);
  void Add_items();
  bool isNewInArray(const std::string& letter) const;
  void Max1();
  void make_Buttons_under();
  void F_Building2(std::int32_t columns, std::int32_t rows);
  void fl_charWrite_DOWN(runtime::Graphic& tile, runtime::Event& e);
  void fl_Required_word_DOWN(runtime::Graphic& slot, runtime::Event& e);
  void ArrwoX();
  void Check_Up();
  void f_The_word_is_correct();
  void fl_Ret_To_Stage();

  // ---- Crossword: scoring, unlocking, hints ----
  void SetOpen(std::int32_t stage);
  void Check_All(std::int32_t stage);
  void Open_Next_Stag(std::int32_t stage);
  void This_Stag_End(std::int32_t stage);
  void fl_MouseClickHandler_5(runtime::Event& e);
  void fl_MOR_HELP_Cross(runtime::Event& e);
  void Crossword_mor_help();
  void F_Mor_Help_Cross(runtime::Event& e);
  void F_NO_Help_Cross(runtime::Event& e);

  // ---- Tutorial hand ----
  void fl_hand_help(runtime::Event& e);
  void fl_FadeSymbolOut(runtime::Event& e);

 protected:
  void leavingScreen() override;

 private:
  void registerScreens();
  void registerBehaviours();
  void registerPanelBehaviours();
  const levels::LevelBook* levels_;
  const crossword::StageBook* stages_;
};
