/*
 * Runs other programs for the tests and collects what they print. A Child forks with a pipe on one
 * of the program's descriptors; waitFor and waitExit both read that pipe into the same growing
 * output, so text read while waiting for one thing is still found by a later search. Once waitExit
 * has reaped the process, neither the destructor nor terminate signals its id again.
 */
#include "tests/platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

Child::Child(std::vector<std::string> argv, const Env& env, int readFd, Environment environment) {
  int fds[2];
  // Without a pipe there is no fork: pid_ and out_ stay -1, and the destructor has nothing to kill
  // or close.
  if (::pipe(fds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], readFd);
    // If the pipe already sits on readFd, closing it here would cut off the very output to be
    // read.
    if (fds[1] != readFd) ::close(fds[1]);
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    if (readFd != STDOUT_FILENO) ::dup2(null, STDOUT_FILENO);
    // Clearing comes before `env` is set, and both before execvp, which looks the program up in
    // the PATH of the new environment.
    if (environment == Environment::Only) ::clearenv();
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  out_ = fds[0];
}

Child::~Child() {
  if (pid_ > 0 && !exited_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
}

bool Child::waitFor(const std::string& text, double seconds) {
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (output_.find(text) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    // At the end of the output no more can come, so the answer is given without waiting out the
    // time.
    if (n <= 0) return output_.find(text) != std::string::npos;
    output_.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

int Child::waitExit(double seconds) {
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    waitFor("\x01", 0.05);  // keeps the pipe drained
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      // A program ended by a signal is told as shells do: SIGKILL, 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  return -1;
}

void Child::terminate() {
  if (pid_ > 0 && !exited_) ::kill(pid_, SIGTERM);
}
