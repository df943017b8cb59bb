/*
 * Plays drags on a board of 7 columns by 10 rows and checks what they leave in the tiles, the
 * selection, the sounds and the clues. A press starts a drag in the next colour, moves join tiles
 * or give them back, and the release checks the selected word. A miss puts tiles back to the
 * restore state in their cell's Col, while a match writes new ones. The fixture clears the log
 * last, so that a test hears only its own drags.
 */
#include <gtest/gtest.h>

#include "runtime/utf8.h"
#include "tests/wordsearch/word_search_test.h"

namespace {

using runtime::EventType;

// States of a tile besides 1, the free look, and 2 to 16, the colours of the drags: 25 is a found
// tile used again, 20 a hint mark that a match has made lasting.
constexpr int kFoundInUse = 25;
constexpr int kHint = 20;

// The board of English test level 1: C A T S / O . O W L / W . E, where (2, 0) lies on
// CAT, TOE and AT.
class BoardTest : public WordSearchTest {
 protected:
  void SetUp() override {
    startGame();
    openLanguageSelect();
    openLevel(Language::English, 1);
    log().clear();
  }
  app::Point centre(int c, int r) { return game().tileCentre(c, r); }
  void press(int c, int r) { game().press(centre(c, r)); }
  void move(int c, int r) { game().move(centre(c, r)); }
  void release(int c, int r) { game().release(centre(c, r)); }
  // A hint as the hint handlers give it: a look of the tile, its restore state untouched.
  void markHint(int c, int r, const char* label) { tile(c, r).showAndStop(label); }
  bool listening(EventType type, const char* name) {
    return game().rt().screen().has(type, {name, nullptr});
  }
  // Clues count from 1 in the control names and from 0 in MY_WORD: W1 shows the word of
  // MY_WORD[0].
  const runtime::Glow& glowOf(int k) {
    return root().control("W" + std::to_string(k)).filters().at(0);
  }
  // Off the grid, on no control: the left margin.
  const app::Point offGrid{3, 300};
};

TEST_F(BoardTest, TheBuildLaysSeventyFreshTilesFromACopyOfTheRecord) {
  ASSERT_EQ(tilesShown(), 70) << "the hidden board is gone and the level's board is up";
  const auto& record = *game().root().levelBook().level(Language::English, 1);
  for (int c = 0; c < 7; ++c) {
    for (int r = 0; r < 10; ++r) {
      runtime::Graphic& t = tile(c, r);
      EXPECT_EQ(t.x(), root().EX + c * 64);
      EXPECT_EQ(t.y(), root().EY + r * 64);
      EXPECT_EQ(t.state(), 1);
      EXPECT_FALSE(t.playing());
      // MAP is indexed by row, then column; SquareVector and tile() take the column first.
      const std::string& authored = record.MAP[static_cast<std::size_t>(r)][c];
      std::string shown = letterOn(c, r);
      EXPECT_EQ(root().MAP[static_cast<std::size_t>(r)][c], shown) << "MAP holds what is shown";
      if (authored == "#") {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0] >= 'A' && shown[0] <= 'Z') << shown;
      } else {
        EXPECT_EQ(shown, authored);
      }
      const BoardCell& cell = root().SquareVector[c][r];
      EXPECT_FALSE(cell.taken || cell.tmam || cell.taken_2);
      EXPECT_EQ(cell.Col, 1);
    }
  }
  EXPECT_EQ(record.MAP[3][0], "#") << "the filler letters never reach the record";
  EXPECT_TRUE(listening(EventType::Press, "startDrawing"));
  EXPECT_FALSE(listening(EventType::Move, "drawing"));
}

TEST_F(BoardTest, ATapIsAOneLetterMissThatClearsTheHintMarksSinceTheLastMatch) {
  // The mark lies on a tile the tap never touches, so it is the check, not the drag, that clears
  // it.
  markHint(4, 1, "Help");
  game().tap(centre(0, 0));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_Sound", "F_Bell"}));
  EXPECT_EQ(stateOf(0, 0), 1);
  EXPECT_EQ(stateOf(4, 1), 1) << "the hint mark goes with the miss";
  EXPECT_FALSE(root().SquareVector[0][0].taken);
  EXPECT_EQ(currentLetter(), "");
  EXPECT_EQ(root().correct, 0);
  EXPECT_TRUE(listening(EventType::Press, "startDrawing"));
  EXPECT_FALSE(listening(EventType::Release, "stopDrawing"));
}

