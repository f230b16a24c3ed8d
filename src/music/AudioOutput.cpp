#include "music/AudioOutput.h"

#include <SDL.h>
#include <utility>

namespace tiravel {

AudioOutput::~AudioOutput() { Close(); }

std::optional<std::string> AudioOutput::Open(long rate, int channels, uint16_t frames, Fill fill) {
  Close();
  if (!audio_subsystem_) {
    // The program ends through its windows and the session; SDL must not swallow SIGINT/SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(SDL_GetError());
    audio_subsystem_ = true;
  }
  fill_ = std::move(fill);
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(rate);
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = frames;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts, so the fill function always speaks our format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ != 0) return std::nullopt;
  std::string why = SDL_GetError();
  Close();
  return why;
}

void AudioOutput::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (audio_subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
  }
  fill_ = nullptr;
}

void AudioOutput::Pause(bool pause) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, pause ? 1 : 0);
}

bool AudioOutput::Lost() const { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

void AudioOutput::Callback(void* self, uint8_t* stream, int len) {
  static_cast<AudioOutput*>(self)->fill_(stream, len);
}

}  // namespace tiravel
