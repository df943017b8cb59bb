/*
 * Turns authored JSON level files into checked LevelRecord values and throws LevelError at the
 * first rule a file breaks. LevelBook::load runs readFile for each language and stores the results
 * through add, then passes the hidden board through the same readRecord. A Reader goes along by
 * reference, holding the file and the current level's name that start each message. The filler set
 * is read before any record, because readRecord copies it into the record it builds. After
 * loading, level finds a record by language and number.
 */
#include "levels/level_book.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/data_files.h"
#include "runtime/utf8.h"

namespace levels {

using nlohmann::json;

namespace {

constexpr int kRows = 10;
constexpr int kColumns = 7;
constexpr int kWords = 8;

// Callers change the level field as reading goes on, so that a message names the most precise
// place known: nothing while a language file's root is read, then "entry 3 of levels", then "level
// 3".
struct Reader {
  std::string file;
  std::string level;

  [[noreturn]] void fail(const std::string& rule) const {
    throw LevelError(file + ": " + (level.empty() ? "" : level + ": ") + rule);
  }

  // One character means one code point, so a letter followed by a separate combining mark counts
  // as two and is refused. The UTF-8 check comes first so that only well-formed text is counted.
  std::string letter(const json& j, const std::string& what) const {
    if (!j.is_string()) fail(what + " is not a text");
    std::string s = j.get<std::string>();
    if (!runtime::isValidUtf8(s)) fail(what + " is not UTF-8");
    if (runtime::codePointCount(s) != 1) fail(what + " must be one character, not \"" + s + "\"");
    return s;
  }

  // A number too large for the game's whole numbers is refused rather than wrapped into another
  // level's slot.
  std::int32_t whole(const json& record, const std::string& key) const {
    // The key must be known to exist before the const lookup, which has no defined result for a
    // missing key. 3.0 is stored as a floating-point number and is refused too.
    if (!record.contains(key) || !record[key].is_number_integer())
      fail(key + " must be a whole number");
    const json& n = record[key];
    // The two storage kinds are compared separately: 18446744073709551615 read as signed would be
    // -1 and pass. 4294967297 is refused here, where a plain narrowing to 32 bits would give 1.
    bool fits = n.is_number_unsigned()
                    ? n.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                    : n.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          n.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) fail(key + " is out of range: " + n.dump());
    return n.get<std::int32_t>();
  }

