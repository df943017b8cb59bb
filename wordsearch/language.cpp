/*
 * Answers from constant tables what differs between the languages and where a level's screen
 * stands in its scene.
 */
#include "wordsearch/language.h"

#include <array>

namespace {

// The rows must keep the order of the Language enum, whose value is the index. The offsets give
// each language forty slots: 1..40, 41..80 and 81..120.
constexpr std::array<LanguageInfo, 3> kLanguages = {{
    {Language::Arabic, "A", "ar", "Scene A", "CH_MAIN", "P_", 0, "fl_Button_U_P", "fl_Back_button"},
    {Language::English, "E", "en", "Scene E", "CHE_MAIN", "PE_", 40, "fl_Button_U_PE",
     "fl_Back_button_E"},
    {Language::French, "F", "fr", "Scene F", "F_MAIN", "PF_", 80, "fl_Button_U_PF",
     "fl_Back_button_F"},
}};

// Where levels 1..20 stand in each of the three word-search scenes.
constexpr std::array<int, 20> kFirstHalf = {24, 30, 36,  43,  51,  57,  64,  70,  77,  82,
                                            89, 95, 101, 108, 116, 122, 129, 135, 142, 150};

}  // namespace

const LanguageInfo& languageInfo(Language language) {
  return kLanguages[static_cast<std::size_t>(language)];
}

// Levels 21..40 repeat the spacing of the first twenty, shifted: level 21 is at 24 + 140 = 164 in
// Arabic and at 24 + 147 = 171 in the others. n must be in 1..40, as the index is not checked.
int levelPosition(Language language, int n) {
  if (n <= 20) return kFirstHalf[static_cast<std::size_t>(n - 1)];
  int shift = language == Language::Arabic ? 140 : 147;
  return kFirstHalf[static_cast<std::size_t>(n - 21)] + shift;
}
