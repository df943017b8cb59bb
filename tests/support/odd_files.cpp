#include "tests/support/odd_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

namespace odd_files {

namespace {

// How often a read that is not back yet is looked at. A slow read is no fault: only one that
// holds the FIFO open, waiting for a writer, is.
constexpr auto kPatience = std::chrono::seconds(2);

}  // namespace

const char* nameOf(Kind kind) {
  return kind == Kind::Fifo ? "a FIFO" : "a folder";
}

void putInPlace(const std::filesystem::path& path, Kind kind) {
  std::filesystem::remove_all(path);
  if (kind == Kind::Folder) {
    std::filesystem::create_directories(path);
    std::ofstream(path / kFolderContent) << "not the game's";
  } else if (::mkfifo(path.c_str(), 0600) != 0) {
    throw std::runtime_error("cannot make a FIFO at " + path.string());
  }
}

bool waitedOn(const std::filesystem::path& fifo, const std::function<void()>& read) {
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  std::thread reader([&] {
    try {
      read();
      done.set_value();
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  });
  bool waited = false;
  while (finished.wait_for(kPatience) != std::future_status::ready) {
    // Opening to write without blocking succeeds only while someone has the FIFO open to read.
    int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer < 0) continue;
    waited = true;
    ::close(writer);
  }
  reader.join();
  finished.get();
  return waited;
}

}  // namespace odd_files
