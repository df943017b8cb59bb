/*
 * Maps each language to its code and display name, finds a language by exact code, and numbers
 * levels across languages.
 */
#include "tools/levelcheck/language.h"

namespace levelcheck {

std::string_view codeOf(Language language) {
  switch (language) {
    case Language::Arabic:
      return "ar";
    case Language::English:
      return "en";
    case Language::French:
      return "fr";
  }
  return "";
}

std::string_view nameOf(Language language) {
  switch (language) {
    case Language::Arabic:
      return "Arabic";
    case Language::English:
      return "English";
    case Language::French:
      return "French";
  }
  return "";
}

std::optional<Language> languageFromCode(std::string_view code) {
  for (Language language : kLanguages) {
    if (codeOf(language) == code) return language;
  }
  return std::nullopt;
}

// Each language takes a block of 40 slots in enumerator order, so English level 5 gives 5 + 40 * 1
// = 45.
int slotOf(Language language, int level) {
  return level + kLevelsPerLanguage * static_cast<int>(language);
}

}  // namespace levelcheck
