// SDL's audio functions, from the library loaded while the program runs. Linked in, the library
// and the thirty-odd libraries it brings (codecs, sound servers, Wayland) would all be loaded before
// the program's first line; loaded on a second thread, they no longer delay the first window.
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
};

// Starts loading the library on a second thread, from the user interface's thread, once. The
// earlier the better: started first thing in the program, the load overlaps the building of the
// application object, and it is done before the melody first needs it.
void StartLoadingSdl();

// The functions, once the library is loaded: waits for a load that is running, and loads it here
// when none was started. Null when the library or one of the functions is missing; `why` then
// says why. From the user interface's thread.
const SdlAudioFunctions* Sdl(std::string* why);

}  // namespace tiravel
