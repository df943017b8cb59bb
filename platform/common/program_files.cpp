/*
 * Works out the game's paths from the /proc/self/exe link, which ties it to Linux; the other two
 * functions build on binary and take an empty path as unknown.
 */
#include "platform/common/program_files.h"

#include <system_error>

namespace program {

std::filesystem::path binary() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

std::filesystem::path installedData() {
  std::filesystem::path self = binary();
  if (self.empty()) return {};
  std::filesystem::path data = (self.parent_path() / KALIMA_DATA_FROM_BINARY).lexically_normal();
  std::error_code ec;
  // The assets folder marks an installed game; a failed lookup counts as absent instead of
  // throwing.
  return std::filesystem::is_directory(data / "assets", ec) ? data : std::filesystem::path();
}

std::filesystem::path webFetcher() {
  std::filesystem::path self = binary();
  // With no known folder, only the bare name is left.
  if (self.empty()) return "kalima-fetch";
  if (installedData().empty()) return self.parent_path() / "kalima-fetch";
  return (self.parent_path() / KALIMA_FETCHER_FROM_BINARY).lexically_normal();
}

}  // namespace program
