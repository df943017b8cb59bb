/*
 * Runs the level reader on damaged copies of the committed data and expects a LevelError each
 * time. The fixture copies the data folder to a temporary one before a test and deletes it
 * afterwards, so the committed files are never written. The parameterised test edits en.json
 * through the function in its Fault, writes it back and loads the folder; a plain test puts a
 * folder where fr.json was.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levels/level_book.h"

// The game's reader of the record files: a broken file is refused with a message that names the
// file, the level and the field, and nothing wraps into another level's place.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Fault {
  const char* what;
  std::function<void(json&)> change;  // applied to en.json
  std::vector<std::string> named;     // the message holds each of these
};

class LevelBookFaultTest : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    // A case's name holds a slash ("Name/3"), which would leave the folder above it behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::path(::testing::TempDir()) /
           ("kalima-level-book-" + std::to_string(::getpid()) + "-" + name);
    // A run that was killed may have left this folder behind, and the copy below fails on files
    // that already exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(KALIMA_LEVEL_DATA, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(LevelBookFaultTest, IsRefusedNamingFileLevelAndField) {
  json english;
  std::ifstream(dir_ / "en.json") >> english;
  GetParam().change(english);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(dir_ / "en.json") << english.dump(1);
  try {
    levels::LevelBook::load(dir_);
    ADD_FAILURE() << "loaded";
  } catch (const levels::LevelError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("en.json"), std::string::npos) << message;
    for (const std::string& part : GetParam().named)
      EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
  }
}

// Entries count from 0 and levels from 1, so a change to entry 2 is reported as level 3.
void at(json& file, int entry, const char* key, json value) {
  file["levels"][static_cast<std::size_t>(entry)][key] = std::move(value);
}

// The large numbers would look valid if cut to 32 bits: 4294967297 would become 1 and 4294967338
// would become 42. When the level number itself is bad, the message can only name the place in the
// list, "entry 1 of levels".
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelBookFaultTest,
    ::testing::Values(
        Fault{"language of the wrong type", [](json& f) { f["language"] = 5; }, {"language"}},
        Fault{
            "theme of the wrong type", [](json& f) { at(f, 2, "theme", 7); }, {"level 3", "theme"}},
        Fault{"a number past the int range",
              [](json& f) { at(f, 0, "level", 4294967297u); },
              {"entry 1 of levels", "level", "out of range"}},
        Fault{"a slot past the int range",
              [](json& f) { at(f, 1, "LEVEL", 4294967338u); },
              {"level 2", "LEVEL", "out of range"}},
        Fault{"a hint tile below the int range",
              [](json& f) { at(f, 4, "A3", -4294967296); },
              {"level 5", "A3", "out of range"}},
        Fault{
            "no words", [](json& f) { f["levels"][6].erase("MY_WORD"); }, {"level 7", "MY_WORD"}}),
    [](const auto& param) {
      // Test names may hold only letters, digits and underscores, so other characters of the
      // description are replaced.
      std::string name = param.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The fixture takes a parameter but this test has none, so GetParam must not be called here.
TEST_F(LevelBookFaultTest, AFolderInPlaceOfAFileIsRefusedNamingIt) {
  fs::remove(dir_ / "fr.json");
  fs::create_directory(dir_ / "fr.json");
  try {
    levels::LevelBook::load(dir_);
    ADD_FAILURE() << "loaded";
  } catch (const levels::LevelError& e) {
    EXPECT_NE(std::string(e.what()).find("fr.json"), std::string::npos) << e.what();
  }
}

}  // namespace
