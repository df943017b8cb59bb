#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace levelcheck {

// Decodes UTF-8; none when the bytes are not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view text);
std::string encodeUtf8(char32_t letter);

}  // namespace levelcheck
