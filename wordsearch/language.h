#pragma once

#include <string>

// The three languages of the word search and what differs between them.
enum class Language { Arabic, English, French };

struct LanguageInfo {
  Language language;
  const char* code;               // the value of `language`: "A", "E", "F"
  const char* fileCode;           // the file of its level records: "ar", "en", "fr"
  const char* scene;              // "Scene A", "Scene E", "Scene F"
  const char* listLabel;          // "CH_MAIN", "CHE_MAIN", "F_MAIN"
  const char* levelPrefix;        // "P_", "PE_", "PF_"
  int slotOffset;                 // progress slot of level n: n + slotOffset
  const char* levelButtonPrefix;  // "fl_Button_U_P", "fl_Button_U_PE", "fl_Button_U_PF"
  const char* backHandler;        // the level screens' back button handler
};

const LanguageInfo& languageInfo(Language language);

// Position within its scene of the level screen of level n (1..40).
int levelPosition(Language language, int n);
