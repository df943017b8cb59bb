// The library sounds through SDL_mixer: with SDL's disk audio driver the mixed output lands in a
// file, so a test can hear that a sound really played; with no device the game runs silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/content.h"
#include "platform/sdl/mixer_sound.h"

namespace {

struct Notes : runtime::Journal {
  std::vector<std::pair<std::string, nlohmann::json>> seen;
  void note(std::string_view ev, nlohmann::json fields) override {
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
  std::ifstream in(file, std::ios::binary);
  int peak = 0;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = std::filesystem::temp_directory_path() /
              ("kalima-sound-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove(output_); }
  std::filesystem::path output_;
};

TEST_F(SoundTest, EveryLibrarySoundLoadsAndABellReallySounds) {
  Notes notes;
  {
    sdl::MixerSound sound(app::assets(), notes);
    ASSERT_FALSE(sound.silent());
    EXPECT_EQ(notes.count("platform"), 0) << notes.seen.front().second.dump();
    EXPECT_EQ(app::assets().sounds().size(), 10u);
    EXPECT_GE(sound.play("Bell"), 0);
    SDL_Delay(500);
  }
  ASSERT_TRUE(std::filesystem::exists(output_));
  EXPECT_GT(loudest(output_), 3000) << "the output is silent";
}

TEST_F(SoundTest, PlaybacksOverlapAndStopAllSilencesThem) {
  Notes notes;
  sdl::MixerSound sound(app::assets(), notes);
  ASSERT_FALSE(sound.silent());
  int first = sound.play("Good_End");
  int second = sound.play("Good_End");
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second) << "a second play cut the first one off";
  EXPECT_EQ(Mix_Playing(-1), 2);
  sound.stopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(sound.play("NoSuchSound"), -1);
}

TEST_F(SoundTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Notes notes;
  sdl::MixerSound sound(app::assets(), notes);
  EXPECT_TRUE(sound.silent());
  EXPECT_EQ(sound.play("Bell"), -1);
  EXPECT_EQ(sound.play("F_Bell"), -1);
  sound.stopAll();
  EXPECT_EQ(notes.count("platform"), 1);
  EXPECT_EQ(notes.count("sound"), 2) << "the log still shows what the game played";
}

}  // namespace
