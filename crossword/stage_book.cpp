/*
 * Loads the stage records from a folder of JSON files and refuses any that is malformed. Each file
 * passes through readRecord, which checks the form field by field, then a check of its file name,
 * then the stage rules, and only then enters the book. The first failure ends the load with a
 * StageError that names the file and, once it is known, the stage. After loading, the book is
 * looked up by stage number.
 */
#include "crossword/stage_book.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "crossword/stage_file.h"
#include "crossword/stage_rules.h"
#include "runtime/data_files.h"
#include "runtime/utf8.h"

namespace crossword {

using nlohmann::json;

namespace {

constexpr int kSide = kGridSide;
constexpr int kStages = kStageCount;

// Carries the context for error messages; the stage part stays out of them until readRecord has
// read a valid integer for it.
struct Reader {
  std::string file;
  std::string stage;

  [[noreturn]] void fail(const std::string& rule) const {
    throw StageError(file + ": " + (stage.empty() ? "" : stage + ": ") + rule);
  }
};

StageRecord readRecord(const json& j, Reader& r) {
  StageRecord rec;
  if (!j.is_object()) r.fail("a stage must be an object");
  if (!j.contains("stage") || !j["stage"].is_number_integer()) r.fail("stage must be a number");
  rec.Stag = j["stage"].get<int>();
  // Set before the range check, so that even a number such as 41 is named in its own error.
  r.stage = "stage " + std::to_string(rec.Stag);
  if (rec.Stag < 1 || rec.Stag > kStages) r.fail("the stage number must be 1 to 40");
  std::string back = j.value("back_button", "");
  if (back != "press" && back != "click") r.fail("back_button must be \"press\" or \"click\"");
  rec.backOnPress = back == "press";
  if (!j.contains("MAP_Crossword") || !j["MAP_Crossword"].is_array() ||
      j["MAP_Crossword"].size() != kSide)
    r.fail("MAP_Crossword must have 10 rows");
  for (std::size_t row = 0; row < kSide; ++row) {
    const json& cells = j["MAP_Crossword"][row];
    if (!cells.is_array() || cells.size() != kSide)
      r.fail("row " + std::to_string(row) + " of MAP_Crossword must have 10 cells");
    std::vector<std::string> line;
    for (const json& cell : cells) {
      // Code points are counted, not bytes, because an Arabic letter takes two bytes in UTF-8 and
      // is still one character.
      if (!cell.is_string() || !runtime::isValidUtf8(cell.get<std::string>()) ||
          runtime::codePointCount(cell.get<std::string>()) != 1)
        r.fail("every cell of row " + std::to_string(row) + " must be one character");
      line.push_back(cell.get<std::string>());
    }
    rec.MAP_Crossword.push_back(std::move(line));
  }
  if (!j.contains("entries") || !j["entries"].is_array() || j["entries"].empty())
    r.fail("entries must be a list");
  for (const json& e : j["entries"]) {
    std::string k = "entry " + std::to_string(rec.entries.size() + 1);
    if (!e.is_object() || !e.contains("head") || !e["head"].is_number_integer() ||
        !e.contains("direction") || !e["direction"].is_string())
      r.fail(k + " must have a head and a direction");
    // The direction is taken as any text here; whether it names a run is left to the stage rules,
    // which permit a few exceptions.
    StageEntry entry{e["head"].get<std::int32_t>(), e["direction"].get<std::string>()};
    if (entry.head < 0 || entry.head >= kSide * kSide)
      r.fail(k + ": the head lies outside the grid");
    rec.entries.push_back(std::move(entry));
  }
  return rec;
}

}  // namespace

StageRecord readStageForm(const std::filesystem::path& file) {
  Reader r{file.string(), ""};
  StageRecord rec = readRecord(runtime::readJsonFile<StageError>(file), r);
  // stage_07.json holds stage 7, so a copied file cannot stand in for another stage.
  std::string name = file.stem().string();
  std::string expected =
      std::string("stage_") + (rec.Stag < 10 ? "0" : "") + std::to_string(rec.Stag);
  // Only names that begin with stage_ are held to the number; a file under another name passes.
  if (name.rfind("stage_", 0) == 0 && name != expected)
    r.fail("the file of stage " + std::to_string(rec.Stag) + " must be named " + expected +
           ".json");
  return rec;
}

StageRecord readStageFile(const std::filesystem::path& file) {
  StageRecord rec = readStageForm(file);
  std::vector<RuleBreak> broken = brokenStageRules(rec);
  // Only the first broken rule is reported; a tool that wants them all calls readStageForm and
  // brokenStageRules itself.
  if (!broken.empty()) throw StageError(file.string() + ": " + describe(rec, broken.front()));
  return rec;
}

StageBook StageBook::load(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // A folder that cannot be opened yields an empty iteration and not an exception, so the error
  // code is tested after the loop.
  if (ec) throw StageError(folder.string() + ": cannot be read (" + ec.message() + ")");
  // Directory order is unspecified; sorting makes the same file get the blame on every run.
  std::sort(files.begin(), files.end());
  StageBook book;
  for (const auto& file : files) {
    StageRecord rec = readStageFile(file);
    // This must come before add, which silently replaces a record with the same number.
    if (book.stage(rec.Stag))
      throw StageError(file.string() + ": stage " + std::to_string(rec.Stag) +
                       ": the stage has a record in another file too");
    book.add(std::move(rec));
  }
  return book;
}

// The pointer refers into the map, so it stays valid while other stages are added but not beyond
// the life of the book.
const StageRecord* StageBook::stage(int s) const {
  auto it = records_.find(s);
  return it == records_.end() ? nullptr : &it->second;
}

void StageBook::add(StageRecord record) {
  // The key is read first because the record is moved from on the next line.
  int s = record.Stag;
  records_[s] = std::move(record);
}

// Entry 3 of stage 5 gives PPS5P3, while entry 0 gives PPS1P0 for every stage.
std::string cluePictureName(int stage, int entry) {
  if (entry == 0) return "PPS1P0";
  return "PPS" + std::to_string(stage) + "P" + std::to_string(entry);
}

}  // namespace crossword
