// The window set, the shared launcher drag state, and minimising the whole program.
#include "shell/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/Handler.h"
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

namespace {

template <class Form>
Form* CreateForm() {
  Form* form = new Form;
  RunHandler([form] { form->FormCreate(); });
  return form;
}

}  // namespace

void CreateWindowSet() {
  LauncherDragState().Reset();
  Form4 = CreateForm<TForm4>();
  Form1 = CreateForm<TForm1>();
  Form2 = CreateForm<TForm2>();
  Form3 = CreateForm<TForm3>();
  Form5 = CreateForm<TForm5>();
  Form6 = CreateForm<TForm6>();
}

void DestroyWindowSet() {
  delete Form6;
  delete Form5;
  delete Form3;
  delete Form2;
  delete Form1;
  delete Form4;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
}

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

QPointer<RestoreWatcher> g_watcher;

RestoreWatcher& Watcher() {
  if (!g_watcher) {
    g_watcher = new RestoreWatcher;
    g_watcher->setParent(Form4);
    Form4->installEventFilter(g_watcher);
  }
  return *g_watcher;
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
