#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game and its web fetcher say to each other over the fetcher's standard input and
// output: frames of one header line, "<kind> <number>... <length>\n", and then `length` bytes of
// body, so that any bytes pass.
namespace fetch {

struct Frame {
  std::string kind;
  std::vector<std::uint64_t> numbers;
  std::string body;
};

// A kind of frame and how many numbers come before its length.
struct FrameKind {
  std::string_view name;
  std::size_t numbers;
};

// The game to the fetcher. get: id, size limit, time limit in ms, 1 to hear progress; the body
// is the address. cancel: id.
inline constexpr FrameKind kGet{"get", 4};
inline constexpr FrameKind kCancel{"cancel", 1};
// The fetcher to the game. progress: id, bytes so far, bytes announced (0: untold). done: id;
// the body is the answer. failed: id; the body says why. peak: the fetcher's peak resident
// memory in KiB, its last frame.
inline constexpr FrameKind kProgress{"progress", 3};
inline constexpr FrameKind kDone{"done", 1};
inline constexpr FrameKind kFailed{"failed", 1};
inline constexpr FrameKind kPeak{"peak", 1};

std::string encode(FrameKind kind, const std::vector<std::uint64_t>& numbers,
                   std::string_view body = {});

// Cuts frames out of bytes as they arrive. A frame of a kind it was not told of, with numbers
// that do not fit its kind, or with a body over the largest breaks it for good.
class FrameReader {
 public:
  FrameReader(std::vector<FrameKind> kinds, std::size_t largestBody);

  void add(const char* data, std::size_t size);
  // The next whole frame, or nothing until more bytes come.
  std::optional<Frame> next();
  bool broken() const { return !why_.empty(); }
  // What was wrong with the frame that broke it.
  const std::string& why() const { return why_; }

 private:
  void readHeader();

  std::vector<FrameKind> kinds_;
  std::size_t largestBody_;
  std::string header_;            // the header line so far
  std::optional<Frame> reading_;  // a frame whose body is still coming
  std::size_t bodyLength_ = 0;
  std::deque<Frame> whole_;
  std::string why_;
};

}  // namespace fetch
