// The window set: created in the program's order, and the program-wide actions the windows ask for.
#include "app/WindowSet.h"

#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/SplashWindow.h"
#include "shell/TaskBarEntry.h"
#include "shell/Windows.h"
#include "shell/WorkspaceWindow.h"

namespace tiravel {

namespace {

template <class Form>
Form* CreateWindow() {
  Form* form = new Form;
  RunHandler([form] { form->Create(); });
  return form;
}

void ShowLauncher() {
  Launcher->setWindowState(Launcher->windowState() & ~Qt::WindowMinimized);
  Launcher->show();
  Launcher->raise();
  Launcher->activateWindow();
}

}  // namespace

void CreateWindowSet() {
  InstallProgramActions({.restoreLauncher = ShowLauncher, .minimiseProgram = [] { TaskBar->MinimiseProgram(); }});
  CreateTaskBarEntry();
  Splash = CreateWindow<SplashWindow>();
  Launcher = CreateWindow<LauncherWindow>();
  MainMenu = CreateWindow<MainMenuWindow>();
  Workspace = CreateWindow<WorkspaceWindow>();
  About = CreateWindow<AboutWindow>();
  Settings = CreateWindow<SettingsWindow>();
}

void DestroyWindowSet() {
  delete Settings;
  delete About;
  delete Workspace;
  delete MainMenu;
  delete Launcher;
  delete Splash;
  DestroyTaskBarEntry();
  InstallProgramActions({});
  Launcher = nullptr;
  MainMenu = nullptr;
  Workspace = nullptr;
  Splash = nullptr;
  About = nullptr;
  Settings = nullptr;
}

}  // namespace tiravel
