// The launcher: a small figure that stays above every window; its button opens the menu.
#pragma once

#include "shell/SkinnedWindow.h"

namespace tiravel {

class LauncherWindow : public SkinnedWindow {
 public:
  LauncherWindow();
  void Create();
  void OpenMenu();
  // The menu beside the launcher moves with it.
  QPoint DragRelease(int x, int y) override;
  // Asks "Are you sure?"; OK closes the splash, the program's main window, which ends the program.
  bool ConfirmExit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Picture* menuButton_;
};

}  // namespace tiravel
