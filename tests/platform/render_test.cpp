// The window's drawing of the display list, checked on pictures drawn offscreen with the
// software renderer. The pictures are kept under the build tree (tests/platform/renders).
#include <gtest/gtest.h>

#include "app/content.h"
#include "platform/sdl/adverts/adverts.h"
#include "platform/sdl/draw/picture.h"
#include "runtime/root.h"
#include "tests/platform/offscreen_stage.h"
#include "tests/support/game_test.h"

namespace {

constexpr std::uint32_t kMenuPaper = 0xFFF8EC;

// The colour of a symbol's first filled rectangle: what its button face is painted with.
std::uint32_t faceOf(const std::string& symbol) {
  const runtime::SymbolDef* def = app::assets().symbol(symbol);
  // Takes the shapes in their stored order and passes over rectangles whose fill is fully
  // transparent. The 0 returned when none is found is also the value of black, so a caller has to
  // rule out 0 before comparing with a pixel.
  for (const runtime::Shape& s : def->lookAt(1)->shapes)
    if (s.kind == runtime::Shape::Kind::Rect && s.fill.a) return s.fill.rgb();
  return 0;
}

class RenderTest : public GameTest {
 protected:
  void SetUp() override {
    useHeadlessDrivers();
    startGame();
  }
  runtime::DisplayObject& placed(const std::string& name) {
    runtime::DisplayObject* o = root().placed(name);
    // Throws instead of handing back null, so a control missing from the menu ends the test with
    // its name and not with a crash at its first use.
    if (!o) throw std::runtime_error("the main menu places no " + name);
    return *o;
  }
  // Non-white points inside a box of the stage, every other pixel.
  // Hides the main menu, leaving the white stage for one graphic alone.
  void clearStage() {
    for (const auto& control : root().placedControls()) control->setVisible(false);
  }
  static int inked(const OffscreenStage& stage, double x, double y, double w, double h) {
    int n = 0;
    // Steps by 2 both ways, so a count is about a quarter of the pixels: a 64 by 64 box has 32 *
    // 32 = 1024 points. The thresholds in the tests below are counted in these points.
    for (double py = y; py < y + h; py += 2)
      for (double px = x; px < x + w; px += 2)
        if (!near(stage.at(px, py), 0xFFFFFF, 10)) ++n;
    return n;
  }
};

struct WindowSize {
  int width, height;
  // Serves as the picture's file name and as the suffix of the test's name, so it must be unique
  // and keep to letters, digits and underscores, which is what GoogleTest accepts there.
  const char* name;
};

class MainMenuRender : public RenderTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(MainMenuRender, DrawsTheFourButtonsWhereTheLayoutPutsThem) {
  const WindowSize size = GetParam();
  // Only the window's size changes between the runs. The points asked of at() are in the stage's
  // own 480 by 800 coordinates, so the same numbers hold for every window.
  OffscreenStage stage(app::assets(), size.width, size.height);
  stage.draw(root());
  stage.save(size.name);

