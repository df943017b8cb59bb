#pragma once

#include <memory>
#include <string>

#include "runtime/value.h"

namespace runtime {

// Plays the library's sounds; each play starts the sound again over whatever is sounding.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Returns the channel number of the playback, or -1 when nothing could play.
  virtual int play(const std::string& librarySound) = 0;
  virtual void stopAll() = 0;
};

// A playing sound.
class SoundChannel : public Object {
 public:
  explicit SoundChannel(std::string sound, int channel)
      : sound_(std::move(sound)), channel_(channel) {}
  std::string describe() const override { return "SoundChannel(" + sound_ + ")"; }
  int channel() const { return channel_; }

 private:
  std::string sound_;
  int channel_;
};

// A sound object made from a library sound.
class Sound : public Object {
 public:
  Sound(SoundDevice& device, std::string librarySound)
      : device_(&device), name_(std::move(librarySound)) {}
  std::string describe() const override { return name_; }
  const std::string& name() const { return name_; }
  std::shared_ptr<SoundChannel> play() {
    return std::make_shared<SoundChannel>(name_, device_->play(name_));
  }

 private:
  SoundDevice* device_;
  std::string name_;
};

}  // namespace runtime
