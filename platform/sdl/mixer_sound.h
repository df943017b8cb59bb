#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "runtime/journal.h"
#include "runtime/sound.h"
#include "runtime/symbols.h"

namespace sdl {

// The library sounds through SDL_mixer: each play takes a free channel, so playbacks overlap.
// Without an audio device the game runs silent and the log says so once.
class MixerSound : public runtime::SoundDevice {
 public:
  MixerSound(const runtime::AssetLibrary& assets, runtime::Journal& journal);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  int play(const std::string& librarySound) override;
  void stopAll() override;
  bool silent() const { return !open_; }

  static constexpr int kChannels = 16;

 private:
  runtime::Journal* journal_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace sdl
