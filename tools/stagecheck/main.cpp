// kalima-stagecheck: checks crossword stage records against the stage rules, the stage table,
// the picture word list and the clue-picture catalogue.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/stagecheck/stage_check.h"

namespace {

int usage() {
  std::cerr << "usage: kalima-stagecheck [--targets T.json] [--words W.json] [--assets DIR]\n"
               "       STAGE.json...\n"
               "Defaults: tools/stagecheck/crossword-targets.json, tools/stagegen/words.json,\n"
               "assets (with its clue_pictures.json).\n";
  // 2 means that the check could not run; broken rules give 1.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults are relative paths, so they resolve only from a working folder that holds tools
  // and assets.
  std::filesystem::path targets = "tools/stagecheck/crossword-targets.json";
  std::filesystem::path words = "tools/stagegen/words.json";
  std::filesystem::path assets = "assets";
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Every argument that starts with two dashes takes the next one as its value, so an option at
    // the very end is a usage error. An unknown option is refused after its value has been read.
    if (arg.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return usage();
      std::string value = argv[++i];
      if (arg == "--targets")
        targets = value;
      else if (arg == "--words")
        words = value;
      else if (arg == "--assets")
        assets = value;
      else
        return usage();
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) return usage();
  try {
    // Loaded once for all stages. A table, word list or catalogue that cannot be read throws and
    // ends the run with 2, while an unreadable stage file becomes a failure of its own and the
    // other files are still checked.
    stagecheck::CheckSources sources{
        stagecheck::readStageTargets(targets), stagecheck::readPictureWords(words),
        stagecheck::readCatalogue(assets / "clue_pictures.json"), assets};
    std::vector<stagecheck::Failure> all;
    for (const auto& file : files) {
      stagecheck::StageInput input;
      auto failures = stagecheck::readStageInput(file, input);
      // A file that was not read has nothing to check, so only its read failure is listed.
      if (failures.empty()) failures = stagecheck::checkStage(input, sources);
      all.insert(all.end(), failures.begin(), failures.end());
    }
    stagecheck::printFailures(std::cout, all);
    std::cout << files.size() << " stage(s) checked, " << all.size() << " broken rule(s)\n";
    return all.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "kalima-stagecheck: " << e.what() << "\n";
    return 2;
  }
}
