#include "platform/sdl/desktop/abnormal_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace sdl {

namespace {

int logFd = -1;

// Only calls that are safe in a signal handler: the line is built on the stack.
void writeLine(const char* a, const char* b) {
  char line[512];
  std::size_t n = 0;
  for (const char* part : {"kalima ended: ", a, b, "\n"})
    for (const char* p = part; *p && n < sizeof line - 1; ++p) line[n++] = *p;
  for (int fd : {STDERR_FILENO, logFd}) {
    if (fd < 0) continue;
    std::size_t done = 0;
    while (done < n) {
      ssize_t w = ::write(fd, line + done, n - done);
      if (w <= 0) break;
      done += static_cast<std::size_t>(w);
    }
  }
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV (a bad memory access)";
    case SIGBUS:
      return "SIGBUS (a bad memory access)";
    case SIGFPE:
      return "SIGFPE (an arithmetic fault)";
    case SIGILL:
      return "SIGILL (an illegal instruction)";
    case SIGABRT:
      return "SIGABRT (aborted)";
    case SIGTERM:
      return "SIGTERM (terminated from outside)";
    default:
      return "a fatal signal";
  }
}

void onSignal(int sig) {
  writeLine("signal ", signalName(sig));
  // The handler was reset on entry: the signal now ends the process as it would have.
  std::raise(sig);
}

void onTerminate() {
  std::string what = "an exception of unknown type";
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      what = x.what();
    } catch (...) {
    }
  }
  writeLine("uncaught exception: ", what.c_str());
  // The abort below is this line's own doing; it needs no second line.
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

void reportAbnormalEnds(const std::filesystem::path& logFile) {
  std::error_code ec;
  std::filesystem::create_directories(logFile.parent_path(), ec);
  logFd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  std::set_terminate(onTerminate);
  struct sigaction action {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  // Under AddressSanitizer the sanitizer reports memory faults itself, and says so here.
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { writeLine("a sanitizer report", ""); });
  for (int sig : {SIGABRT, SIGTERM}) sigaction(sig, &action, nullptr);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM})
    sigaction(sig, &action, nullptr);
#endif
}

void reportEnd(const std::string& why) {
  writeLine(why.c_str(), "");
}

}  // namespace sdl
