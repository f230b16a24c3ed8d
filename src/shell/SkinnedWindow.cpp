#include "shell/SkinnedWindow.h"

#include <QBackingStore>
#include <QCloseEvent>

#include "platform/Handler.h"
#include "platform/ProgramActions.h"

namespace tiravel {

SkinnedWindow::SkinnedWindow(const QString& title, const QString& accessibleName, layout::Size size) {
  setWindowTitle(title);
  setAccessibleName(accessibleName);  // for screen readers; the X title stays as it is
  resize(size.width, size.height);
  background_ = new Picture(this);
  background_->setGeometry(0, 0, size.width, size.height);
}

void SkinnedWindow::CloseWindow() {
  RestoreLauncher();
  hide();
}

void SkinnedWindow::Minimise() { MinimiseApplication(); }

void SkinnedWindow::DragPress(int x, int y) { drag_.Press(x, y); }

QPoint SkinnedWindow::DragRelease(int x, int y) { return MoveByDrag(this, drag_, x, y); }

void SkinnedWindow::DragByBackground() {
  background_->onMouseDown = [this](Qt::MouseButton, int x, int y) { DragPress(x, y); };
  background_->onMouseUp = [this](Qt::MouseButton, int x, int y) { DragRelease(x, y); };
}

Picture* SkinnedWindow::AddCloseButton(QWidget* parent, const layout::Rect& place) {
  Picture* button = PictureButton(parent, place, QStringLiteral("Закрыть"));
  button->onClick = [this] { CloseWindow(); };
  return button;
}

Picture* SkinnedWindow::AddMinimiseButton(QWidget* parent, const layout::Rect& place) {
  Picture* button = PictureButton(parent, place, QStringLiteral("Свернуть"));
  button->onClick = [this] { Minimise(); };
  return button;
}

void SkinnedWindow::ApplySkin() { tiravel::ApplySkin(this, background_); }

QColor SkinnedWindow::SkinColourAt(layout::Point pixel) const { return SkinColour(background_, pixel.x, pixel.y); }

void SkinnedWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunHandler([this] { CloseWindow(); });
}

// Qt keeps a window's backing store (a shared-memory image of the whole window, 2.6 MB for the
// workspace) for as long as the window exists, shown or not. Shrunk while the window is hidden,
// it is made again at the window's size, and everything repainted, when the window next shows.
void SkinnedWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (QBackingStore* store = backingStore(); store != nullptr && isWindow()) store->resize(QSize(1, 1));
}

}  // namespace tiravel
