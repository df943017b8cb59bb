// A contact sheet per stage, for a reader to check every picture against its word: the grid with
// every cell solved, beside each entry's answer screen showing its picture over its word.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "app/content.h"
#include "crossword/stage_rules.h"
#include "runtime/utf8.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/stages/stage_driver.h"
#include "tests/support/game_test.h"

namespace {

constexpr int kTileWidth = 240, kTileHeight = 210, kColumns = 4;
// The part of the answer screen that holds the picture and the slots, in stage coordinates.
constexpr double kTop = 110;

class ContactSheet : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  // Stages before this one complete and every cell of this one solved.
  void seedProgress(const crossword::StageRecord& record) {
    runtime::Array statuses = runtime::Array::of({0});
    runtime::Array rows;
    for (int s = 1; s <= crossword::kStageCount; ++s) {
      if (s < record.Stag) statuses.set(static_cast<std::size_t>(s), 3);
      runtime::Array row;
      // Cells 0..99 and index 100, as the game's rows hold them.
      for (std::size_t cell = 0; cell <= 100; ++cell) {
        bool letter = cell < 100 && record.MAP_Crossword[cell / 10][cell % 10] != "#";
        row.set(cell, s == record.Stag && letter ? runtime::Value(true) : runtime::Value(0));
      }
      rows.set(static_cast<std::size_t>(s), row);
    }
    rt().stores().open("repeCrossword")->set("CHEK_Cross", statuses);
    rt().stores().open("Rapor2")->set("ArrayChOpen", rows);
  }

  // Copies the stage's pixels from (sx, sy) on, every `step` stage pixels, into the sheet.
  static void copy(SDL_Surface* sheet, const OffscreenStage& from, double sx, double sy,
                   double step, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        std::uint32_t rgb = from.at(sx + i * step, sy + j * step);
        SDL_Rect dot{x + i, y + j, 1, 1};
        SDL_FillRect(sheet, &dot,
                     SDL_MapRGB(sheet->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
      }
  }
};

TEST_P(ContactSheet, ShowsTheSolvedGridBesideEveryPictureAndItsWord) {
  const crossword::StageRecord* record = app::stageBook().stage(GetParam());
  ASSERT_NE(record, nullptr);
  startGame();
  seedProgress(*record);
  tapName("Crossword");
  game().wait(40);
  ASSERT_NO_FATAL_FAILURE(openStageFromList(game(), record->Stag));

  int n = static_cast<int>(record->entries.size());
  int rows = (n + kColumns - 1) / kColumns;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, 480 + kColumns * kTileWidth,
                                     std::max(800, rows * kTileHeight), 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(sheet, nullptr);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));
  {
    OffscreenStage grid(rt().assets(), 480, 800);
    grid.draw(root());
    copy(sheet, grid, 0, 0, 1, 0, 0, 480, 800);
  }
  for (const runtime::GraphicPtr& box : root().Arraycharacter) EXPECT_EQ(box->state(), 3);

  const auto runs = crossword::gridRuns(record->MAP_Crossword);
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE("entry " + std::to_string(k));
    const auto& e = record->entries[static_cast<std::size_t>(k - 1)];
    auto run = std::find_if(runs.begin(), runs.end(), [&](const crossword::GridRun& r) {
      return r.head == e.head && r.direction == e.direction;
    });
    int x = 480 + ((k - 1) % kColumns) * kTileWidth, y = ((k - 1) / kColumns) * kTileHeight;
    OffscreenStage tile(rt().assets(), 240, 400);
    if (run == runs.end()) {
      // An entry that names no run: no selection shows it, so its picture stands alone.
      std::vector<runtime::DisplayObject*> hidden;
      for (const runtime::DisplayPtr& child : root().children())
        if (child->visible()) hidden.push_back(child.get()), child->setVisible(false);
      runtime::GraphicPtr picture = rt().createGraphic(crossword::cluePictureName(GetParam(), k));
      root().addChild(picture);
      picture->moveTo(240, 250);
      tile.draw(root());
      root().removeChild(picture.get());
      for (runtime::DisplayObject* child : hidden) child->setVisible(true);
      copy(sheet, tile, 0, kTop, 2, x, y, kTileWidth, kTileHeight);
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(selectRun(game(), *run));
    EXPECT_EQ(root().displaypicture->symbolName(), crossword::cluePictureName(GetParam(), k));
    std::string shown;
    for (auto it = root().ArrayRequired_word.rbegin(); it != root().ArrayRequired_word.rend(); ++it)
      shown += GameRoot::childText(**it, "TEXT").text();
    EXPECT_EQ(shown, crossword::runWord(record->MAP_Crossword, *run)) << "the slots spell the word";
    tile.draw(root());
    copy(sheet, tile, 0, kTop, 2, x, y, kTileWidth, kTileHeight);
    tapName("Ret_1");
    game().wait(40);
    ASSERT_EQ(root().currentLabel(), "C" + std::to_string(GetParam()));
  }
  auto folder = std::filesystem::path(KALIMA_RENDER_DIR) / "contact_sheets";
  std::filesystem::create_directories(folder);
  char name[32];
  std::snprintf(name, sizeof name, "stage_%02d.png", GetParam());
  EXPECT_EQ(IMG_SavePNG(sheet, (folder / name).c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(sheet);
}

INSTANTIATE_TEST_SUITE_P(Stages, ContactSheet, ::testing::Range(1, 41),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Stage" + std::to_string(p.param);
                         });

}  // namespace
