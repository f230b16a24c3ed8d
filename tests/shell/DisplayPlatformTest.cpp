// The program asks for X11 in a Wayland session, unless the user chose a platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/DisplayPlatform.h"

namespace tiravel {
namespace {

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetEnv(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(DisplayPlatform, X11InAWaylandSessionUnlessAPlatformWasChosen) {
  const auto saved_wayland = Env("WAYLAND_DISPLAY");
  const auto saved_platform = Env("QT_QPA_PLATFORM");
  struct Case {
    std::optional<std::string> wayland, platform, expected;
  };
  const Case cases[] = {
      {"wayland-0", std::nullopt, "xcb"},
      {"wayland-0", "", "xcb"},
      {"wayland-0", "wayland", "wayland"},
      {"wayland-0", "offscreen", "offscreen"},
      {std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {std::nullopt, "vnc", "vnc"},
  };
  for (const Case& c : cases) {
    SetEnv("WAYLAND_DISPLAY", c.wayland);
    SetEnv("QT_QPA_PLATFORM", c.platform);
    PreferX11();
    const auto platform = Env("QT_QPA_PLATFORM");
    EXPECT_EQ(platform.value_or("(unset)"), c.expected.value_or(c.platform.value_or("(unset)")))
        << "WAYLAND_DISPLAY=" << c.wayland.value_or("(unset)")
        << " QT_QPA_PLATFORM=" << c.platform.value_or("(unset)");
  }
  SetEnv("WAYLAND_DISPLAY", saved_wayland);
  SetEnv("QT_QPA_PLATFORM", saved_platform);
}

}  // namespace
}  // namespace tiravel
