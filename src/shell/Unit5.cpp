// Form5: the about window.
#include "shell/Unit5.h"

#include <QCloseEvent>
#include <QFile>

#include "platform/AssetLoad.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/ProgramActions.h"
#include "shell/Forms.h"
#include "shell/SplashFade.h"

// The about texts are compiled into the UI library, a static library: register them explicitly.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace tiravel {
namespace {

// The credits and the greeting are part of the program; lines are separated by CR.
QString AboutText(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll()).trimmed();
  text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return text;
}

TLabel* AboutLabel(QWidget* parent, const QString& caption, int left, int top, int pixels) {
  auto* label = new TLabel(parent, QString());
  label->setFont(LayoutFont(kSansFamily, pixels));
  SetTextColour(label, Qt::black);
  label->move(left, top);
  label->SetCaption(caption);
  return label;
}

}  // namespace

TForm5::TForm5() {
  InitAboutResources();
  setWindowTitle(QStringLiteral("Form5"));
  setAccessibleName(QStringLiteral("Тиравель — о программе"));  // for screen readers; the title stays the layout's
  setFont(LayoutFont(kSansFamily, 11));
  move(329, 156);
  resize(layout::about::size.width, layout::about::size.height);
  Image1 = new TImage(this);
  Image1->setGeometry(0, 0, layout::about::size.width, layout::about::size.height);
  Image2 = PictureButton(this, layout::about::closeIcon, QStringLiteral("Закрыть"));
  Image3 = PictureButton(this, layout::about::minimiseIcon, QStringLiteral("Свернуть"));
  Label1 = AboutLabel(this, QStringLiteral("TIRAVEL  1.01"), layout::about::title.left, layout::about::title.top, 24);
  Label2 = AboutLabel(this, QStringLiteral("Label2"), layout::about::credits.left, layout::about::credits.top, 11);
  Panel1 = new TPanel(this, TPanel::Bevel::None);
  SetPlace(Panel1, layout::about::panel);
  Label3 = AboutLabel(Panel1, QStringLiteral("Label3"), 0, 268, 11);
  SetTextColour(Label3, QColor(128, 128, 0));
  Image1->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Image1MouseDown(x, y); };
  Image1->OnMouseUp = [this](Qt::MouseButton, int x, int y) { Image1MouseUp(x, y); };
  Image2->OnClick = [this] { Image2Click(); };
  Image3->OnClick = [this] { Image3Click(); };
  Timer1 = new QTimer(this);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
  hiddenSince_.start();  // the timer starts with the window's first show, and catches up then
}

void TForm5::FormCreate() {
  LoadPicture(Image1, u"\\bin\\О программе.bmp");
  LoadPicture(Image2, u"\\bin\\siAlo2.ico");
  LoadPicture(Image3, u"\\bin\\siAlo3.ico");
  ApplySkin(this, Image1);
  ReassertTopMost(this);
  Drag.Reset();
  const QColor skin = SkinColour(Image1, layout::about::skinPixel.x, layout::about::skinPixel.y);
  for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(Label3)}) {
    SetBackgroundColour(control, skin);
  }
  Label2->SetCaption(AboutText(QStringLiteral(":/about/credits.txt")));
  Label3->SetCaption(AboutText(QStringLiteral(":/about/greeting.txt")));
}

void TForm5::Timer1Timer() {
  Label3->EnsureSized();
  Label3->move(Label3->x(), NextGreetingTop(Label3->y(), Label3->height(), Panel1->height()));
}

void TForm5::Image2Click() {
  RestoreLauncher();
  hide();
}

void TForm5::Image3Click() { MinimizeApplication(); }

void TForm5::Image1MouseDown(int x, int y) { Drag.Press(x, y); }

void TForm5::Image1MouseUp(int x, int y) { MoveByDrag(this, Drag, x, y); }

void TForm5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (hiddenSince_.isValid()) {
    const qint64 missed = hiddenSince_.elapsed() / Timer1->interval();
    hiddenSince_.invalidate();
    // The greeting comes round again after the panel's height and its own: only the steps of the
    // last round change where it stands.
    Label3->EnsureSized();
    const qint64 round = Panel1->height() + Label3->height();
    if (round > 0) {
      for (qint64 step = missed % round; step > 0; --step) RunHandler([this] { Timer1Timer(); });
    }
  }
  Timer1->start();
}

void TForm5::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  Timer1->stop();
  if (!hiddenSince_.isValid()) hiddenSince_.start();
}

// A close from the window system (Alt+F4, a task bar or pager) does what its close picture does.
void TForm5::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunHandler([this] { Image2Click(); });
}

}  // namespace tiravel
