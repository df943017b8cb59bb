/*
 * Reads whole regular files into memory and reports trouble as text that names the file. The work
 * is done in readRegularFile(), which returns nothing for a missing file and throws through
 * refuse() for other trouble. Of its two callers, tryReadRegularFile() turns both outcomes into a
 * reason, and readJsonFile() turns both into an exception.
 */
#include "runtime/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace runtime {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "a file of an unknown kind";
}

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& why) {
  throw std::runtime_error(file.string() + ": cannot be read: " + why);
}

std::string errorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Closes the file on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; what it opened is looked at before
  // anything is read from it.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    refuse(file, errorText(errno));
  }
  // Made only after the check above, so it never closes a negative descriptor.
  Descriptor closer(fd);
  struct stat status {};
  // Asks about the open descriptor, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(fd, &status) != 0) refuse(file, errorText(errno));
  if (!S_ISREG(status.st_mode)) refuse(file, kindOf(status.st_mode) + ", not a regular file");
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    // A read may bring less than the buffer holds; only 0 is the end. 100000 bytes may come as
    // 65536, 34464 and 0.
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) refuse(file, errorText(errno));
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// On success `why` is left as it was.
std::optional<std::string> tryReadRegularFile(const std::filesystem::path& file, std::string& why) {
  try {
    std::optional<std::string> bytes = readRegularFile(file);
    if (!bytes) why = file.string() + ": cannot be read: there is no such file";
    return bytes;
  } catch (const std::runtime_error& e) {
    why = e.what();
    return std::nullopt;
  }
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  std::optional<std::string> bytes = readRegularFile(file);
  if (!bytes) refuse(file, "there is no such file");
  try {
    return nlohmann::json::parse(*bytes);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown as the type that refuse() throws, so callers catch one kind. An empty file ends
    // here too.
    throw std::runtime_error(file.string() + ": not valid JSON (" + e.what() + ")");
  }
}

}  // namespace runtime
