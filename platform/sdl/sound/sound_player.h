#pragma once

// Sound: the game's library sounds played on SDL's audio device (here), mixed by the game's own
// mixer (sound_mix.h).

#include <SDL.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/sound/sound_mix.h"
#include "runtime/journal.h"
#include "runtime/sound.h"
#include "runtime/symbols.h"

namespace sdl {

// The library sounds through SDL's audio device, mixed by the game: each play takes a free voice,
// so playbacks overlap. The device is open only while something sounds, and for a moment after:
// an open device keeps a thread of SDL's busy even in silence. A keeper thread opens it at a play
// and closes it once all has been quiet for kQuietMs, so the event thread never waits on it.
// Without an audio device the game runs silent and the log says so once.
class SoundPlayer : public runtime::SoundDevice {
 public:
  SoundPlayer(const runtime::AssetLibrary& assets, runtime::Journal& journal);
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  int play(const std::string& librarySound) override;
  void stopAll() override;
  bool silent() const;
  // How many playbacks are sounding now.
  int playing() const;
  // Whether the audio device is open at this moment.
  bool deviceOpen() const;

  static constexpr int kRate = 44100;
  static constexpr int kQuietMs = 1000;

 private:
  void keep();
  bool openDevice(std::unique_lock<std::mutex>& lock);
  static void fill(void* self, Uint8* stream, int bytes);

  runtime::Journal* journal_;
  bool started_ = false;  // the audio subsystem is up
  std::map<std::string, Samples> sounds_;

  mutable std::mutex mutex_;  // guards what follows, for the event, keeper and audio threads
  std::condition_variable changed_;
  Voices voices_;
  std::vector<std::int32_t> sum_;
  SDL_AudioDeviceID device_ = 0;
  bool silent_ = false;
  bool stopping_ = false;
  // A note for the event thread's journal, made on the keeper thread.
  std::string failure_;
  std::thread keeper_;
};

}  // namespace sdl
