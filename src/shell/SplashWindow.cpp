// The splash window and its fade.
#include "shell/SplashWindow.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/Accessible.h"
#include "platform/Handler.h"
#include "shell/LauncherWindow.h"
#include "shell/Windows.h"
#include "widgets/Controls.h"

namespace tiravel {

SplashWindow::SplashWindow()
    : SkinnedWindow(QStringLiteral("Тиравель"), QStringLiteral("Тиравель — заставка"), layout::splash::size) {
  move(layout::splash::createdAt.x, layout::splash::createdAt.y);
  Background()->setGeometry(0, 0, layout::splash::size.width, layout::splash::size.height - layout::splash::barRows);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 255);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setAccessibleName(QStringLiteral("Загрузка"));
  KeepValueChangesQuiet(progress_);  // fifty steps in half a second: nothing to read out
  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(10);
  connect(fadeTimer_, &QTimer::timeout, this, [this] { RunHandler([this] { FadeStep(); }); });
}

void SplashWindow::Create() {
  LoadPicture(Background(), u"\\bin\\Заставка.bmp");
  ApplySkin();
  // The bar covers the bitmap's bottom 12 rows; the picture stays drawn under it.
  Background()->setGeometry(0, 0, width(), height());
  progress_->raise();
  ReassertTopMost(this);
}

void SplashWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  progress_->setGeometry(0, height() - layout::splash::barRows, width(), layout::splash::barRows);
}

void SplashWindow::FadeStep() {
  QPalette palette = progress_->palette();
  palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
  progress_->setPalette(palette);
  Launcher->setEnabled(false);
  fade_ = NextFadeStep(fade_);
  progress_->setValue(fade_.barPosition);
  Launcher->show();
  Launcher->raise();
  Launcher->setWindowOpacity(fade_.launcherAlpha / 255.0);
  setWindowOpacity(fade_.splashAlpha / 255.0);
  if (fade_.done) {
    fadeTimer_->stop();
    Launcher->setEnabled(true);
    hide();
  }
}

// Closing the main window ends the program at once. The event loop is told to end directly:
// quit() would first ask every window to close, and the launcher would put its exit question.
void SplashWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::exit(0);
}

}  // namespace tiravel