TEST_F(BoardTest, APressOffTheGridDoesNothingAtAll) {
  std::int32_t colour = root().color;
  game().tap(offGrid);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(root().color, colour);
  EXPECT_TRUE(listening(EventType::Press, "startDrawing"));
  EXPECT_FALSE(listening(EventType::Move, "drawing"));
  // This press takes the colour right after the one read at the start, so the tap off the grid
  // used up none.
  press(0, 0);
  EXPECT_EQ(root().color, colour == 16 ? 2 : colour + 1);
  EXPECT_EQ(stateOf(0, 0), root().color);
}

TEST_F(BoardTest, ColoursAdvanceOncePerPressOnTheGridAndWrapFrom16To2) {
  // From 15 the tap takes 16, the trace of CAT wraps to 2 and the press on its A takes 3. 1 is
  // left out, being the look of a free tile.
  root().color = 15;
  game().tap(centre(3, 5));
  EXPECT_EQ(root().color, 16);
  trace({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(root().color, 2);
  EXPECT_EQ(stateOf(1, 0), 2);
  press(1, 0);  // a drag that starts on a found tile takes a colour too
  move(6, 9);
  EXPECT_EQ(root().color, 3);
  EXPECT_EQ(stateOf(6, 9), 3);
}

TEST_F(BoardTest, ADragSurvivesTheFingerLeavingTheGridAndEndsOnAReleaseAnywhere) {
  press(0, 0);
  game().move(offGrid);
  move(1, 0);  // back onto the grid, on a tile
  game().move({470, 300});
  move(2, 0);
  // The release has no tile under it, yet it runs the check: three sounds for the joined letters,
  // then the bell of a match.
  game().release(offGrid);
  EXPECT_EQ(root().correct, 1);
  EXPECT_EQ(root().MY_WORD[0], "+");
  EXPECT_EQ(glowOf(1), foundGlow(stateOf(1, 0))) << "the glow takes the colour of the tiles";
  EXPECT_EQ(sounds(),
            (std::vector<std::string>{"Button_Sound", "Button_Sound", "Button_Sound", "Bell"}));
}

TEST_F(BoardTest, StepsBetweenTheLastTwoTilesGiveTheLastOneBackAndTakeItAgain) {
  press(0, 0);
  move(1, 0);
  move(2, 0);
  ASSERT_EQ(root().selectedWord, "CAT");
  // Going to the last tile but one gives back the last: its letter leaves the selection and it is
  // free to join again.
  move(1, 0);
  EXPECT_EQ(root().selectedWord, "CA");
  EXPECT_EQ(currentLetter(), "A");
  EXPECT_EQ(stateOf(2, 0), 1);
  EXPECT_FALSE(root().SquareVector[2][0].taken);
  EXPECT_EQ(sounds().back(), "Button_RE_Sound");
  move(2, 0);
  EXPECT_EQ(root().selectedWord, "CAT");
  EXPECT_EQ(stateOf(2, 0), root().color);
  EXPECT_EQ(sounds().back(), "Button_Sound");
  move(1, 0);
  move(0, 0);
  EXPECT_EQ(root().selectedWord, "C");
  EXPECT_EQ(root().visitedVector, (std::vector<TilePoint>{{0, 0}}));
  move(1, 0);
  move(0, 0);
  // With one tile left there is none before it to step back to, so a further move onto it changes
  // nothing.
  move(0, 0);
  EXPECT_EQ(root().visitedVector, (std::vector<TilePoint>{{0, 0}}))
      << "the pressed tile is never given back";
  EXPECT_EQ(stateOf(0, 0), root().color);
  EXPECT_EQ(root().selectedWord, "C");
}

TEST_F(BoardTest, MovesCountOnlyWithin35PixelsOfTheirTilesCentre) {
  struct Case {
    double dx, dy;
    bool joins;
  };
  // The reach is a circle: (-24.9, -24.9) is 35.2 from the centre and fails, (-24.7, -24.7) is
  // 34.9 and joins. Exactly 35 is already outside, and (31.9, 31.9) fails at 45.1 though each
  // offset alone is under 35.
  const Case cases[] = {{-24.9, -24.9, false}, {-24.7, -24.7, true}, {34.9, 0, true},
                        {0, -35, false},       {31.9, 31.9, false},  {0, 0, true}};
  for (const Case& c : cases) {
    press(0, 0);
    app::Point p = centre(1, 0);
    game().move({p.x + c.dx, p.y + c.dy});
    EXPECT_EQ(root().visitedVector.size(), c.joins ? 2u : 1u) << c.dx << ", " << c.dy;
    game().release(offGrid);
  }
}

TEST_F(BoardTest, AFingerThatRestsOnTheLastJoinedTileActsOnItOnce) {
  press(0, 0);
  // The first of these five moves joins the tile and the other four do nothing, hence two sounds,
  // counting the one of the press.
  for (int k = 0; k < 5; ++k) game().move({centre(1, 0).x + k, centre(1, 0).y});
  EXPECT_EQ(root().selectedWord, "CA");
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button_Sound", "Button_Sound"}));
}

TEST_F(BoardTest, AStepBackAfterAReCrossDropsTheReCrossedLetterAndGivesTheTileBack) {
  trace({{0, 0}, {1, 0}, {2, 0}});  // CAT found
  log().clear();
  press(3, 0);  // S, free
  move(2, 1);   // O, free
  move(2, 0);   // T, found: re-crossed
  ASSERT_EQ(root().selectedWord, "SOT");
  // The visited tiles are S and O, without the re-crossed T, so S counts as the last but one. The
  // step back frees the tile of O but cuts the last letter, T: SOT becomes SO.
  move(3, 0);
  EXPECT_EQ(root().selectedWord, "SO") << "the letter of the tile given back stays";
  EXPECT_EQ(stateOf(2, 1), 1);
  EXPECT_FALSE(root().SquareVector[2][1].taken);
  EXPECT_NE(stateOf(2, 0), 1) << "the found tile keeps its look";
  EXPECT_EQ(sounds().back(), "Button_RE_Sound");
}

TEST_F(BoardTest, AReCrossedTileAddsItsLetterOnceUntilAnotherTakenTileIsReCrossed) {
  trace({{0, 0}, {1, 0}, {2, 0}});  // CAT found
  // The selection grows as S, ST, STO, STOA, STOAT. A found tile adds its letter when it is not
  // the remembered one; a free tile in between leaves that memory alone, while crossing the found
  // A replaces it.
  press(3, 0);
  move(2, 0);
  move(2, 0);
  EXPECT_EQ(root().selectedWord, "ST");
  move(2, 1);  // a free tile
  move(2, 0);  // back on the remembered tile: nothing
  EXPECT_EQ(root().selectedWord, "STO");
  move(1, 0);  // another found tile
  move(2, 0);
  EXPECT_EQ(root().selectedWord, "STOAT");
  EXPECT_EQ(root().visitedVector, (std::vector<TilePoint>{{3, 0}, {2, 1}}))
      << "re-crossed tiles never enter the visited tiles";
}

TEST_F(BoardTest, ReEnteringAnEarlierTileOfTheDragAddsItsLetterAndAMatchMarksItHelp2) {
  // T is pressed, then entered again as a taken tile, which adds its letter a second time. The
  // match leaves it at 25 and the two O tiles in the colour of the drag.
  findWord(8);  // TOOT: T, O, O, and T again
  EXPECT_EQ(root().correct, 1);
  EXPECT_EQ(tile(2, 0).stateLabel(), "Help2");
  EXPECT_EQ(root().SquareVector[2][0].Col, 25);
  EXPECT_FALSE(root().SquareVector[2][0].taken_2);
  EXPECT_EQ(stateOf(2, 1), root().color);
  EXPECT_EQ(stateOf(0, 1), root().color);
  game().tap(centre(5, 5));  // a miss keeps the match's looks
  EXPECT_EQ(tile(2, 0).stateLabel(), "Help2");
}

TEST_F(BoardTest, AWordFoundAlreadyIsAMiss) {
  findWord(1);
  log().clear();
  findWord(1);
  EXPECT_EQ(sounds().back(), "F_Bell");
  EXPECT_EQ(root().correct, 1);
}

TEST_F(BoardTest, TilesThatDoNotTouchJoinOneAfterAnotherWithoutTheTilesBetween) {
  findWord(7);  // LOT: (4, 1), (0, 1), (2, 0)
  EXPECT_EQ(root().correct, 1);
  for (auto [c, r] : std::vector<std::pair<int, int>>{{4, 1}, {0, 1}, {2, 0}})
    EXPECT_TRUE(root().SquareVector[c][r].tmam) << c << ", " << r;
  for (auto [c, r] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 0}})
    EXPECT_EQ(stateOf(c, r), 1) << c << ", " << r;
}

