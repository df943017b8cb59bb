#pragma once

#include <filesystem>

// The share of pixels that differ between two pictures of one size (screenshots), from 0 to 1;
// -1 when either cannot be read or their sizes differ.
double pictureDifference(const std::filesystem::path& a, const std::filesystem::path& b);
