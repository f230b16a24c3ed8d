#include "app/Warmup.h"

#include <dlfcn.h>

namespace tiravel {

FontConfigWarmup::FontConfigWarmup()
    : thread_([] {
        // The same library Qt's font database uses: the configuration it loads is the process's.
        void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return;
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(::dlsym(library, "FcInit"))) init();
        ::dlclose(library);
      }) {}

FontConfigWarmup::~FontConfigWarmup() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tiravel
