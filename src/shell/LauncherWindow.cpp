// The launcher and the exit question.
#include "shell/LauncherWindow.h"

#include <QCloseEvent>

#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "shell/MainMenuWindow.h"
#include "shell/SplashWindow.h"
#include "shell/Windows.h"
#include "widgets/Controls.h"

namespace tiravel {

LauncherWindow::LauncherWindow()
    : SkinnedWindow(QStringLiteral("Тиравель"), QStringLiteral("Тиравель — запуск"), layout::launcher::createdSize) {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::FramelessWindowHint, true);
  move(layout::launcher::createdAt.x, layout::launcher::createdAt.y);
  setWindowOpacity(0.0);
  menuButton_ = PictureButton(this, layout::launcher::button, QStringLiteral("Открыть меню"));
  DragByBackground();
  menuButton_->onClick = [this] { OpenMenu(); };
}

void LauncherWindow::Create() {
  LoadPicture(Background(), u"\\bin\\1b3_1.bmp");
  LoadPicture(menuButton_, u"\\bin\\1b3_2.bmp");
  move(layout::launcher::shownAt.x, layout::launcher::shownAt.y);
  ApplySkin();
  ReassertTopMost(this);
}

void LauncherWindow::OpenMenu() {
  MainMenu->MoveTo({x() + menuButton_->x(), y() + menuButton_->y() + layout::launcher::menuBelowButton});
  MainMenu->ShowMenu();
  ReassertTopMost(this);
}

QPoint LauncherWindow::DragRelease(int x, int y) {
  const QPoint moved = SkinnedWindow::DragRelease(x, y);
  MainMenu->MoveTo(MainMenu->Place() + moved);
  return moved;
}

bool LauncherWindow::ConfirmExit() {
  const bool ok = AppDialogs().ConfirmOkCancel(QStringLiteral("Warning"), QStringLiteral("Are you sure?"));
  if (ok) Splash->close();
  ReassertTopMost(this);
  return ok;
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  if (!SessionEnding()) RunHandler([&] { canClose = ConfirmExit(); });
  if (canClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

void LauncherWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RunHandler([this] { ReassertTopMost(this); });
}

}  // namespace tiravel
