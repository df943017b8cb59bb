/*
 * Runs the fetcher as a child process that has one end of a socket pair as both its standard input
 * and output. start() spawns it and opens a pidfd on it, endInput() shuts our sending half, and
 * kill() and reap() end and collect it. pid_ is above zero from a successful spawn until reap();
 * kill(), reap() and the destructor go by it.
 */
#include "platform/sdl/web/fetcher_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

extern char** environ;

namespace sdl {

namespace {

std::string errorText(int error) {
  return std::system_category().message(error);
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

FetcherProcess::~FetcherProcess() {
  if (pid_ > 0) {
    kill();
    reap();
  }
  closeFd(socket_);
  closeFd(exitFd_);
}

bool FetcherProcess::start(const std::string& path, std::string& why) {
  why = "the web fetcher cannot be started: ";
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    why += "no socket for it: " + errorText(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lose close-on-exec, so the child keeps the socket as descriptors 0 and
  // 1 only.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // Nothing of the game's signal handling reaches it: a game that is gone ends it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, pipe;
  sigemptyset(&none);
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipe);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};
  int error = posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  socket_ = ends[0];
  if (error != 0) {
    // After a failed spawn pid_ holds no usable value, and kill() and reap() act on anything above
    // zero.
    pid_ = -1;
    closeFd(socket_);
    why += path + ": " + errorText(error);
    return false;
  }
  // Debian 12's <sys/pidfd.h> lacks extern "C"; the call itself is plain.
  exitFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  if (exitFd_ < 0) {
    why += "its end cannot be watched: " + errorText(errno);
    kill();
    reap();
    closeFd(socket_);
    return false;
  }
  why.clear();
  return true;
}

void FetcherProcess::endInput() {
  ::shutdown(socket_, SHUT_WR);
}

// The test matters: kill(2) with -1 would signal every process the game may signal.
void FetcherProcess::kill() {
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

std::string FetcherProcess::reap() {
  if (pid_ <= 0) return "it was reaped before";
  int status = 0;
  pid_t got;
  do got = ::waitpid(pid_, &status, 0);
  while (got < 0 && errno == EINTR);
  // Cleared even when waitpid failed: the system may reuse the number, and a later kill() must not
  // hit a stranger.
  pid_ = -1;
  if (got < 0) return "it cannot be reaped: " + errorText(errno);
  if (WIFEXITED(status)) return "it exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const char* name = sigdescr_np(WTERMSIG(status));
    return "it was killed by signal " + std::to_string(WTERMSIG(status)) +
           (name ? std::string(" (") + name + ")" : std::string());
  }
  return "it ended";
}

}  // namespace sdl
