#include "music/SdlLibrary.h"

#include <condition_variable>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <utility>

namespace tiravel {
namespace {

struct Loaded {
  SdlAudioFunctions functions{};
  bool ok = false;
  std::string why;
};

template <class Function>
bool Resolve(void* library, const char* name, Function& function, std::string& why) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  if (function == nullptr) why = std::string("SDL has no ") + name;
  return function != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // The library stays loaded for the rest of the run.
  void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = ::dlerror();
    loaded.why = error != nullptr ? error : "libSDL2-2.0.so.0 cannot be loaded";
    return loaded;
  }
  SdlAudioFunctions& f = loaded.functions;
  std::string& why = loaded.why;
  loaded.ok = Resolve(library, "SDL_SetHint", f.SetHint, why) &&
              Resolve(library, "SDL_InitSubSystem", f.InitSubSystem, why) &&
              Resolve(library, "SDL_QuitSubSystem", f.QuitSubSystem, why) &&
              Resolve(library, "SDL_GetError", f.GetError, why) &&
              Resolve(library, "SDL_OpenAudioDevice", f.OpenAudioDevice, why) &&
              Resolve(library, "SDL_CloseAudioDevice", f.CloseAudioDevice, why) &&
              Resolve(library, "SDL_PauseAudioDevice", f.PauseAudioDevice, why) &&
              Resolve(library, "SDL_GetAudioDeviceStatus", f.GetAudioDeviceStatus, why) &&
              Resolve(library, "SDL_TLSCleanup", f.TLSCleanup, why);
  return loaded;
}

struct Loading {
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::shared_future<Loaded> load;
};

Loading& TheLoading() {
  static Loading loading;
  return loading;
}

}  // namespace

void HoldSdlLoading() {
  Loading& loading = TheLoading();
  std::lock_guard lock(loading.mutex);
  loading.held = true;
}

void StartLoadingSdl() {
  Loading& loading = TheLoading();
  {
    std::lock_guard lock(loading.mutex);
    loading.held = false;
    if (!loading.load.valid()) loading.load = std::async(std::launch::async, Load).share();
  }
  loading.released.notify_all();
}

const SdlAudioFunctions* Sdl(std::string* why) {
  Loading& loading = TheLoading();
  std::shared_future<Loaded> load;
  {
    std::unique_lock lock(loading.mutex);
    loading.released.wait(lock, [&] { return !loading.held; });
    if (!loading.load.valid()) loading.load = std::async(std::launch::deferred, Load).share();
    load = loading.load;
  }
  const Loaded& loaded = load.get();
  if (!loaded.ok) {
    if (why != nullptr) *why = loaded.why;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace tiravel
