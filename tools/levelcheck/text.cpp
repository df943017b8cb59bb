/*
 * Converts between UTF-8 bytes and strings that hold one code point per element. Decoding is
 * strict and all-or-nothing: the first malformed sequence discards what was decoded so far.
 * Encoding chooses the byte count by value range alone, so it relies on being given valid code
 * points, such as those decoding returns.
 */
#include "tools/levelcheck/text.h"

namespace levelcheck {

namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
  std::u32string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80U) {
      value = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
      extra = 1;
      value = lead & 0x1FU;
      // The lowest value that needs two bytes. C0 AF would give 0x2F, which fits in one byte, so
      // the check after the loop refuses it as overlong.
      least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
      extra = 2;
      value = lead & 0x0FU;
      least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
      extra = 3;
      value = lead & 0x07U;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    // Keeps the reads of bytes[i + k] in bounds when the input ends in the middle of a sequence.
    if (i + extra >= bytes.size()) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto byte = static_cast<unsigned char>(bytes[i + k]);
      if (!isContinuation(byte)) return std::nullopt;
      value = (value << 6U) | (byte & 0x3FU);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return std::nullopt;
    }
    text.push_back(value);
    i += extra + 1;
  }
  return text;
}

std::string encodeUtf8(char32_t letter) {
  std::string bytes;
  auto put = [&bytes](unsigned value) { bytes.push_back(static_cast<char>(value)); };
  auto code = static_cast<unsigned>(letter);
  if (code < 0x80U) {
    put(code);
  } else if (code < 0x800U) {
    // U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
    put(0xC0U | (code >> 6U));
    put(0x80U | (code & 0x3FU));
  } else if (code < 0x10000U) {
    put(0xE0U | (code >> 12U));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  } else {
    put(0xF0U | (code >> 18U));
    put(0x80U | ((code >> 12U) & 0x3FU));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  }
  return bytes;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t letter : text) bytes += encodeUtf8(letter);
  return bytes;
}

}  // namespace levelcheck
