#include "app/DisplayPlatform.h"

#include <cstdlib>

namespace tiravel {

void PreferX11() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (wayland && *wayland && !(platform && *platform)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace tiravel
