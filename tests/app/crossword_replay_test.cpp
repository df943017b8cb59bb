/*
 * Plays crossword scripts through the replay program and checks the stores, the stage list and the
 * board they lead to. Both tests use the same check of stage 1 at 100 %, so playing, restarting
 * and giving back a lost store are held to one picture. The first test runs two scripts on one
 * data folder and reads its files between the runs, so that order has to stay. The second writes
 * the stores itself, leaves one out and looks at what a run puts back. The expected letter cells
 * are read from the shipped stage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "runtime/store.h"
#include "tests/app/replay_run.h"

namespace {

using nlohmann::json;

int count(const std::vector<std::string>& all, const std::string& one) {
  return static_cast<int>(std::count(all.begin(), all.end(), one));
}

// The bytes of every store file of a data folder, by file name.
std::map<std::string, std::string> storeFiles(const std::string& data) {
  // Keyed by name, two snapshots compare equal whatever order the directory is walked in.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The letter cells of the shipped stage 1.
std::vector<int> letterCells() {
  std::ifstream in(std::string(KALIMA_STAGES) + "/stage_01.json");
  json stage = json::parse(in);
  std::vector<int> cells;
  // Cells are numbered row by row on a ten by ten grid, so cell 57 is row 5, column 7; a "#" holds
  // no letter.
  for (int c = 0; c < 100; ++c)
    if (stage["MAP_Crossword"][c / 10][c % 10] != "#") cells.push_back(c);
  return cells;
}

// What stage 1 at 100 % leaves in the stores, in the shapes the game writes.
void expectStageOneComplete(const ReplayRun& run) {
  std::map<std::string, json> stores;
  // A store logged twice keeps its last content, so the four counted below are distinct names. A
  // failed ASSERT leaves just this function; the calling test goes on.
  for (const json& s : run.events("store")) stores[s["name"]] = s["data"];
  ASSERT_EQ(stores.size(), 4u);
  // Stage numbers serve as indices: index 0 is null and stage 1's 100 stands at index 1.
  EXPECT_EQ(stores["Rapor1"]["ArrayStar"], json::array({nullptr, 100}));
  const json& rows = stores["Rapor2"]["ArrayChOpen"];
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_TRUE(rows[0].is_null());
  std::vector<int> cells = letterCells();
  // The count goes one past the grid: letterCells ends at 99 at the latest, so index 100 must hold
  // 0. A solved cell is the JSON value true, which does not equal the number 1.
  for (int c = 0; c <= 100; ++c) {
    bool letter = std::find(cells.begin(), cells.end(), c) != cells.end();
    EXPECT_EQ(rows[1][c], letter ? json(true) : json(0)) << "cell " << c;
  }
  for (std::size_t s = 2; s <= 40; ++s) EXPECT_EQ(rows[s], json(std::vector<int>(101, 0))) << s;
  EXPECT_EQ(stores["repeCrossword"]["CHEK_Cross"], json::array({0, 3}));
  EXPECT_EQ(stores["repeHelpCrossword"]["MySoHelp_Cross"], 4)
      << "three, one hint used, one for the pass and one for the completion";

  const std::vector<json> displays = run.events("display");
  ASSERT_FALSE(displays.empty());
  const json& list = displays.front()["objects"];
  const json* button = findShown(list, "Button_P1");
  ASSERT_TRUE(button);
  for (const char* star : {"star_1", "star_2", "star_3"}) {
    // Looked up under the button, so that a star of the same name elsewhere in the tree cannot be
    // found instead.
    const json* s = findShown((*button)["children"], star);
    ASSERT_TRUE(s) << star;
    EXPECT_EQ((*s)["state"], 2) << star;
  }
  EXPECT_EQ((*findShown(list, "E_1"))["state"], 2);
  EXPECT_EQ((*findShown(list, "Lock_2"))["state"], 2);
  EXPECT_EQ((*findShown(list, "Lock_3"))["state"], 1);
}

TEST(CrosswordReplayTest, StageOneIsPlayedToItsEndStoredAndRemembered) {
  std::string data = freshDataFolder("crossword-stage-one-stores");

  ReplayRun play = ReplayRun::ofFile("crossword_stage_one.replay", "--data-dir " + data);
  ASSERT_EQ(play.status, 0) << play.errors;
  for (const json& e : play.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
  EXPECT_TRUE(play.events("failure").empty());
  std::vector<std::string> sounds;
  for (const json& s : play.events("sound")) sounds.push_back(s["name"]);
  EXPECT_EQ(count(sounds, "False_Sound"), 1) << "one wrong word";
  EXPECT_EQ(count(sounds, "Button_RE_Sound"), 1) << "one letter taken back";
  EXPECT_EQ(count(sounds, "Word_R"), 1) << "the pass";
  EXPECT_EQ(count(sounds, "Good_End"), 1) << "the completion";
  expectStageOneComplete(play);

  std::map<std::string, std::string> before = storeFiles(data);
  ReplayRun again = ReplayRun::ofFile("crossword_after_restart.replay", "--data-dir " + data);
  ASSERT_EQ(again.status, 0) << again.errors;
  for (const json& e : again.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
  expectStageOneComplete(again);
  // On stores that agree, the list's entry writes nothing: the one store written is the list's
  // scroll place, which a tap on a stage button keeps.
  for (const json& f : again.events("flush")) EXPECT_EQ(f["store"].get<std::string>(), "ReperBLC");
  std::map<std::string, std::string> after = storeFiles(data);
  // erase returns how many entries it removed, so this also asserts that both snapshots had the
  // file before leaving it out of the comparison.
  ASSERT_TRUE(before.erase("ReperBLC.json") && after.erase("ReperBLC.json"));
  EXPECT_EQ(after, before) << "a store file was written";
  auto displays = again.events("display");
  ASSERT_EQ(displays.size(), 2u);
  int boxes = 0;
  for (const json& o : displays[1]["objects"]) {
    if (o["symbol"] != "CharacterBox") continue;
    ++boxes;
    EXPECT_EQ(o["state"], 3) << "solved, with its letter";
    ASSERT_TRUE(o.contains("children"));
    const json* text = findShown(o["children"], "TEXT");
    ASSERT_TRUE(text);
    EXPECT_NE(text->value("text", ""), "");
  }
  // Without a CharacterBox in the display the loop's checks would pass unrun; the count rules that
  // out.
  EXPECT_EQ(boxes, static_cast<int>(letterCells().size()));
  std::filesystem::remove_all(data);
}

// A store lost after stage 1 was played to 100 %: the list gives back from the solved cells what
// the store held, and writes it, so that the next run finds every store as play left it.
TEST(CrosswordReplayTest, AStoreLostAfterStageOneIsGivenBackFromItsSolvedCells) {
  for (const std::string lost : {"repeCrossword", "Rapor1"}) {
    SCOPED_TRACE(lost);
    std::string data = freshDataFolder("crossword-lost-" + lost);
    std::filesystem::create_directories(data);
    runtime::Array rows;
    // Each stage gets a row of its own, as stage 1's cells are set later through rows.get(1) and
    // must not reach the others. Row 0 stays unset, which the final check expects to be logged as
    // null.
    for (std::size_t s = 1; s <= 40; ++s) {
      runtime::Array row;
      for (std::size_t c = 0; c <= 100; ++c) row.set(c, 0);
      rows.set(s, row);
    }
    for (int c : letterCells()) rows.get(1).asArray().set(static_cast<std::size_t>(c), true);
    runtime::Array marks;
    marks.set(1, 100);
    std::map<std::string, std::map<std::string, runtime::Value>> stores = {
        {"Rapor1", {{"ArrayStar", marks}}},
        {"Rapor2", {{"ArrayChOpen", rows}}},
        {"repeCrossword", {{"CHEK_Cross", runtime::Array::of({0, 3})}}},
        {"repeHelpCrossword", {{"MySoHelp_Cross", 4}}},
    };
    // Erased from the full set, so that in each round the other three stores are present and
    // whole.
    stores.erase(lost);
    runtime::DirectoryStoreBackend files(data);
    for (const auto& [name, content] : stores)
      ASSERT_TRUE(files.write(name, runtime::encodeStoreData(content)));

    ReplayRun run = ReplayRun::ofFile("crossword_after_restart.replay", "--data-dir " + data);
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const json& e : run.events("expect")) EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
    EXPECT_TRUE(run.events("failure").empty());
    expectStageOneComplete(run);
    std::vector<json> flushes = run.events("flush");
    ASSERT_FALSE(flushes.empty());
    EXPECT_EQ(flushes.front()["store"], lost) << "written back on the list's entry";
    int written = 0;
    for (const json& f : flushes) written += f["store"] == lost;
    EXPECT_EQ(written, 1);
    std::filesystem::remove_all(data);
  }
}

}  // namespace
