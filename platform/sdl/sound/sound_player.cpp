/*
 * Loads the library's WAV sounds into memory at the device's rate and plays them from a fixed set
 * of voices that three threads share under one lock. play() fills a voice and wakes the keeper
 * thread, which opens the device; SDL's audio thread then calls fill(), which mixes the voices and
 * wakes the keeper again when none is left. The voices hold pointers into sounds_, which is filled
 * in the constructor, before the keeper exists, and is not changed after.
 */
#include "platform/sdl/sound/sound_player.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>

#include "runtime/data_files.h"

namespace sdl {

namespace {

bool anyBusy(const Voices& voices) {
  return std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.busy(); });
}

// Why SDL could not make the file's samples, naming the file.
std::string sdlFailure(const std::filesystem::path& file) {
  return file.string() + ": " + SDL_GetError();
}

// The file's samples in the device's format, or why they cannot be had, naming the file.
bool loadSamples(const std::filesystem::path& file, Samples& into, std::string& why) {
  std::optional<std::string> wav = runtime::tryReadRegularFile(file, why);
  if (!wav) return false;
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = wav->size() <= static_cast<std::size_t>(SDL_MAX_SINT32)
                      ? SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()))
                      : nullptr;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &data, &length)) {
    why = sdlFailure(file);
    return false;
  }
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1,
                                SoundPlayer::kRate);
  if (built < 0) {
    why = sdlFailure(file);
    SDL_FreeWAV(data);
    return false;
  }
  // SDL converts in place, so the buffer must hold the largest size the data takes on the way,
  // len_mult times its length.
  std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
  std::memcpy(bytes.data(), data, length);
  SDL_FreeWAV(data);
  std::size_t converted = length;
  // Zero means the file already has the device's format, and its bytes are taken as they are.
  if (built == 1) {
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
      why = sdlFailure(file);
      return false;
    }
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }
  into.resize(converted / sizeof(std::int16_t));
  std::memcpy(into.data(), bytes.data(), into.size() * sizeof(std::int16_t));
  return true;
}

}  // namespace

SoundPlayer::SoundPlayer(const runtime::AssetLibrary& assets, runtime::Journal& journal)
    : journal_(&journal) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    journal_->note("platform", {{"text", std::string("no audio device, the game runs silent: ") +
                                             SDL_GetError()}});
    return;
  }
  started_ = true;
  for (const std::string& name : assets.sounds()) {
    auto file = assets.folder() / "sounds" / (name + ".wav");
    std::string why;
    if (!loadSamples(file, sounds_[name], why)) {
      sounds_.erase(name);
      journal_->note("platform", {{"text", "the sound " + name + " cannot be loaded: " + why}});
    }
  }
}

SoundPlayer::~SoundPlayer() {
  if (!started_) return;
  {
    // Set under the lock, so that the keeper cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    voices_ = {};
  }
  changed_.notify_all();
  // The keeper closes the device on its way out, so the subsystem must not quit before it has
  // ended.
  if (keeper_.joinable()) keeper_.join();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the index of the voice taken, or -1 when nothing will sound: no device, an unknown or
// empty sound, or all voices busy.
int SoundPlayer::play(const std::string& librarySound) {
  journal_->note("sound", {{"name", librarySound}});
  std::lock_guard<std::mutex> lock(mutex_);
  if (!failure_.empty()) {
    journal_->note("platform", {{"text", failure_}});
    failure_.clear();
  }
  if (!started_ || silent_) return -1;
  auto sound = sounds_.find(librarySound);
  if (sound == sounds_.end() || sound->second.empty()) return -1;
  auto voice =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy(); });
  if (voice == voices_.end()) return -1;
  *voice = Voice{&sound->second, 0};
  // The keeper starts with the first play that takes a voice, so a game without sounds has no
  // extra thread.
  if (!keeper_.joinable()) keeper_ = std::thread([this] { keep(); });
  changed_.notify_all();
  return static_cast<int>(voice - voices_.begin());
}

void SoundPlayer::stopAll() {
  journal_->note("stop_all_sounds", nlohmann::json::object());
  std::lock_guard<std::mutex> lock(mutex_);
  voices_ = {};
  changed_.notify_all();
}

bool SoundPlayer::silent() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !started_ || silent_;
}

int SoundPlayer::playing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy(); }));
}

bool SoundPlayer::deviceOpen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return device_ != 0;
}

void SoundPlayer::keep() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    changed_.wait(lock, [&] { return stopping_ || anyBusy(voices_); });
    if (stopping_ || !openDevice(lock)) break;
    // Open until all has been quiet for a while: a drag plays a sound at every tile.
    while (!stopping_) {
      changed_.wait(lock, [&] { return stopping_ || !anyBusy(voices_); });
      // A false result means a full kQuietMs went by without a play, and the device may close; a
      // play within it sends the loop back to wait for the next quiet.
      if (!changed_.wait_for(lock, std::chrono::milliseconds(kQuietMs),
                             [&] { return stopping_ || anyBusy(voices_); }))
        break;
    }
    // Closing waits for SDL's audio thread, which may be waiting for the lock in fill().
    SDL_AudioDeviceID device = device_;
    // A voice that is busy after the close makes the outer loop open the device again.
    device_ = 0;
    lock.unlock();
    SDL_CloseAudioDevice(device);
    lock.lock();
  }
}

// Takes the lock held and gives it back held, on failure too.
bool SoundPlayer::openDevice(std::unique_lock<std::mutex>& lock) {
  // Opening may take a while with a sound server; plays go on meanwhile and are heard from
  // their start once the device runs.
  lock.unlock();
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SoundPlayer::fill;
  want.userdata = this;
  // With no changes allowed, SDL converts for the hardware itself, and fill() gets exactly the
  // format asked for, the one loadSamples() made.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  std::string why = device ? "" : SDL_GetError();
  if (device) SDL_PauseAudioDevice(device, 0);
  lock.lock();
  if (!device) {
    failure_ = "no audio device, the game runs silent: " + why;
    silent_ = true;
    voices_ = {};
    return false;
  }
  device_ = device;
  return true;
}

void SoundPlayer::fill(void* self, Uint8* stream, int bytes) {
  auto* player = static_cast<SoundPlayer*>(self);
  std::size_t busy = 0;
  {
    std::lock_guard<std::mutex> lock(player->mutex_);
    busy = mixVoices(player->voices_, reinterpret_cast<std::int16_t*>(stream),
                     static_cast<std::size_t>(bytes) / sizeof(std::int16_t), player->sum_);
  }
  // Sent after the lock is released, so that the woken keeper can take it at once.
  if (busy == 0) player->changed_.notify_all();
}

}  // namespace sdl
