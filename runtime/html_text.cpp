/*
 * Turns a small markup subset into styled runs of UTF-8 text. The parser gathers characters in a
 * pending buffer and closes a run whenever a tag that may alter the style arrives, so each run has
 * one style throughout. Helpers decode entities, tag names, attributes and colours. Malformed
 * markup is not an error: an unknown entity stays as text, an unknown tag is dropped and an
 * unusable colour counts as none.
 */
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"

namespace runtime {

namespace {

// Each byte after the first carries six bits: 0xE9 becomes 0xC3 0xA9. Values from 0x110000 up
// append nothing.
void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one entity starting at '&'; returns false for text that is no entity.
bool decodeEntity(const std::string& s, std::size_t& i, std::string& out) {
  // Only the next few characters can close an entity: looking further would make a text of many
  // '&' take time in the square of its length.
  constexpr std::size_t kLongestEntity = 10;
  // The window counts the '&' itself, so the ';' may sit at most ten places after it, which leaves
  // room for a name of nine characters.
  std::size_t near = std::string_view(s).substr(i, kLongestEntity + 1).find(';');
  if (near == std::string_view::npos) return false;
  std::size_t semi = i + near;
  std::string name = s.substr(i + 1, semi - i - 1);
  std::string value;
  if (name == "amp")
    value = "&";
  else if (name == "lt")
    value = "<";
  else if (name == "gt")
    value = ">";
  else if (name == "quot")
    value = "\"";
  else if (name == "apos")
    value = "'";
  else if (name == "nbsp")
    value = "\xC2\xA0";
  else if (name.size() > 1 && name[0] == '#') {
    std::uint32_t cp = 0;
    bool hex = name[1] == 'x' || name[1] == 'X';
    for (std::size_t k = hex ? 2 : 1; k < name.size(); ++k) {
      int c = static_cast<unsigned char>(name[k]);
      int d = std::isdigit(c) ? c - '0' : hex && std::isxdigit(c) ? std::tolower(c) - 'a' + 10 : -1;
      // Checking cp before it is multiplied keeps the sum within 32 bits, however many digits
      // follow.
      if (d < 0 || cp > 0x10FFFF) return false;
      cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    // Also refuses a number without digits, such as "&#x;", for which the loop leaves cp at 0.
    if (cp == 0 || cp > 0x10FFFF) return false;
    appendUtf8(value, cp);
  } else {
    return false;
  }
  // The output and the position change only on success; after false the caller adds the '&' as
  // plain text.
  out += value;
  i = semi + 1;
  return true;
}

struct Tag {
  std::string name;
  bool closing = false;
  std::string color;
  std::string href;
};

// Searches a lowercase copy but cuts the value from the original, so its case survives; key must
// be lowercase. In font color="#FF0000" the key is found at 5, the quote at 11, and #FF0000 is
// returned. A missing key gives an empty string, and an unclosed quote takes the rest.
std::string attribute(const std::string& body, const std::string& key) {
  std::string lower = body;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t at = lower.find(key + "=");
  if (at == std::string::npos) return {};
  std::size_t v = at + key.size() + 1;
  if (v >= body.size()) return {};
  char quote = body[v];
  if (quote == '"' || quote == '\'') {
    std::size_t end = body.find(quote, v + 1);
    return body.substr(v + 1, end == std::string::npos ? std::string::npos : end - v - 1);
  }
  std::size_t end = body.find_first_of(" \t>", v);
  return body.substr(v, end == std::string::npos ? std::string::npos : end - v);
}

Tag parseTag(const std::string& body) {
  Tag t;
  std::size_t i = 0;
  while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
  if (i < body.size() && body[i] == '/') {
    t.closing = true;
    ++i;
  }
  // The name ends at the first character that is neither letter nor digit, so "br/" reads as "br".
  while (i < body.size() && std::isalnum(static_cast<unsigned char>(body[i])))
    t.name += static_cast<char>(std::tolower(static_cast<unsigned char>(body[i++])));
  if (t.name == "font") t.color = attribute(body, "color");
  if (t.name == "a") t.href = attribute(body, "href");
  return t;
}

std::optional<std::uint32_t> parseColor(const std::string& text) {
  std::string hex = text;
  if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
  // Only the six-digit form counts, with or without '#': "#FF8000" gives 0xFF8000, while a colour
  // name gives none.
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : hex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 16 +
        static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                       ? c - '0'
                                       : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  return v;
}

}  // namespace

std::vector<TextRun> parseHtmlSubset(const std::string& html) {
  std::vector<TextRun> runs;
  int bold = 0, italic = 0;
  // A font tag without a usable colour still pushes an empty entry, so that its closing tag pops
  // that entry and not the colour of an outer tag.
  std::vector<std::optional<std::uint32_t>> colors;
  std::vector<std::string> links;
  bool paragraphOpen = false;
  bool anyText = false;
  std::string pending;

  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run;
    run.text = pending;
    run.bold = bold > 0;
    run.italic = italic > 0;
    // The innermost entry that holds a colour wins; empty ones let the outer colour show through.
    for (auto it = colors.rbegin(); it != colors.rend(); ++it)
      if (*it) {
        run.color = *it;
        break;
      }
    if (!links.empty()) run.link = links.back();
    runs.push_back(std::move(run));
    pending.clear();
    anyText = true;
  };
  auto newline = [&] { pending += '\n'; };

  for (std::size_t i = 0; i < html.size();) {
    char c = html[i];
    if (c == '<') {
      std::size_t end = html.find('>', i);
      if (end == std::string::npos) {
        // A '<' that is never closed is shown as text with all that follows it, entities left
        // undecoded.
        pending += html.substr(i);
        break;
      }
      Tag tag = parseTag(html.substr(i + 1, end - i - 1));
      i = end + 1;
      if (tag.name == "br") {
        newline();
        continue;
      }
      if (tag.name == "p") {
        if (!tag.closing) {
          // Breaks come between paragraphs, not before the first: "<p>a</p><p>b</p>" gives "a\nb".
          if (paragraphOpen || anyText || !pending.empty()) newline();
          paragraphOpen = true;
        } else {
          paragraphOpen = false;
        }
        continue;
      }
      // A run takes its style at the moment of flushing, so the text before the tag must be
      // flushed before the counters and stacks change.
      flush();
      if (tag.name == "b")
        bold += tag.closing ? (bold > 0 ? -1 : 0) : 1;
      else if (tag.name == "i")
        italic += tag.closing ? (italic > 0 ? -1 : 0) : 1;
      else if (tag.name == "font") {
        if (tag.closing) {
          if (!colors.empty()) colors.pop_back();
        } else {
          colors.push_back(parseColor(tag.color));
        }
      } else if (tag.name == "a") {
        if (tag.closing) {
          if (!links.empty()) links.pop_back();
        } else {
          links.push_back(tag.href);
        }
      }
      // Any other tag is dropped; its text stays.
      continue;
    }
    if (c == '&' && decodeEntity(html, i, pending)) continue;
    pending += c;
    ++i;
  }
  flush();
  return runs;
}

std::string plainText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

}  // namespace runtime
