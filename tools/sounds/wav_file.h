#pragma once

#include <filesystem>
#include <vector>

namespace sounds {

constexpr int kSampleRate = 44100;

// Writes mono samples in [-1, 1] as a 16-bit PCM WAV file; false when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const std::vector<double>& samples);

}  // namespace sounds
