/*
 * Writes frames as bytes and cuts them out of a byte stream again, however the stream is split up.
 * FrameReader alternates between two states: it gathers a header up to its newline, then a body up
 * to the length the header gave. Whole frames wait in a queue that next empties in order of
 * arrival. Once why_ is set, add takes in nothing more, but frames queued before can still be
 * fetched.
 */
#include "platform/sdl/web/fetch/frames.h"

#include <algorithm>
#include <charconv>

namespace fetch {

namespace {

// A header holds a short word and a few numbers.
constexpr std::size_t kLongestHeader = 256;

}  // namespace

// The body's length is added as the last number: kCancel with {7} and no body gives "cancel 7
// 0\n".
std::string encode(FrameKind kind, const std::vector<std::uint64_t>& numbers,
                   std::string_view body) {
  std::string out(kind.name);
  for (std::uint64_t n : numbers) out += " " + std::to_string(n);
  out += " " + std::to_string(body.size()) + "\n";
  out += body;
  return out;
}

FrameReader::FrameReader(std::vector<FrameKind> kinds, std::size_t largestBody)
    : kinds_(std::move(kinds)), largestBody_(largestBody) {}

void FrameReader::add(const char* data, std::size_t size) {
  const char* end = data + size;
  while (data < end && !broken()) {
    if (!reading_) {
      const char* newline = std::find(data, end, '\n');
      header_.append(data, newline);
      data = newline;
      // Checked before the newline is looked for, so that a line that never ends breaks the reader
      // instead of growing on.
      if (header_.size() > kLongestHeader) {
        why_ = "a header line longer than " + std::to_string(kLongestHeader) + " bytes";
        return;
      }
      if (data == end) return;
      ++data;  // the newline
      readHeader();
      continue;
    }
    // Takes only what the body still lacks: with 10 bytes at hand and 3 missing, the other 7 start
    // the next header.
    std::size_t take =
        std::min(static_cast<std::size_t>(end - data), bodyLength_ - reading_->body.size());
    reading_->body.append(data, take);
    data += take;
    if (reading_->body.size() == bodyLength_) {
      whole_.push_back(std::move(*reading_));
      reading_.reset();
    }
  }
}

void FrameReader::readHeader() {
  std::string line = std::move(header_);
  header_.clear();
  Frame frame;
  std::size_t space = line.find(' ');
  frame.kind = line.substr(0, space);
  while (space != std::string::npos) {
    std::size_t start = space + 1;
    space = line.find(' ', start);
    std::size_t stop = space == std::string::npos ? line.size() : space;
    std::uint64_t n = 0;
    auto [at, error] = std::from_chars(line.data() + start, line.data() + stop, n);
    // from_chars stops at the first character that is no digit, so it must reach the end of the
    // word: "12x" is refused, as are an empty word and a number over 64 bits.
    if (start == stop || error != std::errc() || at != line.data() + stop) {
      why_ = "a header that is not a word and numbers: \"" + line + "\"";
      return;
    }
    frame.numbers.push_back(n);
  }
  auto kind = std::find_if(kinds_.begin(), kinds_.end(),
                           [&](const FrameKind& k) { return k.name == frame.kind; });
  // One more than the kind's own numbers, for the length that ends each header.
  if (kind == kinds_.end() || frame.numbers.size() != kind->numbers + 1) {
    why_ = "a header of no known kind: \"" + line + "\"";
    return;
  }
  bodyLength_ = frame.numbers.back();
  frame.numbers.pop_back();
  // Refused before reserve, so that an announced length alone cannot claim the memory.
  if (bodyLength_ > largestBody_) {
    why_ = "a body of " + std::to_string(bodyLength_) + " bytes, over the largest of " +
           std::to_string(largestBody_);
    return;
  }
  frame.body.reserve(bodyLength_);
  // An empty body is whole already; left in reading_, it would wait for the next bytes to arrive.
  if (bodyLength_ == 0)
    whole_.push_back(std::move(frame));
  else
    reading_ = std::move(frame);
}

std::optional<Frame> FrameReader::next() {
  if (whole_.empty()) return std::nullopt;
  Frame f = std::move(whole_.front());
  whole_.pop_front();
  return f;
}

}  // namespace fetch
