#include "shell/Windows.h"

#include "shell/LauncherWindow.h"

namespace tiravel {

LauncherWindow* Launcher = nullptr;
MainMenuWindow* MainMenu = nullptr;
WorkspaceWindow* Workspace = nullptr;
SplashWindow* Splash = nullptr;
AboutWindow* About = nullptr;
SettingsWindow* Settings = nullptr;

void HideLauncher() { Launcher->hide(); }

namespace {
bool g_sessionEnding = false;
}
void SetSessionEnding() { g_sessionEnding = true; }
bool SessionEnding() { return g_sessionEnding; }

}  // namespace tiravel
