// Form4: the splash window and its fade.
#include "shell/Unit4.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/Accessible.h"
#include "platform/AssetLoad.h"
#include "platform/Handler.h"
#include "platform/Skin.h"
#include "shell/Forms.h"
#include "shell/SplashFade.h"
#include "shell/Unit1.h"

namespace tiravel {
namespace {

FadeState g_fade;

}  // namespace

TForm4::TForm4() {
  setWindowTitle(QStringLiteral("Тиравель"));
  setAccessibleName(QStringLiteral("Тиравель — заставка"));  // for screen readers; the title stays the layout's
  move(405, 125);
  resize(layout::splash::size.width, layout::splash::size.height);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, layout::splash::size.width, layout::splash::size.height - layout::splash::barRows);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setRange(0, 255);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setAccessibleName(QStringLiteral("Загрузка"));
  KeepValueChangesQuiet(ProgressBar1);  // fifty steps in half a second: nothing to read out
  Timer1 = new QTimer(this);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
}

void TForm4::FormCreate() {
  LoadPicture(Image1, u"\\bin\\Заставка.bmp");
  ApplySkin(this, Image1);
  // The bar covers the bitmap's bottom 12 rows; the picture stays drawn under it.
  Image1->setGeometry(0, 0, width(), height());
  ProgressBar1->raise();
  ReassertTopMost(this);
}

void TForm4::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ProgressBar1->setGeometry(0, height() - layout::splash::barRows, width(), layout::splash::barRows);
}

void TForm4::Timer1Timer() {
  QPalette palette = ProgressBar1->palette();
  palette.setColor(QPalette::Highlight, QColor(255, 0, 0));
  ProgressBar1->setPalette(palette);
  Form1->setEnabled(false);
  g_fade = NextFadeStep(g_fade);
  ProgressBar1->setValue(g_fade.barPosition);
  Form1->show();
  Form1->raise();
  Form1->setWindowOpacity(g_fade.launcherAlpha / 255.0);
  setWindowOpacity(g_fade.splashAlpha / 255.0);
  if (g_fade.done) {
    Timer1->stop();
    Form1->setEnabled(true);
    hide();
  }
}

// Closing the main window ends the program at once. The event loop is told to end directly:
// quit() would first ask every window to close, and the launcher would put its exit question.
void TForm4::closeEvent(QCloseEvent* event) {
  event->accept();
  QApplication::exit(0);
}

}  // namespace tiravel
