// The main menu beside the launcher.
#pragma once

#include "shell/SkinnedWindow.h"

namespace tiravel {

class MainMenuWindow : public SkinnedWindow {
 public:
  MainMenuWindow();
  void Create();
  // Shows the menu; growing from its centre for 500 ms when it was hidden.
  void ShowMenu();
  // The menu's place on the screen is the program's to say: it keeps it itself rather than reading
  // it back from the window system, which reports a Tool window's place wrongly while it is taken
  // in and let go.
  void MoveTo(QPoint place);
  QPoint Place() const { return place_; }

  // Its close picture and «Выход» ask the launcher's exit question.
  void CloseWindow() override;
  void ExitProgram();
  // Minimises the program and hides the menu.
  void Minimise() override;
  void OpenBiorhythms();
  void OpenNameMeaning();
  void OpenCompatibility();
  void OpenAbout();
  void OpenSettings();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Picture *minimiseButton_, *closeButton_;
  Picture *biorhythmsItem_, *nameMeaningItem_, *compatibilityItem_, *aboutItem_, *exitItem_, *settingsItem_;
  QPoint place_;
};

}  // namespace tiravel
