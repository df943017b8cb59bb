/*
 * Checks that stores keep their values across a restart and that bad files or failed writes do no
 * harm to the data. Stores opens a LocalStore by name over a backend, flush writes it out, and a
 * second backend and Stores on the same folder play the part of the next run. Each test gets a
 * folder of its own, and the journal gathers the messages that tell of files set aside or not
 * written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/journal.h"
#include "runtime/store.h"
#include "tests/support/odd_files.h"

namespace {

namespace fs = std::filesystem;
using runtime::Array;
using runtime::Value;

class CollectingJournal : public runtime::Journal {
 public:
  void note(std::string_view ev, nlohmann::json fields) override {
    // Other events are dropped, so an empty list means that no trace was written, not that the
    // journal was silent.
    if (ev == "trace") traces.push_back(fields["text"].get<std::string>());
  }
  std::vector<std::string> traces;
};

class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders of different tests apart. The folder is removed before it
    // is made because a run that was cut short may have left files in it.
    dir_ =
        fs::temp_directory_path() /
        ("kalima-store-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void writeRaw(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, and the ending matches the one the directory
    // backend gives its files.
    std::ofstream(dir_ / (name + ".json"), std::ios::binary) << bytes;
  }
  std::vector<std::string> filesInDir() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
  CollectingJournal journal_;
};

TEST_F(StoreFileTest, HolesUndefinedNaNAndNullSurviveARestartApartFromZeroAndFalse) {
  {
    // The inner scope ends the first backend and its stores, so what is read below has to come
    // from the file.
    runtime::DirectoryStoreBackend disk(dir_);
    runtime::Stores stores(disk, journal_);
    auto store = stores.open("repe1");
    Array table;
    table.set(0, Value(0));
    // Writing index 3 straight after 0 leaves 1 and 2 as holes. Index 6 is given an undefined
    // value on purpose: it reads the same as a hole but must come back as a written entry. Plain
    // JSON has no form for undefined or NaN, so the file needs its own marks for them.
    table.set(3, Value(2));
    table.set(4, Value(false));
    table.set(5, Value(nullptr));
    table.set(6, Value());
    table.set(7, Value(std::nan("")));
    table.set(8, Value("01"));
    table.set(9, Value(Array::of({0, "02", "30", 0})));
    store->set("MySoCHEK", Value(table));
    store->set("BLA", Value(-4900.5));
    ASSERT_TRUE(store->flush());
  }
  runtime::DirectoryStoreBackend disk(dir_);
  runtime::Stores stores(disk, journal_);
  auto store = stores.open("repe1");
  ASSERT_TRUE(store->get("MySoCHEK").isArray());
  Array t = store->get("MySoCHEK").asArray();
  ASSERT_EQ(t.length(), 10u);
  EXPECT_TRUE(t.get(0).strictEquals(Value(0)));
  EXPECT_TRUE(t.isHole(1));
  EXPECT_TRUE(t.isHole(2));
  EXPECT_TRUE(t.get(3).strictEquals(Value(2)));
  EXPECT_TRUE(t.get(4).strictEquals(Value(false)));
  EXPECT_TRUE(t.get(5).isNull());
  EXPECT_FALSE(t.isHole(6));
  EXPECT_TRUE(t.get(6).isUndefined());
  // NaN equals nothing, itself included, so it needs isnan where the other entries can be
  // compared.
  EXPECT_TRUE(std::isnan(t.get(7).asNumber()));
  EXPECT_EQ(t.get(8).asString(), "01");
  EXPECT_EQ(t.get(9).asArray().get(2).asString(), "30");
  EXPECT_EQ(store->get("BLA").asNumber(), -4900.5);
  EXPECT_TRUE(journal_.traces.empty());
}

TEST_F(StoreFileTest, OpeningByNameGivesTheSameStoreAllRun) {
  runtime::MemoryStoreBackend memory;
  runtime::Stores stores(memory, journal_);
  auto a = stores.open("ReperBLA");
  a->set("BLA", Value(120));
  // Nothing has been flushed, so the 120 can be seen here just because the second open returns the
  // same object.
  EXPECT_EQ(stores.open("ReperBLA"), a);
  EXPECT_EQ(stores.open("ReperBLA")->get("BLA").asNumber(), 120);
}

TEST_F(StoreFileTest, AnUnreadableFileIsSetAsideAndTheStoreOpensEmpty) {
  std::string good = runtime::encodeStoreData({{"BLA", Value(55)}});
  // The fixed seed makes the noise the same on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cases run from bytes that are no JSON to sound JSON of the wrong shape. The deep nesting
  // is there because a reader that calls itself once per bracket could run out of stack instead of
  // reporting an error.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"random bytes", noise},
      {"empty", ""},
      {"other JSON", "[1, 2, 3]"},
      {"unknown value", R"({"kalima-store": 1, "data": {"BLA": {"weird": 1}}})"},
      {"nested 100 000 deep", R"({"kalima-store": 1, "data": {"BLA": )" + std::string(100000, '[') +
                                  std::string(100000, ']') + "}}"},
      {"deep other JSON", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder and the traces are cleared for each case, since the checks below expect exactly
    // one file and one message.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    journal_.traces.clear();
    writeRaw("ReperBLA", c.bytes);
    runtime::DirectoryStoreBackend disk(dir_);
    runtime::Stores stores(disk, journal_);
    auto store = stores.open("ReperBLA");
    EXPECT_TRUE(store->data().empty());
    ASSERT_EQ(journal_.traces.size(), 1u);
    EXPECT_NE(journal_.traces[0].find("ReperBLA"), std::string::npos);
    EXPECT_NE(journal_.traces[0].find("moved aside"), std::string::npos);
    EXPECT_EQ(filesInDir(), (std::vector<std::string>{"ReperBLA.json.unreadable"}));
    std::ifstream kept(dir_ / "ReperBLA.json.unreadable", std::ios::binary);
    std::string keptBytes((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(keptBytes, c.bytes) << "nothing of the broken file is lost";
    // Setting the broken file aside frees its name, so the store can be written again at once.
    store->set("BLA", Value(120));
    EXPECT_TRUE(store->flush());
  }
}

TEST_F(StoreFileTest, AStoreFileThatIsNoRegularFileIsSetAsideAndTheStoreOpensEmpty) {
  for (odd_files::Kind kind : {odd_files::Kind::Fifo, odd_files::Kind::Folder}) {
    SCOPED_TRACE(odd_files::nameOf(kind));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    journal_.traces.clear();
    const fs::path file = dir_ / "Rapor1.json";
    odd_files::putInPlace(file, kind);
    runtime::DirectoryStoreBackend disk(dir_);
    runtime::Stores stores(disk, journal_);
    std::shared_ptr<runtime::LocalStore> store;
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a store
    // that opened the path without looking at its type first would hang here.
    EXPECT_FALSE(odd_files::waitedOn(file, [&] { store = stores.open("Rapor1"); }))
        << "opening the store waited on the FIFO";
    EXPECT_TRUE(store->data().empty()) << "the store reads as never written";
    ASSERT_EQ(journal_.traces.size(), 1u);
    EXPECT_NE(journal_.traces[0].find(file.string()), std::string::npos) << journal_.traces[0];
    EXPECT_NE(journal_.traces[0].find(odd_files::nameOf(kind)), std::string::npos)
        << journal_.traces[0];
    const fs::path aside = dir_ / "Rapor1.json.unreadable";
    // symlink_status looks at the entry without opening it, so the check itself cannot block on
    // the FIFO.
    EXPECT_EQ(fs::symlink_status(aside).type(),
              kind == odd_files::Kind::Fifo ? fs::file_type::fifo : fs::file_type::directory);
    if (kind == odd_files::Kind::Folder) {
      EXPECT_TRUE(fs::exists(aside / odd_files::kFolderContent)) << "what the folder held is kept";
    }

    store->set("ArrayStar", Value(Array::of({0, 100})));
    EXPECT_TRUE(store->flush());
    // A fresh backend and Stores must read the value from the new file. The trace count stays at
    // 1, so this second opening found nothing to complain of.
    runtime::DirectoryStoreBackend again(dir_);
    runtime::Stores later(again, journal_);
    EXPECT_EQ(later.open("Rapor1")->get("ArrayStar").asArray().get(1).asNumber(), 100);
    EXPECT_EQ(journal_.traces.size(), 1u);
  }
}

TEST_F(StoreFileTest, AFlushReplacesTheWholeFileAndLeavesNoTemporary) {
  runtime::DirectoryStoreBackend disk(dir_);
  runtime::Stores stores(disk, journal_);
  auto store = stores.open("repe2");
  store->set("MySoTime", Value(Array::of({0})));
  ASSERT_TRUE(store->flush());
  // The second array has two entries where the first had one, so the length read back below tells
  // which flush the file holds.
  store->set("MySoTime", Value(Array::of({0, Array::of({0, "01", "05", 0})})));
  ASSERT_TRUE(store->flush());
  // The listing would also show a temporary file if a flush had left one beside the store.
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"repe2.json"}));
  auto back = runtime::decodeStoreData([&] {
    std::ifstream in(dir_ / "repe2.json", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }());
  EXPECT_EQ(back.at("MySoTime").asArray().length(), 2u);
}

TEST_F(StoreFileTest, AFailedFlushReturnsFalseAndKeepsTheDataInMemory) {
  fs::path blocker = dir_ / "not-a-folder";
  std::ofstream(blocker) << "x";
  // The backend's folder would have to lie under a regular file, which cannot be created, so the
  // write must fail whatever rights the test runs with.
  runtime::DirectoryStoreBackend disk(blocker / "stores");
  runtime::Stores stores(disk, journal_);
  auto store = stores.open("repe1");
  store->set("MySoCHEK", Value(Array::of({0, 2})));
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(store->get("MySoCHEK").asArray().get(1).asNumber(), 2);
  ASSERT_FALSE(journal_.traces.empty());
  EXPECT_NE(journal_.traces.back().find("could not be written"), std::string::npos);
}

TEST_F(StoreFileTest, StoreNamesCannotReachOutsideTheFolder) {
  runtime::DirectoryStoreBackend disk(dir_);
  // The name is turned into a single file name: neither the ".." nor the slash may become a step
  // in the path, so the parent is still the store folder.
  EXPECT_EQ(disk.fileFor("../escape").parent_path(), dir_);
  EXPECT_EQ(disk.fileFor("a/b").parent_path(), dir_);
  EXPECT_EQ(disk.fileFor("repe1").filename(), "repe1.json");
}

}  // namespace
