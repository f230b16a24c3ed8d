#include "widgets/WidgetAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <typeinfo>

#include "widgets/Controls.h"

namespace tiravel {
namespace {

// A left click can reach a picture only while it shows, is enabled and no modal box blocks its window.
bool ReachableByClick(const Picture* image) {
  if (!image->isVisible() || !image->isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == image->window();
}

class PictureInterface : public QAccessibleWidget {
 public:
  explicit PictureInterface(Picture* image) : QAccessibleWidget(image) {}

  // Decided when asked, not when made: the windows give a picture its click handler after its name.
  QAccessible::Role role() const override {
    if (!Button()->onClick) return QAccessibleWidget::role();
    return Button()->isCurrentTab ? QAccessible::PageTab : QAccessible::Button;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Button()->onClick && Button()->isCurrentTab) {
      state.selectable = true;
      state.selected = Button()->isCurrentTab();
    }
    return state;
  }

  QStringList actionNames() const override {
    if (!Button()->onClick) return QAccessibleWidget::actionNames();
    return {QAccessibleActionInterface::pressAction()};
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The click comes from the event loop, as a mouse click does, not inside the request: the tool
  // gets its answer at once, even when the handler then waits in a modal box.
  void doAction(const QString& actionName) override {
    if (actionName != QAccessibleActionInterface::pressAction() || !Button()->onClick) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    QPointer<Picture> image = Button();
    QTimer::singleShot(0, image, [image] {
      if (image && ReachableByClick(image)) image->ClickAtCentre();
    });
  }

 private:
  Picture* Button() const { return static_cast<Picture*>(widget()); }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  // The program's widget classes have no meta-object of their own: Qt asks for them as "QWidget".
  if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* image = dynamic_cast<Picture*>(widget)) return new PictureInterface(image);
  // A window of one of the program's classes. A plain QWidget is all that is left of one while it
  // is being destroyed, and Qt's own interface, which declines such a widget, takes over.
  if (widget->isWindow() && typeid(*widget) != typeid(QWidget))
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallWidgetInterfaces() { QAccessible::installFactory(&ProgramInterfaces); }

}  // namespace tiravel
