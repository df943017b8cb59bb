// Every key of every store the game reads holds only what the game writes there. Anything else is
// traced, naming the store and its place, and read as absent: the key's first-use value, or an
// entry with no mark, no pass, no solved cell or no time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/value_json.h"
#include "tests/support/game_test.h"

namespace {

using nlohmann::json;
using runtime::Array;
using runtime::Value;

class StoredValuesTest : public GameTest {
 protected:
  runtime::LocalStore& store(const std::string& name) { return *rt().stores().open(name); }

  // A table as the game writes it, for a damaged value to sit in.
  static Array gameTable(const std::string& key) {
    Array table = key == "ArrayStar" ? Array() : Array::of({0});
    if (key == "MySoTime")
      for (std::size_t n = 1; n <= 120; ++n) table.set(n, Array::of({0, 0, 0, 0}));
    if (key == "ArrayChOpen")
      for (std::size_t s = 1; s <= 40; ++s) table.set(s, unsolvedRow());
    return table;
  }
  static Array unsolvedRow(std::size_t cells = 101) {
    Array row;
    for (std::size_t c = 0; c < cells; ++c) row.set(c, 0);
    return row;
  }
  // The value put at a place: the key's whole value, or an entry of its table, or a cell of one.
  void seed(const std::string& name, const std::string& key, const std::vector<std::size_t>& at,
            const Value& value) {
    if (at.empty()) {
      store(name).set(key, value);
      return;
    }
    Array table = gameTable(key);
    Array inner = at.size() == 1 ? table : table.get(at[0]).asArray();
    inner.set(at.back(), value);
    store(name).set(key, table);
  }
  // The screen that reads the store, reached as a player reaches it.
  void openReader(const std::string& name) {
    if (name == "ReperBLC" || name.rfind("Rapor", 0) == 0 || name.rfind("repeC", 0) == 0 ||
        name == "repeHelpCrossword") {
      tapName("Crossword");
      return;
    }
    tapName("Search_for_words");
    game().wait(20);
    if (name == "ReperBLA") tapName("BU_a");
    if (name == "ReperBLE") tapName("BU_e");
    if (name == "ReperBLF") tapName("BU_f");
  }
  // What the game holds after reading the place: the field the store is loaded into, or the
  // store's own data for keys that are read from it straight.
  json readAt(const std::string& name, const std::string& key, const std::vector<std::size_t>& at) {
    Value held = store(name).get(key);
    if (key == "MySoCHEK") held = root().CHEK;
    if (key == "MySoTime") held = root().TIMES;
    if (key == "CHEK_Cross") held = root().CHEK_Cross;
    if (key == "MySoHelp_Cross") held = root().Help_Cross;
    for (std::size_t index : at) held = held.asArray().get(index);
    return runtime::toLogJson(held);
  }
  static std::string place(const std::string& key, const std::vector<std::size_t>& at) {
    std::string p = key;
    for (std::size_t index : at) p += "[" + std::to_string(index) + "]";
    return p;
  }
};

TEST_F(StoredValuesTest, AValueTheGameNeverWritesIsTracedAndReadAsAbsent) {
  const json zeroRow = json::array({0, 0, 0, 0});
  const json unsolved = runtime::toLogJson(unsolvedRow());
  json firstUseRows = json::array({nullptr});
  for (int stage = 1; stage <= 40; ++stage) firstUseRows.push_back(unsolved);
  Array shortRow = unsolvedRow(50);
  shortRow.set(45, true);
  const double nan = std::nan("");
  struct Case {
    const char* store;
    const char* key;
    std::vector<std::size_t> at;  // empty: the key's whole value
    Value value;
    json read;
    bool traced;
  };
  // clang-format off
  const Case cases[] = {
      // List positions: a number from -4900 to 100, or the first use's 120.
      {"ReperBLA", "BLA", {}, "50", 120, true},
      {"ReperBLA", "BLA", {}, 250, 120, true},
      {"ReperBLA", "BLA", {}, nan, 120, true},
      {"ReperBLA", "BLA", {}, 0, 120, false},
      {"ReperBLA", "BLA", {}, -4900, -4900, false},
      {"ReperBLE", "BLE", {}, 100.5, 120, true},
      {"ReperBLE", "BLE", {}, true, 120, true},
      {"ReperBLF", "BLF", {}, -20000, 120, true},
      {"ReperBLF", "BLF", {}, 5000, 120, true},
      {"ReperBLC", "BLC", {}, "-300", 120, true},
      {"ReperBLC", "BLC", {}, 1e308, 120, true},
      {"ReperBLC", "BLC", {}, -300, -300, false},
      // Word-search completions: 2 for a level won.
      {"repe1", "MySoCHEK", {}, "lost", json::array({0}), true},
      {"repe1", "MySoCHEK", {3}, "2", nullptr, true},
      {"repe1", "MySoCHEK", {3}, 7, nullptr, true},
      {"repe1", "MySoCHEK", {3}, true, nullptr, true},
      {"repe1", "MySoCHEK", {3}, 0, nullptr, true},
      {"repe1", "MySoCHEK", {3}, 2, 2, false},
      {"repe1", "MySoCHEK", {120}, 2, 2, false},
      // Word-search times: [0, 0, 0, 0], or [0, "mm", "ss", 0] after a win.
      {"repe2", "MySoTime", {5}, "03:07", zeroRow, true},
      {"repe2", "MySoTime", {5}, Array::of({0, "04", "05"}), zeroRow, true},
      {"repe2", "MySoTime", {5}, Array::of({0, 4, 5, 0}), zeroRow, true},
      {"repe2", "MySoTime", {5}, Array::of({0, "04", "65", 0}), zeroRow, true},
      {"repe2", "MySoTime", {5}, 0, zeroRow, true},
      {"repe2", "MySoTime", {5}, Array::of({0, "59", "07", 0}), json::array({0, "59", "07", 0}),
       false},
      // Crossword marks: a whole number from 0 to 100.
      {"Rapor1", "ArrayStar", {}, 88, json::array(), true},
      {"Rapor1", "ArrayStar", {3}, "50", nullptr, true},
      {"Rapor1", "ArrayStar", {3}, 1000, nullptr, true},
      {"Rapor1", "ArrayStar", {3}, 57.5, nullptr, true},
      {"Rapor1", "ArrayStar", {3}, -1, nullptr, true},
      {"Rapor1", "ArrayStar", {3}, 100, 100, false},
      // Solved cells: 0 or true, in a row of 101 for each stage.
      {"Rapor2", "ArrayChOpen", {}, 17, firstUseRows, true},
      {"Rapor2", "ArrayChOpen", {2}, shortRow, unsolved, true},
      {"Rapor2", "ArrayChOpen", {2}, "solved", unsolved, true},
      {"Rapor2", "ArrayChOpen", {2, 44}, "true", 0, true},
      {"Rapor2", "ArrayChOpen", {2, 44}, 1, 0, true},
      {"Rapor2", "ArrayChOpen", {2, 44}, true, true, false},
      // Crossword statuses: 2 passed, 3 complete.
      {"repeCrossword", "CHEK_Cross", {}, "all done", json::array({0}), true},
      {"repeCrossword", "CHEK_Cross", {3}, "2", nullptr, true},
      {"repeCrossword", "CHEK_Cross", {3}, 1, nullptr, true},
      {"repeCrossword", "CHEK_Cross", {3}, 0, nullptr, true},
      {"repeCrossword", "CHEK_Cross", {3}, 3, 3, false},
      // The crossword's hint count: a whole number from 1 to 999.
      {"repeHelpCrossword", "MySoHelp_Cross", {}, "5", 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 0, 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, -4, 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 4.5, 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 1000, 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 2147483647, 3, true},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 999, 999, false},
      {"repeHelpCrossword", "MySoHelp_Cross", {}, 1, 1, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string where = place(c.key, c.at);
    SCOPED_TRACE(std::string(c.store) + " " + where + " = " + runtime::toLogJson(c.value).dump());
    startGame();
    seed(c.store, c.key, c.at, c.value);
    log().clear();
    openReader(c.store);
    EXPECT_EQ(readAt(c.store, c.key, c.at), c.read);
    const std::string named = "store " + std::string(c.store) + ": " + where + " holds ";
    const std::string ofStore = "store " + std::string(c.store) + ":";
    bool namesThePlace = false, namesTheStore = false;
    for (const std::string& t : traces()) {
      namesThePlace = namesThePlace || t.rfind(named, 0) == 0;
      namesTheStore = namesTheStore || t.rfind(ofStore, 0) == 0;
    }
    EXPECT_EQ(namesThePlace, c.traced);
    EXPECT_EQ(namesTheStore, c.traced) << "nothing else of the store is traced";
    EXPECT_TRUE(log().of("failure").empty());
  }
}

}  // namespace
