#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// A web host on 127.0.0.1 that a test starts on a free port and tells what to answer.
class LocalServer {
 public:
  struct Answer {
    Answer(std::string content = {}, std::string contentType = "text/plain")
        : body(std::move(content)), type(std::move(contentType)) {}
    static Answer redirect(std::string to) {
      Answer a;
      a.redirectTo = std::move(to);
      return a;
    }
    // Writes the body so many bytes at a time, so long apart.
    Answer& inChunks(std::size_t bytes, int pause = 0) {
      chunk = bytes;
      pauseMs = pause;
      return *this;
    }
    // Sends the body chunked, its size untold.
    Answer& untold() {
      announceLength = false;
      return *this;
    }
    // Closes the connection after so many bytes, whatever the length announced.
    Answer& cutAfter(std::size_t bytes) {
      cutAt = bytes;
      return *this;
    }

    std::string body;
    std::string type;
    bool announceLength = true;
    std::size_t chunk = 0;  // 0 writes it all at once
    int pauseMs = 0;
    std::size_t cutAt = std::string::npos;
    std::string redirectTo;
  };

  LocalServer();
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Any path it was not told about answers 404.
  void serve(const std::string& path, Answer answer);
  std::string url(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The wake-up that a window loop gets from the web client, as a test waits for it.
class Waker {
 public:
  std::function<void()> wake() {
    return [this] {
      std::lock_guard<std::mutex> lock(mutex_);
      woken_ = true;
      cv_.notify_all();
    };
  }
  void waitFor(std::chrono::milliseconds most) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait_for(lock, most, [this] { return woken_; });
    woken_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool woken_ = false;
};

// The bytes of a PNG picture of noise, w by h: about 3 bytes a pixel, as noise hardly packs.
std::string noisePng(int w, int h);
