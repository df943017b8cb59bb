// The generator: the committed records are what it lays for seed 1, and another seed gives
// another layout that passes the checker too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/stages/committed_stages.h"
#include "tools/stagecheck/clue_catalogue.h"
#include "tools/stagegen/layout_search.h"
#include "tools/stagegen/stage_numbering.h"

namespace {

// A file that cannot be opened gives an empty string, which then shows up as a mismatch in the
// comparison.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// How often each word stands in the committed stages before this one, as the generator counts.
std::vector<int> usageBefore(int stage) {
  const auto& words = committedSources().words;
  // Runs parallel to the word list: used[i] is the count for words[i], and each equal answer adds
  // 1.
  std::vector<int> used(words.size(), 0);
  auto records = stagecheck::recordWords(stageFile(1).parent_path());
  for (const auto& [s, answers] : records)
    if (s < stage)
      for (const auto& a : answers)
        for (std::size_t i = 0; i < words.size(); ++i) used[i] += words[i].grid == a;
  return used;
}

// Runs the generator's steps in order: the search lays the words, the numbering turns that layout
// into entries, and both go into the record text. Targets are indexed by stage number less one.
std::string generate(int stage, std::uint64_t seed) {
  const auto& sources = committedSources();
  const auto& target = sources.targets.at(static_cast<std::size_t>(stage - 1));
  std::vector<int> used = usageBefore(stage);
  // Gives each stage its own seed: seed 1 and stage 16 make 1000019, seed 7 and stage 16 make
  // 7000037.
  std::uint64_t stageSeed = seed * 1000003u + static_cast<std::uint64_t>(stage);
  stagegen::Layout layout = stagegen::searchLayout(target, sources.words, used, stageSeed);
  auto entries = stagegen::numberEntries(target, layout, sources.words, used, stageSeed);
  return stagegen::recordText(target, layout, entries, sources.words);
}

TEST(StageGenerator, LaysTheCommittedRecordForSeedOne) {
  // The comparison is on the whole text, so a change in spacing or key order fails it as much as a
  // different layout.
  for (int stage : {4, 16}) EXPECT_EQ(generate(stage, 1), fileText(stageFile(stage))) << stage;
}

TEST(StageGenerator, AnotherSeedGivesAnotherLayoutThatKeepsEveryRuleAndFigure) {
  auto folder = std::filesystem::temp_directory_path() / "kalima_stagegen_test";
  std::filesystem::create_directories(folder);
  auto file = folder / "stage_16.json";
  std::string text = generate(16, 7);
  EXPECT_EQ(text, generate(16, 7)) << "the same seed lays the same stage";
  EXPECT_NE(text, fileText(stageFile(16)));
  std::ofstream(file) << text;
  stagecheck::StageInput input;
  ASSERT_TRUE(stagecheck::readStageInput(file, input).empty());
  // The committed catalogue pairs stage 16's picture names with the committed layout's words, so a
  // copy is changed to pair them with this layout's: words[0] supplies the picture of entry 1.
  stagecheck::CheckSources sources = committedSources();
  // Its pictures are those of its own words.
  for (std::size_t k = 0; k < input.words.size(); ++k)
    for (const auto& w : sources.words)
      if (w.grid == input.words[k])
        sources.catalogue[crossword::cluePictureName(16, static_cast<int>(k + 1))] =
            stagecheck::cluePicturePath(w.picture);
  auto failures = stagecheck::checkStage(input, sources);
  std::ostringstream report;
  stagecheck::printFailures(report, failures);
  EXPECT_TRUE(failures.empty()) << report.str();
  std::filesystem::remove_all(folder);
}

}  // namespace
