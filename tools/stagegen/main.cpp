// kalima-stagegen: lays out the crossword stages from the picture word list and writes their
// records and the clue-picture catalogue. The output is committed; the game never runs this.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/stagecheck/clue_catalogue.h"
#include "tools/stagecheck/picture_words.h"
#include "tools/stagecheck/stage_targets.h"
#include "tools/stagegen/layout_search.h"
#include "tools/stagegen/stage_numbering.h"

namespace {

// Returns 2 so that main can pass it straight on as the exit status, apart from the 1 of a run
// that failed.
int usage() {
  std::cerr << "usage: kalima-stagegen [--seed N] [--first S] [--last S] [--words WORDS.json]\n"
               "       [--targets TARGETS.json] [--stages FOLDER] [--catalogue FILE]\n"
               "Writes stage_SS.json for stages S = first..last (default 1..40) into FOLDER\n"
               "(crossword/stages) and the clue-picture catalogue of every record there; the\n"
               "records of stages before first stay and count as used. The shipped records:\n"
               "kalima-stagegen --first 4, then tools/stagegen/import_pictures.sh.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path words = "tools/stagegen/words.json";
  std::filesystem::path targets = "tools/stagecheck/crossword-targets.json";
  std::filesystem::path stages = "crossword/stages";
  std::filesystem::path catalogue = "assets/clue_pictures.json";
  std::uint64_t seed = 1;
  int first = 1, last = 40;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option needs a value after it, so a lone last argument, known or not, ends in the usage
    // text.
    if (i + 1 >= argc) return usage();
    std::string value = argv[++i];
    if (arg == "--seed")
      seed = std::stoull(value);
    else if (arg == "--first")
      first = std::stoi(value);
    else if (arg == "--last")
      last = std::stoi(value);
    else if (arg == "--words")
      words = value;
    else if (arg == "--targets")
      targets = value;
    else if (arg == "--stages")
      stages = value;
    else if (arg == "--catalogue")
      catalogue = value;
    else
      return usage();
  }
  try {
    auto list = stagecheck::readPictureWords(words);
    auto rows = stagecheck::readStageTargets(targets);
    // used[w] is the number of stages that list[w] stands in, so both vectors share one index. The
    // search and the numbering read these counts, so the result of a stage depends on the stages
    // done before it.
    std::vector<int> used(list.size(), 0);
    std::filesystem::create_directories(stages);
    // Stages kept from before count as used, so that the new ones spread around them.
    for (const auto& [stage, answers] : stagecheck::recordWords(stages))
      if (stage < first)
        for (const std::string& w : answers)
          for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].grid == w) ++used[i];
    for (const auto& target : rows) {
      if (target.stage < first || target.stage > last) continue;
      auto start = std::chrono::steady_clock::now();
      // Each stage has a seed of its own: seed 1 and stage 4 give 1000007. The random draws of one
      // stage thus do not shift those of the next, though the usage counts still link them.
      std::uint64_t stageSeed = seed * 1000003u + static_cast<std::uint64_t>(target.stage);
      stagegen::Layout layout = stagegen::searchLayout(target, list, used, stageSeed);
      auto entries = stagegen::numberEntries(target, layout, list, used, stageSeed);
      // Counted only once the search and the numbering have both read the counts, and over the
      // entries rather than the layout, so that words given to entries without a run count too.
      for (const auto& e : entries) ++used[static_cast<std::size_t>(e.word)];
      char name[32];
      std::snprintf(name, sizeof name, "stage_%02d.json", target.stage);
      // The unnamed stream closes at the end of this statement, so the record is flushed before
      // the catalogue is made from the folder.
      std::ofstream(stages / name) << stagegen::recordText(target, layout, entries, list);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      std::cout << name << ": " << layout.nodes << " search steps, " << ms << " ms" << std::endl;
    }
    // An index into used, not a count. The strict comparison below keeps the earlier word on a
    // tie.
    std::size_t most = 0;
    for (std::size_t w = 0; w < used.size(); ++w)
      if (used[w] > used[most]) most = w;
    int distinct = 0;
    // The comparison adds 1 for a word in use and 0 for one that no stage has.
    for (int u : used) distinct += u > 0;
    std::cout << distinct << " different words; the most used, " << list[most].gloss << " ("
              << list[most].grid << "), stands in " << used[most] << " stages\n";
    // Comes after the loop because it works from the folder, which by now holds the new records
    // beside the kept ones.
    stagecheck::writeClueCatalogue(catalogue, stages, list);
  } catch (const std::exception& e) {
    // Records written before the failure stay in the folder, while the catalogue step may not have
    // been reached.
    std::cerr << "kalima-stagegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
