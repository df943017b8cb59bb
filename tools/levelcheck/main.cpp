/*
 * Command-line entry: loads the targets and then all record files, checks them together, and
 * prints the failures, the set-wide counts and a summary line. The exit code is 0 when the report
 * is clean, 1 when it is not, and 2 when the arguments or a data file cannot be used.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelcheck/level_check.h"

namespace {

int usage() {
  std::cerr << "usage: kalima-levelcheck [--targets TARGETS.json] RECORDS.json...\n"
               "Checks word-search level records against the rules and the level tables;\n"
               "TARGETS defaults to levels/data/wordsearch-targets.json.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path targetsPath = "levels/data/wordsearch-targets.json";
  std::vector<std::filesystem::path> recordPaths;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // With nothing after it, --targets falls through to the next branch and gives the usage text,
    // as any other argument starting with two dashes does.
    if (arg == "--targets" && i + 1 < argc) {
      targetsPath = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else {
      recordPaths.emplace_back(arg);
    }
  }
  if (recordPaths.empty()) return usage();
  try {
    auto targets = levelcheck::LevelTargets::read(targetsPath);
    std::vector<levelcheck::LevelFile> files;
    // Every file is read before any check, so one unreadable file ends the run with no report
    // printed.
    for (const auto& path : recordPaths) files.push_back(levelcheck::readLevelFile(path));
    auto report = levelcheck::checkFiles(files, targets);
    levelcheck::printFailures(std::cout, report.failures);
    for (const auto& [language, counts] : report.counts) {
      std::cout << '\n';
      levelcheck::printSetCounts(std::cout, language, counts);
    }
    std::cout << '\n'
              << report.failures.size() << " rule failures; "
              << (report.clean() ? "all set-wide counts met" : "see the counts marked above")
              << '\n';
    return report.clean() ? 0 : 1;
  } catch (const levelcheck::LoadError& error) {
    std::cerr << "kalima-levelcheck: " << error.what() << '\n';
    return 2;
  } catch (const nlohmann::json::exception& error) {
    // A targets file that lacks a fact the counts need.
    std::cerr << "kalima-levelcheck: the targets file is incomplete: " << error.what() << '\n';
    return 2;
  }
}
