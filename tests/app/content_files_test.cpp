#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/content.h"
#include "crossword/stage_book.h"
#include "levels/level_book.h"
#include "runtime/symbols.h"
#include "tests/support/game_test.h"
#include "tests/support/odd_files.h"

// Every file the game reads at start or when it opens a store, with a FIFO or a folder in its
// place: none of them holds the game, a record or an asset stops it with the file's name, and a
// store is traced by its file's name and opens as never written.
namespace {

namespace fs = std::filesystem;
using odd_files::Kind;

// What came of reading the files: whether the game stopped, and what it said.
struct Outcome {
  bool stopped = false;
  std::string said;
};

class ContentFilesTest : public GameTest {
 protected:
  // Copies of the shipped content and an empty store folder, made anew for each case.
  void freshCopies() {
    root_ = fs::path(::testing::TempDir()) / ("kalima-content-files-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets");
    for (const char* part : {"symbols", "placements", "scenes.json", "clue_pictures.json"})
      fs::copy(app::assetsFolder() / part, root_ / "assets" / part, fs::copy_options::recursive);
    fs::copy(app::levelsFolder(), root_ / "levels", fs::copy_options::recursive);
    fs::copy(app::stagesFolder(), root_ / "stages", fs::copy_options::recursive);
    fs::create_directories(root_ / "stores");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The three loaders of the game's start, on the copies.
  Outcome loadContent() {
    try {
      runtime::AssetLibrary::load(root_ / "assets");
      levels::LevelBook::load(root_ / "levels");
      crossword::StageBook::load(root_ / "stages");
    } catch (const std::exception& e) {
      return {true, e.what()};
    }
    return {};
  }

  // A run on stores kept in the copies' store folder, as far as the stage list, which opens the
  // crossword's stores.
  Outcome openCrossword() {
    headless::Options options;
    options.dataDir = root_ / "stores";
    startGame(options);
    game().wait(1000);
    if (!game().tapName("Crossword")) return {true, "no crossword button"};
    Outcome out;
    for (const std::string& t : traces()) out.said += t + "\n";
    if (where() != "Crossword_puzzle/1") out.stopped = true;
    return out;
  }

  fs::path root_;
};

struct Case {
  const char* what;
  const char* file;  // under the copies' root
  bool stops;        // a record or an asset stops the game; a store does not
};

TEST_F(ContentFilesTest, AFifoOrAFolderInPlaceOfAFileHoldsNothingAndIsNamed) {
  const Case cases[] = {
      {"the stage list's scroll store", "stores/ReperBLC.json", false},
      {"the crossword's marks store", "stores/Rapor1.json", false},
      {"a stage record", "stages/stage_07.json", true},
      {"a level record", "levels/en.json", true},
      {"the hidden board's record", "levels/hidden.json", true},
      {"a symbol file", "assets/symbols/stage_list.json", true},
      {"a placement file", "assets/placements/main_menu.json", true},
      {"the scenes", "assets/scenes.json", true},
  };
  for (const Case& c : cases) {
    for (Kind kind : {Kind::Fifo, Kind::Folder}) {
      SCOPED_TRACE(std::string(odd_files::nameOf(kind)) + " as " + c.what);
      freshCopies();
      const fs::path file = root_ / c.file;
      odd_files::putInPlace(file, kind);
      Outcome outcome;
      EXPECT_FALSE(odd_files::waitedOn(file, [&] {
        outcome = c.stops ? loadContent() : openCrossword();
      })) << "the game waited on the FIFO";
      EXPECT_EQ(outcome.stopped, c.stops) << outcome.said;
      EXPECT_NE(outcome.said.find(file.string()), std::string::npos) << outcome.said;
      EXPECT_NE(outcome.said.find(odd_files::nameOf(kind)), std::string::npos) << outcome.said;
    }
  }
}

}  // namespace
