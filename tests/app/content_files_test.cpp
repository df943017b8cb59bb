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

#ifdef KALIMA_WINDOW_FILES
#include <SDL.h>

#include "platform/sdl/draw/rasters.h"
#include "platform/sdl/draw/renderer.h"
#include "platform/sdl/sound/sound_player.h"
#include "platform/sdl/window/libraries.h"
#include "tests/platform/offscreen_stage.h"
#endif

// Every file the game reads at start, when it opens a store or, in the window, when it draws or
// sounds, with a FIFO or a folder in its place: none of them holds the game; a record, an asset
// or a font stops it with the file's name; a store is traced by its file's name and opens as never
// written; a sound or a picture is said in the log by its file's name and the game goes on
// without it.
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
    for (const char* part : {"symbols", "placements", "scenes.json", "clue_pictures.json", "fonts",
                             "sounds", "pictures"})
      fs::copy(app::assetsFolder() / part, root_ / "assets" / part, fs::copy_options::recursive);
    fs::copy(app::levelsFolder(), root_ / "levels", fs::copy_options::recursive);
    fs::copy(app::stagesFolder(), root_ / "stages", fs::copy_options::recursive);
    fs::create_directories(root_ / "stores");
  }
  void TearDown() override { fs::remove_all(root_); }

 public:
  // The parts of the game that read files, each on the copies; public, as the cases name them.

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

#ifdef KALIMA_WINDOW_FILES
  // What the sound player notes in the journal.
  struct Notes : runtime::Journal {
    std::string said;
    void note(std::string_view, nlohmann::json fields) override {
      said += fields.value("text", "") + "\n";
    }
  };

  // The window's parts that read files of the assets: its renderer, which reads the fonts, the
  // sound player, which reads every library sound, and one picture drawn.
  Outcome openWindow() {
    useHeadlessDrivers();
    const runtime::AssetLibrary assets = runtime::AssetLibrary::load(root_ / "assets");
    Outcome out;
    SDL_LogOutputFunction before = nullptr;
    void* beforeWith = nullptr;
    SDL_LogGetOutputFunction(&before, &beforeWith);
    SDL_LogSetOutputFunction(
        [](void* said, int, SDL_LogPriority, const char* message) {
          *static_cast<std::string*>(said) += std::string(message) + "\n";
        },
        &out.said);
    {
      sdl::Libraries libraries;
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
      try {
        sdl::Renderer drawing(renderer, assets, true, surface);
        sdl::Rasters(renderer, assets).picture("pictures/star.svg", 64, 64);
      } catch (const std::exception& e) {
        out.stopped = true;
        out.said += std::string(e.what()) + "\n";
      }
      {
        Notes notes;
        sdl::SoundPlayer sound(assets, notes);
        out.said += notes.said;
      }
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    SDL_LogSetOutputFunction(before, beforeWith);
    return out;
  }
#endif

 protected:
  fs::path root_;
};

struct Case {
  const char* what;
  const char* file;                     // under the copies' root
  Outcome (ContentFilesTest::*read)();  // the part of the game that reads it
  bool stops;  // a record, an asset or a font stops the game; a store, a sound or a picture not
};

TEST_F(ContentFilesTest, AFifoOrAFolderInPlaceOfAFileHoldsNothingAndIsNamed) {
  using T = ContentFilesTest;
  const Case cases[] = {
      {"the stage list's scroll store", "stores/ReperBLC.json", &T::openCrossword, false},
      {"the crossword's marks store", "stores/Rapor1.json", &T::openCrossword, false},
      {"a stage record", "stages/stage_07.json", &T::loadContent, true},
      {"a level record", "levels/en.json", &T::loadContent, true},
      {"the hidden board's record", "levels/hidden.json", &T::loadContent, true},
      {"a symbol file", "assets/symbols/stage_list.json", &T::loadContent, true},
      {"a placement file", "assets/placements/main_menu.json", &T::loadContent, true},
      {"the scenes", "assets/scenes.json", &T::loadContent, true},
#ifdef KALIMA_WINDOW_FILES
      {"a sound", "assets/sounds/Bell.wav", &T::openWindow, false},
      {"a picture", "assets/pictures/star.svg", &T::openWindow, false},
      {"a font", "assets/fonts/NotoSansArabic-Regular.ttf", &T::openWindow, true},
#endif
  };
  for (const Case& c : cases) {
    for (Kind kind : {Kind::Fifo, Kind::Folder}) {
      SCOPED_TRACE(std::string(odd_files::nameOf(kind)) + " as " + c.what);
      freshCopies();
      const fs::path file = root_ / c.file;
      odd_files::putInPlace(file, kind);
      Outcome outcome;
      EXPECT_FALSE(odd_files::waitedOn(file, [&] { outcome = (this->*c.read)(); }))
          << "the game waited on the FIFO";
      EXPECT_EQ(outcome.stopped, c.stops) << outcome.said;
      EXPECT_NE(outcome.said.find(file.string()), std::string::npos) << outcome.said;
      EXPECT_NE(outcome.said.find(odd_files::nameOf(kind)), std::string::npos) << outcome.said;
    }
  }
}

}  // namespace