TEST_F(BoardTest, AThirdWordIsTracedThroughATileRightAfterTheSecondWasFoundThroughIt) {
  findWord(2);  // TOE, pressed on T
  const int toe = root().color;
  trace({{0, 0}, {1, 0}, {2, 0}});  // CAT re-crosses T and remembers it
  ASSERT_EQ(root().correct, 2);
  const int cat = root().color;
  // The drag of CAT remembered T last. Were that carried over, T would add nothing here, the
  // selection would stay at A and the word be missed.
  trace({{1, 0}, {2, 0}});  // AT: a new drag forgets the remembered tile
  EXPECT_EQ(root().correct, 3);
  EXPECT_EQ(root().MY_WORD[2], "+");
  // Each clue glows in the colour of the drag that found its word, whatever its tiles show now.
  EXPECT_EQ(glowOf(1), foundGlow(cat));
  EXPECT_EQ(glowOf(2), foundGlow(toe));
  EXPECT_EQ(glowOf(3), foundGlow(root().color));
}

TEST_F(BoardTest, ADragStartingOnAFoundTileShowsState25UntilItsCheck) {
  findWord(1);  // CAT
  std::int32_t catColour = root().color;
  press(1, 0);
  EXPECT_EQ(stateOf(1, 0), kFoundInUse);
  game().release(offGrid);  // a miss: back to the restore state
  EXPECT_EQ(stateOf(1, 0), catColour);
  EXPECT_TRUE(root().SquareVector[1][0].taken) << "a found tile stays taken";

  // After the miss above, 25 was only a look and Col still held the colour of CAT. This check
  // matches and writes 25 into Col too, so the later miss restores 25.
  findWord(4);  // COW, pressed on the found C
  EXPECT_EQ(stateOf(0, 0), kFoundInUse);
  EXPECT_EQ(root().SquareVector[0][0].Col, kFoundInUse);
  game().tap(centre(5, 5));
  EXPECT_EQ(stateOf(0, 0), kFoundInUse) << "kept through later misses";
}

