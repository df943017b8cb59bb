#include "platform/sdl/mixer_sound.h"

#include <SDL.h>

namespace sdl {

MixerSound::MixerSound(const runtime::AssetLibrary& assets, runtime::Journal& journal)
    : journal_(&journal) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    journal_->note("platform", {{"text", std::string("no audio device, the game runs silent: ") +
                                             SDL_GetError()}});
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    journal_->note("platform", {{"text", std::string("no audio device, the game runs silent: ") +
                                             Mix_GetError()}});
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  for (const std::string& name : assets.sounds()) {
    auto file = assets.folder() / "sounds" / (name + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      journal_->note("platform", {{"text", "the sound " + name + " cannot be loaded from " +
                                               file.string() + ": " + Mix_GetError()}});
      continue;
    }
    chunks_[name] = chunk;
  }
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerSound::play(const std::string& librarySound) {
  journal_->note("sound", {{"name", librarySound}});
  if (!open_) return -1;
  auto it = chunks_.find(librarySound);
  if (it == chunks_.end()) return -1;
  return Mix_PlayChannel(-1, it->second, 0);
}

void MixerSound::stopAll() {
  journal_->note("stop_all_sounds", nlohmann::json::object());
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace sdl
