// SDL's audio functions, from the library loaded while the program runs. Linked in, the library
// and the thirty-odd libraries it brings (codecs, sound servers, Wayland) would all be loaded before
// the program's first line, in front of the first window.
#pragma once

#include <SDL.h>
#include <string>

namespace tiravel {

struct SdlAudioFunctions {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&::SDL_TLSCleanup) TLSCleanup;
};

// Keeps the library from loading until StartLoadingSdl: while the first window is being made
// ready, loading it would only compete with that work for the processor and the loader's lock.
void HoldSdlLoading();
// Lifts the hold and starts loading the library on a second thread, once.
void StartLoadingSdl();

// The functions, once the library is loaded: waits while loading is held, then for a load that is
// running, and loads it here when none was started. Null when the library or one of the functions
// is missing; `why` then says why. From any thread.
const SdlAudioFunctions* Sdl(std::string* why);

}  // namespace tiravel
