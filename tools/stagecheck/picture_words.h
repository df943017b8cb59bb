#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace stagecheck {

// A noun a child can name from its picture.
struct PictureWord {
  std::string grid;     // the answer in grid letters, one character a cell
  std::string written;  // as a dictionary writes it, with its blank if it is a compound
  std::string gloss;    // English
  std::string picture;  // the emoji's file name without ".svg", e.g. "1f34e"
};

// tools/stagegen/words.json.
std::vector<PictureWord> readPictureWords(const std::filesystem::path& path);

}  // namespace stagecheck
