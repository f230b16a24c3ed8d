#include "platform/Accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tiravel {
namespace {

constexpr char kQuietValue[] = "tiravelQuietValue";

QAccessible::UpdateHandler g_nextHandler = nullptr;

QPointer<QObject> g_lastFocus;  // the object the tools were last told has the focus

void PassOn(QAccessibleEvent* event);

// A line edit that takes the focus by Tab selects its text and places its caret before Qt reports
// the focus; a screen reader that hears of the selection first moves there without a word. The
// field's selection and caret are news only once its focus has been told.
void PassOnAllButQuietValues(QAccessibleEvent* event) {
  QObject* object = event->object();
  const QAccessible::Event type = event->type();
  if (type == QAccessible::ValueChanged && object != nullptr && object->property(kQuietValue).toBool()) return;
  if (type == QAccessible::Focus) g_lastFocus = object;
  if ((type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved) && object != nullptr &&
      object != g_lastFocus && object == QApplication::focusWidget()) {
    return;
  }
  PassOn(event);
}

// Qt passes every event to the update handler instead of to the screen reader bridge, and passes it
// to the bridge when no handler is installed: the events that go on are passed with this one taken
// out for the moment.
void PassOn(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(g_nextHandler);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&PassOnAllButQuietValues);
}

}  // namespace

void FilterAccessibleUpdates() {
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&PassOnAllButQuietValues);
  if (previous != &PassOnAllButQuietValues) g_nextHandler = previous;
}

void KeepValueChangesQuiet(QObject* control) { control->setProperty(kQuietValue, true); }

}  // namespace tiravel
