#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Text of the game is UTF-8; a letter of the game is one code point.
std::vector<std::string> splitCodePoints(std::string_view text);
std::size_t codePointCount(std::string_view text);
// The last code point, or "" for empty text.
std::string lastCodePoint(std::string_view text);
// The text without its last code point.
std::string dropLastCodePoint(std::string_view text);
// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace runtime
