#pragma once

#include <sys/types.h>

#include <string>

namespace sdl {

// A run of the web fetcher: its standard input and output are one socket of ours, its other
// descriptors are closed, the rest of its environment is the game's. No shell and no arguments:
// what it is to fetch goes only over the socket.
class FetcherProcess {
 public:
  FetcherProcess() = default;
  // Kills and reaps it if it is still running.
  ~FetcherProcess();
  FetcherProcess(const FetcherProcess&) = delete;
  FetcherProcess& operator=(const FetcherProcess&) = delete;

  // False, with the reason, when it cannot be started.
  bool start(const std::string& path, std::string& why);
  // Ours to send on (with MSG_NOSIGNAL) and to read from.
  int socket() const { return socket_; }
  // Readable once it has exited.
  int exitFd() const { return exitFd_; }
  // Ends its standard input; its output still comes.
  void endInput();
  void kill();
  // Once exitFd() is readable: reaps it, and says how it ended, such as "it exited with status
  // 3" or "it was killed by signal 9 (Killed)".
  std::string reap();

 private:
  pid_t pid_ = -1;
  int socket_ = -1;
  int exitFd_ = -1;
};

}  // namespace sdl
