// The library sounds through SDL's audio device: with SDL's disk audio driver the mixed output
// lands in a file, so a test can hear that a sound really played; with no device the game runs
// silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/content.h"
#include "platform/sdl/sound/sound_player.h"

namespace {

struct Notes : runtime::Journal {
  std::vector<std::pair<std::string, nlohmann::json>> seen;
  void note(std::string_view ev, nlohmann::json fields) override {
    // Kept in the order of arrival and with all fields, so that a failing test can print what was
    // said.
    seen.emplace_back(std::string(ev), std::move(fields));
  }
  int count(const std::string& ev) const {
    int n = 0;
    for (const auto& [e, f] : seen) n += e == ev;
    return n;
  }
};

// The largest sample of a file of 16-bit samples.
int loudest(const std::filesystem::path& file) {
  // A file that cannot be opened or holds nothing gives a peak of 0, the same as silence. The
  // sample is widened to int before abs, so -32768 counts as 32768 and does not overflow.
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// Waits, up to a generous limit, for what another thread brings about.
bool becomes(const std::function<bool()>& condition) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tried before the clock, so one that already holds returns without sleeping.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from writing to one file.
    output_ = std::filesystem::temp_directory_path() /
              ("kalima-sound-" + std::to_string(::getpid()) + ".raw");
    // Has to be set before a player is built, as SDL reads it when it chooses its audio driver.
    // The 1 overwrites a value left by another test in the same process.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(output_); }
  std::filesystem::path output_;
};

TEST_F(SoundTest, EveryLibrarySoundLoadsAndABellReallySounds) {
  Notes notes;
  {
    // The inner block ends the player's life before the file is read.
    sdl::SoundPlayer sound(app::assets(), notes);
    ASSERT_FALSE(sound.silent());
    // The message is built only when the check fails, and then there is at least one note for
    // front() to return.
    EXPECT_EQ(notes.count("platform"), 0) << notes.seen.front().second.dump();
    EXPECT_EQ(app::assets().sounds().size(), 10u);
    EXPECT_GE(sound.play("Bell"), 0);
    // Sound is mixed while real time passes, so the bell needs a moment before the player goes.
    SDL_Delay(500);
  }
  ASSERT_TRUE(std::filesystem::exists(output_));
  EXPECT_GT(loudest(output_), 3000) << "the output is silent";
}

TEST_F(SoundTest, PlaybacksOverlapAndStopAllSilencesThem) {
  Notes notes;
  sdl::SoundPlayer sound(app::assets(), notes);
  ASSERT_FALSE(sound.silent());
  int first = sound.play("Good_End");
  int second = sound.play("Good_End");
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second) << "a second play cut the first one off";
  EXPECT_EQ(sound.playing(), 2);
  sound.stopAll();
  EXPECT_EQ(sound.playing(), 0);
  EXPECT_EQ(sound.play("NoSuchSound"), -1);
  // stopAll has freed the voices, so this takes all of them. One more play is then refused with
  // -1, and no earlier sound is cut off for it.
  for (std::size_t i = 0; i < sdl::kVoices; ++i) sound.play("Good_End");
  EXPECT_EQ(sound.play("Good_End"), -1) << "every voice is taken";
}

// Voices add, clip once, and end where their sound ends.
TEST(SoundMix, VoicesAddClipOnceAndEndWithTheirSound) {
  sdl::Samples loud(6, 30000), quiet(3, -20000), tail(2, 100);
  sdl::Voices voices;
  // A voice is a sound and a position in it. The tail starts at 1 of its 2 samples and adds a
  // single 100; quiet ends after 3 samples, leaving 30000 alone in the fourth. Loud still has 2 of
  // its 6 to go, hence one busy voice.
  voices[0] = {&loud, 0};
  voices[1] = {&quiet, 0};
  voices[5] = {&tail, 1};
  std::vector<std::int32_t> sum;
  std::int16_t out[4];
  EXPECT_EQ(sdl::mixVoices(voices, out, 4, sum), 1u);
  // 30000 - 20000 + 100: summed before clipping, not clipped at each step.
  EXPECT_EQ(out[0], 10100);
  EXPECT_EQ(out[2], 10000);
  EXPECT_EQ(out[3], 30000);
  EXPECT_FALSE(voices[1].busy());
  EXPECT_FALSE(voices[5].busy());
  sdl::Samples second(2, 30000);
  voices[2] = {&second, 0};
  // Loud and second have 2 samples each left: 30000 + 30000 = 60000 is clipped to 32767, and the
  // last two samples get nothing. The scratch sums are the same vector as before, so old values
  // must not leak into them.
  EXPECT_EQ(sdl::mixVoices(voices, out, 4, sum), 0u);
  EXPECT_EQ(out[0], 32767) << "two loud voices clip to the top";
  EXPECT_EQ(out[3], 0) << "silence after every sound ended";
}

TEST_F(SoundTest, TheDeviceOpensOnlyWhileSoundsPlayAndOpensAgainForTheNext) {
  Notes notes;
  sdl::SoundPlayer sound(app::assets(), notes);
  ASSERT_FALSE(sound.silent());
  EXPECT_FALSE(sound.deviceOpen()) << "an open device keeps SDL's audio thread busy";
  ASSERT_GE(sound.play("Button_Sound"), 0);
  EXPECT_TRUE(becomes([&] { return sound.deviceOpen(); }));
  EXPECT_TRUE(becomes([&] { return sound.playing() == 0; }));
  EXPECT_TRUE(becomes([&] { return !sound.deviceOpen(); })) << "the device stayed open in silence";
  ASSERT_GE(sound.play("Bell"), 0);
  EXPECT_TRUE(becomes([&] { return sound.deviceOpen(); }));
  SDL_Delay(300);
  // SDL's disk driver begins its file anew at each opening, so the first sound cannot be what is
  // heard here.
  EXPECT_GT(loudest(output_), 3000) << "the second opening played nothing";
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  // Replaces the driver chosen in SetUp, and so must come before the player is built.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Notes notes;
  sdl::SoundPlayer sound(app::assets(), notes);
  EXPECT_TRUE(sound.silent());
  EXPECT_EQ(sound.play("Bell"), -1);
  EXPECT_EQ(sound.play("F_Bell"), -1);
  sound.stopAll();
  // The missing device is told of once, while each play is noted even though it returns -1.
  EXPECT_EQ(notes.count("platform"), 1);
  EXPECT_EQ(notes.count("sound"), 2) << "the log still shows what the game played";
}

}  // namespace
