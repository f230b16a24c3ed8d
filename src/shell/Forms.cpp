// The window set, the shared launcher drag state, and minimising the whole program.
#include "shell/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "shell/Skin.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "music/Unit6.h"
#include "workspace/Unit3.h"

namespace tiravel {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

DragState& LauncherDragState() {
  static DragState state;
  return state;
}

namespace {

// While the program is minimised, the main window stands in the task bar as the program's one
// entry; restoring it brings back the windows that were shown.
class RestoreWatcher : public QObject {
 public:
  std::vector<QPointer<QWidget>> hidden;
  bool launcherWasMinimised = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Form4 && event->type() == QEvent::WindowStateChange && !hidden.empty() &&
        !Form4->isMinimized()) {
      Form4->hide();
      for (const QPointer<QWidget>& window : hidden) {
        if (window) window->show();
      }
      hidden.clear();
    }
    return false;
  }
};

RestoreWatcher& Watcher() {
  static RestoreWatcher* watcher = [] {
    auto* w = new RestoreWatcher;
    Form4->installEventFilter(w);
    return w;
  }();
  return *watcher;
}

}  // namespace

void MinimizeApplication() {
  RestoreWatcher& watcher = Watcher();
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form3, Form5, Form6}) {
    if (window->isVisible()) {
      watcher.hidden.emplace_back(window);
      window->hide();
    }
  }
  Form2->hide();
  Form4->setWindowOpacity(1.0);
  Form4->showMinimized();
}

void RestoreLauncher() {
  Form1->setWindowState(Form1->windowState() & ~Qt::WindowMinimized);
  Form1->show();
  Form1->raise();
  Form1->activateWindow();
}

void MinimizeLauncher() { Form1->hide(); }

}  // namespace tiravel

namespace tiravel {
namespace {
bool g_sessionEnding = false;
}
void SetSessionEnding() { g_sessionEnding = true; }
bool SessionEnding() { return g_sessionEnding; }
}  // namespace tiravel
