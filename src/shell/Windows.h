// The six windows, one program-wide instance each, created at start-up in this order: the splash
// (the program's main window), the launcher, the menu, the workspace, the about window and the
// settings window. They live until the program ends.
#pragma once

namespace tiravel {

class LauncherWindow;
class MainMenuWindow;
class WorkspaceWindow;
class SplashWindow;
class AboutWindow;
class SettingsWindow;

extern LauncherWindow* Launcher;
extern MainMenuWindow* MainMenu;
extern WorkspaceWindow* Workspace;
extern SplashWindow* Splash;
extern AboutWindow* About;
extern SettingsWindow* Settings;

// Takes the launcher off the screen while a window opened from the menu is shown; that window's
// close picture brings it back.
void HideLauncher();

// Set when the session ends: the launcher then closes without the exit question.
void SetSessionEnding();
bool SessionEnding();

}  // namespace tiravel
