/*
 * Runs three help slideshows from one table of their differences. HelpSlide is the entry action of
 * each slide, and the small handlers after it either advance or go back to a list. Slide 1 sets up
 * what the whole show shares, and the later slides rely on that having run.
 */
#include "shell/game_root.h"

using runtime::EventType;

namespace {

// Must agree with registerScreens, whose loop registers slides 1 to 8 of each show.
constexpr int kSlides = 8;

// A listener's name beside the method it runs, kept together because wire needs both and unwiring
// goes by the name.
struct HandlerRef {
  const char* name;
  GameRoot::EventMethod method;
};

// What differs between the three slideshows: their next button, their handlers, and the list
// they return to.
struct SlideshowInfo {
  const char* nextButton;
  HandlerRef next;
  HandlerRef last;
  HandlerRef home;
  const char* returnLabel;
  const char* returnScene;
};

const SlideshowInfo& slideshow(HelpShow show) {
  // The three tables are built on the first call and live until the program ends, so the returned
  // reference stays valid.
  static const SlideshowInfo arabic{"B_1",
                                    {"fl_ClickToGoToNextFrame", &GameRoot::fl_ClickToGoToNextFrame},
                                    {"fl_CB_1", &GameRoot::fl_CB_1},
                                    {"feel_CB_1", &GameRoot::feel_CB_1},
                                    "CH_MAIN",
                                    "Scene A"};
  static const SlideshowInfo englishFrench{
      "B_E_1",
      {"fl_ClickToGoToNextFrameE", &GameRoot::fl_ClickToGoToNextFrameE},
      {"fl_CB_E", &GameRoot::fl_CB_E},
      {"feel_CB_E", &GameRoot::feel_CB_E},
      "CHE_MAIN",
      "Scene E"};
  static const SlideshowInfo crossword{
      "B_Crossword",
      {"fl_ClickToGoToNextFrameCrossword", &GameRoot::fl_ClickToGoToNextFrameCrossword},
      {"fl_CB_Crossword", &GameRoot::fl_CB_Crossword},
      {"feel_CB_Crossword", &GameRoot::feel_CB_Crossword},
      "Start Cross",
      "Crossword_puzzle"};
  switch (show) {
    case HelpShow::Arabic:
      return arabic;
    case HelpShow::EnglishFrench:
      return englishFrench;
    case HelpShow::Crossword:
      // Crossword breaks out instead of returning here, so the function ends in a return whatever
      // value it is given.
      break;
  }
  return crossword;
}

void returnToList(GameRoot& root, HelpShow show) {
  const SlideshowInfo& s = slideshow(show);
  root.switchTo(s.returnLabel, std::string(s.returnScene));
}

}  // namespace

// The slides' entry actions of the three slideshows. The home button is one control shared by
// the eight slides, wired once on slide 1; each slide has a next button of its own, so the last
// slide's button only returns to the list.
void GameRoot::HelpSlide(HelpShow show, int slide) {
  const SlideshowInfo& s = slideshow(show);
  // A show entered at a later slide would skip this block and leave its home button without a
  // listener. Coming back to slide 1 repeats the wiring under the same names, which adds nothing.
  if (slide == 1) {
    outPro = 1;
    AdMob_setVisibility_F();
    wire(rt().application(), EventType::KeyDown, "onKeyDown1", &GameRoot::onKeyDown1);
    wire(control("ButtonHomee"), EventType::Click, s.home.name, s.home.method);
  }
  // Slides 1 to 7 get the advancing handler. Slide 8 fails the comparison and gets the one that
  // returns to the list.
  const HandlerRef& next = slide < kSlides ? s.next : s.last;
  wire(control(s.nextButton), EventType::Click, next.name, next.method);
  stop();
}

void GameRoot::fl_Scene_help3(runtime::Event&) {
  // Both listeners sit on the screen object, not on a control of the list, so they are taken off
  // by name before the slides begin.
  unwire(rt().screen(), EventType::Move, "mov_Crossword");
  unwire(rt().screen(), EventType::Release, "remov_Crossword");
  playFrom(1, std::string("Scene help3"));
}

void GameRoot::fl_ClickToGoToNextFrame(runtime::Event&) {
  advance();
}
void GameRoot::fl_ClickToGoToNextFrameE(runtime::Event&) {
  advance();
}
void GameRoot::fl_ClickToGoToNextFrameCrossword(runtime::Event&) {
  advance();
}

// The last slide's handler and the home handler do the same work, but each has its own name and so
// its own listener identity.
void GameRoot::fl_CB_1(runtime::Event&) {
  returnToList(*this, HelpShow::Arabic);
}
void GameRoot::feel_CB_1(runtime::Event&) {
  returnToList(*this, HelpShow::Arabic);
}
void GameRoot::fl_CB_E(runtime::Event&) {
  returnToList(*this, HelpShow::EnglishFrench);
}
void GameRoot::feel_CB_E(runtime::Event&) {
  returnToList(*this, HelpShow::EnglishFrench);
}
void GameRoot::fl_CB_Crossword(runtime::Event&) {
  returnToList(*this, HelpShow::Crossword);
}
void GameRoot::feel_CB_Crossword(runtime::Event&) {
  returnToList(*this, HelpShow::Crossword);
}
