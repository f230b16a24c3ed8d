#include "shell/TaskBarEntry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <initializer_list>

#include "platform/Handler.h"
#include "platform/WindowFocus.h"
#include "platform/X11Window.h"
#include "shell/AboutWindow.h"
#include "shell/LauncherWindow.h"
#include "shell/MainMenuWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/SplashWindow.h"
#include "shell/Windows.h"
#include "shell/WorkspaceWindow.h"

namespace tiravel {

TaskBarEntry* TaskBar = nullptr;

namespace {

// Every top-level window but the entry's: the show event comes before the window is mapped.
class TaskBarFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget != TaskBar) SkipTaskBar(widget);
    }
    return false;
  }
};

}  // namespace

TaskBarEntry::TaskBarEntry() {
  setWindowTitle(ApplicationTitle());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
  move(0, 0);
  resize(1, 1);
  // A shape outside the window: nothing of it is drawn.
  setMask(QRegion(4, 4, 1, 1));
}

void TaskBarEntry::HideShownWindows() {
  for (QWidget* window : std::initializer_list<QWidget*>{Launcher, Workspace, About, Settings}) {
    if (window != nullptr && window->isVisible()) {
      hidden_.emplace_back(window);
      window->hide();
    }
  }
  if (MainMenu != nullptr) MainMenu->hide();
}

void TaskBarEntry::ShowHiddenWindows() {
  std::vector<QPointer<QWidget>> windows;
  windows.swap(hidden_);
  const QuietShows together;  // the one that was active last takes the focus, as they all show
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->show();
  }
  if (Launcher != nullptr && Launcher->isVisible()) Launcher->raise();
}

void TaskBarEntry::MinimiseProgram() {
  HideShownWindows();
  showMinimized();
}

// The task bar's close ends the program at once, without the exit question.
void TaskBarEntry::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (Splash != nullptr) Splash->close();
}

// Minimised or restored from the task bar (or by the program itself). The entry itself shows
// nothing and takes no typing: activated (from a task bar, Alt+Tab, or by the window manager when a
// window of ours is hidden), it brings the program's shown windows forward and hands the focus on.
void TaskBarEntry::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized()) {
    QTimer::singleShot(0, this, [] { BringProgramForward(); });
    return;
  }
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) {
    if (hidden_.empty()) HideShownWindows();
  } else if (!hidden_.empty()) {
    ShowHiddenWindows();
  }
}

void CreateTaskBarEntry() {
  TaskBar = new TaskBarEntry;
  qApp->installEventFilter(new TaskBarFilter(TaskBar));
  InstallWindowFocus(TaskBar);
  // The workspace and the about window stand above other programs' windows only while the program
  // is active; the launcher stays above them all the time.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, TaskBar, [](Qt::ApplicationState state) {
    static std::vector<QPointer<QWidget>> lowered;
    if (state == Qt::ApplicationActive) {
      for (const QPointer<QWidget>& window : lowered) {
        if (window) SetAboveOthers(window, true);
      }
      lowered.clear();
      return;
    }
    for (QWidget* window : std::initializer_list<QWidget*>{Workspace, About}) {
      if (window != nullptr && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        SetAboveOthers(window, false);
        lowered.emplace_back(window);
      }
    }
  });
}

void ShowTaskBarEntry() { TaskBar->show(); }

void DestroyTaskBarEntry() {
  RemoveWindowFocus();
  delete TaskBar;
  TaskBar = nullptr;
}

}  // namespace tiravel
