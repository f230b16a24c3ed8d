#include "platform/WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace tiravel {
namespace {

QPointer<QWidget> g_entry;
// The windows in the order they were last shown or active, the most recent last.
std::vector<QPointer<QWidget>> g_recent;
int g_quiet = 0;

bool Tracked(const QWidget* widget) {
  if (!widget->isWindow() || widget == g_entry) return false;
  const Qt::WindowType type = widget->windowType();
  return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

void Remember(QWidget* window) {
  std::erase_if(g_recent, [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
  g_recent.emplace_back(window);
}

// The window manager takes a window in when it is mapped, which comes after the show event; the
// request to activate it is made from the event loop, once the map request has gone out before it.
void ActivateSoon(QWidget* window) {
  QTimer::singleShot(0, window, [window] {
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
  });
}

class FocusFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::WindowActivate) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!Tracked(widget)) return false;
    Remember(widget);
    if (type == QEvent::Show && g_quiet == 0 && !widget->testAttribute(Qt::WA_ShowWithoutActivating)) {
      ActivateSoon(widget);
    }
    return false;
  }
};

QPointer<FocusFilter> g_filter;

}  // namespace

void InstallWindowFocus(QWidget* taskBarEntry) {
  g_entry = taskBarEntry;
  g_recent.clear();
  if (!g_filter) {
    g_filter = new FocusFilter(qApp);
    qApp->installEventFilter(g_filter);
  }
}

void RemoveWindowFocus() {
  delete g_filter;
  g_recent.clear();
  g_entry = nullptr;
}

QWidget* LastActiveWindow() {
  for (auto it = g_recent.rbegin(); it != g_recent.rend(); ++it) {
    if (*it && (*it)->isVisible() && !(*it)->isMinimized()) return *it;
  }
  return nullptr;
}

QuietShows::QuietShows() { ++g_quiet; }

QuietShows::~QuietShows() {
  if (--g_quiet == 0) BringProgramForward();
}

void BringProgramForward() {
  QWidget* last = LastActiveWindow();
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) last = modal;
  if (last == nullptr) return;
  const std::vector<QPointer<QWidget>> windows = g_recent;
  for (const QPointer<QWidget>& window : windows) {
    if (window && window != last && window->isVisible()) window->raise();
  }
  last->raise();
  ActivateSoon(last);
}

void SetAboveOthers(QWidget* window, bool above) {
  const Qt::WindowFlags flags = window->windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == above) return;
  const Qt::WindowFlags wanted = above ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
  // QWidget::setWindowFlags would hide the window; the native window takes the new state as it is.
  window->overrideWindowFlags(wanted);
  if (QWindow* handle = window->windowHandle()) handle->setFlags(wanted);
}

}  // namespace tiravel
