#include "platform/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <typeinfo>

#include "platform/Controls.h"

namespace tiravel {
namespace {

// A left click can reach a picture only while it shows, is enabled and no modal box blocks its window.
bool ReachableByClick(const TImage* image) {
  if (!image->isVisible() || !image->isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == image->window();
}

class PictureInterface : public QAccessibleWidget {
 public:
  explicit PictureInterface(TImage* image) : QAccessibleWidget(image) {}

  // Decided when asked, not when made: the windows give a picture its click handler after its name.
  QAccessible::Role role() const override {
    if (!Picture()->OnClick) return QAccessibleWidget::role();
    return Picture()->IsCurrentTab ? QAccessible::PageTab : QAccessible::Button;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Picture()->OnClick && Picture()->IsCurrentTab) {
      state.selectable = true;
      state.selected = Picture()->IsCurrentTab();
    }
    return state;
  }

  QStringList actionNames() const override {
    if (!Picture()->OnClick) return QAccessibleWidget::actionNames();
    return {QAccessibleActionInterface::pressAction()};
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The click comes from the event loop, as a mouse click does, not inside the request: the tool
  // gets its answer at once, even when the handler then waits in a modal box.
  void doAction(const QString& actionName) override {
    if (actionName != QAccessibleActionInterface::pressAction() || !Picture()->OnClick) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    QPointer<TImage> image = Picture();
    QTimer::singleShot(0, image, [image] {
      if (image && ReachableByClick(image)) image->ClickAtCentre();
    });
  }

 private:
  TImage* Picture() const { return static_cast<TImage*>(widget()); }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  // The program's widget classes have no meta-object of their own: Qt asks for them as "QWidget".
  if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* image = dynamic_cast<TImage*>(widget)) return new PictureInterface(image);
  // A window of one of the program's classes. A plain QWidget is all that is left of one while it
  // is being destroyed, and Qt's own interface, which declines such a widget, takes over.
  if (widget->isWindow() && typeid(*widget) != typeid(QWidget))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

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

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(&ProgramInterfaces);
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&PassOnAllButQuietValues);
  if (previous != &PassOnAllButQuietValues) g_nextHandler = previous;
}

void KeepValueChangesQuiet(QObject* control) { control->setProperty(kQuietValue, true); }

}  // namespace tiravel
