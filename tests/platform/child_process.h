#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Whether a program of that name is on the PATH.
bool onPath(const std::string& program);

// The standard output of a shell command.
std::string run(const std::string& command);

// A program started with one of its descriptors (standard error unless told) read through a
// pipe; killed if it is still running when this goes. Its environment is this process's with
// `env` on top, or `env` alone, so that nothing set here reaches it.
class Child {
 public:
  using Env = std::vector<std::pair<std::string, std::string>>;
  enum class Environment { Inherited, Only };
  Child(std::vector<std::string> argv, const Env& env, int readFd = 2,
        Environment environment = Environment::Inherited);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Reads until the output holds `text`; false when it does not come within the time.
  bool waitFor(const std::string& text, double seconds);
  // The exit status, or -1 when it has not exited within the time.
  int waitExit(double seconds);
  void terminate();
  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string output_;
};