TEST_F(BoardTest, HintMarksLastUntilTheNextCheckAndAMatchMakesThemStay) {
  // A mark outside the matching drag becomes lasting and shows 20 after the later miss; one under
  // the drag gives way to the colour of the word. Without a match the tile returns to 1.
  struct Case {
    const char* what;
    std::pair<int, int> marked;
    const char* label;
    bool match;     // the check that follows the mark matches CAT
    int afterMiss;  // the tile's state once a later tap has missed
  };
  // CAT's colour is written as -1.
  const Case cases[] = {
      {"free tile, then a miss", {3, 0}, "Help", false, 1},
      {"free tile, then a match elsewhere", {3, 0}, "Help", true, kHint},
      {"the tile the matching drag pressed", {0, 0}, "Help", true, -1},
      {"a tile the matching drag joined", {2, 0}, "Help", true, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    markHint(c.marked.first, c.marked.second, c.label);
    if (c.match)
      findWord(1);
    else
      game().tap(centre(6, 9));
    std::int32_t catColour = root().color;
    game().tap(centre(6, 9));
    int want = c.afterMiss == -1 ? catColour : c.afterMiss;
    EXPECT_EQ(stateOf(c.marked.first, c.marked.second), want) << c.what;
  }
}

TEST_F(BoardTest, AHintOnAFoundTileVanishesWithAMissAndOnAJoinedAndGivenBackTileWithAMatch) {
  findWord(1);  // CAT
  std::int32_t catColour = root().color;
  markHint(0, 0, "Help2");
  game().tap(centre(6, 9));
  EXPECT_EQ(stateOf(0, 0), catColour);

  // An untouched mark would outlast the match and show 20. Here S joins and is given back, which
  // frees the tile, so the match finds no mark to keep.
  markHint(3, 0, "Help");
  press(2, 1);  // O
  move(3, 0);   // S joins, over its hint mark
  move(2, 1);   // and is given back
  move(3, 1);   // W
  move(4, 1);   // L: OWL
  release(4, 1);
  ASSERT_EQ(root().correct, 2);
  EXPECT_EQ(stateOf(3, 0), 1);
}

TEST_F(BoardTest, APressOnAControlOverTheGridStartsADragAndItsReleaseChecksBeforeTheClick) {
  // A control laid over a tile: a clue button's graphic, from the tile's corner.
  TilePoint under{3, 4};
  runtime::GraphicPtr control = game().rt().createGraphic("LevelClueButton");
  root().add(control);
  control->moveTo(root().EX + under.column * 64, root().EY + under.row * 64);
  std::vector<std::string> heardBeforeClick;
  // The handler copies the sounds heard up to the click. If the check ran after it, the list would
  // end at Button_Sound and lack F_Bell.
  root().wire(*control, EventType::Click, "test",
              [&](runtime::Event&) { heardBeforeClick = sounds(); });
  // Makes sure the control is what the finger hits; otherwise the tap would only test the bare
  // tile.
  ASSERT_EQ(game().rt().hitTest(game().tileCentre(under.column, under.row).x,
                                game().tileCentre(under.column, under.row).y),
            control.get());
  game().tap(game().tileCentre(under.column, under.row));
  EXPECT_EQ(heardBeforeClick, (std::vector<std::string>{"Button_Sound", "F_Bell"}));
  EXPECT_EQ(root().visitedVector, (std::vector<TilePoint>{under}));
}

TEST_F(BoardTest, TheCurrentLetterIsTheLastLetterOfTheSelectionInEveryScript) {
  openLevel(Language::Arabic, 2);
  // Each of these letters takes two bytes in UTF-8, so a step back must cut a whole letter to
  // leave a valid string.
  press(0, 0);
  EXPECT_EQ(currentLetter(), "ق");
  move(1, 0);
  EXPECT_EQ(currentLetter(), "ل");
  move(0, 0);
  EXPECT_EQ(root().selectedWord, "ق") << "a step back drops one letter, not one byte";
  move(1, 0);
  move(2, 0);
  release(2, 0);
  EXPECT_EQ(root().correct, 1);
  EXPECT_EQ(currentLetter(), "");

  openLevel(Language::French, 2);
  findWord(1);  // ÉTÉ
  findWord(2);  // CAFÉ, through a found É
  EXPECT_EQ(root().correct, 2);
  press(3, 0);
  move(4, 0);
  move(5, 0);
  move(4, 1);
  EXPECT_EQ(currentLetter(), "É");
}

TEST_F(BoardTest, TheEighthMatchCompletesTheLevelAndTheSeventhDoesNot) {
  // Seven words leave the level open with its clock running. LOT comes last and starts on L, which
  // OWL has already used.
  for (int k : {8, 1, 2, 3, 4, 5, 6}) findWord(k);  // TOOT first, as it must be
  EXPECT_EQ(root().correct, 7);
  EXPECT_EQ(where(), "Scene E/24");
  EXPECT_TRUE(root().MY_CLOCK->running());
  log().clear();
  findWord(7);  // LOT, pressed on a found tile
  EXPECT_EQ(root().correct, 8);
  EXPECT_EQ(where(), "Scene A/361");
  EXPECT_FALSE(root().MY_CLOCK->running());
  // English level 1 has slot 41, after the 40 slots of the Arabic levels, and 2 marks a level as
  // done.
  EXPECT_EQ(root().CHEK.get(41).toNumber(), 2);
  EXPECT_EQ(tilesShown(), 0);
  // The tiles are gone from the screen, but the cells keep their values, so the last marking can
  // still be read.
  EXPECT_EQ(root().SquareVector[4][1].Col, kFoundInUse) << "the last match marked the tiles";
  const auto& ev = log().events();
  auto bell = std::find_if(ev.begin(), ev.end(),
                           [](const auto& e) { return e["ev"] == "sound" && e["name"] == "Bell"; });
  auto screen =
      std::find_if(ev.begin(), ev.end(), [](const auto& e) { return e["ev"] == "screen"; });
  ASSERT_NE(bell, ev.end());
  EXPECT_LT(bell - ev.begin(), screen - ev.begin()) << "the bell rings before the switch";
}

}  // namespace
