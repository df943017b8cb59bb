/*
 * Command line entry that makes the levels of one language and writes them to a file. It reads the
 * options, loads the targets and word lists, lets planLevelSet choose the layouts, then writes and
 * checks the resulting files. Messages go to standard error. The exit code is 0 when there are no
 * problems and the check passes, 1 when there are some, and 2 for wrong usage or input that cannot
 * be loaded.
 */
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/levelcheck/level_check.h"
#include "tools/levelgen/level_set_plan.h"

namespace {

// Returns the exit code, so that main can print the help and leave in one statement.
int usage() {
  std::cerr << "usage: kalima-levelgen --seed N --lang ar|en|fr --out FILE\n"
               "                      [--words DIR] [--targets TARGETS.json] [--keep DIR]\n"
               "                      [--also FILE]\n"
               "Lays the words of tools/levelgen/words/<lang>.json into the 40 level grids of\n"
               "that language. English and French are made together: ten levels are one record\n"
               "in both, so the same seed gives the same shared records in either file.\n"
               "With --keep, every level whose record in DIR/<lang>.json keeps every rule\n"
               "stays as it is, and only the others are made anew. --also writes the other\n"
               "language made with English or French to FILE.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0;
  // Kept apart from seed because 0 is a valid seed and cannot stand for a missing one.
  bool seeded = false;
  std::string code;
  std::filesystem::path out;
  std::filesystem::path words = "tools/levelgen/words";
  std::filesystem::path targetsPath = "levels/data/wordsearch-targets.json";
  std::filesystem::path keepDir;
  std::filesystem::path also;
  // Options come in pairs of flag and value. A last flag without a value is not reached by this
  // loop; the parity test below catches it.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    std::string value = argv[i + 1];
    if (arg == "--seed") {
      try {
        // stoull throws both for text that is no number and for one too large; either ends in the
        // usage text.
        seed = std::stoull(value);
        seeded = true;
      } catch (const std::exception&) {
        return usage();
      }
    } else if (arg == "--lang") {
      code = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--words") {
      words = value;
    } else if (arg == "--targets") {
      targetsPath = value;
    } else if (arg == "--keep") {
      keepDir = value;
    } else if (arg == "--also") {
      also = value;
    } else {
      return usage();
    }
  }
  auto language = levelcheck::languageFromCode(code);
  // The program name plus whole pairs makes argc odd, so an even count means a flag lacks its
  // value.
  if (argc % 2 == 0 || !seeded || !language || out.empty()) return usage();
  try {
    auto targets = levelcheck::LevelTargets::read(targetsPath);
    std::vector<levelgen::WordList> lists;
    std::vector<levelcheck::LevelFile> kept;
    for (levelcheck::Language each : levelcheck::kLanguages) {
      // Arabic needs only its own files. English or French needs both, because planLevelSet makes
      // the two together and compares their words on shared levels.
      bool needed = each == *language || (*language != levelcheck::Language::Arabic &&
                                          each != levelcheck::Language::Arabic);
      if (!needed) continue;
      std::string file = std::string(levelcheck::codeOf(each)) + ".json";
      lists.push_back(levelgen::readWordList(words / file));
      if (!keepDir.empty()) kept.push_back(levelcheck::readLevelFile(keepDir / file));
    }
    // The plan's briefs point into the targets, so targets must live as long as plan does.
    auto plan = levelgen::planLevelSet(*language, lists, targets, seed, std::cerr, kept);
    for (const std::string& problem : plan.problems) std::cerr << problem << '\n';
    auto missed = levelgen::missedGoals(plan.selection.sums, plan.goals);
    for (const std::string& miss : missed) std::cerr << "set-wide count missed: " << miss << '\n';
    // Every language made with the requested one is checked, with the records they share.
    std::vector<levelcheck::LevelFile> files;
    for (levelcheck::Language made : plan.languages) {
      files.push_back(levelgen::levelFileOf(plan, made, targets));
      // Written before the check runs, so the file is there to look at even when the exit code is
      // 1.
      if (made == *language) levelcheck::writeLevelFile(out, files.back());
      if (made != *language && !also.empty()) levelcheck::writeLevelFile(also, files.back());
    }
    auto report = levelcheck::checkFiles(files, targets);
    levelcheck::printFailures(std::cerr, report.failures);
    for (const auto& [checked, counts] : report.counts) {
      levelcheck::printSetCounts(std::cerr, checked, counts);
    }
    // The goals in missed are printed and counted but not tested here; only plan problems and the
    // report decide.
    bool clean = plan.problems.empty() && report.clean();
    std::cerr << "wrote " << out.string() << ": " << report.failures.size() << " rule failures, "
              << missed.size() << " set-wide counts missed\n";
    return clean ? 0 : 1;
  } catch (const levelcheck::LoadError& error) {
    std::cerr << "kalima-levelgen: " << error.what() << '\n';
    // Same code as wrong usage: the run stopped on its input, unlike 1, which follows a finished
    // run with failures.
    return 2;
  } catch (const nlohmann::json::exception& error) {
    std::cerr << "kalima-levelgen: the targets file is incomplete: " << error.what() << '\n';
    return 2;
  }
}
