#include "shell/game_root.h"
#include "shell/more_hints.h"
#include "wordsearch/level_clock.h"

using runtime::EventType;

namespace {

constexpr int kStars = 5;

// Stars earned by the level's elapsed whole seconds: five under a minute, none from ten.
int starsFor(std::int32_t seconds) {
  if (seconds < 60) return 5;
  if (seconds < 120) return 4;
  if (seconds < 180) return 3;
  if (seconds < 300) return 2;
  if (seconds < 600) return 1;
  return 0;
}

}  // namespace

void GameRoot::ResultScreen() {
  for (int k = 1; k <= kStars; ++k) graphicControl("star_" + std::to_string(k)).setVisible(false);
  textControl("TEXTR").setText(minStr + ":" + secStr);
  MY_CLOCK_T = levelClock(*this).currentCount();
  for (int k = 1; k <= starsFor(MY_CLOCK_T); ++k) {
    runtime::Graphic& clip = graphicControl("star_" + std::to_string(k));
    clip.setVisible(true);
    clip.playFrom(2);
  }
  more_hints::close(*this);
  wire(control("B_2"), EventType::Click, "fl_B_2", &GameRoot::fl_B_2);
  AdMob_setVisibility_T();
  AdMob__BanerBaene_installx();
  AdMob__BanerBaene_installx();
  stop();
}

// Back to the list of the language chosen last, not of the level just played.
void GameRoot::fl_B_2(runtime::Event&) {
  for (Language lang : {Language::Arabic, Language::English, Language::French}) {
    const LanguageInfo& info = languageInfo(lang);
    if (language != info.code) continue;
    switchTo(info.listLabel, std::string(info.scene));
    return;
  }
}