  EXPECT_GT(stage.colours(), 50u) << "the frame is blank or nearly so";
  EXPECT_TRUE(near(stage.at(20, 600), kMenuPaper)) << hex(stage.at(20, 600));
  for (const char* name : {"Search_for_words", "Crossword", "ourApps1", "exit_btn"}) {
    SCOPED_TRACE(name);
    runtime::DisplayObject& button = placed(name);
    const double x = button.stageX(), y = button.stageY(), w = button.width(), h = button.height();
    std::uint32_t face = faceOf(button.symbolName());
    // 0 means that no filled rectangle was found, and the comparisons below would then be made
    // against black.
    ASSERT_NE(face, 0u);
    // Inside, beside the caption, the button's face; just outside it, the menu's paper.
    EXPECT_TRUE(near(stage.at(x + 7, y + h / 2), face)) << hex(stage.at(x + 7, y + h / 2));
    EXPECT_TRUE(near(stage.at(x + w - 7, y + h / 2), face));
    EXPECT_TRUE(near(stage.at(x - 6, y + h / 2), kMenuPaper)) << hex(stage.at(x - 6, y + h / 2));
    EXPECT_TRUE(near(stage.at(x + w + 6, y + h / 2), kMenuPaper));
    // Its caption is drawn: ink of another colour on the face.
    int caption = 0;
    // The margins of 8 and 10 keep the button's edges out of the count, and the wide tolerance of
    // 60 leaves out colours close to the face, so that what is counted stands out from it clearly.
    for (double py = y + 8; py < y + h - 8; py += 2)
      for (double px = x + 10; px < x + w - 10; px += 2)
        if (!near(stage.at(px, py), face, 60)) ++caption;
    EXPECT_GT(caption, 40);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainMenuRender,
                         ::testing::Values(WindowSize{480, 800, "main_menu_480x800"},
                                           WindowSize{1080, 1920, "main_menu_1080x1920"},
                                           WindowSize{900, 800, "main_menu_wide_window"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTest, BarsBesideAStageInAWindowOfOtherProportions) {
  // At 800 high the scale is 1, so the bars are (900 - 480) / 2 = 210 wide each, and x = -100
  // falls inside the left one.
  OffscreenStage stage(app::assets(), 900, 800);
  stage.draw(root());
  // The stage keeps 480 by 800 in the middle; the rest is dark.
  EXPECT_TRUE(near(stage.at(-100, 400), 0x18181C)) << hex(stage.at(-100, 400));
  EXPECT_TRUE(near(stage.at(20, 600), kMenuPaper));
}

TEST_F(RenderTest, BannerAndInterstitialAreDrawnOverTheStage) {
  sdl::SimulatedAdverts ads(rt());
  showBanner(ads);
  auto interstitial = ads.createInterstitial();
  interstitial->load(runtime::AdRequest{});
  // Passes the handover and the loading time together, and 50 ms more, so that both the banner and
  // the interstitial are ready when they are asked about below.
  game().wait(sdl::SimulatedAdverts::kHandoverMs + sdl::SimulatedAdverts::kLoadMs + 50);
  ASSERT_TRUE(ads.bannerVisible());

  OffscreenStage stage(app::assets(), 480, 800);
  // The adverts are no part of the game's display list: they are handed to draw beside the root,
  // and a drawing without them shows the game alone.
  stage.draw(root(), &ads);
  stage.save("main_menu_with_banner");
  sdl::Box banner = ads.bannerBox();
  EXPECT_TRUE(near(stage.at(banner.x + 5, banner.y + banner.h / 2), 0xECEFF1));
  // Five in from either end, so that a strip narrower than the stage or off its middle is noticed.
  EXPECT_TRUE(near(stage.at(banner.x + banner.w - 5, banner.y + banner.h / 2), 0xECEFF1));
  EXPECT_EQ(banner.y + banner.h, 800) << "the banner is not at the bottom";
  EXPECT_EQ(banner.w, 480) << "the adaptive banner spans the width";
  EXPECT_GT(inked(stage, banner.x + 56, banner.y, banner.w - 66, banner.h), 40)
      << "the banner says nothing";
  EXPECT_TRUE(near(stage.at(20, 600), kMenuPaper)) << "the banner covers more than its strip";

  ASSERT_TRUE(interstitial->isLoaded());
  interstitial->show();
  ASSERT_TRUE(ads.interstitialVisible());
  stage.draw(root(), &ads);
  stage.save("interstitial");
  EXPECT_TRUE(near(stage.at(10, 10), 0x263238));
  // This point is 10 above the bottom edge, where the banner's strip ended in the drawing before,
  // so it shows which of the two is drawn on top.
  EXPECT_TRUE(near(stage.at(10, 790), 0x263238)) << "the banner shows through the interstitial";
  EXPECT_TRUE(near(stage.at(60, 240), 0xFFFFFF));
  sdl::Box close = sdl::SimulatedAdverts::closeButtonBox();
  EXPECT_TRUE(near(stage.at(close.x + 10, close.y + close.h / 2), 0xFFFFFF)) << "no close button";
  // The words "TEST ADVERT" in red across the card.
  int red = 0;
  // Reads a single row of pixels that crosses the letters. The tolerance of 40 lets in pixels that
  // smoothing has mixed a little with the card's white.
  for (double x = 60; x < 420; ++x)
    if (near(stage.at(x, 296), 0xC62828, 40)) ++red;
  EXPECT_GT(red, 20);

  // Both pairs of coordinates name the same point, 28 in from the close button's corner. The
  // interstitial must be gone at once, with no game time passing before the next check.
  ads.releaseTaken(close.x + 28, close.y + 28, close.x + 28, close.y + 28);
  EXPECT_FALSE(ads.interstitialVisible());
  stage.draw(root(), &ads);
  EXPECT_TRUE(near(stage.at(20, 600), kMenuPaper));
}

TEST_F(RenderTest, VisibilityOpacityAndGlowChangeWhatIsDrawn) {
  OffscreenStage stage(app::assets(), 480, 800);
  runtime::DisplayObject& search = placed("Search_for_words");
  const double x = search.stageX(), y = search.stageY(), h = search.height();
  const std::uint32_t face = faceOf(search.symbolName());

  search.setAlpha(0.5);
  stage.draw(root());
  std::uint32_t half = stage.at(x + 7, y + h / 2);
  // Blue, green and red in turn: at half opacity each channel lies midway between face and paper.
  // The paper's blue is 0xEC = 236, so a face with blue 100 would give (100 + 236) / 2 = 168. The
  // allowance of 6 covers rounding.
  for (int shift : {0, 8, 16}) {
    int expected = ((face >> shift & 0xFF) + (kMenuPaper >> shift & 0xFF)) / 2;
    EXPECT_NEAR(static_cast<int>(half >> shift & 0xFF), expected, 6) << hex(half);
  }

  // Full opacity again, so that the halo is judged beside a button drawn at full strength.
  search.setAlpha(1);
  search.setFilters({runtime::Glow{0xFF0000, 1, 12, 12, 4}});
  stage.draw(root());
  stage.save("main_menu_glow");
  std::uint32_t halo = stage.at(x - 3, y + h / 2);
  // Compares red with blue instead of asking for one exact colour, since a halo fades outwards.
  // The bare paper has 255 - 236 = 19 between them, well under 40, so it cannot pass for a halo.
  EXPECT_GT(static_cast<int>(halo >> 16 & 0xFF) - static_cast<int>(halo & 0xFF), 40)
      << "no red halo beside the button: " << hex(halo);
  EXPECT_TRUE(near(stage.at(x - 30, y + h / 2), kMenuPaper)) << "the halo reaches too far";

  search.setVisible(false);
  stage.draw(root());
  EXPECT_TRUE(near(stage.at(x + 7, y + h / 2), kMenuPaper));
}

TEST_F(RenderTest, StarClipGrowsThroughItsStates) {
  OffscreenStage stage(app::assets(), 480, 800);
  clearStage();
  auto star = rt().createGraphic("star_487");
  star->moveTo(204, 600);
  root().add(star);
  // Draws the whole stage anew for each state, so that nothing left from an earlier state is
  // counted. The box runs from (160, 560) to (320, 720), at most 80 * 80 = 6400 points.
  auto ink = [&](int state) {
    star->showAndStop(state);
    stage.draw(root());
    stage.save("star_state_" + std::to_string(state));
    return inked(stage, 160, 560, 160, 160);
  };
  // The three calls run from left to right, as declarators in one declaration do, and each leaves
  // the star and the stage in its own state.
  int small = ink(2), grown = ink(40), settled = ink(75);
  EXPECT_GT(small, 0);
  EXPECT_GT(grown, small * 10) << "the star does not grow";
  EXPECT_GT(grown, settled) << "the star does not settle back from its overshoot";
  EXPECT_TRUE(near(stage.at(240, 636), 0xF8C630, 30)) << hex(stage.at(240, 636));
  // Goes back to state 1 after the others, so the star must be drawn whole again whatever state it
  // was in before.
  star->showAndStop(1);
  stage.draw(root());
  EXPECT_TRUE(near(stage.at(240, 636), 0xF8C630, 30)) << "the star at rest is not drawn whole";
}

TEST_F(RenderTest, WaitPanelTurnsWhileItWaitsAndRestsEmpty) {
  OffscreenStage stage(app::assets(), 480, 800);
  clearStage();
  auto panel = rt().createGraphic("SymbolWiteP_1121");
  panel->moveTo(208, 368);
  root().add(panel);
  std::vector<std::uint32_t> seen;
  for (int state : {2, 6, 20}) {
    panel->showAndStop(state);
    stage.draw(root());
    stage.save("wait_panel_state_" + std::to_string(state));
    // One pixel on the panel's middle line, at (240, 381), kept for each state in the order of the
    // list: 240 is 32 right of the panel's left edge at 208.
    seen.push_back(stage.at(240, 368 + 12 + 1));
    if (state != 20) {
      EXPECT_GT(inked(stage, 208, 368, 64, 64), 300) << state;
    }
  }
  // The top dot moves away as the panel turns, and the resting panel shows nothing.
  EXPECT_FALSE(near(seen[0], seen[1], 30)) << hex(seen[0]) << " " << hex(seen[1]);
  // The stage still holds state 20, the last in the list, so that state has to stay last for this
  // check to mean the resting panel.
  EXPECT_EQ(inked(stage, 208, 368, 64, 64), 0);
}

TEST_F(RenderTest, TextFieldsAndFetchedPicturesAreDrawnInTheirBoxes) {
  OffscreenStage stage(app::assets(), 480, 800);
  runtime::SymbolDef def;
  def.name = "TestField";
  def.kind = runtime::SymbolDef::Kind::Text;
  def.width = 440;
  def.height = 60;
  def.text.size = 28;
  auto field = std::make_shared<runtime::TextField>("TestField", &def);
  field->setHtmlText("<font color=\"#FF0000\">Red</font> and <b>bold</b> <i>text</i>");
  field->moveTo(20, 560);
  root().add(field);

  // A picture of 4 by 4 in one flat colour, so that stretching it to 200 by 60 changes its size
  // but mixes in no other shade.
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(green, nullptr, SDL_MapRGB(green->format, 0, 200, 0));
  auto picture =
      std::make_shared<runtime::PictureObject>(std::make_shared<sdl::SurfacePicture>(green));
  picture->setWidth(200);
  picture->setHeight(60);
  picture->moveTo(140, 640);
  root().add(picture);

  stage.draw(root());
  stage.save("text_field_and_picture");
  int red = 0, dark = 0;
  // Every pixel is read here, not every second one, because the strokes of the letters are thin.
  // With a tolerance of 60 no pixel can count both as red and as dark.
  for (double py = 560; py < 620; py += 1)
    for (double px = 20; px < 460; px += 1) {
      std::uint32_t c = stage.at(px, py);
      if (near(c, 0xFF0000, 60)) ++red;
      if (near(c, 0x000000, 60)) ++dark;
    }
  EXPECT_GT(red, 30) << "the red run is not red";
  EXPECT_GT(dark, 60) << "the rest of the text is not in the field's colour";
  // The box covers 140 to 340 across and 640 to 700 down. The first two points lie 5 inside
  // opposite corners, the third 5 past the right edge. 0xC8 is the 200 the surface was filled
  // with.
  EXPECT_TRUE(near(stage.at(145, 645), 0x00C800));
  EXPECT_TRUE(near(stage.at(335, 695), 0x00C800)) << "the picture is not scaled to its box";
  EXPECT_TRUE(near(stage.at(345, 670), kMenuPaper));
}

TEST_F(RenderTest, ArtworkAroundItsOriginIsDrawnHitAndGlowsWhereItsBoxIs) {
  // The crossword's cell box: 43 square, from 24 left of its origin.
  OffscreenStage stage(app::assets(), 480, 800);
  clearStage();
  auto box = rt().createGraphic("CharacterBox");
  box->moveTo(240, 400);
  root().add(box);
  box->showAndStop(2);
  box->setFilters({runtime::Glow{0xFF0000, 1, 10, 10, 4}});
  stage.draw(root());
  stage.save("box_offset_with_glow");
  const double left = 240 + box->boxX(), right = left + box->width();
  // Without an offset to the left, the right box and one wrongly measured from the origin would be
  // the same, and the checks below could not tell them apart.
  ASSERT_LT(left, 240);
  auto reddish = [&](double x, double y) {
    // White has equal red and blue, so the empty stage gives 0 here and only a red tint passes 40.
    std::uint32_t c = stage.at(x, y);
    return static_cast<int>(c >> 16 & 0xFF) - static_cast<int>(c & 0xFF) > 40;
  };
  EXPECT_GT(inked(stage, left + 4, 404, box->width() - 8, box->height() - 8), 0) << "the face";
  for (double x : {left - 3, right + 3}) EXPECT_TRUE(reddish(x, 420)) << "a halo at " << x;
  // With the origin at 240 and 43 of width, the true right edge is 240 - 24 + 43 = 259. A box
  // wrongly begun at the origin would end at 283, and its halo would colour this point at 286.
  EXPECT_FALSE(reddish(240 + box->width() + 3, 420)) << "a halo round a box from the origin";
  // The first point is left of the origin, where a box measured from the origin would miss it. The
  // second is inside the halo but past the right edge: a glow does not widen what can be hit.
  EXPECT_EQ(rt().hitTest(left + 2, 420), box.get());
  EXPECT_EQ(rt().hitTest(right + 2, 420), nullptr);
}

TEST(PictureDecoding, BytesThatAreNoPictureGiveNone) {
  useHeadlessDrivers();
  sdl::Libraries libraries;
  EXPECT_EQ(sdl::decodePicture(""), nullptr);
  EXPECT_EQ(sdl::decodePicture("<html>not found</html>"), nullptr);
  // A picture that does decode follows, since a decoder that refused everything would pass the
  // checks above.
  auto svg = sdl::decodePicture(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"><rect width=\"30\" "
      "height=\"20\" fill=\"#00FF00\"/></svg>");
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->width(), 30);
  EXPECT_EQ(svg->height(), 20);
}

}  // namespace
