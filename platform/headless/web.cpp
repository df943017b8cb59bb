/*
 * Answers web requests from files in a folder, after a delay on the scheduler's clock. A fetch
 * reads the file at once, then posts a task that journals the outcome and reports it through the
 * callbacks. Text is returned as it stands; for an image only the size is read from the header, so
 * the picture handed over has dimensions but no pixels. The Web object must outlive the tasks it
 * has posted.
 */
#include "platform/headless/web.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace headless {

namespace {

class Request : public runtime::WebRequest {
 public:
  void cancel() override { cancelled = true; }
  bool cancelled = false;
};

class SizedPicture : public runtime::Picture {
 public:
  SizedPicture(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }

 private:
  int w_, h_;
};

std::uint32_t bigEndian(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Drops the query or fragment, then the folders: "a/pic.png?v=2" gives "pic.png". An address
// ending in a slash gives an empty name, which fetch answers as not found.
std::string lastSegment(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name == "." || name == "..") return {};
  return name;
}

}  // namespace

std::optional<std::pair<int, int>> pictureSize(const std::string& b) {
  // PNG keeps width and height as four-byte big-endian numbers right after the IHDR tag, at
  // offsets 16 and 20.
  if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0)
    return std::pair{static_cast<int>(bigEndian(b, 16, 4)), static_cast<int>(bigEndian(b, 20, 4))};
  if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) {
    // GIF stores the low byte first: 0x40 0x01 means 320.
    int w = static_cast<unsigned char>(b[6]) | (static_cast<unsigned char>(b[7]) << 8);
    int h = static_cast<unsigned char>(b[8]) | (static_cast<unsigned char>(b[9]) << 8);
    return std::pair{w, h};
  }
  if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
      static_cast<unsigned char>(b[1]) == 0xD8) {
    // Walks the JPEG segments until a frame header gives the size, height before width. The bound
    // keeps the reads up to i + 8 inside the data.
    for (std::size_t i = 2; i + 9 < b.size();) {
      if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
      auto marker = static_cast<unsigned char>(b[i + 1]);
      std::uint32_t len = bigEndian(b, i + 2, 2);
      if (marker >= 0xC0 && marker <= 0xC3)
        return std::pair{static_cast<int>(bigEndian(b, i + 7, 2)),
                         static_cast<int>(bigEndian(b, i + 5, 2))};
      // The length counts its own two bytes but not the two marker bytes, so a segment at 2 with
      // length 16 is followed by one at 20.
      i += 2 + len;
    }
  }
  return std::nullopt;
}

Web::Web(std::optional<std::filesystem::path> root, runtime::Scheduler& scheduler,
         runtime::Journal& journal)
    : root_(std::move(root)), scheduler_(&scheduler), journal_(&journal) {}

std::shared_ptr<runtime::WebRequest> Web::fetch(const std::string& url, runtime::WebKind kind,
                                                runtime::WebCallbacks callbacks) {
  journal_->note("web", {{"url", url}, {"op", "request"}});
  auto request = std::make_shared<Request>();
  std::optional<std::string> body;
  std::string name = lastSegment(url);
  if (root_ && !name.empty()) {
    // Read now rather than in the task, so a change to the file during the delay does not show. An
    // empty file still counts as found.
    std::ifstream in(*root_ / name, std::ios::binary);
    if (in) {
      std::ostringstream s;
      s << in.rdbuf();
      body = s.str();
    }
  }
  // The task shares the request object, so the cancelled flag stays valid even if the caller drops
  // its pointer.
  scheduler_->post(scheduler_->now() + delay_, "web " + url,
                   [this, request, url, kind, body, callbacks] {
                     if (request->cancelled) return;
                     auto fail = [&](const std::string& why) {
                       journal_->note("web", {{"url", url}, {"op", "error"}});
                       if (callbacks.error) callbacks.error(why);
                     };
                     if (!body) return fail("not found");
                     runtime::WebResult result;
                     if (kind == runtime::WebKind::Image) {
                       journal_->note("web", {{"url", url}, {"op", "progress"}});
                       if (callbacks.progress) callbacks.progress(body->size(), body->size());
                       // The progress callback may itself have cancelled the request.
                       if (request->cancelled) return;
                       auto size = pictureSize(*body);
                       if (!size) return fail("not a picture");
                       result.picture = std::make_shared<SizedPicture>(size->first, size->second);
                     } else {
                       result.text = *body;
                     }
                     journal_->note("web", {{"url", url}, {"op", "complete"}});
                     if (callbacks.complete) callbacks.complete(result);
                   });
  return request;
}

}  // namespace headless
