#include "app/DisplayPlatform.h"

#include <cstdlib>
#include <string_view>

namespace tiravel {

void PreferX11() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (wayland && *wayland && !(platform && *platform)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

const char* MissingDisplayMessage() {
  const std::string_view platform = Env("QT_QPA_PLATFORM");
  if (!platform.empty() && !platform.starts_with("xcb")) return nullptr;
  if (!Env("DISPLAY").empty()) return nullptr;
  std::string_view language = Env("LC_ALL");
  if (language.empty()) language = Env("LC_MESSAGES");
  if (language.empty()) language = Env("LANG");
  if (language.starts_with("ru")) return "tiravel: программе нужен X-дисплей, а переменная DISPLAY не задана";
  return "tiravel: the program needs an X display, and DISPLAY is not set";
}

}  // namespace tiravel
