#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "crossword/stage_book.h"
#include "tools/stagecheck/picture_words.h"
#include "tools/stagecheck/stage_targets.h"

namespace stagecheck {

// One broken rule: entry is 0 when the rule is about the whole stage or file.
struct Failure {
  std::string file;
  int stage = 0;
  int entry = 0;
  std::string rule;
};

// What a record is checked against.
struct CheckSources {
  std::vector<StageTarget> targets;
  std::vector<PictureWord> words;
  std::map<std::string, std::string> catalogue;  // class name -> file under the assets folder
  std::filesystem::path assets;
};

// A record with the word that each entry's picture shows, entry k at index k - 1.
struct StageInput {
  std::string file;
  crossword::StageRecord record;
  std::vector<std::string> words;
};

// Reads a record file's form; a file whose form is broken gives one failure and no record.
std::vector<Failure> readStageInput(const std::filesystem::path& file, StageInput& out);

// Every rule, figure, word and picture of one stage.
std::vector<Failure> checkStage(const StageInput& input, const CheckSources& sources);

// Reads the catalogue assets/clue_pictures.json.
std::map<std::string, std::string> readCatalogue(const std::filesystem::path& file);

void printFailures(std::ostream& out, const std::vector<Failure>& failures);

}  // namespace stagecheck
