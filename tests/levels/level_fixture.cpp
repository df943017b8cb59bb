/*
 * Builds a small level in memory and runs the level checker on it, so that a test can start from a
 * level that passes, change one thing and look at the failures. A fixture carries both a record
 * and the table target it is checked against, and the two must be changed together when a test
 * wants a different level that still passes.
 */
#include "level_fixture.h"

#include <algorithm>

#include "tools/levelcheck/text.h"

namespace levelfixture {

using levelcheck::Language;

std::string dataPath(const std::string& file) {
  return std::string(KALIMA_LEVEL_DATA) + "/" + file;
}

const levelcheck::LevelTargets& targets() {
  // Read on the first call and kept until the program ends, so the returned reference stays valid.
  static const auto loaded = levelcheck::LevelTargets::read(dataPath("wordsearch-targets.json"));
  return loaded;
}

levelcheck::Grid gridOf(const std::vector<std::string>& rows) {
  levelcheck::Grid grid;
  for (int row = 0; row < levelcheck::kRows; ++row) {
    for (int col = 0; col < levelcheck::kColumns; ++col) {
      grid.set({col, row}, static_cast<levelcheck::Letter>(
                               rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
    }
  }
  return grid;
}

levelcheck::Word word(const std::string& utf8) {
  return levelcheck::decodeUtf8(utf8).value();
}

std::vector<levelcheck::Failure> Fixture::check(
    std::optional<levelcheck::LevelFacts>* facts) const {
  return levelcheck::checkLevel(language, targets().fillerSet(language), record, target, targets(),
                                facts);
}

void Fixture::setTile(int col, int row, const std::string& letter) {
  // The map is indexed row first, though the column comes first in the arguments. The tile must
  // exist already, as no bounds are checked.
  record.map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = word(letter);
}

Fixture cleanEnglishLevel() {
  Fixture fixture;
  fixture.language = Language::English;
  auto grid = gridOf({
      "CAT####",
      "####DOG",
      "SKY####",
      "####MAP",
      "BOX####",
      "####HEN",
      "JAR####",
      "####FLY",
      "#######",
      "#######",
  });
  fixture.record.level = 1;
  fixture.record.slot = 41;
  fixture.record.theme = "countries";
  fixture.record.map = levelcheck::mapOf(grid);
  for (const char* w : {"CAT", "DOG", "SKY", "MAP", "BOX", "HEN", "JAR", "FLY"}) {
    fixture.record.words.push_back(word(w));
  }
  for (int k = 0; k < 8; ++k) {
    // Follows the rows laid above: k = 3 gives column 4, row 3, the M of MAP.
    fixture.record.hints[static_cast<std::size_t>(k)] = levelcheck::Tile{k % 2 == 0 ? 0 : 4, k};
  }
  fixture.target.level = 1;
  fixture.target.slot = 41;
  fixture.target.theme = "countries";
  // Eight words of three letters fill 24 of the 70 tiles, which leaves 46.
  fixture.target.fillerTiles = 46;
  fixture.target.wordLengths = {3, 3, 3, 3, 3, 3, 3, 3};
  return fixture;
}

bool hasRule(const std::vector<levelcheck::Failure>& failures, const std::string& rule) {
  return std::any_of(failures.begin(), failures.end(),
                     [&](const levelcheck::Failure& failure) { return failure.rule == rule; });
}

std::string describeAll(const std::vector<levelcheck::Failure>& failures) {
  std::string text;
  for (const auto& failure : failures) text += levelcheck::describe(failure) + "\n";
  return text;
}

}  // namespace levelfixture
