#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace crossword {

// One entry of a stage: the head (the smallest cell index of its run, row * 10 + column) and the
// direction, "H" along a row or "V" down a column. The records may hold an entry that names no
// run, and then its direction may be another text.
struct StageEntry {
  std::int32_t head = 0;
  std::string direction;
};

// One crossword stage as authored: constant; every entry of its grid copies it.
struct StageRecord {
  int Stag = 0;
  std::vector<std::vector<std::string>> MAP_Crossword;  // 10 rows of 10 cells, "#" for no cell
  std::vector<StageEntry> entries;                      // entry k at index k - 1
  bool backOnPress = false;  // the grid's back button leaves on the press, not the click
};

// A record file that breaks the record form: names the file, the stage and the rule.
class StageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The crossword's stage records, loaded once at start. A stage without a record is never entered.
class StageBook {
 public:
  // Reads every stage file of the folder and checks each record; throws StageError.
  static StageBook load(const std::filesystem::path& folder);

  // The record of stage s, or null when the game ships none.
  const StageRecord* stage(int s) const;
  void add(StageRecord record);
  int size() const { return static_cast<int>(records_.size()); }

 private:
  std::map<int, StageRecord> records_;
};

// The class name of entry k's clue picture in stage s; k = 0 is the picture shared by all stages.
std::string cluePictureName(int stage, int entry);

}  // namespace crossword
