/*
 * Defines the languages, the number of levels in each, and the lookups between language, code,
 * name and progress slot.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace levelcheck {

// The order is part of the slot numbering, since slotOf multiplies the enumerator's value by 40.
enum class Language { Arabic, English, French };

inline constexpr std::array<Language, 3> kLanguages = {Language::Arabic, Language::English,
                                                       Language::French};
inline constexpr int kLevelsPerLanguage = 40;

std::string_view codeOf(Language language);
std::string_view nameOf(Language language);
std::optional<Language> languageFromCode(std::string_view code);
// Progress slot of a level: 1..40 Arabic, 41..80 English, 81..120 French.
int slotOf(Language language, int level);

}  // namespace levelcheck
