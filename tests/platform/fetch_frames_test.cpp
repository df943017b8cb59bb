/*
 * Checks the reader that turns a stream of bytes back into the fetcher's frames: a line with a
 * kind and its numbers, then a body where the kind has one. One test feeds the same good stream
 * cut into pieces of several sizes and expects the same frames each time; the other puts a
 * malformed frame between two good ones. Bytes go in through add(), and next() is called until it
 * has no whole frame to give.
 */
#include "platform/sdl/web/fetch/frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fetch::FrameReader;

// Accepts only the four kinds listed, with bodies of at most 64 bytes.
FrameReader answers() {
  return FrameReader({fetch::kProgress, fetch::kDone, fetch::kFailed, fetch::kPeak}, 64);
}

TEST(FetchFrames, AnyBytesPassHoweverTheyAreCut) {
  // The length is given because the bytes hold a zero, at which a plain literal would end. They
  // also hold line ends and what looks like a frame's first line, which must pass as body.
  const std::string picture("\x89PNG\r\n\x1a\n\0done 1 3\n", 18);
  std::string stream = fetch::encode(fetch::kProgress, {7, 12, 0}) +
                       fetch::encode(fetch::kDone, {7}, picture) +
                       fetch::encode(fetch::kFailed, {8}, "no whole answer within 300 ms") +
                       fetch::encode(fetch::kDone, {9}, "") + fetch::encode(fetch::kPeak, {9876});
  // The whole stream at once, then single bytes, then fives, so that cuts fall inside first lines
  // and bodies alike.
  for (std::size_t piece : {stream.size(), std::size_t{1}, std::size_t{5}}) {
    SCOPED_TRACE(piece);
    FrameReader reader = answers();
    std::vector<fetch::Frame> frames;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.add(stream.data() + at, std::min(piece, stream.size() - at));
      while (auto f = reader.next()) frames.push_back(*f);
    }
    EXPECT_FALSE(reader.broken()) << reader.why();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].kind, "progress");
    EXPECT_EQ(frames[0].numbers, (std::vector<std::uint64_t>{7, 12, 0}));
    EXPECT_EQ(frames[1].kind, "done");
    // The body's length, last on a "done" line, is not among the numbers handed out.
    EXPECT_EQ(frames[1].numbers, std::vector<std::uint64_t>{7});
    EXPECT_EQ(frames[1].body, picture);
    EXPECT_EQ(frames[2].body, "no whole answer within 300 ms");
    EXPECT_EQ(frames[3].body, "");
    EXPECT_EQ(frames[4].kind, "peak");
    EXPECT_EQ(frames[4].numbers, std::vector<std::uint64_t>{9876});
  }
}

TEST(FetchFrames, AMalformedFrameBreaksTheReaderAfterTheWholeOnesBeforeIt) {
  struct Case {
    std::string bytes;
    const char* why;  // a part of the reason
  };
  const Case cases[] = {
      {"nonsense\n", "no known kind"},
      {"\n", "no known kind"},
      {"get 1 2 3 4 5\nhello", "no known kind"},  // not the fetcher's to send
      {"done 1 2 3\nab", "no known kind"},        // too many numbers
      {"peak\n", "no known kind"},                // no length
      {"done -1 2\nab", "not a word and numbers"},
      {"done 1  2\nab", "not a word and numbers"},
      {"done 1 2x\nab", "not a word and numbers"},
      {"done 1 99999999999999999999\n", "not a word and numbers"},  // over 64 bits
      {"done 1 65\n", "a body of 65 bytes, over the largest of 64"},
      {"done " + std::string(300, '1'), "longer than 256 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    FrameReader reader = answers();
    std::string stream = fetch::encode(fetch::kDone, {1}, "fine") + c.bytes +
                         fetch::encode(fetch::kDone, {2}, "never read");
    // All three frames arrive in one add(), so the reader must give out the first before it
    // reports the fault in the second, and must never reach the third.
    reader.add(stream.data(), stream.size());
    auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body, "fine");
    EXPECT_FALSE(reader.next());
    ASSERT_TRUE(reader.broken());
    EXPECT_NE(reader.why().find(c.why), std::string::npos) << reader.why();
  }
}

}  // namespace
