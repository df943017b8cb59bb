/*
 * Splits, counts, trims and checks UTF-8 by reading the length of each sequence from its first
 * byte. Splitting accepts malformed bytes and keeps them in its pieces, while isValidUtf8 reports
 * them.
 */
#include "runtime/utf8.h"

namespace runtime {

namespace {

// Length of the sequence that starts with this byte; 1 for a stray byte, so nothing loops.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::vector<std::string> splitCodePoints(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text becomes a shorter last piece.
    if (i + n > text.size()) n = text.size() - i;
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t codePointCount(std::string_view text) {
  return splitCodePoints(text).size();
}

std::string lastCodePoint(std::string_view text) {
  if (text.empty()) return {};
  // Steps back over continuation bytes, which have the form 10xxxxxx. For the bytes 61 C3 A9 it
  // goes from A9 to C3 and returns those two.
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return std::string(text.substr(i));
}

std::string dropLastCodePoint(std::string_view text) {
  return std::string(text.substr(0, text.size() - lastCodePoint(text).size()));
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = sequenceLength(lead);
    // A length of 1 for a high byte means that it cannot start a sequence.
    if (n == 1 && lead >= 0x80) return false;
    if (i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace runtime
