/*
 * Turns the JSON stage table into StageTarget values, one per row and in the order of the rows,
 * copying each figure as it stands without comparing it with the others.
 */
#include "tools/stagecheck/stage_targets.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/data_files.h"

namespace stagecheck {

using nlohmann::json;

namespace {

PinnedEntry pinned(const json& j) {
  // An entry without a head key gets head 0, which suits the lists of heads at cell 0; entry and
  // dir are required.
  return {j.at("entry").get<int>(), j.value("head", 0), j.at("dir").get<std::string>()};
}

std::vector<PinnedEntry> pinnedList(const json& list) {
  std::vector<PinnedEntry> out;
  for (const json& j : list) out.push_back(pinned(j));
  return out;
}

}  // namespace

std::vector<StageTarget> readStageTargets(const std::filesystem::path& path) {
  // Stands outside the try block, so a failure in this call keeps its own message.
  json rows = runtime::readJsonFile(path);
  std::vector<StageTarget> out;
  try {
    for (const json& j : rows) {
      StageTarget t;
      t.stage = j.at("stage").get<int>();
      t.letterCells = j.at("letter_cells").get<int>();
      t.entries = j.at("entries").get<int>();
      t.runsH = j.at("runs_h").get<int>();
      t.runsV = j.at("runs_v").get<int>();
      t.runMin = j.at("run_min").get<int>();
      t.runMax = j.at("run_max").get<int>();
      t.crossingCells = j.at("crossing_cells").get<int>();
      t.twoLetterRuns = j.at("two_letter_runs").get<int>();
      t.backOnPress = j.at("back_button").get<std::string>() == "press";
      // A kind other than row is taken as a column.
      for (const json& w : j.at("whole_lines"))
        t.wholeLines.push_back(
            {w.at("kind") == "row", w.at("index").get<int>(), w.at("entry").get<int>()});
      t.headsAtCell0 = pinnedList(j.at("heads_at_cell_0"));
      t.emptyRows = j.at("empty_rows").get<std::vector<int>>();
      t.emptyColumns = j.at("empty_columns").get<std::vector<int>>();
      for (const json& s : j.at("special_letters"))
        t.specials.push_back({s.at("letter").get<std::string>(), s.at("cells").get<int>()});
      t.unnamed = pinnedList(j.at("unnamed_entries"));
      t.known = pinnedList(j.at("known_entries"));
      out.push_back(std::move(t));
    }
  } catch (const json::exception& e) {
    // A missing key or a wrong type ends the whole read, with the file's path put before the
    // message; no partial list is returned.
    throw std::runtime_error(path.string() + ": " + e.what());
  }
  return out;
}

}  // namespace stagecheck
