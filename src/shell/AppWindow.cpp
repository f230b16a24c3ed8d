#include "shell/AppWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <xcb/xcb.h>

#include "platform/Handler.h"
#include "platform/WindowFocus.h"
#include "shell/Forms.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit4.h"
#include "shell/Unit5.h"
#include "shell/Unit6.h"
#include "workspace/Unit3.h"

namespace tiravel {

TAppWindow* AppWindow = nullptr;

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

// Adds "skip task bar" and "skip pager" to a window's _NET_WM_STATE before it is mapped; Qt keeps
// the states it finds there when it adds its own.
void SkipTaskBar(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || window->windowHandle() == nullptr) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Asked of the server once: the names keep their atoms for the server's life.
  static const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  static const xcb_atom_t skips[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
  std::vector<xcb_atom_t> atoms;
  if (xcb_get_property_reply_t* reply = xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
      const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
  }
  for (const xcb_atom_t atom : skips) {
    if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) atoms.push_back(atom);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Every top-level window but the entry's: the show event comes before the window is mapped.
class TaskBarFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget != AppWindow) SkipTaskBar(widget);
    }
    return false;
  }
};

}  // namespace

TAppWindow::TAppWindow() {
  setWindowTitle(ApplicationTitle());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
  move(0, 0);
  resize(1, 1);
  // A shape outside the window: nothing of it is drawn.
  setMask(QRegion(4, 4, 1, 1));
}

void TAppWindow::HideShownWindows() {
  for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form3, Form5, Form6}) {
    if (window != nullptr && window->isVisible()) {
      hidden_.emplace_back(window);
      window->hide();
    }
  }
  if (Form2 != nullptr) Form2->hide();
}

void TAppWindow::ShowHiddenWindows() {
  std::vector<QPointer<QWidget>> windows;
  windows.swap(hidden_);
  const QuietShows together;  // the one that was active last takes the focus, as they all show
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->show();
  }
  if (Form1 != nullptr && Form1->isVisible()) Form1->raise();
}

void TAppWindow::MinimizeProgram() {
  HideShownWindows();
  showMinimized();
}

// The task bar's close ends the program at once, without the exit question.
void TAppWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (Form4 != nullptr) Form4->close();
}

// Minimised or restored from the task bar (or by the program itself). The entry itself shows
// nothing and takes no typing: activated (from a task bar, Alt+Tab, or by the window manager when a
// window of ours is hidden), it brings the program's shown windows forward and hands the focus on.
void TAppWindow::changeEvent(QEvent* event) {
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

void CreateAppWindow() {
  AppWindow = new TAppWindow;
  qApp->installEventFilter(new TaskBarFilter(AppWindow));
  InstallWindowFocus(AppWindow);
  // The workspace and the about window stand above other programs' windows only while the program
  // is active; the launcher stays above them all the time.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, AppWindow, [](Qt::ApplicationState state) {
    static std::vector<QPointer<QWidget>> lowered;
    if (state == Qt::ApplicationActive) {
      for (const QPointer<QWidget>& window : lowered) {
        if (window) SetAboveOthers(window, true);
      }
      lowered.clear();
      return;
    }
    for (QWidget* window : std::initializer_list<QWidget*>{Form3, Form5}) {
      if (window != nullptr && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        SetAboveOthers(window, false);
        lowered.emplace_back(window);
      }
    }
  });
}

void ShowAppWindow() { AppWindow->show(); }

void DestroyAppWindow() {
  RemoveWindowFocus();
  delete AppWindow;
  AppWindow = nullptr;
}

}  // namespace tiravel
