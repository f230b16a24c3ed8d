#include "music/AudioOutput.h"

#include <utility>

#include "music/SdlLibrary.h"

namespace tiravel {

AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Open(long rate, int channels, uint16_t frames, Fill fill, Opened opened) {
  Close();
  fill_ = std::move(fill);
  {
    std::lock_guard lock(pause_mutex_);
    paused_ = true;
  }
  opening_ = std::thread([this, rate, channels, frames, opened = std::move(opened)] {
    const std::optional<std::string> failure = OpenDevice(rate, channels, frames);
    // SDL keeps its error text in storage of the calling thread, which it frees only for threads
    // it made itself.
    if (const SdlAudioFunctions* sdl = sdl_; sdl != nullptr) sdl->TLSCleanup();
    if (opened) opened(failure);
  });
}

std::optional<std::string> AudioOutput::OpenDevice(long rate, int channels, uint16_t frames) {
  std::string why;
  const SdlAudioFunctions* sdl = Sdl(&why);
  if (sdl == nullptr) return why;
  sdl_ = sdl;
  if (!audio_subsystem_) {
    // The program ends through its windows and the session; SDL must not swallow SIGINT/SIGTERM.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string(sdl->GetError());
    audio_subsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(rate);
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = frames;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts, so the fill function always speaks our format.
  const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) return std::string(sdl->GetError());
  std::lock_guard lock(pause_mutex_);
  device_ = device;
  if (!paused_) sdl->PauseAudioDevice(device, 0);
  return std::nullopt;
}

void AudioOutput::Close() {
  if (opening_.joinable()) {
    // An open cannot finish while loading is held: closing needs the library now.
    StartLoadingSdl();
    opening_.join();
  }
  const SdlAudioFunctions* sdl = sdl_;
  if (const uint32_t device = device_.exchange(0); device != 0) sdl->CloseAudioDevice(device);
  if (audio_subsystem_) {
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
  }
  fill_ = nullptr;
}

void AudioOutput::Pause(bool pause) {
  std::lock_guard lock(pause_mutex_);
  paused_ = pause;
  if (const uint32_t device = device_; device != 0) sdl_.load()->PauseAudioDevice(device, pause ? 1 : 0);
}

bool AudioOutput::Lost() const {
  const uint32_t device = device_;
  return device != 0 && sdl_.load()->GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

void AudioOutput::Callback(void* self, uint8_t* stream, int len) {
  static_cast<AudioOutput*>(self)->fill_(stream, len);
}

}  // namespace tiravel
