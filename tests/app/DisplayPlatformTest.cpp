// The program asks for X11 in a Wayland session, unless the user chose a platform, and starts no
// session bus of its own.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/DisplayPlatform.h"
#include "app/SessionBus.h"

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
        << "WAYLAND_DISPLAY=" << c.wayland.value_or("(unset)") << " QT_QPA_PLATFORM=" << c.platform.value_or("(unset)");
  }
  SetEnv("WAYLAND_DISPLAY", saved_wayland);
  SetEnv("QT_QPA_PLATFORM", saved_platform);
}

// Asked for X11 with no display named, the program says so in one line instead of letting Qt abort.
TEST(DisplayPlatform, NoXDisplayIsSaidInOneLine) {
  const auto saved_display = Env("DISPLAY");
  const auto saved_platform = Env("QT_QPA_PLATFORM");
  const auto saved_all = Env("LC_ALL");
  struct Case {
    std::optional<std::string> display, platform, lcAll;
    const char* expected;  // a part of the message; nullptr: none
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "C.UTF-8", "needs an X display"},
      {"", "xcb", "en_GB.UTF-8", "needs an X display"},
      {std::nullopt, std::nullopt, "ru_RU.UTF-8", "нужен X-дисплей"},
      {":0", std::nullopt, "C.UTF-8", nullptr},
      {std::nullopt, "offscreen", "C.UTF-8", nullptr},
      {std::nullopt, "wayland", "C.UTF-8", nullptr},
  };
  for (const Case& c : cases) {
    SetEnv("DISPLAY", c.display);
    SetEnv("QT_QPA_PLATFORM", c.platform);
    SetEnv("LC_ALL", c.lcAll);
    const char* line = MissingDisplayMessage();
    if (c.expected == nullptr) {
      EXPECT_EQ(line, nullptr) << c.display.value_or("(unset)") << " " << c.platform.value_or("(unset)");
    } else {
      ASSERT_NE(line, nullptr);
      const std::string message = line;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos);
    }
  }
  SetEnv("DISPLAY", saved_display);
  SetEnv("QT_QPA_PLATFORM", saved_platform);
  SetEnv("LC_ALL", saved_all);
}

// Without a session bus address none is started: the per-user bus is named when one runs, else an
// address that leads nowhere; a given address stays.
TEST(SessionBus, AnExistingBusOrNone) {
  const auto saved_address = Env("DBUS_SESSION_BUS_ADDRESS");
  const auto saved_runtime = Env("XDG_RUNTIME_DIR");
  const std::string withBus = "/tmp/tiravel-bus-" + std::to_string(getpid());
  const std::string withoutBus = withBus + "-none";
  mkdir(withBus.c_str(), 0700);
  mkdir(withoutBus.c_str(), 0700);
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s/bus", withBus.c_str());
  ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::optional<std::string> address, runtime, expected;
  };
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", withBus, "unix:path=/run/user/1000/bus"},
      {std::nullopt, withBus, "unix:path=" + withBus + "/bus"},
      {"", withBus, "unix:path=" + withBus + "/bus"},
      {std::nullopt, withoutBus, "disabled:"},
      {std::nullopt, std::nullopt, "disabled:"},
  };
  for (const Case& c : cases) {
    SetEnv("DBUS_SESSION_BUS_ADDRESS", c.address);
    SetEnv("XDG_RUNTIME_DIR", c.runtime);
    UseOnlyAnExistingSessionBus();
    EXPECT_EQ(Env("DBUS_SESSION_BUS_ADDRESS"), c.expected)
        << "address " << c.address.value_or("(unset)") << ", runtime folder " << c.runtime.value_or("(unset)");
  }
  close(server);
  unlink(address.sun_path);
  rmdir(withBus.c_str());
  rmdir(withoutBus.c_str());
  SetEnv("DBUS_SESSION_BUS_ADDRESS", saved_address);
  SetEnv("XDG_RUNTIME_DIR", saved_runtime);
}

}  // namespace
}  // namespace tiravel