  // A missing key reads as an empty text and is no error; only a value of another type fails. A
  // caller that needs the key has to test the result, as readFile does for the language.
  std::string text(const json& object, const std::string& key) const {
    if (!object.contains(key)) return "";
    if (!object[key].is_string()) fail(key + " must be a text, not " + object[key].dump());
    return object[key].get<std::string>();
  }
};

LevelRecord readRecord(const json& j, const std::vector<std::string>& alphabet, Language language,
                       Reader& r) {
  LevelRecord rec;
  if (!j.is_object()) r.fail("a level must be an object");
  rec.number = r.whole(j, "level");
  // The name switches before the range check, so a record numbered 57 is reported as "level 57".
  r.level = std::string("level ") + std::to_string(rec.number);
  // This range also keeps the number a valid index into readFile's seen list.
  if (rec.number < 1 || rec.number > 40) r.fail("level must be 1 to 40");
  rec.theme = r.text(j, "theme");
  rec.LEVEL = r.whole(j, "LEVEL");
  int slot = rec.number + languageInfo(language).slotOffset;
  if (rec.LEVEL != slot) r.fail("LEVEL must be its progress slot " + std::to_string(slot));
  // The array test comes before the size test, since an object with ten members also has size 10.
  if (!j.contains("MAP") || !j["MAP"].is_array() || j["MAP"].size() != kRows)
    r.fail("MAP must have 10 rows");
  for (std::size_t row = 0; row < kRows; ++row) {
    const json& cells = j["MAP"][row];
    if (!cells.is_array() || cells.size() != kColumns)
      r.fail("row " + std::to_string(row) + " of MAP must have 7 cells");
    std::vector<std::string> line;
    for (std::size_t c = 0; c < kColumns; ++c)
      line.push_back(
          r.letter(cells[c], "MAP cell (" + std::to_string(c) + ", " + std::to_string(row) + ")"));
    rec.MAP.push_back(std::move(line));
  }
  if (!j.contains("MY_WORD") || !j["MY_WORD"].is_array() || j["MY_WORD"].size() != kWords)
    r.fail("MY_WORD must hold 8 words");
  for (std::size_t k = 0; k < kWords; ++k) {
    const json& w = j["MY_WORD"][k];
    // The minimum of two code points also guarantees that the first letter taken below exists.
    if (!w.is_string() || !runtime::isValidUtf8(w.get<std::string>()) ||
        runtime::codePointCount(w.get<std::string>()) < 2)
      r.fail("word " + std::to_string(k + 1) + " must be a text of two letters or more");
    rec.MY_WORD.push_back(w.get<std::string>());
  }
  // The keys count from 1 and the arrays from 0: A3 = 2 and B3 = 5 mean that MAP[5][2] must equal
  // the first letter of MY_WORD[2], and they are stored in A[2] and B[2]. The bounds are checked
  // before the grid is indexed. The word's other letters are not looked up in the grid.
  for (int k = 0; k < kWords; ++k) {
    std::string n = std::to_string(k + 1);
    std::int32_t a = r.whole(j, "A" + n), b = r.whole(j, "B" + n);
    if (a < 0 || a >= kColumns || b < 0 || b >= kRows)
      r.fail("the hint tile of word " + n + " (A" + n + ", B" + n + ") lies outside the grid");
    const std::string& cell = rec.MAP[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
    std::string first = runtime::splitCodePoints(rec.MY_WORD[static_cast<std::size_t>(k)])[0];
    if (cell != first)
      r.fail("the hint tile of word " + n + " holds \"" + cell + "\", not its first letter \"" +
             first + "\"");
    rec.A[static_cast<std::size_t>(k)] = a;
    rec.B[static_cast<std::size_t>(k)] = b;
  }
  rec.alphabet = alphabet;
  (void)language;
  return rec;
}

// Keeps the file's order, and a letter listed twice stays twice.
std::vector<std::string> readAlphabet(const json& root, Reader& r) {
  if (!root.contains("alphabet") || !root["alphabet"].is_array() || root["alphabet"].empty())
    r.fail("the filler set (alphabet) must not be empty");
  std::vector<std::string> alphabet;
  for (const json& l : root["alphabet"]) {
    std::string letter = r.letter(l, "a filler letter");
    if (letter == "#") r.fail("\"#\" cannot be a filler letter");
    alphabet.push_back(letter);
  }
  return alphabet;
}

}  // namespace

// Records come back in file order. Gaps in the numbering are accepted, and level later answers
// null for them.
std::vector<LevelRecord> LevelBook::readFile(const std::filesystem::path& file, Language language) {
  json root = runtime::readJsonFile<LevelError>(file);
  Reader r{file.string(), ""};
  if (!root.is_object()) r.fail("a level file must be an object");
  if (r.text(root, "language") != languageInfo(language).fileCode)
    r.fail(std::string("the language must be \"") + languageInfo(language).fileCode + "\"");
  std::vector<std::string> alphabet = readAlphabet(root, r);
  if (!root.contains("levels") || !root["levels"].is_array()) r.fail("levels must be a list");
  std::vector<LevelRecord> out;
  // Indexed directly by level number, 1 to 40; index 0 stays unused.
  std::vector<bool> seen(41, false);
  std::size_t entry = 0;
  for (const json& j : root["levels"]) {
    // Until its number is read, a level is named by its place in the list.
    r.level = "entry " + std::to_string(++entry) + " of levels";
    LevelRecord rec = readRecord(j, alphabet, language, r);
    // Without this check the later record would silently replace the earlier one in add.
    if (seen[static_cast<std::size_t>(rec.number)]) r.fail("the level is there twice");
    seen[static_cast<std::size_t>(rec.number)] = true;
    out.push_back(std::move(rec));
  }
  return out;
}

LevelBook LevelBook::load(const std::filesystem::path& folder) {
  LevelBook book;
  for (Language language : {Language::Arabic, Language::English, Language::French})
    for (LevelRecord& rec :
         readFile(folder / (std::string(languageInfo(language).fileCode) + ".json"), language))
      book.add(language, std::move(rec));
  auto hiddenFile = folder / "hidden.json";
  json root = runtime::readJsonFile<LevelError>(hiddenFile);
  Reader r{hiddenFile.string(), "the hidden board"};
  if (!root.is_object()) r.fail("the hidden board's file must be an object");
  std::vector<std::string> alphabet = readAlphabet(root, r);
  // This is a copy, so the two numbers can be written into it below. A missing record becomes null
  // and fails the object test.
  json record = root.value("record", json());
  if (!record.is_object()) r.fail("record must be an object");
  // The hidden board is level 0 and is never shown; it shares the Arabic form.
  record["level"] = 1;
  // readRecord refuses level 0, so the board borrows number 1 and gets its zeros back afterwards.
  // Slot 1 passes only while the Arabic slot offset is 0.
  record["LEVEL"] = 1;
  LevelRecord hidden = readRecord(record, alphabet, Language::Arabic, r);
  hidden.number = 0;
  hidden.LEVEL = 0;
  book.setHiddenBoard(std::move(hidden));
  return book;
}

// The pointer leads into the map: adding other levels leaves it valid, while adding the same
// language and number again changes the record behind it.
const LevelRecord* LevelBook::level(Language language, int n) const {
  auto it = records_.find({language, n});
  return it == records_.end() ? nullptr : &it->second;
}

void LevelBook::add(Language language, LevelRecord record) {
  int n = record.number;
  records_[{language, n}] = std::move(record);
}

}  // namespace levels
