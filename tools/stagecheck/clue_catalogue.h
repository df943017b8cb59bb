#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/stagecheck/picture_words.h"

namespace stagecheck {

// The picture shared by all stages, shown when a lookup finds no entry of the stage.
inline const char* kSharedPicture = "2753";

// Where the game finds a picture: the file name under assets/.
std::string cluePicturePath(const std::string& picture);

// Each record's stage and the words of its entries, entry k at index k - 1.
std::map<int, std::vector<std::string>> recordWords(const std::filesystem::path& stages);

// Class name -> picture file for every entry of every record in the folder, and PPS1P0.
std::map<std::string, std::string> clueCatalogue(const std::filesystem::path& stages,
                                                 const std::vector<PictureWord>& words);

// Writes assets/clue_pictures.json.
void writeClueCatalogue(const std::filesystem::path& file, const std::filesystem::path& stages,
                        const std::vector<PictureWord>& words);

}  // namespace stagecheck
