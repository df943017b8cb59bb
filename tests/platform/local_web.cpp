#include "tests/platform/local_web.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

struct LocalServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Answer> answers;

  void answer(const httplib::Request& request, httplib::Response& response) {
    Answer a;
    {
      // Held only to look up and copy the answer. A slow, paused body then does not block serve(),
      // and a request under way keeps the answer it began with.
      std::lock_guard<std::mutex> lock(mutex);
      auto it = answers.find(request.path);
      if (it == answers.end()) {
        response.status = 404;
        response.set_content("not here", "text/plain");
        return;
      }
      a = it->second;
    }
    if (!a.redirectTo.empty()) {
      response.set_redirect(a.redirectTo);
      return;
    }
    // The writer runs after this function has returned, so it shares ownership of the body instead
    // of pointing into the local answer.
    auto body = std::make_shared<const std::string>(std::move(a.body));
    std::size_t chunk = a.chunk ? a.chunk : body->size();
    std::size_t cut = a.cutAt;
    int pause = a.pauseMs;
    bool chunked = !a.announceLength;
    auto write = [body, chunk, cut, pause, chunked](std::size_t offset, httplib::DataSink& sink) {
      // With a body of 10 bytes, chunks of 4 and a cut at 6, it writes 4 bytes, then 2, and fails
      // at offset 6. Without a cut the limit is npos and is not reached.
      if (offset >= cut) return false;  // drops the connection
      if (offset > 0 && pause > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause));
      std::size_t n = std::min({chunk, body->size() - offset, cut - offset});
      if (n > 0 && !sink.write(body->data() + offset, n)) return false;
      // With no length announced, only done() tells the client that the body has ended.
      if (chunked && offset + n >= body->size()) sink.done();
      return true;
    };
    if (a.announceLength)
      response.set_content_provider(
          body->size(), a.type, [write](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            return write(offset, sink);
          });
    else
      response.set_chunked_content_provider(a.type, write);
  }
};

LocalServer::LocalServer() : impl_(std::make_unique<Impl>()) {
  impl_->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    impl_->answer(request, response);
  });
  // Binding before the thread starts makes the port known here, and a failure can still be thrown
  // to the test.
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("the test server found no port");
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalServer::~LocalServer() {
  // stop() makes the listening call return; without it the join would wait forever.
  impl_->server.stop();
  impl_->thread.join();
}

void LocalServer::serve(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->answers[path] = std::move(answer);
}

std::string LocalServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::string noisePng(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) throw std::runtime_error(SDL_GetError());
  // The fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  // Rows start a pitch apart, which may be more than the 3 bytes a pixel that are filled.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 3; ++x)
      pixels[y * surface->pitch + x] = static_cast<unsigned char>(random());
  // The process id and the size keep test processes running side by side from writing the same
  // file.
  std::string path = ::testing::TempDir() + "/noise-" + std::to_string(::getpid()) + "-" +
                     std::to_string(w) + "x" + std::to_string(h) + ".png";
  int saved = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::remove(path.c_str());
  return bytes.str();
}
