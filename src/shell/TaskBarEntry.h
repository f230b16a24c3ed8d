// The program's one task-bar entry: a window of the application's own, titled with the application
// title, that stays mapped while the program runs but shows no pixel and takes no input. The six
// windows and the boxes stay out of the task bar and the pager.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tiravel {

class TaskBarEntry : public QWidget {
 public:
  TaskBarEntry();

  // Hides the program's shown windows into the entry and minimises it.
  void MinimiseProgram();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void HideShownWindows();
  void ShowHiddenWindows();

  std::vector<QPointer<QWidget>> hidden_;  // what a restore brings back
};

extern TaskBarEntry* TaskBar;

// Creates the entry's window and keeps every other top-level window of the program out of the
// task bar and the pager; ShowTaskBarEntry maps the entry (before the first window is shown).
void CreateTaskBarEntry();
void ShowTaskBarEntry();
void DestroyTaskBarEntry();

}  // namespace tiravel
